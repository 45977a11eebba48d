#pragma once

#include "controls/ControlRow.h"
#include "core/EgfrForm.h"

#include <QStringView>
#include <span>

// The eGFR window's settings.
namespace egfrWindowSettings {
inline constexpr QStringView title = egfrTitle;
inline constexpr int width = 380;
inline constexpr int height = 790;
} // namespace egfrWindowSettings

// All controls of the eGFR window, in creation order, which is also the order of the Tab key.
std::span<const ControlRow> egfrWindowControls();
