#include "main_window/EventBindings.h"

#include "main_window/CLcrwindow.h"

#include <array>

namespace {

using W = CLcrwindow;
using E = ControlEvent;

const std::array<EventBinding, 19> bindings{{
    {u"MaleButtonCG", E::Action, &W::MaleButtonCG_Action},
    {u"FemaleButtonCG", E::Action, &W::FemaleButtonCG_Action},
    {u"CGCalcButton", E::Action, &W::CGCalcButton_Action},
    {u"CGClearButton", E::Action, &W::CGClearButton_Action},
    {u"JFCalcButton", E::Action, &W::JFCalcButton_Action},
    {u"JFClearButton", E::Action, &W::JFClearButton_Action},
    {u"MaleButtonSnk", E::Action, &W::MaleButtonSnk_Action},
    {u"FemaleButtonSnk", E::Action, &W::FemaleButtonSnk_Action},
    {u"SnkCalcButton", E::Action, &W::SnkCalcButton_Action},
    {u"SnkClearButton", E::Action, &W::SnkClearButton_Action},
    {u"HtKid", E::SelChange, &W::HtKid_SelChange},
    {u"HtKid", E::KeyDown, nullptr, &W::HtKid_KeyDown},
    {u"KidCalcButton", E::Action, &W::KidCalcButton_Action},
    {u"KidClearButton", E::Action, &W::KidClearButton_Action},
    {u"CGButton", E::Action, &W::CGButton_Action},
    {u"JFButton", E::Action, &W::JFButton_Action},
    {u"SnkButton", E::Action, &W::SnkButton_Action},
    {u"KidButton", E::Action, &W::KidButton_Action},
    {u"MiniButton", E::Action, &W::MiniButton_Action},
}};

} // namespace

std::span<const EventBinding> mainWindowBindings()
{
    return bindings;
}
