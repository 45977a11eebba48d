#pragma once

#include "controls/ControlRow.h"

#include <QStringView>
#include <span>
#include <vector>

// The main window's settings.
namespace mainWindowSettings {
inline constexpr QStringView title = u"クレアチニン\uFF65クリアランス推定";
inline constexpr int width = 339;
inline constexpr int height = 375;
inline constexpr int pageCount = 4;
} // namespace mainWindowSettings

// All controls of the main window, in creation order: where two overlap, the later lies on top.
std::span<const ControlRow> mainWindowControls();

// The controls of one page of the main window, or those around the panel (outsidePanel).
std::vector<ControlRow> rowsOfPage(int page);

// The page a control of the main window is on; outsidePanel for the controls around the panel and
// for a name the window has no control of.
int pageOfControl(QStringView name);
