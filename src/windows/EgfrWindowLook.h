#pragma once

#include <QRgb>
#include <QStringView>

// What the two eGFR windows share in their look: the colours of their notes and of their title
// plate, and what a screen reader says of their two columns of results.
namespace egfrWindowLook {

// The blue of the main window's notes.
inline constexpr QRgb noteBlue = 0xFF1145FF;
inline constexpr QRgb plateFill = 0xFFE4D9F4;
inline constexpr QStringView perStandardBsa = u"mL/min/1.73m²";
inline constexpr QStringView perBody = u"mL/min、体表面積未補正";

} // namespace egfrWindowLook
