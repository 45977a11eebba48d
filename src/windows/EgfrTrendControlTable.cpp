/*
 * Lays out the course window as one constant array, which the window passes to its base class and
 * reads again to find its result fields. Entries and buttons stand on the left, the chart and its
 * figures on the right, and the rows run in that order, so Tab goes from birth date, age and sex
 * through the table to the two buttons. A field for a computed figure carries a Figure, and so do
 * its caption and the mark between the interval limits, which have no text of their own. The slope
 * note and the alert line have neither, as the window fills them while it runs.
 */
#include "windows/EgfrTrendControlTable.h"

#include "controls/AlertLine.h"
#include "windows/EgfrTrendControlNames.h"
#include "windows/EgfrWindowLook.h"

#include <array>

namespace {

namespace n = egfrTrendControl;
using K = ControlKind;
using enum Look;

using namespace egfrWindowLook;

// One row per control, as the table is read: kept by hand, not by the formatter.
// clang-format off
constexpr std::array<ControlRow, 36> controls{{
    {.number = 1, .name = n::TrendPlate, .kind = K::RoundRectangle, .rect = {12, 10, 190, 22},
     .colour = plateFill, .border = plateFill},
    {.number = 2, .name = n::TrendTitle, .kind = K::StaticText, .rect = {22, 13, 170, 17},
     .text = u"eGFRの推移", .fontSize = 13, .look = Centred, .container = n::TrendPlate},

    // Whose course: the birth date or the age at the first date, and the sex.
    {.number = 3, .name = n::BirthLabelTrend, .kind = K::StaticText, .rect = {20, 45, 70, 20},
     .text = u"生年月日"},
    {.number = 4, .name = n::BIRTHtrend, .kind = K::EditField, .rect = {96, 42, 120, 20},
     .accessibleName = u"生年月日",
     .accessibleDescription = u"1950-04-01、1950/4/1、昭和25年4月1日の形。初回の年齢の代わり"},
    {.number = 5, .name = n::BirthNoteTrend, .kind = K::StaticText, .rect = {222, 46, 244, 16},
     .text = u"例 1950-04-01、1950/4/1、昭和25年4月1日", .fontSize = 11, .colour = noteBlue},
    {.number = 6, .name = n::AgeLabelTrend, .kind = K::StaticText, .rect = {20, 71, 110, 20},
     .text = u"または初回の年齢"},
    {.number = 7, .name = n::YEARtrend, .kind = K::NumbField, .rect = {132, 68, 44, 20},
     .text = u"年齢", .look = RightAligned, .accessibleName = u"初回の年齢",
     .accessibleDescription = u"歳、最初の日付での年齢。生年月日の代わり"},
    {.number = 8, .name = n::AgeUnitTrend, .kind = K::StaticText, .rect = {180, 71, 30, 20},
     .text = u"歳"},
    {.number = 9, .name = n::SexGroupTrend, .kind = K::GroupBox, .rect = {16, 92, 186, 40},
     .text = u"性別"},
    {.number = 10, .name = n::MaleButtonTrend, .kind = K::RadioButton, .rect = {40, 108, 60, 20},
     .text = u"男性"},
    {.number = 11, .name = n::FemaleButtonTrend, .kind = K::RadioButton, .rect = {110, 108, 60, 20},
     .text = u"女性"},

    // The dates and values, and what each gives.
    {.number = 12, .name = n::TrendTable, .kind = K::EntryTable, .rect = {16, 146, 452, 404},
     .accessibleName = u"日付と検査値",
     .accessibleDescription = u"日付、血清Cr値 (mg/dL, 酵素法)、シスタチンC (mg/L, 任意)。100行まで"},
    {.number = 13, .name = n::PasteNoteTrend, .kind = K::StaticText, .rect = {20, 556, 270, 44},
     .text = u"表計算ソフトや検査報告の日付・血清Cr値・シスタチンCの列を、セルを選んで貼り付けられます（Ctrl+V）",
     .fontSize = 11, .look = MultiLine, .colour = noteBlue},
    {.number = 14, .name = n::TrendCalcButton, .kind = K::PushButton, .rect = {320, 560, 66, 25},
     .text = u"計算", .fontSize = 14, .look = DefaultButton},
    {.number = 15, .name = n::TrendClearButton, .kind = K::PushButton, .rect = {396, 562, 52, 20},
     .text = u"クリア"},

    // The chart, and the course's figures under it.
    {.number = 16, .name = n::TrendChart, .kind = K::TrendChart, .rect = {482, 10, 508, 330},
     .accessibleName = u"eGFRの推移のグラフ"},
    {.number = 17, .name = n::CountLabelTrend, .kind = K::StaticText, .rect = {486, 355, 60, 20},
     .figure = Figure::TrendValueCount},
    {.number = 18, .name = n::COUNTtrend, .kind = K::EditField, .rect = {550, 352, 44, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"点",
     .figure = Figure::TrendValueCount},
    {.number = 19, .name = n::CountUnitTrend, .kind = K::StaticText, .rect = {598, 355, 20, 20},
     .text = u"点"},
    {.number = 20, .name = n::YearsLabelTrend, .kind = K::StaticText, .rect = {640, 355, 60, 20},
     .figure = Figure::TrendYears},
    {.number = 21, .name = n::YEARStrend, .kind = K::EditField, .rect = {704, 352, 44, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"年、初回から最終まで",
     .figure = Figure::TrendYears},
    {.number = 22, .name = n::YearsUnitTrend, .kind = K::StaticText, .rect = {752, 355, 20, 20},
     .text = u"年"},
    {.number = 23, .name = n::ChangeLabelTrend, .kind = K::StaticText, .rect = {486, 381, 110, 20},
     .figure = Figure::EgfrChangePercent},
    {.number = 24, .name = n::CHANGEtrend, .kind = K::EditField, .rect = {600, 378, 56, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"%、eGFRcreatの初回から最終まで",
     .figure = Figure::EgfrChangePercent},
    {.number = 25, .name = n::ChangeUnitTrend, .kind = K::StaticText, .rect = {660, 381, 120, 20},
     .text = u"%（eGFRcreat）"},
    {.number = 26, .name = n::SlopeLabelTrend, .kind = K::StaticText, .rect = {486, 407, 110, 20},
     .figure = Figure::EgfrSlope},
    {.number = 27, .name = n::SLOPEtrend, .kind = K::EditField, .rect = {600, 404, 56, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mL/min/1.73m²/年、最小二乗法",
     .figure = Figure::EgfrSlope},
    {.number = 28, .name = n::SlopeUnitTrend, .kind = K::StaticText, .rect = {660, 407, 200, 20},
     .text = u"mL/min/1.73m²/年（eGFRcreat）"},
    {.number = 29, .name = n::IntervalLabelTrend, .kind = K::StaticText, .rect = {486, 433, 110, 20},
     .figure = Figure::EgfrSlopeLower},
    {.number = 30, .name = n::LOWERtrend, .kind = K::EditField, .rect = {600, 430, 56, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mL/min/1.73m²/年、t分布による",
     .figure = Figure::EgfrSlopeLower},
    {.number = 31, .name = n::IntervalToTrend, .kind = K::StaticText, .rect = {660, 433, 18, 20},
     .look = Centred, .figure = Figure::EgfrSlopeUpper},
    {.number = 32, .name = n::UPPERtrend, .kind = K::EditField, .rect = {682, 430, 56, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mL/min/1.73m²/年、t分布による",
     .figure = Figure::EgfrSlopeUpper},
    {.number = 33, .name = n::IntervalUnitTrend, .kind = K::StaticText, .rect = {742, 433, 120, 20},
     .text = u"mL/min/1.73m²/年"},
    {.number = 34, .name = n::SlopeNoteTrend, .kind = K::StaticText, .rect = {486, 458, 500, 20},
     .fontSize = 11, .colour = noteBlue},
    {.number = 35, .name = n::TrendAlart, .kind = K::StaticText, .rect = {486, 482, 500, 20},
     .colour = alertRed, .accessibleDescription = alertDescription},
    {.number = 36, .name = n::TrendRef, .kind = K::StaticText, .rect = {486, 590, 500, 40},
     .text = u"eGFRcreat: Matsuo S et al. Am J Kidney Dis 2009;53:982-992 / eGFRcys: Horio M et al. "
             u"Am J Kidney Dis 2013;61:197-203 / 急速な低下（年5 mL/min/1.73m²超）: KDIGO 2012 CKD Guideline",
     .fontSize = 9, .look = MultiLine},
}};
// clang-format on

} // namespace

// Each rect in these rows is left, top, width and height within the 1000 by 640 window, so a
// control that is moved or widened has to be checked against its neighbours by hand. LOWERtrend
// starts at 600 and is 56 wide, so it ends at 656; the mark after it runs from 660 to 678, and
// UPPERtrend starts at 682, with a gap of 4 on both sides. The lines of figures are 26 apart (352,
// 378, 404, 430), and their captions sit 3 lower than the fields. The chart ends at 482 + 508 =
// 990, just inside the window.
std::span<const ControlRow> egfrTrendWindowControls()
{
    // The span holds a pointer and a length, not the rows. The array has static storage, so the
    // span stays valid for the whole run, and each call gives the same 36 rows. That count is part
    // of the array's type: a 37th row does not compile until it is raised, while raising it
    // without adding a row leaves an empty row at the end, which the span would hand out as a
    // control. The numbers follow the position, so a row put in the middle means renumbering those
    // after it.
    return controls;
}
