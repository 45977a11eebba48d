#pragma once

#include <QStringView>
#include <array>
#include <optional>

// What the bands of a dose table are measured in, and so what a patient's value is matched on: a
// value is matched only on its own kind, never converted from another.
enum class DoseBasis {
    // A Cockcroft-Gault creatinine clearance, mL/min.
    Clearance,
    // An eGFR for the patient's own body surface area, mL/min.
    Egfr,
    // An eGFR per 1.73 m², mL/min/1.73 m².
    EgfrIndexed,
};

struct DoseBasisName {
    DoseBasis basis;
    // As a table writes it in its 指標 column.
    QStringView name;
    QStringView unit;
    // What the value is, as a user is told it.
    QStringView meaning;
};

inline constexpr std::array<DoseBasisName, 3> doseBasisNames{{
    {DoseBasis::Clearance, u"CCr", u"mL/min", u"CCr（Cockcroft-Gault、mL/min）"},
    {DoseBasis::Egfr, u"eGFR", u"mL/min", u"eGFR（体表面積未補正、mL/min）"},
    {DoseBasis::EgfrIndexed, u"eGFR/1.73", u"mL/min/1.73m²", u"eGFR（mL/min/1.73m²）"},
}};

const DoseBasisName& doseBasisName(DoseBasis basis);

// The basis a table's cell names, in either width and any case ("ccr", "ＣＣｒ"); nullopt for any
// other text.
std::optional<DoseBasis> doseBasisNamed(QStringView text);
