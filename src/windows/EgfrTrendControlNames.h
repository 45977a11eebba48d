/*
 * Gives each control of the course window one compile-time name, spelled like its constant. The
 * control table stores these views in its rows and the window looks its controls up by the same
 * constants, so a misspelt constant fails to compile instead of finding no control at run time. A
 * name added here still needs a row in the table.
 */
#pragma once

#include <QStringView>

// The name of every control of the eGFR course window, declared once for its control table and
// its handlers.
namespace egfrTrendControl {

// Used twice in the table: as the plate's own name and as the container of TrendTitle.
inline constexpr QStringView TrendPlate = u"TrendPlate";
inline constexpr QStringView TrendTitle = u"TrendTitle";
inline constexpr QStringView SexGroupTrend = u"SexGroupTrend";
inline constexpr QStringView MaleButtonTrend = u"MaleButtonTrend";
inline constexpr QStringView FemaleButtonTrend = u"FemaleButtonTrend";
inline constexpr QStringView BirthLabelTrend = u"BirthLabelTrend";
inline constexpr QStringView BIRTHtrend = u"BIRTHtrend";
inline constexpr QStringView BirthNoteTrend = u"BirthNoteTrend";
inline constexpr QStringView AgeLabelTrend = u"AgeLabelTrend";
// Differs by one letter from YEARStrend: this one is the entry field for the age at the first
// date, that one a read-only result in years.
inline constexpr QStringView YEARtrend = u"YEARtrend";
inline constexpr QStringView AgeUnitTrend = u"AgeUnitTrend";
inline constexpr QStringView TrendTable = u"TrendTable";
inline constexpr QStringView PasteNoteTrend = u"PasteNoteTrend";
inline constexpr QStringView TrendCalcButton = u"TrendCalcButton";
inline constexpr QStringView TrendClearButton = u"TrendClearButton";
inline constexpr QStringView TrendChart = u"TrendChart";
inline constexpr QStringView CountLabelTrend = u"CountLabelTrend";
inline constexpr QStringView COUNTtrend = u"COUNTtrend";
inline constexpr QStringView CountUnitTrend = u"CountUnitTrend";
inline constexpr QStringView YearsLabelTrend = u"YearsLabelTrend";
inline constexpr QStringView YEARStrend = u"YEARStrend";
inline constexpr QStringView YearsUnitTrend = u"YearsUnitTrend";
inline constexpr QStringView ChangeLabelTrend = u"ChangeLabelTrend";
inline constexpr QStringView CHANGEtrend = u"CHANGEtrend";
inline constexpr QStringView ChangeUnitTrend = u"ChangeUnitTrend";
inline constexpr QStringView SlopeLabelTrend = u"SlopeLabelTrend";
inline constexpr QStringView SLOPEtrend = u"SLOPEtrend";
inline constexpr QStringView SlopeUnitTrend = u"SlopeUnitTrend";
inline constexpr QStringView IntervalLabelTrend = u"IntervalLabelTrend";
inline constexpr QStringView LOWERtrend = u"LOWERtrend";
inline constexpr QStringView IntervalToTrend = u"IntervalToTrend";
inline constexpr QStringView UPPERtrend = u"UPPERtrend";
inline constexpr QStringView IntervalUnitTrend = u"IntervalUnitTrend";
inline constexpr QStringView SlopeNoteTrend = u"SlopeNoteTrend";
// Has no text in the table; the window writes its failure messages here and blanks it on clearing.
inline constexpr QStringView TrendAlart = u"TrendAlart";
inline constexpr QStringView TrendRef = u"TrendRef";

} // namespace egfrTrendControl
