/*
 * Ties the rows that create the controls to the lookups that find them afterwards: the table takes
 * each row's name from here, and the window asks for its fields, buttons and warning line by the
 * same constants, so a misspelt use fails to compile instead of failing at run time. The constants
 * are inline, so the files that include them share one definition, and they view string literals,
 * which live as long as the program. Their order carries no meaning: creation follows the table,
 * which has both buttons before EntryNoteKegfr.
 */
#pragma once

#include <QStringView>

// The name of every control of the paediatric eGFR window, declared once for its control table,
// its handlers and the checks that name the field a failure belongs to.
namespace paediatricEgfrControl {

inline constexpr QStringView KegfrPlate = u"KegfrPlate";
inline constexpr QStringView KegfrTitle = u"KegfrTitle";
inline constexpr QStringView AgeLabelKegfr = u"AgeLabelKegfr";
// The first of seven typed entries. The window lists the seven field names again in an array of
// its own, and it is the order of that array, not of this list, that matches fields to entries.
inline constexpr QStringView YEARkegfr = u"YEARkegfr";
inline constexpr QStringView YearUnitKegfr = u"YearUnitKegfr";
inline constexpr QStringView MONTHkegfr = u"MONTHkegfr";
inline constexpr QStringView MonthUnitKegfr = u"MonthUnitKegfr";
// Only the frame around the two radio buttons; the window reads the choice from the buttons
// themselves.
inline constexpr QStringView SexGroupKegfr = u"SexGroupKegfr";
// Looked up as one of the two sex buttons and also passed to findEntryFields, since the sex has no
// text field of its own.
inline constexpr QStringView BoyButtonKegfr = u"BoyButtonKegfr";
inline constexpr QStringView GirlButtonKegfr = u"GirlButtonKegfr";
inline constexpr QStringView HtLabelKegfr = u"HtLabelKegfr";
inline constexpr QStringView HTkegfr = u"HTkegfr";
inline constexpr QStringView HtUnitKegfr = u"HtUnitKegfr";
inline constexpr QStringView ScLabelKegfr = u"ScLabelKegfr";
inline constexpr QStringView SCkegfr = u"SCkegfr";
inline constexpr QStringView ScUnitKegfr = u"ScUnitKegfr";
inline constexpr QStringView ScNoteKegfr = u"ScNoteKegfr";
inline constexpr QStringView CysLabelKegfr = u"CysLabelKegfr";
inline constexpr QStringView CysCkegfr = u"CysCkegfr";
inline constexpr QStringView CysUnitKegfr = u"CysUnitKegfr";
inline constexpr QStringView B2mgLabelKegfr = u"B2mgLabelKegfr";
inline constexpr QStringView B2MGkegfr = u"B2MGkegfr";
inline constexpr QStringView B2mgUnitKegfr = u"B2mgUnitKegfr";
inline constexpr QStringView BwLabelKegfr = u"BwLabelKegfr";
inline constexpr QStringView BWkegfr = u"BWkegfr";
inline constexpr QStringView BwUnitKegfr = u"BwUnitKegfr";
inline constexpr QStringView EntryNoteKegfr = u"EntryNoteKegfr";
inline constexpr QStringView KegfrCalcButton = u"KegfrCalcButton";
inline constexpr QStringView KegfrClearButton = u"KegfrClearButton";
inline constexpr QStringView SeparatorKegfr = u"SeparatorKegfr";
inline constexpr QStringView RefCrLabelKegfr = u"RefCrLabelKegfr";
inline constexpr QStringView REFCRkegfr = u"REFCRkegfr";
inline constexpr QStringView RefCrUnitKegfr = u"RefCrUnitKegfr";
inline constexpr QStringView IndexedHeadKegfr = u"IndexedHeadKegfr";
inline constexpr QStringView BodyHeadKegfr = u"BodyHeadKegfr";
inline constexpr QStringView CreatLabelKegfr = u"CreatLabelKegfr";
inline constexpr QStringView GFRcreatKegfr = u"GFRcreatKegfr";
// A name with Body before the suffix holds the value in mL/min, in the right column; the same name
// without it holds the value per 1.73 m², in the left one.
inline constexpr QStringView GFRcreatBodyKegfr = u"GFRcreatBodyKegfr";
inline constexpr QStringView CysRowLabelKegfr = u"CysRowLabelKegfr";
inline constexpr QStringView GFRcysKegfr = u"GFRcysKegfr";
inline constexpr QStringView GFRcysBodyKegfr = u"GFRcysBodyKegfr";
inline constexpr QStringView B2mgRowLabelKegfr = u"B2mgRowLabelKegfr";
inline constexpr QStringView GFRb2mgKegfr = u"GFRb2mgKegfr";
inline constexpr QStringView GFRb2mgBodyKegfr = u"GFRb2mgBodyKegfr";
inline constexpr QStringView BsaLabelKegfr = u"BsaLabelKegfr";
inline constexpr QStringView BSAkegfr = u"BSAkegfr";
inline constexpr QStringView BsaUnitKegfr = u"BsaUnitKegfr";
inline constexpr QStringView ResultNoteKegfr = u"ResultNoteKegfr";
// The window finds its warning line under this name and hands it to showForm and clearForm.
inline constexpr QStringView KegfrAlart = u"KegfrAlart";
inline constexpr QStringView KegfrRef = u"KegfrRef";

} // namespace paediatricEgfrControl
