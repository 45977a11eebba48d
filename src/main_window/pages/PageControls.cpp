#include "main_window/pages/PageControls.h"

#include "controls/StaticText.h"
#include "controls/Window.h"
#include "main_window/ControlNames.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

namespace c = control;

template <class Entry, std::size_t N>
EntryFields<Entry, N> entryFields(const Window& window, const std::array<QStringView, N>& names)
{
    std::array<QLineEdit*, N> fields{};
    for (std::size_t i = 0; i < N; ++i)
        fields[i] = RuntimeControlReference<QLineEdit>(window, names[i]);
    return EntryFields<Entry, N>(fields);
}

QLineEdit* field(const Window& window, QStringView name)
{
    return RuntimeControlReference<QLineEdit>(window, name);
}

std::array<FigureField, 2> clearanceFields(const Window& window, QStringView mlPerMin,
                                           QStringView litresPerHour)
{
    return {{{Figure::ClearanceMlPerMin, field(window, mlPerMin)},
             {Figure::ClearanceLitresPerHour, field(window, litresPerHour)}}};
}

} // namespace

// Each page's fields in the order of its form's entries.

CockcroftGaultControls cockcroftGaultControls(const Window& window)
{
    return {entryFields<AdultEntry, 3>(window, {c::YEARcg, c::BWcg, c::SCcg}),
            RuntimeControlReference<QRadioButton>(window, c::FemaleButtonCG),
            RuntimeControlReference<QComboBox>(window, c::FemaleFctCG),
            clearanceFields(window, c::CCrCG, c::CCrLhrCG),
            RuntimeControlReference<StaticText>(window, c::cgAlart)};
}

JelliffeControls jelliffeControls(const Window& window)
{
    const auto clearance = clearanceFields(window, c::CCrjf, c::CCrLhrjf);
    return {
        entryFields<AdultEntry, 3>(window, {c::YEARjf, c::BWjf, c::SCjf}),
        RuntimeControlReference<QRadioButton>(window, c::FemaleButtonJF),
        {{clearance[0], clearance[1], {Figure::ClearanceMlPerMinFor70kg, field(window, c::CCrB)}}},
        RuntimeControlReference<StaticText>(window, c::jfAlart)};
}

SanakaControls sanakaControls(const Window& window)
{
    return {entryFields<SanakaEntry, 3>(window, {c::BWSnkM, c::AlbSnkM, c::ScSnkM}),
            entryFields<SanakaEntry, 3>(window, {c::BWSnkF, c::AlbSnkF, c::ScSnkF}),
            RuntimeControlReference<QRadioButton>(window, c::MaleButtonSnk),
            clearanceFields(window, c::CCrSnk, c::CCrLhrSnk),
            RuntimeControlReference<StaticText>(window, c::SnkAlart)};
}

PaediatricControls paediatricControls(const Window& window)
{
    return {entryFields<PaediatricEntry, 3>(window, {c::HtKid, c::BwKid, c::ScKid}),
            field(window, c::Ht), clearanceFields(window, c::CCrKid, c::CCrLhrKid),
            RuntimeControlReference<StaticText>(window, c::KidAlart)};
}
