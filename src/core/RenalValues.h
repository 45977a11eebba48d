#pragma once

#include "core/CockcroftGaultForm.h"
#include "core/DoseBasis.h"
#include "core/EgfrForm.h"
#include "core/Figure.h"
#include "core/Form.h"

#include <QList>
#include <QString>
#include <optional>

// A patient's renal function as a calculation gave it, for a dose to be matched on: its kind, the
// value as the calculation shows it, and how it was computed, so that whoever reads a dose beside
// it sees what it was matched on.
struct RenalValue {
    DoseBasis basis;
    // What it is: "CCr", "eGFRcreat", "eGFR平均".
    QString label;
    // As shown: "42.0". The value matched is this text's, not the unrounded one behind it, so
    // that a value shown on a band's limit is matched as it reads.
    QString text;
    double value = 0.0;
    // How it was computed: "Cockcroft-Gault、補正体重、Cr 0.6として計算"; empty for a value given
    // as it is.
    QString derivation;
    // The calculation's figure it is; none for a value given as it is.
    std::optional<Figure> figure;
};

// "CCr 42.0 mL/min（Cockcroft-Gault、補正体重、Cr 0.6として計算）".
QString renalValueText(const RenalValue& value);

// A value given as it is (on the command line), of that basis; nullopt when the text is not
// wholly one number above 0.
std::optional<RenalValue> givenRenalValue(DoseBasis basis, const QString& text);

// The values a dose can be matched on of a Cockcroft & Gault calculation: its clearance.
QList<RenalValue> cockcroftGaultRenalValues(const CockcroftGaultEntries& entries,
                                            const FormResult& result);

// The same of an eGFR calculation: each Cockcroft-Gault row, and each eGFR per 1.73 m² and for
// the body, in the order the window shows them; CKD-EPI 2021, a value for comparison, last.
QList<RenalValue> egfrRenalValues(const EgfrEntries& entries, const FormResult& result);
