/*
 * Lays out the whole window as constant data: each row gives a control its number, name, kind and
 * rectangle, and where needed its text, look, colours and accessible wording. The window's
 * constructor passes the rows to FormWindow, and findControls later passes them to figureFields
 * with the form's figures. A row that shows a calculated value names its Figure, and the label
 * beside it names a Figure in place of a text. The title names the plate as its container, so the
 * plate's row stands before it. Rectangles are x, y, width and height and have to stay inside the
 * 372 by 508 window.
 */
#include "windows/PaediatricEgfrControlTable.h"

#include "controls/AlertLine.h"
#include "windows/EgfrWindowLook.h"
#include "windows/PaediatricEgfrControlNames.h"

#include <array>

namespace {

namespace n = paediatricEgfrControl;
using K = ControlKind;
using enum Look;

using namespace egfrWindowLook;

// One row per control, as the table is read: kept by hand, not by the formatter.
// clang-format off
constexpr std::array<ControlRow, 50> controls{{
    {.number = 1, .name = n::KegfrPlate, .kind = K::RoundRectangle, .rect = {12, 10, 190, 22},
     .colour = plateFill, .border = plateFill},
    {.number = 2, .name = n::KegfrTitle, .kind = K::StaticText, .rect = {22, 13, 170, 17},
     .text = u"小児eGFR（日本人）", .fontSize = 13, .look = Centred, .container = n::KegfrPlate},

    // The entries, each field named by its label.
    {.number = 3, .name = n::AgeLabelKegfr, .kind = K::StaticText, .rect = {20, 45, 100, 20},
     .text = u"年齢"},
    {.number = 4, .name = n::YEARkegfr, .kind = K::NumbField, .rect = {125, 42, 40, 20},
     .text = u"年齢", .look = RightAligned, .accessibleName = u"年齢",
     .accessibleDescription = u"歳、1か月から18歳まで"},
    {.number = 5, .name = n::YearUnitKegfr, .kind = K::StaticText, .rect = {169, 45, 18, 20},
     .text = u"歳"},
    {.number = 6, .name = n::MONTHkegfr, .kind = K::NumbField, .rect = {189, 42, 36, 20},
     .text = u"月", .look = RightAligned, .accessibleName = u"月",
     .accessibleDescription = u"か月、0から11、空欄は0"},
    {.number = 7, .name = n::MonthUnitKegfr, .kind = K::StaticText, .rect = {229, 45, 30, 20},
     .text = u"か月"},
    {.number = 8, .name = n::SexGroupKegfr, .kind = K::GroupBox, .rect = {16, 68, 196, 40},
     .text = u"性別"},
    {.number = 9, .name = n::BoyButtonKegfr, .kind = K::RadioButton, .rect = {40, 84, 60, 20},
     .text = u"男児"},
    {.number = 10, .name = n::GirlButtonKegfr, .kind = K::RadioButton, .rect = {120, 84, 60, 20},
     .text = u"女児"},
    {.number = 11, .name = n::HtLabelKegfr, .kind = K::StaticText, .rect = {20, 119, 100, 20},
     .text = u"身長"},
    {.number = 12, .name = n::HTkegfr, .kind = K::NumbField, .rect = {125, 116, 52, 20},
     .text = u"身長", .look = RightAligned, .accessibleName = u"身長",
     .accessibleDescription = u"cm、血清Cr値と体重に"},
    {.number = 13, .name = n::HtUnitKegfr, .kind = K::StaticText, .rect = {182, 119, 42, 20},
     .text = u"cm"},
    {.number = 14, .name = n::ScLabelKegfr, .kind = K::StaticText, .rect = {20, 143, 100, 20},
     .text = u"血清Cr値"},
    {.number = 15, .name = n::SCkegfr, .kind = K::NumbField, .rect = {125, 140, 52, 20},
     .text = u"SCr", .look = RightAligned, .accessibleName = u"血清Cr値",
     .accessibleDescription = u"mg/dL、酵素法、任意"},
    {.number = 16, .name = n::ScUnitKegfr, .kind = K::StaticText, .rect = {182, 143, 42, 20},
     .text = u"mg/dL"},
    {.number = 17, .name = n::ScNoteKegfr, .kind = K::StaticText, .rect = {226, 144, 44, 16},
     .text = u"酵素法", .fontSize = 11, .colour = noteBlue},
    {.number = 18, .name = n::CysLabelKegfr, .kind = K::StaticText, .rect = {20, 167, 100, 20},
     .text = u"シスタチンC"},
    {.number = 19, .name = n::CysCkegfr, .kind = K::NumbField, .rect = {125, 164, 52, 20},
     .text = u"CysC", .look = RightAligned, .accessibleName = u"シスタチンC",
     .accessibleDescription = u"mg/L、任意"},
    {.number = 20, .name = n::CysUnitKegfr, .kind = K::StaticText, .rect = {182, 167, 42, 20},
     .text = u"mg/L"},
    // A size smaller than the other labels: the widest of them, it fits before the fields in
    // every Japanese font.
    {.number = 21, .name = n::B2mgLabelKegfr, .kind = K::StaticText, .rect = {20, 191, 104, 20},
     .text = u"β2ミクログロブリン", .fontSize = 11},
    // A word without a digit, which the field's filter would keep, nor a subscript digit, which
    // the Japanese fonts lack: "BMG", as laboratories also abbreviate it.
    {.number = 22, .name = n::B2MGkegfr, .kind = K::NumbField, .rect = {125, 188, 52, 20},
     .text = u"BMG", .look = RightAligned, .accessibleName = u"β2ミクログロブリン",
     .accessibleDescription = u"mg/L、任意"},
    {.number = 23, .name = n::B2mgUnitKegfr, .kind = K::StaticText, .rect = {182, 191, 42, 20},
     .text = u"mg/L"},
    {.number = 24, .name = n::BwLabelKegfr, .kind = K::StaticText, .rect = {20, 215, 100, 20},
     .text = u"体重"},
    {.number = 25, .name = n::BWkegfr, .kind = K::NumbField, .rect = {125, 212, 52, 20},
     .text = u"体重", .look = RightAligned, .accessibleName = u"体重",
     .accessibleDescription = u"kg、任意、身長と共に"},
    {.number = 26, .name = n::BwUnitKegfr, .kind = K::StaticText, .rect = {182, 215, 30, 20},
     .text = u"kg"},
    // On the line of the last entry, so that Tab reaches them after every entry.
    {.number = 27, .name = n::KegfrCalcButton, .kind = K::PushButton, .rect = {222, 210, 66, 25},
     .text = u"計算", .fontSize = 14, .look = DefaultButton},
    {.number = 28, .name = n::KegfrClearButton, .kind = K::PushButton, .rect = {298, 212, 58, 20},
     .text = u"クリア"},
    {.number = 29, .name = n::EntryNoteKegfr, .kind = K::StaticText, .rect = {20, 238, 340, 16},
     .text = u"血清Cr値には身長を、体表面積には身長と体重を入力します", .fontSize = 11,
     .colour = noteBlue},
    {.number = 30, .name = n::SeparatorKegfr, .kind = K::Separator, .rect = {8, 258, 356, 2}},

    // The results: the reference creatinine; each eGFR per 1.73 m² on the left, de-indexed on
    // the right; the area that de-indexes them.
    {.number = 31, .name = n::RefCrLabelKegfr, .kind = K::StaticText, .rect = {20, 269, 104, 20},
     .figure = Figure::ReferenceCreatinine},
    {.number = 32, .name = n::REFCRkegfr, .kind = K::EditField, .rect = {130, 266, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"mg/dL、身長と性別による", .figure = Figure::ReferenceCreatinine},
    {.number = 33, .name = n::RefCrUnitKegfr, .kind = K::StaticText, .rect = {194, 269, 50, 20},
     .text = u"mg/dL"},
    {.number = 34, .name = n::IndexedHeadKegfr, .kind = K::StaticText, .rect = {111, 292, 100, 16},
     .text = u"mL/min/1.73m²", .fontSize = 11, .look = Centred},
    // Wide enough for the Windows fonts too, which draw the text a few pixels wider.
    {.number = 35, .name = n::BodyHeadKegfr, .kind = K::StaticText, .rect = {214, 292, 146, 16},
     .text = u"mL/min（体表面積未補正）", .fontSize = 11, .look = Centred},
    {.number = 36, .name = n::CreatLabelKegfr, .kind = K::StaticText, .rect = {20, 313, 104, 20},
     .figure = Figure::EgfrCreatinine},
    {.number = 37, .name = n::GFRcreatKegfr, .kind = K::EditField, .rect = {130, 310, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perStandardBsa, .figure = Figure::EgfrCreatinine},
    {.number = 38, .name = n::GFRcreatBodyKegfr, .kind = K::EditField, .rect = {257, 310, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perBody, .figure = Figure::EgfrCreatinineMlPerMin},
    {.number = 39, .name = n::CysRowLabelKegfr, .kind = K::StaticText, .rect = {20, 337, 104, 20},
     .figure = Figure::EgfrCystatinC},
    {.number = 40, .name = n::GFRcysKegfr, .kind = K::EditField, .rect = {130, 334, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perStandardBsa, .figure = Figure::EgfrCystatinC},
    {.number = 41, .name = n::GFRcysBodyKegfr, .kind = K::EditField, .rect = {257, 334, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perBody, .figure = Figure::EgfrCystatinCMlPerMin},
    {.number = 42, .name = n::B2mgRowLabelKegfr, .kind = K::StaticText, .rect = {20, 361, 104, 20},
     .figure = Figure::EgfrBeta2Microglobulin},
    {.number = 43, .name = n::GFRb2mgKegfr, .kind = K::EditField, .rect = {130, 358, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perStandardBsa, .figure = Figure::EgfrBeta2Microglobulin},
    {.number = 44, .name = n::GFRb2mgBodyKegfr, .kind = K::EditField, .rect = {257, 358, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = perBody, .figure = Figure::EgfrBeta2MicroglobulinMlPerMin},
    {.number = 45, .name = n::BsaLabelKegfr, .kind = K::StaticText, .rect = {20, 387, 104, 20},
     .figure = Figure::BodySurfaceArea},
    {.number = 46, .name = n::BSAkegfr, .kind = K::EditField, .rect = {130, 384, 60, 20},
     .look = ReadOnly | RightAligned,
     .accessibleDescription = u"m²、Du Bois式", .figure = Figure::BodySurfaceArea},
    {.number = 47, .name = n::BsaUnitKegfr, .kind = K::StaticText, .rect = {194, 387, 30, 20},
     .text = u"m²"},
    // Directly under the results, as the warnings of every page and window are.
    {.number = 48, .name = n::KegfrAlart, .kind = K::StaticText, .rect = {20, 408, 336, 20},
     .colour = alertRed, .accessibleDescription = alertDescription},
    {.number = 49, .name = n::ResultNoteKegfr, .kind = K::StaticText, .rect = {20, 430, 336, 30},
     .text = u"2歳未満の eGFRcreat には R = 0.107 × ln(月齢) + 0.656 を掛けています。"
             u"薬物の投与量には mL/min（体表面積未補正）の値を用います",
     .fontSize = 11, .look = MultiLine, .colour = noteBlue},
    {.number = 50, .name = n::KegfrRef, .kind = K::StaticText, .rect = {20, 462, 340, 42},
     .text = u"References : Uemura O et al. Clin Exp Nephrol 2011 (基準Cr値), 2014 (eGFRcreat, "
             u"eGFRcys), doi 10.1007/s10157-017-1460-3 (2歳未満) / Ikezumi Y et al. Clin Exp "
             u"Nephrol 2015 (eGFRβ2MG) / Du Bois D, Du Bois EF. Arch Intern Med 1916;17:863",
     .fontSize = 9, .look = MultiLine},
}};
// clang-format on

} // namespace

// Gives the same 50 rows on each call, so the controls that FormWindow is given and the result
// fields that figureFields picks out come from one list. The array's size is written out: a row
// too many does not compile, but a row removed without lowering the 50 leaves an empty one at the
// end. Lines of entries and of eGFR results lie 24 pixels apart, with labels 3 lower than their
// fields: height at 116 and its label at 119, creatinine at 140 and 143. A line put in between
// moves everything under it; the references end at 462 + 42 = 504, leaving 4 pixels.
std::span<const ControlRow> paediatricEgfrWindowControls()
{
    // The span only points at the rows and copies none. The array has static storage, so the view
    // stays valid for the rest of the run and a caller may keep it.
    return controls;
}
