#pragma once

#include <QString>
#include <QStringView>
#include <array>

// What a patient's row or a command line can say: one value per input, as text.
enum class Input {
    Age,
    Sex,
    Weight,
    Creatinine,
    FemaleFactor,
    Albumin,
    Height,
    CystatinC,
    RoundUpCreatinine,
    Months,
    Beta2Microglobulin,
    UrineCreatinine,
    UrineVolume,
    CollectionHours,
};

struct InputName {
    Input input;
    // The command line's option, without its dashes.
    QStringView option;
    // The CSV file's column, and its Japanese name, which a header may use instead.
    QStringView column;
    QStringView japaneseColumn;
    // Empty for an option that takes no value: a yes-or-no choice, given or not.
    QStringView valueName;
    QStringView description;
};

inline constexpr std::array<InputName, 14> inputNames{{
    {Input::Age, u"age", u"age", u"年齢", u"years", u"Age in years."},
    {Input::Sex, u"sex", u"sex", u"性別", u"sex",
     u"Sex: male or female (also M/F, 男/女, 男性/女性, 男児/女児)."},
    {Input::Weight, u"weight", u"weight", u"体重", u"kg", u"Body weight in kg."},
    {Input::Creatinine, u"creatinine", u"creatinine", u"血清Cr値", u"mg/dL",
     u"Serum creatinine in mg/dL."},
    {Input::FemaleFactor, u"female-factor", u"female_factor", u"女性係数", u"factor",
     u"Factor for women: 0.85 (the default) or 0.80."},
    {Input::Albumin, u"albumin", u"albumin", u"血清アルブミン値", u"g/dL",
     u"Plasma albumin in g/dL."},
    {Input::Height, u"height", u"height", u"身長", u"cm", u"Height in cm."},
    {Input::CystatinC, u"cystatin-c", u"cystatin_c", u"シスタチンC", u"mg/L",
     u"Serum cystatin C in mg/L."},
    {Input::RoundUpCreatinine,
     u"round-up-creatinine",
     u"round_up_creatinine",
     u"Cr0.6切り上げ",
     {},
     u"Count a creatinine below 0.6 mg/dL as 0.6 in the Cockcroft & Gault clearances (the eGFRs "
     u"keep the value given); in a CSV file 1/0 or yes/no, empty for no."},
    {Input::Months, u"months", u"months", u"月", u"months",
     u"Months past the whole years of the age, 0 to 11 (none when left out)."},
    {Input::Beta2Microglobulin, u"beta2-microglobulin", u"beta2_microglobulin", u"β2MG", u"mg/L",
     u"Serum β2-microglobulin in mg/L."},
    {Input::UrineCreatinine, u"urine-creatinine", u"urine_creatinine", u"尿中Cr", u"mg/dL",
     u"Creatinine of the collected urine in mg/dL."},
    {Input::UrineVolume, u"urine-volume", u"urine_volume", u"尿量", u"mL",
     u"Volume of the collected urine in mL."},
    {Input::CollectionHours, u"hours", u"collection_hours", u"蓄尿時間", u"hours",
     u"Hours the urine was collected over, 1 to 48 (24 when left out)."},
}};

// Whether the command line's option of the input is given alone, without a value.
inline bool isChoice(const InputName& name)
{
    return name.valueName.isEmpty();
}

const InputName& nameOf(Input input);

// The values given for one calculation. An input that was not given reads as an empty text, as an
// empty field of the window does.
class Patient {
public:
    void set(Input input, const QString& text);
    // The input's text, to be written in place: a batch fills one patient row after row, and a
    // text keeps the room of the one before.
    QString& given(Input input);
    const QString& text(Input input) const;

private:
    std::array<QString, inputNames.size()> texts;
};
