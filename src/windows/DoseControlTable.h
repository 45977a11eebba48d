#pragma once

#include "controls/ControlRow.h"
#include "core/DoseLookup.h"

#include <QStringView>
#include <span>

// The dose window's settings.
namespace doseWindowSettings {
inline constexpr QStringView title = doseRecordTitle;
inline constexpr int width = 488;
inline constexpr int height = 668;
// The band table's columns.
inline constexpr int matchColumn = 0;
inline constexpr int rangeColumn = 1;
inline constexpr int doseColumn = 2;
} // namespace doseWindowSettings

// All controls of the dose window, in creation order.
std::span<const ControlRow> doseWindowControls();
