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
constexpr QRgb plateFill = 0xFFE4D9F4;
constexpr QStringView perStandardBsa = u"mL/min/1.73m²";
constexpr QStringView perBody = u"mL/min、体表面積未補正";

// One row per control, as the table is read: kept by hand, not by the formatter.
// clang-format off
constexpr std::array<ControlRow, 50> controls{{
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
     .accessibleDescription = u"kg、任意、身長と共に"},
    {.number = 21, .name = n::BwUnitEgfr, .kind = K::StaticText, .rect = {162, 191, 42, 20},
     .text = u"kg"},
    {.number = 22, .name = n::OptionalNoteEgfr, .kind = K::StaticText, .rect = {20, 212, 320, 16},
     .text = u"シスタチンC・身長・体重は任意（身長と体重は両方）", .fontSize = 11,
     .colour = noteBlue},
    // On the line of the last entry, so that Tab reaches them after every entry.
    {.number = 23, .name = n::EgfrCalcButton, .kind = K::PushButton, .rect = {212, 186, 66, 25},
     .text = u"計算", .fontSize = 14, .look = DefaultButton},
    {.number = 24, .name = n::EgfrClearButton, .kind = K::PushButton, .rect = {288, 188, 58, 20},
     .text = u"クリア"},
    {.number = 25, .name = n::SeparatorEgfr, .kind = K::Separator, .rect = {8, 234, 356, 2}},

    // The results: per 1.73 m² on the left, de-indexed on the right.
    {.number = 26, .name = n::IndexedHeadEgfr, .kind = K::StaticText, .rect = {106, 242, 110, 16},
     .text = u"mL/min/1.73m²", .fontSize = 11, .look = Centred},
    {.number = 27, .name = n::BodyHeadEgfr, .kind = K::StaticText, .rect = {222, 242, 130, 16},
     .text = u"mL/min（体表面積未補正）", .fontSize = 11, .look = Centred},
    {.number = 28, .name = n::CreatLabelEgfr, .kind = K::StaticText, .rect = {20, 263, 84, 20},
     .text = u"eGFRcreat"},
    {.number = 29, .name = n::GFRcreat, .kind = K::EditField, .rect = {130, 260, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"eGFRcreat",
     .accessibleDescription = perStandardBsa},
    {.number = 30, .name = n::GFRcreatBody, .kind = K::EditField, .rect = {257, 260, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"eGFRcreat (mL/min)",
     .accessibleDescription = perBody},
    {.number = 31, .name = n::CysRowLabelEgfr, .kind = K::StaticText, .rect = {20, 287, 84, 20},
     .text = u"eGFRcys"},
    {.number = 32, .name = n::GFRcys, .kind = K::EditField, .rect = {130, 284, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"eGFRcys",
     .accessibleDescription = perStandardBsa},
    {.number = 33, .name = n::GFRcysBody, .kind = K::EditField, .rect = {257, 284, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"eGFRcys (mL/min)",
     .accessibleDescription = perBody},
    {.number = 34, .name = n::MeanLabelEgfr, .kind = K::StaticText, .rect = {20, 311, 84, 20},
     .text = u"eGFR平均"},
    {.number = 35, .name = n::GFRmean, .kind = K::EditField, .rect = {130, 308, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"eGFR平均",
     .accessibleDescription = perStandardBsa},
    {.number = 36, .name = n::GFRmeanBody, .kind = K::EditField, .rect = {257, 308, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"eGFR平均 (mL/min)",
     .accessibleDescription = perBody},
    {.number = 37, .name = n::StageLabelEgfr, .kind = K::StaticText, .rect = {20, 335, 84, 20},
     .text = u"GFR区分"},
    {.number = 38, .name = n::GFRstage, .kind = K::EditField, .rect = {130, 332, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"GFR区分",
     .accessibleDescription = u"mL/min/1.73m²の値による"},
    {.number = 39, .name = n::BsaLabelEgfr, .kind = K::StaticText, .rect = {198, 335, 58, 20},
     .text = u"体表面積"},
    {.number = 40, .name = n::BSAegfr, .kind = K::EditField, .rect = {257, 332, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"体表面積",
     .accessibleDescription = u"m²、Du Bois式"},
    {.number = 41, .name = n::BsaUnitEgfr, .kind = K::StaticText, .rect = {321, 335, 30, 20},
     .text = u"m²"},
    {.number = 42, .name = n::CgLabelEgfr, .kind = K::StaticText, .rect = {20, 362, 236, 18},
     .text = u"CCr Cockcroft-Gault（酵素法Cr値）", .fontSize = 11},
    {.number = 43, .name = n::CCrEgfr, .kind = K::EditField, .rect = {257, 360, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"CCr Cockcroft-Gault",
     .accessibleDescription = u"mL/min、入力した血清Cr値（酵素法）による"},
    {.number = 44, .name = n::CgUnitEgfr, .kind = K::StaticText, .rect = {321, 363, 38, 16},
     .text = u"mL/min", .fontSize = 10},
    {.number = 45, .name = n::CgJaffeLabelEgfr, .kind = K::StaticText, .rect = {20, 386, 236, 18},
     .text = u"CCr Cockcroft-Gault（Cr値＋0.2, Jaffe法換算）", .fontSize = 11},
    {.number = 46, .name = n::CCrJaffeEgfr, .kind = K::EditField, .rect = {257, 384, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleName = u"CCr Cockcroft-Gault (Cr+0.2)",
     .accessibleDescription = u"mL/min、血清Cr値＋0.2 mg/dL（Jaffe法相当）による"},
    {.number = 47, .name = n::CgJaffeUnitEgfr, .kind = K::StaticText, .rect = {321, 387, 38, 16},
     .text = u"mL/min", .fontSize = 10},
    {.number = 48, .name = n::DosingNoteEgfr, .kind = K::StaticText, .rect = {20, 410, 330, 30},
     .text = u"薬物の投与量には mL/min（体表面積未補正）の値を、GFR区分には mL/min/1.73m² の値を用います",
     .fontSize = 11, .look = MultiLine, .colour = noteBlue},
    {.number = 49, .name = n::EgfrAlart, .kind = K::StaticText, .rect = {20, 442, 330, 20},
     .colour = alertRed, .accessibleDescription = alertDescription},
    {.number = 50, .name = n::EgfrRef, .kind = K::StaticText, .rect = {20, 462, 330, 28},
     .text = u"References : Matsuo S et al. Am J Kidney Dis 2009;53:982-992 / Horio M et al. "
             u"Am J Kidney Dis 2013;61:197-203 / Cockcroft DW,Gault MH. Nephron 1976;16:31",
     .fontSize = 9, .look = MultiLine},
}};
// clang-format on

} // namespace

std::span<const ControlRow> egfrWindowControls()
{
    return controls;
}
