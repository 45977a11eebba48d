/*
 * Gives the control names as compile-time constants whose text is the same word as the identifier.
 * EgfrControlTable.cpp puts them in its rows, and code that looks a control up uses the same
 * constant, so a misspelt name fails to compile instead of finding nothing at run time. The views
 * refer to string literals and stay valid for the whole run.
 */
#pragma once

#include <QStringView>

// The name of every control of the eGFR window, declared once for its control table, its handlers
// and the checks that name the field a failure belongs to.
namespace egfrControl {

// Also named as the container of EgfrTitle, so its row has to stay ahead of the title's.
inline constexpr QStringView EgfrPlate = u"EgfrPlate";
inline constexpr QStringView EgfrTitle = u"EgfrTitle";
inline constexpr QStringView AgeLabelEgfr = u"AgeLabelEgfr";
inline constexpr QStringView YEARegfr = u"YEARegfr";
inline constexpr QStringView AgeUnitEgfr = u"AgeUnitEgfr";
// Its box spans 68 to 108 and the two radio buttons 84 to 104, so it encloses them; moving one
// means moving all three. The male button starts selected.
inline constexpr QStringView SexGroupEgfr = u"SexGroupEgfr";
inline constexpr QStringView MaleButtonEgfr = u"MaleButtonEgfr";
inline constexpr QStringView FemaleButtonEgfr = u"FemaleButtonEgfr";
inline constexpr QStringView ScLabelEgfr = u"ScLabelEgfr";
inline constexpr QStringView SCegfr = u"SCegfr";
inline constexpr QStringView ScUnitEgfr = u"ScUnitEgfr";
inline constexpr QStringView ScNoteEgfr = u"ScNoteEgfr";
inline constexpr QStringView CysLabelEgfr = u"CysLabelEgfr";
inline constexpr QStringView CysCegfr = u"CysCegfr";
inline constexpr QStringView CysUnitEgfr = u"CysUnitEgfr";
inline constexpr QStringView HtLabelEgfr = u"HtLabelEgfr";
// Optional, but its row's description asks for the weight along with it, while the weight can
// stand alone.
inline constexpr QStringView HTegfr = u"HTegfr";
inline constexpr QStringView HtUnitEgfr = u"HtUnitEgfr";
inline constexpr QStringView BwLabelEgfr = u"BwLabelEgfr";
inline constexpr QStringView BWegfr = u"BWegfr";
inline constexpr QStringView BwUnitEgfr = u"BwUnitEgfr";
inline constexpr QStringView OptionalNoteEgfr = u"OptionalNoteEgfr";
// By its row's wording this touches the Cockcroft-Gault rows alone: a creatinine of 0.5 counts
// there as 0.6, while the eGFRs are computed from 0.5.
inline constexpr QStringView RoundUpBoxEgfr = u"RoundUpBoxEgfr";
inline constexpr QStringView EgfrCalcButton = u"EgfrCalcButton";
inline constexpr QStringView EgfrClearButton = u"EgfrClearButton";
inline constexpr QStringView SeparatorEgfr = u"SeparatorEgfr";
inline constexpr QStringView IndexedHeadEgfr = u"IndexedHeadEgfr";
inline constexpr QStringView BodyHeadEgfr = u"BodyHeadEgfr";
inline constexpr QStringView CreatLabelEgfr = u"CreatLabelEgfr";
// Names come in pairs from here: the plain one is the left field, per 1.73 m², and the one ending
// in Body is the right field, in mL/min. Swapping them would put a value under the wrong unit.
inline constexpr QStringView GFRcreat = u"GFRcreat";
inline constexpr QStringView GFRcreatBody = u"GFRcreatBody";
inline constexpr QStringView CysRowLabelEgfr = u"CysRowLabelEgfr";
inline constexpr QStringView GFRcys = u"GFRcys";
inline constexpr QStringView GFRcysBody = u"GFRcysBody";
inline constexpr QStringView MeanLabelEgfr = u"MeanLabelEgfr";
inline constexpr QStringView GFRmean = u"GFRmean";
inline constexpr QStringView GFRmeanBody = u"GFRmeanBody";
inline constexpr QStringView StageLabelEgfr = u"StageLabelEgfr";
// Based on the left column, per 1.73 m², not on the Body values.
inline constexpr QStringView GFRstage = u"GFRstage";
inline constexpr QStringView BsaLabelEgfr = u"BsaLabelEgfr";
inline constexpr QStringView BSAegfr = u"BSAegfr";
inline constexpr QStringView BsaUnitEgfr = u"BsaUnitEgfr";
inline constexpr QStringView CkdEpiLabelEgfr = u"CkdEpiLabelEgfr";
// A value for comparison only; the category in GFRstage takes no account of it.
inline constexpr QStringView GFRckdepi = u"GFRckdepi";
inline constexpr QStringView GFRckdepiBody = u"GFRckdepiBody";
inline constexpr QStringView CkdEpiNoteEgfr = u"CkdEpiNoteEgfr";
inline constexpr QStringView CkdEpiSeparatorEgfr = u"CkdEpiSeparatorEgfr";
inline constexpr QStringView CkdEpiIndexedHeadEgfr = u"CkdEpiIndexedHeadEgfr";
inline constexpr QStringView CkdEpiBodyHeadEgfr = u"CkdEpiBodyHeadEgfr";
inline constexpr QStringView DosingSeparatorEgfr = u"DosingSeparatorEgfr";
inline constexpr QStringView BmiLabelEgfr = u"BmiLabelEgfr";
inline constexpr QStringView BMIegfr = u"BMIegfr";
inline constexpr QStringView IbwLabelEgfr = u"IbwLabelEgfr";
inline constexpr QStringView IBWegfr = u"IBWegfr";
inline constexpr QStringView IbwUnitEgfr = u"IbwUnitEgfr";
inline constexpr QStringView AbwLabelEgfr = u"AbwLabelEgfr";
inline constexpr QStringView ABWegfr = u"ABWegfr";
inline constexpr QStringView AbwUnitEgfr = u"AbwUnitEgfr";
inline constexpr QStringView IbwPercentLabelEgfr = u"IbwPercentLabelEgfr";
inline constexpr QStringView IBWpercentEgfr = u"IBWpercentEgfr";
inline constexpr QStringView IbwPercentUnitEgfr = u"IbwPercentUnitEgfr";
inline constexpr QStringView RecommendedLabelEgfr = u"RecommendedLabelEgfr";
inline constexpr QStringView RecommendedEgfr = u"RecommendedEgfr";
inline constexpr QStringView CgHeadEgfr = u"CgHeadEgfr";
inline constexpr QStringView EnzymaticHeadEgfr = u"EnzymaticHeadEgfr";
inline constexpr QStringView JaffeHeadEgfr = u"JaffeHeadEgfr";
inline constexpr QStringView CgLabelEgfr = u"CgLabelEgfr";
// In the creatinine clearance rows the pair is split by assay instead: this field uses the
// enzymatic creatinine as entered, and the Jaffe one adds 0.2 mg/dL, so 0.8 is counted as 1.0.
inline constexpr QStringView CCrEgfr = u"CCrEgfr";
inline constexpr QStringView CCrJaffeEgfr = u"CCrJaffeEgfr";
inline constexpr QStringView CgMarkEgfr = u"CgMarkEgfr";
inline constexpr QStringView CgIdealLabelEgfr = u"CgIdealLabelEgfr";
inline constexpr QStringView CCrIdealEgfr = u"CCrIdealEgfr";
inline constexpr QStringView CCrIdealJaffeEgfr = u"CCrIdealJaffeEgfr";
inline constexpr QStringView CgIdealMarkEgfr = u"CgIdealMarkEgfr";
inline constexpr QStringView CgAdjustedLabelEgfr = u"CgAdjustedLabelEgfr";
inline constexpr QStringView CCrAdjustedEgfr = u"CCrAdjustedEgfr";
inline constexpr QStringView CCrAdjustedJaffeEgfr = u"CCrAdjustedJaffeEgfr";
inline constexpr QStringView CgAdjustedMarkEgfr = u"CgAdjustedMarkEgfr";
inline constexpr QStringView WeightNoteEgfr = u"WeightNoteEgfr";
inline constexpr QStringView DosingNoteEgfr = u"DosingNoteEgfr";
// The spelling is part of the name, so a lookup by text has to repeat it exactly; the constant
// avoids that.
inline constexpr QStringView EgfrAlart = u"EgfrAlart";
inline constexpr QStringView EgfrRef = u"EgfrRef";

} // namespace egfrControl
