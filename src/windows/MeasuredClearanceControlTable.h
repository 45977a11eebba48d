#pragma once

#include "controls/ControlRow.h"
#include "core/MeasuredClearanceForm.h"

#include <QStringView>
#include <span>

// The measured clearance window's settings.
namespace measuredClearanceWindowSettings {
inline constexpr QStringView title = measuredClearanceTitle;
inline constexpr int width = 372;
inline constexpr int height = 476;
} // namespace measuredClearanceWindowSettings

// All controls of the measured clearance window, in creation order.
std::span<const ControlRow> measuredClearanceWindowControls();
