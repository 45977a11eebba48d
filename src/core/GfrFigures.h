#pragma once

// The figures both eGFR calculations give, the adults' and the children's: rows of both their
// figure tables, described here once.

#include "core/FigureRow.h"
#include "core/ResultText.h"

namespace gfrFigure {

// clang-format off
inline constexpr FigureRow creatinine{Figure::EgfrCreatinine, oneDecimalPattern, u"eGFRcreat",
    u"mL/min/1.73 m²", u"egfr_creat", u"eGFRcreat", u"eGFRcreat"};
inline constexpr FigureRow creatinineMlPerMin{Figure::EgfrCreatinineMlPerMin, oneDecimalPattern,
    u"eGFRcreat (体表面積未補正)", u"mL/min", u"egfr_creat_ml_min", {}, u"eGFRcreat (mL/min)"};
inline constexpr FigureRow cystatinC{Figure::EgfrCystatinC, oneDecimalPattern, u"eGFRcys",
    u"mL/min/1.73 m²", u"egfr_cys", u"eGFRcys", u"eGFRcys"};
inline constexpr FigureRow cystatinCMlPerMin{Figure::EgfrCystatinCMlPerMin, oneDecimalPattern,
    u"eGFRcys (体表面積未補正)", u"mL/min", u"egfr_cys_ml_min", {}, u"eGFRcys (mL/min)"};
inline constexpr FigureRow bodySurfaceArea{Figure::BodySurfaceArea, twoDecimalsPattern,
    u"体表面積", u"m²", u"bsa", u"体表面積", u"体表面積"};
// clang-format on

} // namespace gfrFigure
