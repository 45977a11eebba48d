/*
 * Supplies the strings that tie the control table to the window: a row takes its name from a
 * constant here, and the window looks the control up by the same constant. Changing a string
 * therefore changes both sides together, and a misspelt constant does not compile. The strings
 * have to stay distinct, or a lookup by name would be ambiguous.
 */
#pragma once

#include <QStringView>

// The name of every control of the measured clearance window, declared once for its control table,
// its handlers and the checks that name the field a failure belongs to.
namespace measuredClearanceControl {

// Also named as the container of CcrTitle in the table.
inline constexpr QStringView CcrPlate = u"CcrPlate";
inline constexpr QStringView CcrTitle = u"CcrTitle";
inline constexpr QStringView UcrLabelCcr = u"UcrLabelCcr";
// First of the six entries; the window lists them as UCRccr, UVccr, HOURSccr, SCccr, HTccr, BWccr,
// the order in which their rows stand in the table.
inline constexpr QStringView UCRccr = u"UCRccr";
inline constexpr QStringView UcrUnitCcr = u"UcrUnitCcr";
inline constexpr QStringView UvLabelCcr = u"UvLabelCcr";
inline constexpr QStringView UVccr = u"UVccr";
inline constexpr QStringView UvUnitCcr = u"UvUnitCcr";
inline constexpr QStringView HoursLabelCcr = u"HoursLabelCcr";
// The one entry the window fills by itself, when it is built and after each clearing.
inline constexpr QStringView HOURSccr = u"HOURSccr";
inline constexpr QStringView HoursUnitCcr = u"HoursUnitCcr";
inline constexpr QStringView ScLabelCcr = u"ScLabelCcr";
inline constexpr QStringView SCccr = u"SCccr";
inline constexpr QStringView ScUnitCcr = u"ScUnitCcr";
inline constexpr QStringView HtLabelCcr = u"HtLabelCcr";
inline constexpr QStringView HTccr = u"HTccr";
inline constexpr QStringView HtUnitCcr = u"HtUnitCcr";
inline constexpr QStringView BwLabelCcr = u"BwLabelCcr";
inline constexpr QStringView BWccr = u"BWccr";
inline constexpr QStringView BwUnitCcr = u"BwUnitCcr";
// Return and Enter click this button too.
inline constexpr QStringView CcrCalcButton = u"CcrCalcButton";
inline constexpr QStringView CcrClearButton = u"CcrClearButton";
inline constexpr QStringView EntryNoteCcr = u"EntryNoteCcr";
inline constexpr QStringView SeparatorCcr = u"SeparatorCcr";
inline constexpr QStringView CcrLabelCcr = u"CcrLabelCcr";
// The window's code does not look up the result fields by these names one by one; it collects them
// from the table together with the form's figures.
inline constexpr QStringView CCRccr = u"CCRccr";
inline constexpr QStringView CcrUnitCcr = u"CcrUnitCcr";
inline constexpr QStringView BsaLabelCcr = u"BsaLabelCcr";
inline constexpr QStringView BSAccr = u"BSAccr";
inline constexpr QStringView BsaUnitCcr = u"BsaUnitCcr";
inline constexpr QStringView IndexedLabelCcr = u"IndexedLabelCcr";
inline constexpr QStringView CCR173ccr = u"CCR173ccr";
inline constexpr QStringView IndexedUnitCcr = u"IndexedUnitCcr";
inline constexpr QStringView GfrLabelCcr = u"GfrLabelCcr";
inline constexpr QStringView GFRccr = u"GFRccr";
inline constexpr QStringView GfrUnitCcr = u"GfrUnitCcr";
inline constexpr QStringView ExcretionLabelCcr = u"ExcretionLabelCcr";
inline constexpr QStringView UCREccr = u"UCREccr";
inline constexpr QStringView ExcretionUnitCcr = u"ExcretionUnitCcr";
inline constexpr QStringView PerKgLabelCcr = u"PerKgLabelCcr";
inline constexpr QStringView UCREKGccr = u"UCREKGccr";
inline constexpr QStringView PerKgUnitCcr = u"PerKgUnitCcr";
// Names the line that showForm, clearForm and FormWindow write to or empty.
inline constexpr QStringView CcrAlart = u"CcrAlart";
inline constexpr QStringView ResultNoteCcr = u"ResultNoteCcr";
inline constexpr QStringView CcrRef = u"CcrRef";

} // namespace measuredClearanceControl
