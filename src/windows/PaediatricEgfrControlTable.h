#pragma once

#include "controls/ControlRow.h"
#include "core/PaediatricEgfrForm.h"

#include <QStringView>
#include <span>

// The paediatric eGFR window's settings.
namespace paediatricEgfrWindowSettings {
inline constexpr QStringView title = paediatricEgfrTitle;
inline constexpr int width = 372;
inline constexpr int height = 508;
} // namespace paediatricEgfrWindowSettings

// All controls of the paediatric eGFR window, in creation order.
std::span<const ControlRow> paediatricEgfrWindowControls();
