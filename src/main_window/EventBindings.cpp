/*
 * Ties the main window's controls to its methods as plain data: each row names a control, an event
 * and the member function that answers it, and mainWindowBindings hands out a view of the rows.
 */
#include "main_window/EventBindings.h"

#include "main_window/CLcrwindow.h"
#include "main_window/ControlNames.h"

#include <array>

namespace {

using W = CLcrwindow;
using E = ControlEvent;

// A row fills one of the two handler slots; the KeyDown row sets handler to nullptr so that its
// method lands in keyHandler. The size is written out, so it must grow with a new row, and a size
// too large would leave rows without control or handler.
const std::array<EventBinding, 19> bindings{{
    {control::MaleButtonCG, E::Action, &W::MaleButtonCG_Action},
    {control::FemaleButtonCG, E::Action, &W::FemaleButtonCG_Action},
    {control::CGCalcButton, E::Action, &W::CGCalcButton_Action},
    {control::CGClearButton, E::Action, &W::CGClearButton_Action},
    {control::JFCalcButton, E::Action, &W::JFCalcButton_Action},
    {control::JFClearButton, E::Action, &W::JFClearButton_Action},
    {control::MaleButtonSnk, E::Action, &W::MaleButtonSnk_Action},
    {control::FemaleButtonSnk, E::Action, &W::FemaleButtonSnk_Action},
    {control::SnkCalcButton, E::Action, &W::SnkCalcButton_Action},
    {control::SnkClearButton, E::Action, &W::SnkClearButton_Action},
    {control::HtKid, E::SelChange, &W::HtKid_SelChange},
    {control::HtKid, E::KeyDown, nullptr, &W::HtKid_KeyDown},
    {control::KidCalcButton, E::Action, &W::KidCalcButton_Action},
    {control::KidClearButton, E::Action, &W::KidClearButton_Action},
    {control::CGButton, E::Action, &W::CGButton_Action},
    {control::JFButton, E::Action, &W::JFButton_Action},
    {control::SnkButton, E::Action, &W::SnkButton_Action},
    {control::KidButton, E::Action, &W::KidButton_Action},
    {control::MiniButton, E::Action, &W::MiniButton_Action},
}};

} // namespace

std::span<const EventBinding> mainWindowBindings()
{
    return bindings;
}
