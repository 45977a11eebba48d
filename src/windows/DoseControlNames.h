/*
 * Holds compile-time string constants that let separate pieces of code refer to the same control
 * without each spelling out its name. A mistyped constant fails to compile, where a mistyped
 * literal would only fail to match at run time.
 */
#pragma once

#include <QStringView>

// The name of every control of the dose window, declared once for its control table, its handlers
// and its tests.
namespace doseControl {

// Each text repeats its constant's identifier, but the compiler does not check this, so a rename
// has to change both. A QStringView owns nothing; these stay valid because string literals last as
// long as the program. inline gives all the sources that include the header one shared constant.
inline constexpr QStringView DosePlate = u"DosePlate";
inline constexpr QStringView DoseTitle = u"DoseTitle";
inline constexpr QStringView TableLabelDose = u"TableLabelDose";
inline constexpr QStringView TableNameDose = u"TableNameDose";
inline constexpr QStringView OpenButtonDose = u"OpenButtonDose";
inline constexpr QStringView TableSourceDose = u"TableSourceDose";
inline constexpr QStringView TableAlertDose = u"TableAlertDose";
inline constexpr QStringView SearchLabelDose = u"SearchLabelDose";
inline constexpr QStringView SearchFieldDose = u"SearchFieldDose";
inline constexpr QStringView FoundCountDose = u"FoundCountDose";
inline constexpr QStringView DrugListDose = u"DrugListDose";
inline constexpr QStringView DrugNameDose = u"DrugNameDose";
inline constexpr QStringView DrugBasisDose = u"DrugBasisDose";
inline constexpr QStringView DrugSourceDose = u"DrugSourceDose";
inline constexpr QStringView ValueLabelDose = u"ValueLabelDose";
inline constexpr QStringView ValuePopupDose = u"ValuePopupDose";
inline constexpr QStringView ValueOriginDose = u"ValueOriginDose";
inline constexpr QStringView BandTableDose = u"BandTableDose";
inline constexpr QStringView MatchDose = u"MatchDose";
inline constexpr QStringView MissingDose = u"MissingDose";
inline constexpr QStringView LimitNoteDose = u"LimitNoteDose";
inline constexpr QStringView SeparatorDose = u"SeparatorDose";
inline constexpr QStringView ResponsibilityNoteDose = u"ResponsibilityNoteDose";

} // namespace doseControl
