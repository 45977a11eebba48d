/*
 * Lays out the dose window as constant rows, from the title plate down to the note on
 * responsibility, and hands them out as one view. A row's name is the tie to the rest:
 * DoseWindow::findControls asks for a control by that name and by widget type, so a row's kind has
 * to yield that type, such as Table for the QTableWidget of the bands. Rows stand in creation
 * order, which puts the plate ahead of the title lying on it. Texts left out here, such as the
 * drug's name, are set by DoseWindow at run time.
 */
#include "windows/DoseControlTable.h"

#include "controls/AlertLine.h"
#include "windows/DoseControlNames.h"

#include <array>

namespace {

namespace n = doseControl;
using K = ControlKind;
using enum Look;

// The eGFR window's note blue and plate.
constexpr QRgb noteBlue = 0xFF1145FF;
// Serves as both fill and border of the plate, so no outline of another colour shows. The leading
// FF is full opacity. EgfrControlTable.cpp keeps a constant of its own with the same value, so a
// new plate colour has to be set in both to keep the two windows alike.
constexpr QRgb plateFill = 0xFFE4D9F4;

// One row per control, as the table is read: kept by hand, not by the formatter.
// clang-format off
constexpr std::array<ControlRow, 23> controls{{
    {.number = 1, .name = n::DosePlate, .kind = K::RoundRectangle, .rect = {12, 10, 190, 22},
     .colour = plateFill, .border = plateFill},
    {.number = 2, .name = n::DoseTitle, .kind = K::StaticText, .rect = {22, 13, 170, 17},
     .text = u"腎機能別投与量", .fontSize = 13, .look = Centred, .container = n::DosePlate},

    // The table in use, always in sight: its file, its sources and its revision.
    {.number = 3, .name = n::TableLabelDose, .kind = K::StaticText, .rect = {20, 46, 64, 18},
     .text = u"投与量表"},
    {.number = 4, .name = n::TableNameDose, .kind = K::StaticText, .rect = {84, 46, 300, 18},
     .look = Bold, .accessibleDescription = u"使用中の投与量表のファイル"},
    {.number = 5, .name = n::OpenButtonDose, .kind = K::PushButton, .rect = {392, 42, 76, 24},
     .text = u"開く..."},
    {.number = 6, .name = n::TableSourceDose, .kind = K::StaticText, .rect = {20, 68, 448, 30},
     .fontSize = 11, .look = MultiLine, .accessibleDescription = u"投与量表の出典と最終改訂日"},
    {.number = 7, .name = n::TableAlertDose, .kind = K::StaticText, .rect = {20, 100, 448, 30},
     .fontSize = 11, .look = MultiLine, .colour = alertRed,
     .accessibleDescription = u"投与量表についてのメッセージ"},

    // Finding the drug.
    {.number = 8, .name = n::SearchLabelDose, .kind = K::StaticText, .rect = {20, 139, 56, 20},
     .text = u"薬剤名"},
    {.number = 9, .name = n::SearchFieldDose, .kind = K::EditField, .rect = {78, 136, 180, 22},
     .accessibleName = u"薬剤名の検索",
     .accessibleDescription = u"名前の一部。全角と半角、ひらがなとカタカナを区別しません"},
    {.number = 10, .name = n::FoundCountDose, .kind = K::StaticText, .rect = {266, 139, 202, 20},
     .fontSize = 11},
    {.number = 11, .name = n::DrugListDose, .kind = K::ListBox, .rect = {20, 164, 180, 150},
     .accessibleName = u"薬剤", .accessibleDescription = u"検索に当てはまる薬剤"},
    {.number = 12, .name = n::DrugNameDose, .kind = K::StaticText, .rect = {212, 164, 256, 22},
     .fontSize = 15, .look = Bold, .accessibleDescription = u"選んだ薬剤"},
    {.number = 13, .name = n::DrugBasisDose, .kind = K::StaticText, .rect = {212, 190, 256, 36},
     .fontSize = 11, .look = MultiLine, .accessibleDescription = u"投与量の指標"},
    {.number = 14, .name = n::DrugSourceDose, .kind = K::StaticText, .rect = {212, 230, 256, 84},
     .fontSize = 11, .look = MultiLine, .accessibleDescription = u"この薬剤の出典と改訂日"},

    // What it is matched on, and the bands.
    {.number = 15, .name = n::ValueLabelDose, .kind = K::StaticText, .rect = {20, 324, 100, 18},
     .text = u"照合する値"},
    {.number = 16, .name = n::ValuePopupDose, .kind = K::PopupMenu, .rect = {20, 344, 448, 24},
     .fontSize = 11, .accessibleName = u"照合する値",
     .accessibleDescription = u"最後に計算した患者の値のうち、この薬剤の指標のもの"},
    // The value in full, which may be longer than the popup is wide, and where it was computed.
    {.number = 17, .name = n::ValueOriginDose, .kind = K::StaticText, .rect = {20, 370, 448, 30},
     .fontSize = 11, .look = MultiLine, .accessibleDescription = u"照合する値とそれを計算した画面"},
    {.number = 18, .name = n::BandTableDose, .kind = K::Table, .rect = {20, 404, 448, 128},
     .text = u"該当\r範囲\r投与量", .fontSize = 11, .accessibleName = u"腎機能別の投与量",
     .accessibleDescription = u"この薬剤の範囲ごとの投与量。該当する範囲に「該当」"},
    {.number = 19, .name = n::MatchDose, .kind = K::StaticText, .rect = {20, 538, 448, 44},
     .look = MultiLine | Bold, .accessibleDescription = u"該当する範囲と投与量"},
    // Where no band is matched, said in the same place instead.
    {.number = 20, .name = n::MissingDose, .kind = K::StaticText, .rect = {20, 538, 448, 44},
     .look = MultiLine, .colour = warningOrange, .accessibleDescription = u"照合できない理由"},
    {.number = 21, .name = n::LimitNoteDose, .kind = K::StaticText, .rect = {20, 584, 448, 30},
     .fontSize = 11, .look = MultiLine, .colour = warningOrange,
     .accessibleDescription = u"境界の値の扱い"},
    {.number = 22, .name = n::SeparatorDose, .kind = K::Separator, .rect = {8, 618, 472, 2}},
    {.number = 23, .name = n::ResponsibilityNoteDose, .kind = K::StaticText, .rect = {20, 624, 448, 40},
     .text = u"投与量表の内容（薬剤、範囲、投与量、出典）は各施設の責任で作成・確認して下さい。"
             u"この画面は表のとおりに示すだけです。投与量は医師・薬剤師が判断して下さい。",
     .fontSize = 10, .look = MultiLine, .colour = noteBlue},
}};
// clang-format on

} // namespace

// Rects are x, y, width and height: the label at 20, 64 wide, ends at 84, where the table's name
// starts. MatchDose and MissingDose share one rect on purpose, so DoseWindow has to leave one of
// them empty. The band table's headings are parted by \r and must keep the order of matchColumn,
// rangeColumn and doseColumn, 0 to 2, or cells land under the wrong heading.
std::span<const ControlRow> doseWindowControls()
{
    // The span points into the constant array and copies nothing, so it stays valid for the whole
    // run. A new row needs the array's count raised from 23 as well: too low a count does not
    // compile, too high a one adds rows left at their defaults.
    return controls;
}
