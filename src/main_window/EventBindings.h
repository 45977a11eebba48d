#pragma once

#include "main_window/ControlNames.h"

#include <QStringView>
#include <span>

class CLcrwindow;

enum class ControlEvent {
    Action,    // a button pressed or a radio button clicked
    SelChange, // the selection or the insertion point of a text field moved
    KeyDown,   // a keystroke that a numeric field let through
};

struct EventBinding {
    QStringView control;
    ControlEvent event;
    void (CLcrwindow::*handler)() = nullptr;
    void (CLcrwindow::*keyHandler)(const QString& key) = nullptr;
};

// Which window method answers which event of which control.
std::span<const EventBinding> mainWindowBindings();

// The bevel buttons of the four pages, in page order.
inline constexpr QStringView pageButtons[] = {control::CGButton, control::JFButton,
                                              control::SnkButton, control::KidButton};
// The calculate button of each page, which Return presses.
inline constexpr QStringView calculateButtons[] = {control::CGCalcButton, control::JFCalcButton,
                                                   control::SnkCalcButton, control::KidCalcButton};
