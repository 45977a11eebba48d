/*
 * Lays out the measured clearance window as constant data: a title plate, six entries with label
 * and unit, two buttons, six results, the alert line and the notes. FormWindow creates the
 * controls from these rows and derives the Tab order from them. An entry is an editable field with
 * its own label text; a result is a read-only field that shares a Figure with its label, and that
 * label has no text here. The Figure is also what links a result to the row of the form, so label
 * and field of one result must name the same one.
 */
#include "windows/MeasuredClearanceControlTable.h"

#include "controls/AlertLine.h"
#include "windows/EgfrWindowLook.h"
#include "windows/MeasuredClearanceControlNames.h"

#include <array>

namespace {

namespace n = measuredClearanceControl;
using K = ControlKind;
using enum Look;

using namespace egfrWindowLook;

// One row per control, as the table is read: kept by hand, not by the formatter.
// clang-format off
constexpr std::array<ControlRow, 45> controls{{
    {.number = 1, .name = n::CcrPlate, .kind = K::RoundRectangle, .rect = {12, 10, 190, 22},
     .colour = plateFill, .border = plateFill},
    {.number = 2, .name = n::CcrTitle, .kind = K::StaticText, .rect = {22, 13, 170, 17},
     .text = u"実測CCr（蓄尿）", .fontSize = 13, .look = Centred, .container = n::CcrPlate},

    // The entries, each field named by its label.
    {.number = 3, .name = n::UcrLabelCcr, .kind = K::StaticText, .rect = {20, 45, 100, 20},
     .text = u"尿中Cr値"},
    {.number = 4, .name = n::UCRccr, .kind = K::NumbField, .rect = {125, 42, 60, 20},
     .text = u"UCr", .look = RightAligned, .accessibleName = u"尿中Cr値",
     .accessibleDescription = u"mg/dL、蓄尿の"},
    {.number = 5, .name = n::UcrUnitCcr, .kind = K::StaticText, .rect = {190, 45, 50, 20},
     .text = u"mg/dL"},
    {.number = 6, .name = n::UvLabelCcr, .kind = K::StaticText, .rect = {20, 69, 100, 20},
     .text = u"尿量"},
    {.number = 7, .name = n::UVccr, .kind = K::NumbField, .rect = {125, 66, 60, 20},
     .text = u"尿量", .look = RightAligned, .accessibleName = u"尿量",
     .accessibleDescription = u"mL、蓄尿時間の全量"},
    {.number = 8, .name = n::UvUnitCcr, .kind = K::StaticText, .rect = {190, 69, 50, 20},
     .text = u"mL"},
    {.number = 9, .name = n::HoursLabelCcr, .kind = K::StaticText, .rect = {20, 93, 100, 20},
     .text = u"蓄尿時間"},
    {.number = 10, .name = n::HOURSccr, .kind = K::NumbField, .rect = {125, 90, 60, 20},
     .text = u"時間", .look = RightAligned, .accessibleName = u"蓄尿時間",
     .accessibleDescription = u"時間、1から48"},
    {.number = 11, .name = n::HoursUnitCcr, .kind = K::StaticText, .rect = {190, 93, 80, 20},
     .text = u"時間"},
    {.number = 12, .name = n::ScLabelCcr, .kind = K::StaticText, .rect = {20, 117, 100, 20},
     .text = u"血清Cr値"},
    {.number = 13, .name = n::SCccr, .kind = K::NumbField, .rect = {125, 114, 60, 20},
     .text = u"SCr", .look = RightAligned, .accessibleName = u"血清Cr値",
     .accessibleDescription = u"mg/dL、蓄尿中に採血した"},
    {.number = 14, .name = n::ScUnitCcr, .kind = K::StaticText, .rect = {190, 117, 50, 20},
     .text = u"mg/dL"},
    {.number = 15, .name = n::HtLabelCcr, .kind = K::StaticText, .rect = {20, 141, 100, 20},
     .text = u"身長"},
    {.number = 16, .name = n::HTccr, .kind = K::NumbField, .rect = {125, 138, 60, 20},
     .text = u"身長", .look = RightAligned, .accessibleName = u"身長",
     .accessibleDescription = u"cm、任意、体重と共に"},
    {.number = 17, .name = n::HtUnitCcr, .kind = K::StaticText, .rect = {190, 141, 30, 20},
     .text = u"cm"},
    {.number = 18, .name = n::BwLabelCcr, .kind = K::StaticText, .rect = {20, 165, 100, 20},
     .text = u"体重"},
    {.number = 19, .name = n::BWccr, .kind = K::NumbField, .rect = {125, 162, 60, 20},
     .text = u"体重", .look = RightAligned, .accessibleName = u"体重",
     .accessibleDescription = u"kg、任意"},
    {.number = 20, .name = n::BwUnitCcr, .kind = K::StaticText, .rect = {190, 165, 30, 20},
     .text = u"kg"},
    // On the line of the last entry, so that Tab reaches them after every entry.
    {.number = 21, .name = n::CcrCalcButton, .kind = K::PushButton, .rect = {222, 160, 66, 25},
     .text = u"計算", .fontSize = 14, .look = DefaultButton},
    {.number = 22, .name = n::CcrClearButton, .kind = K::PushButton, .rect = {298, 162, 58, 20},
     .text = u"クリア"},
    {.number = 23, .name = n::EntryNoteCcr, .kind = K::StaticText, .rect = {20, 188, 340, 30},
     .text = u"尿中Cr値と血清Cr値は酵素法の値を入力します。体表面積補正には身長と体重を、"
             u"体重あたりの排泄量には体重を入力します",
     .fontSize = 11, .look = MultiLine, .colour = noteBlue},
    {.number = 24, .name = n::SeparatorCcr, .kind = K::Separator, .rect = {8, 222, 356, 2}},

    // The results, each with its label and its unit.
    {.number = 25, .name = n::CcrLabelCcr, .kind = K::StaticText, .rect = {20, 235, 120, 20},
     .figure = Figure::MeasuredClearanceMlPerMin},
    {.number = 26, .name = n::CCRccr, .kind = K::EditField, .rect = {145, 232, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mL/min",
     .figure = Figure::MeasuredClearanceMlPerMin},
    {.number = 27, .name = n::CcrUnitCcr, .kind = K::StaticText, .rect = {210, 235, 120, 20},
     .text = u"mL/min"},
    {.number = 28, .name = n::BsaLabelCcr, .kind = K::StaticText, .rect = {20, 259, 120, 20},
     .figure = Figure::BodySurfaceArea},
    {.number = 29, .name = n::BSAccr, .kind = K::EditField, .rect = {145, 256, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"m²、Du Bois式",
     .figure = Figure::BodySurfaceArea},
    {.number = 30, .name = n::BsaUnitCcr, .kind = K::StaticText, .rect = {210, 259, 120, 20},
     .text = u"m²"},
    {.number = 31, .name = n::IndexedLabelCcr, .kind = K::StaticText, .rect = {20, 283, 120, 20},
     .figure = Figure::MeasuredClearancePerStandardBsa},
    {.number = 32, .name = n::CCR173ccr, .kind = K::EditField, .rect = {145, 280, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = perStandardBsa,
     .figure = Figure::MeasuredClearancePerStandardBsa},
    {.number = 33, .name = n::IndexedUnitCcr, .kind = K::StaticText, .rect = {210, 283, 120, 20},
     .text = u"mL/min/1.73m²"},
    {.number = 34, .name = n::GfrLabelCcr, .kind = K::StaticText, .rect = {20, 307, 120, 20},
     .figure = Figure::GfrFromMeasuredClearance},
    {.number = 35, .name = n::GFRccr, .kind = K::EditField, .rect = {145, 304, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mL/min、0.715 × 実測CCr",
     .figure = Figure::GfrFromMeasuredClearance},
    {.number = 36, .name = n::GfrUnitCcr, .kind = K::StaticText, .rect = {210, 307, 120, 20},
     .text = u"mL/min"},
    {.number = 37, .name = n::ExcretionLabelCcr, .kind = K::StaticText, .rect = {20, 331, 120, 20},
     .figure = Figure::CreatinineExcretionPerDay},
    {.number = 38, .name = n::UCREccr, .kind = K::EditField, .rect = {145, 328, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mg/日",
     .figure = Figure::CreatinineExcretionPerDay},
    {.number = 39, .name = n::ExcretionUnitCcr, .kind = K::StaticText, .rect = {210, 331, 120, 20},
     .text = u"mg/日"},
    {.number = 40, .name = n::PerKgLabelCcr, .kind = K::StaticText, .rect = {20, 355, 120, 20},
     .figure = Figure::CreatinineExcretionPerKgPerDay},
    {.number = 41, .name = n::UCREKGccr, .kind = K::EditField, .rect = {145, 352, 60, 20},
     .look = ReadOnly | RightAligned, .accessibleDescription = u"mg/kg/日、10から30が目安",
     .figure = Figure::CreatinineExcretionPerKgPerDay},
    {.number = 42, .name = n::PerKgUnitCcr, .kind = K::StaticText, .rect = {210, 355, 120, 20},
     .text = u"mg/kg/日"},
    // Directly under the results, as the warnings of every page and window are.
    {.number = 43, .name = n::CcrAlart, .kind = K::StaticText, .rect = {20, 378, 336, 20},
     .colour = alertRed, .accessibleDescription = alertDescription},
    {.number = 44, .name = n::ResultNoteCcr, .kind = K::StaticText, .rect = {20, 400, 336, 30},
     .text = gfrFromClearanceSource, .fontSize = 11, .look = MultiLine, .colour = noteBlue},
    {.number = 45, .name = n::CcrRef, .kind = K::StaticText, .rect = {20, 432, 340, 30},
     .text = u"References : 日本腎臓学会編 CKD診療ガイド2012 (GFR = 0.715 × 実測CCr) / "
             u"Du Bois D, Du Bois EF. Arch Intern Med 1916;17:863",
     .fontSize = 9, .look = MultiLine},
}};
// clang-format on

} // namespace

// The rows stand on a grid of 24: entry labels run from y 45 to 165 and result labels from 235 to
// 355, with each field 3 higher than its label so that the texts line up. A seventh entry would
// have its label at 165 + 24 = 189, where the note at 188 already stands, so what lies below has
// to move down by 24 as well. The last row now ends at 432 + 30 = 462 in a window 476 high; moved,
// it would end at 486, so the height in the settings has to grow too.
std::span<const ControlRow> measuredClearanceWindowControls()
{
    // The span refers to an array that lives as long as the program, so callers may keep it. The
    // window asks for it twice, to create the controls and to find the result fields, and gets the
    // same rows both times. The array's size is written out: with 46 rows and the size left at 45
    // the code does not compile, but with 44 rows it does, and the last element is a row without
    // name or size. Change the size together with the rows, and keep .number running on.
    return controls;
}
