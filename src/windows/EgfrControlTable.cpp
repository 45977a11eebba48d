/*
 * Lays out the eGFR window from top to bottom: the entries and buttons, the eGFRs in two columns,
 * the weights, the creatinine clearances and the closing notes. The rows are constant data handed
 * out by egfrWindowControls. A row's name ties it to the code that finds the control, and its
 * figure ties a label or result field to the computed quantity it stands for. The order of the
 * rows matters as well as their place: the plate comes before the title lying on it, and the
 * entries come before the buttons so that Tab follows the order of work.
 */
#include "windows/EgfrControlTable.h"

#include "controls/AlertLine.h"

#include "windows/EgfrControlNames.h"

#include <array>

namespace {

namespace n = egfrControl;
using K = ControlKind;
using enum Look;

// The main window's alert red and note blue.
constexpr QRgb noteBlue = 0xFF1145FF;
// Used for the plate's fill and its border alike, so no outline of another colour shows; the
// leading FF is full opacity. The plate runs from 12 to 202 across and the title's box from 22 to
// 192, which leaves 10 on either side and puts the centred text in the middle of the plate.
// Widening one without the other would push the title off centre. DoseControlTable.cpp has a
// constant of its own with the same value, so a change here does not reach the dose window.
constexpr QRgb plateFill = 0xFFE4D9F4;
// The description for the left column of eGFRs, shared by the creatinine, cystatin C and mean
// fields. These fields carry no visible unit beside them, only the heading above the column, so
// the description is what gives the unit with the field itself. The category and the CKD-EPI value
// stand in the same column but write their own text, because each has something to add: which
// value the category follows, and that the CKD-EPI value is for comparison. A changed unit text
// has to be changed there and in the heading too.
constexpr QStringView perStandardBsa = u"mL/min/1.73m²";
// The description for the right column, where the value is scaled to the patient's own body
// surface: an indexed 60 at 1.50 m² is 60 × 1.50 / 1.73, about 52 mL/min. The words after the unit
// say that it is not corrected for surface, since the two columns can differ enough to change a
// dose band. A label shares its figure with the left field of its line, such as EgfrCreatinine,
// while the right field has a figure of its own, EgfrCreatinineMlPerMin. Giving both fields the
// same figure would lose that difference.
constexpr QStringView perBody = u"mL/min、体表面積未補正";

// One row per control, as the table is read: kept by hand, not by the formatter.
// clang-format off
constexpr std::array<ControlRow, 72> controls{{
    {.number = 1, .name = n::EgfrPlate, .kind = K::RoundRectangle, .rect = {12, 10, 190, 22},
     .colour = plateFill, .border = plateFill},
    {.number = 2, .name = n::EgfrTitle, .kind = K::StaticText, .rect = {22, 13, 170, 17},
     .text = u"推算GFR（日本人）", .fontSize = 13, .look = Centred, .container = n::EgfrPlate},

    // The entries, each field named by its label.
    {.number = 3, .name = n::AgeLabelEgfr, .kind = K::StaticText, .rect = {20, 45, 80, 20},
     .text = u"年齢"},
    {.number = 4, .name = n::YEARegfr, .kind = K::NumbField, .rect = {105, 42, 52, 20},
     .text = u"年齢", .look = RightAligned, .accessibleName = u"年齢",
     .accessibleDescription = u"歳、18歳以上"},
    {.number = 5, .name = n::AgeUnitEgfr, .kind = K::StaticText, .rect = {162, 45, 30, 20},
     .text = u"歳"},
    {.number = 6, .name = n::SexGroupEgfr, .kind = K::GroupBox, .rect = {16, 68, 186, 40},
     .text = u"性別"},
    {.number = 7, .name = n::MaleButtonEgfr, .kind = K::RadioButton, .rect = {40, 84, 60, 20},
     .text = u"男性", .look = Selected},
    {.number = 8, .name = n::FemaleButtonEgfr, .kind = K::RadioButton, .rect = {110, 84, 60, 20},
     .text = u"女性"},
    {.number = 9, .name = n::ScLabelEgfr, .kind = K::StaticText, .rect = {20, 119, 80, 20},
     .text = u"血清Cr値"},
    {.number = 10, .name = n::SCegfr, .kind = K::NumbField, .rect = {105, 116, 52, 20},
     .text = u"SCr", .look = RightAligned, .accessibleName = u"血清Cr値",
     .accessibleDescription = u"mg/dL、酵素法"},
    {.number = 11, .name = n::ScUnitEgfr, .kind = K::StaticText, .rect = {162, 119, 42, 20},
     .text = u"mg/dL"},
    {.number = 12, .name = n::ScNoteEgfr, .kind = K::StaticText, .rect = {204, 120, 44, 16},
     .text = u"酵素法", .fontSize = 11, .colour = noteBlue},
    {.number = 13, .name = n::CysLabelEgfr, .kind = K::StaticText, .rect = {20, 143, 80, 20},
     .text = u"シスタチンC"},
    {.number = 14, .name = n::CysCegfr, .kind = K::NumbField, .rect = {105, 140, 52, 20},
     .text = u"CysC", .look = RightAligned, .accessibleName = u"シスタチンC",
     .accessibleDescription = u"mg/L、任意"},
    {.number = 15, .name = n::CysUnitEgfr, .kind = K::StaticText, .rect = {162, 143, 42, 20},
     .text = u"mg/L"},
    {.number = 16, .name = n::HtLabelEgfr, .kind = K::StaticText, .rect = {20, 167, 80, 20},
     .text = u"身長"},
    {.number = 17, .name = n::HTegfr, .kind = K::NumbField, .rect = {105, 164, 52, 20},
     .text = u"身長", .look = RightAligned, .accessibleName = u"身長",
     .accessibleDescription = u"cm、任意、体重と共に"},
    {.number = 18, .name = n::HtUnitEgfr, .kind = K::StaticText, .rect = {162, 167, 42, 20},
     .text = u"cm"},
    {.number = 19, .name = n::BwLabelEgfr, .kind = K::StaticText, .rect = {20, 191, 80, 20},
     .text = u"体重"},
    {.number = 20, .name = n::BWegfr, .kind = K::NumbField, .rect = {105, 188, 52, 20},
     .text = u"体重", .look = RightAligned, .accessibleName = u"体重",
     .accessibleDescription = u"kg、任意"},
    {.number = 21, .name = n::BwUnitEgfr, .kind = K::StaticText, .rect = {162, 191, 42, 20},
     .text = u"kg"},
    {.number = 22, .name = n::OptionalNoteEgfr, .kind = K::StaticText, .rect = {20, 212, 320, 16},
     .text = u"シスタチンC・身長・体重は任意（身長には体重も）", .fontSize = 11,
     .colour = noteBlue},
    // The check box is the last entry; the buttons stand on its line, so that Tab reaches them
    // after every entry.
    {.number = 23, .name = n::RoundUpBoxEgfr, .kind = K::CheckBox, .rect = {18, 232, 218, 20},
     .text = u"Cr 0.6未満は0.6としてCCrを計算", .fontSize = 11,
     .accessibleName = u"Cr 0.6未満は0.6としてCCrを計算",
     .accessibleDescription = u"Cockcroft-Gaultの行だけ。eGFRは入力した値で計算"},
    {.number = 24, .name = n::EgfrCalcButton, .kind = K::PushButton, .rect = {244, 230, 66, 25},
     .text = u"計算", .fontSize = 14, .look = DefaultButton},
    {.number = 25, .name = n::EgfrClearButton, .kind = K::PushButton, .rect = {316, 232, 52, 20},
     .text = u"クリア"},
    {.number = 26, .name = n::SeparatorEgfr, .kind = K::Separator, .rect = {8, 262, 364, 2}},

    // The eGFRs: per 1.73 m² on the left, de-indexed on the right.
    {.number = 27, .name = n::IndexedHeadEgfr, .kind = K::StaticText, .rect = {106, 268, 110, 16},
     .text = u"mL/min/1.73m²", .fontSize = 11, .look = Centred},
    {.number = 28, .name = n::BodyHeadEgfr, .kind = K::StaticText, .rect = {222, 268, 146, 16},
     .text = u"mL/min（体表面積未補正）", .fontSize = 11, .look = Centred},
    {.number = 29, .name = n::CreatLabelEgfr, .kind = K::StaticText, .rect = {20, 289, 84, 20},
     .figure = Figure::EgfrCreatinine},
    {.number = 30, .name = n::GFRcreat, .kind = K::EditField, .rect = {130, 286, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perStandardBsa, .figure = Figure::EgfrCreatinine},
    {.number = 31, .name = n::GFRcreatBody, .kind = K::EditField, .rect = {257, 286, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perBody, .figure = Figure::EgfrCreatinineMlPerMin},
    {.number = 32, .name = n::CysRowLabelEgfr, .kind = K::StaticText, .rect = {20, 313, 84, 20},
     .figure = Figure::EgfrCystatinC},
    {.number = 33, .name = n::GFRcys, .kind = K::EditField, .rect = {130, 310, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perStandardBsa, .figure = Figure::EgfrCystatinC},
    {.number = 34, .name = n::GFRcysBody, .kind = K::EditField, .rect = {257, 310, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perBody, .figure = Figure::EgfrCystatinCMlPerMin},
    {.number = 35, .name = n::MeanLabelEgfr, .kind = K::StaticText, .rect = {20, 337, 84, 20},
     .figure = Figure::EgfrMean},
    {.number = 36, .name = n::GFRmean, .kind = K::EditField, .rect = {130, 334, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perStandardBsa, .figure = Figure::EgfrMean},
    {.number = 37, .name = n::GFRmeanBody, .kind = K::EditField, .rect = {257, 334, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perBody, .figure = Figure::EgfrMeanMlPerMin},
    {.number = 38, .name = n::StageLabelEgfr, .kind = K::StaticText, .rect = {20, 361, 84, 20},
     .figure = Figure::GfrCategory},
    {.number = 39, .name = n::GFRstage, .kind = K::EditField, .rect = {130, 358, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"mL/min/1.73m²の値による", .figure = Figure::GfrCategory},
    {.number = 40, .name = n::BsaLabelEgfr, .kind = K::StaticText, .rect = {198, 361, 58, 20},
     .figure = Figure::BodySurfaceArea},
    {.number = 41, .name = n::BSAegfr, .kind = K::EditField, .rect = {257, 358, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"m²、Du Bois式", .figure = Figure::BodySurfaceArea},
    {.number = 42, .name = n::BsaUnitEgfr, .kind = K::StaticText, .rect = {321, 361, 30, 20},
     .text = u"m²"},
    // Below the category, which it takes no part in.
    {.number = 43, .name = n::CkdEpiLabelEgfr, .kind = K::StaticText, .rect = {20, 385, 108, 20},
     .figure = Figure::EgfrCkdEpi2021},
    {.number = 44, .name = n::GFRckdepi, .kind = K::EditField, .rect = {130, 382, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"mL/min/1.73m²、比較のための参考値、GFR区分には用いない",
     .figure = Figure::EgfrCkdEpi2021},
    {.number = 45, .name = n::GFRckdepiBody, .kind = K::EditField, .rect = {257, 382, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mL/min、体表面積未補正、比較のための参考値",
     .figure = Figure::EgfrCkdEpi2021MlPerMin},
    {.number = 46, .name = n::CkdEpiNoteEgfr, .kind = K::StaticText, .rect = {20, 405, 348, 16},
     .text = u"参考値：海外の文献・添付文書との比較用（GFR区分には用いません）",
     .fontSize = 10, .colour = noteBlue},
    {.number = 47, .name = n::DosingSeparatorEgfr, .kind = K::Separator, .rect = {8, 426, 364, 2}},

    // The weights a dose is computed by.
    {.number = 48, .name = n::BmiLabelEgfr, .kind = K::StaticText, .rect = {20, 437, 32, 20},
     .figure = Figure::BodyMassIndex},
    {.number = 49, .name = n::BMIegfr, .kind = K::EditField, .rect = {54, 434, 46, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"kg/m²",
     .figure = Figure::BodyMassIndex},
    {.number = 50, .name = n::IbwLabelEgfr, .kind = K::StaticText, .rect = {110, 437, 54, 20},
     .figure = Figure::IdealBodyWeight},
    {.number = 51, .name = n::IBWegfr, .kind = K::EditField, .rect = {166, 434, 46, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"kg、Devine式、身長130 cm以上", .figure = Figure::IdealBodyWeight},
    {.number = 52, .name = n::IbwUnitEgfr, .kind = K::StaticText, .rect = {215, 437, 20, 20},
     .text = u"kg"},
    {.number = 53, .name = n::AbwLabelEgfr, .kind = K::StaticText, .rect = {240, 437, 54, 20},
     .figure = Figure::AdjustedBodyWeight},
    {.number = 54, .name = n::ABWegfr, .kind = K::EditField, .rect = {296, 434, 46, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"kg、実体重が理想体重を超えるとき", .figure = Figure::AdjustedBodyWeight},
    {.number = 55, .name = n::AbwUnitEgfr, .kind = K::StaticText, .rect = {345, 437, 20, 20},
     .text = u"kg"},
    {.number = 56, .name = n::CgHeadEgfr, .kind = K::StaticText, .rect = {20, 463, 200, 16},
     .text = u"CCr Cockcroft-Gault（mL/min）", .fontSize = 11},
    // Said only when the choice above raised the creatinine.
    {.number = 57, .name = n::RoundedUpNoteEgfr, .kind = K::StaticText, .rect = {222, 463, 146, 16},
     .fontSize = 11, .look = Centred, .colour = warningOrange},
    {.number = 58, .name = n::EnzymaticHeadEgfr, .kind = K::StaticText, .rect = {106, 481, 110, 16},
     .text = u"酵素法Cr", .fontSize = 11, .look = Centred},
    {.number = 59, .name = n::JaffeHeadEgfr, .kind = K::StaticText, .rect = {222, 481, 146, 16},
     .text = u"Cr＋0.2（Jaffe法換算）", .fontSize = 11, .look = Centred},
    {.number = 60, .name = n::CgLabelEgfr, .kind = K::StaticText, .rect = {20, 503, 108, 20},
     .figure = Figure::CockcroftGaultMlPerMin},
    {.number = 61, .name = n::CCrEgfr, .kind = K::EditField, .rect = {130, 500, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mL/min、実体重と血清Cr値（酵素法）による",
     .figure = Figure::CockcroftGaultMlPerMin},
    {.number = 62, .name = n::CCrJaffeEgfr, .kind = K::EditField, .rect = {257, 500, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"mL/min、実体重と血清Cr値＋0.2 mg/dL（Jaffe法相当）による",
     .figure = Figure::CockcroftGaultJaffeMlPerMin},
    {.number = 63, .name = n::CgIdealLabelEgfr, .kind = K::StaticText, .rect = {20, 527, 108, 20},
     .figure = Figure::CockcroftGaultIdealMlPerMin},
    {.number = 64, .name = n::CCrIdealEgfr, .kind = K::EditField, .rect = {130, 524, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mL/min、理想体重（実体重の方が軽ければ実体重）による",
     .figure = Figure::CockcroftGaultIdealMlPerMin},
    {.number = 65, .name = n::CCrIdealJaffeEgfr, .kind = K::EditField, .rect = {257, 524, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"mL/min、理想体重（実体重の方が軽ければ実体重）と血清Cr値＋0.2による",
     .figure = Figure::CockcroftGaultIdealJaffeMlPerMin},
    {.number = 66, .name = n::CgAdjustedLabelEgfr, .kind = K::StaticText,
     .rect = {20, 551, 108, 20}, .figure = Figure::CockcroftGaultAdjustedMlPerMin},
    {.number = 67, .name = n::CCrAdjustedEgfr, .kind = K::EditField, .rect = {130, 548, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"mL/min、補正体重による", .figure = Figure::CockcroftGaultAdjustedMlPerMin},
    {.number = 68, .name = n::CCrAdjustedJaffeEgfr, .kind = K::EditField,
     .rect = {257, 548, 60, 20}, .look = ReadOnly | RightAligned,
     .accessibleDescription = u"mL/min、補正体重と血清Cr値＋0.2による",
     .figure = Figure::CockcroftGaultAdjustedJaffeMlPerMin},
    {.number = 69, .name = n::WeightNoteEgfr, .kind = K::StaticText, .rect = {20, 574, 348, 28},
     .text = u"理想体重はDevine式（身長130 cm以上）。実体重の方が軽ければ実体重を用います。"
             u"補正体重 = 理想体重 + 0.4 ×（実体重 − 理想体重）",
     .fontSize = 10, .look = MultiLine, .colour = noteBlue},
    {.number = 70, .name = n::DosingNoteEgfr, .kind = K::StaticText, .rect = {20, 606, 348, 30},
     .text = u"薬物の投与量には mL/min（体表面積未補正）の値を、GFR区分には mL/min/1.73m² の値を用います",
     .fontSize = 11, .look = MultiLine, .colour = noteBlue},
    {.number = 71, .name = n::EgfrAlart, .kind = K::StaticText, .rect = {20, 638, 348, 20},
     .colour = alertRed, .accessibleDescription = alertDescription},
    {.number = 72, .name = n::EgfrRef, .kind = K::StaticText, .rect = {20, 660, 348, 40},
     .text = u"References : Matsuo S et al. Am J Kidney Dis 2009;53:982-992 / Horio M et al. "
             u"Am J Kidney Dis 2013;61:197-203 / Cockcroft DW,Gault MH. Nephron 1976;16:31 / "
             u"Inker LA et al. N Engl J Med 2021;385:1737-1749 / Devine BJ. Drug Intell Clin "
             u"Pharm 1974;8:650",
     .fontSize = 9, .look = MultiLine},
}};
// clang-format on

} // namespace

// Positions are absolute, so a line put in between means moving every rect below it by hand.
// Result lines are 24 apart, at 286, 310, 334, 358 and 382 for the eGFRs and 500, 524 and 548 for
// the clearances, and a label starts 3 below the top of its field to bring the text level: 289
// beside 286. Labels with a figure give no text here, so their wording has to come from the
// figure. Result fields are read-only; the entries are the NumbField rows, the two radio buttons
// and the check box.
std::span<const ControlRow> egfrWindowControls()
{
    // Converts the array to a view without copying a row; array and texts are constants that last
    // for the whole run, so the caller may keep the span. The count of 72 is written out in the
    // array's type and equals the last row's number. When a row is added, raise the count and
    // renumber the rows after it: a count too low does not compile, but one too high compiles and
    // leaves rows at the end with default fields, which would reach the window as controls with no
    // name.
    return controls;
}
