/*
 * Builds the typed control sets the page handlers work with, by looking up controls of the window
 * by name. Each function returns a braced list that fills its struct in member order, so the two
 * must be changed together. The result fields are searched among the rows of the one page and
 * matched to the figures of its form.
 */
#include "main_window/pages/PageControls.h"

#include "controls/StaticText.h"
#include "controls/Window.h"
#include "main_window/ControlNames.h"
#include "main_window/ControlTable.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

namespace c = control;

// The fields of the page's figures, in the order of its form's figures.
template <class Entries>
std::vector<FigureField> pageFigureFields(const Window& window, Page page,
                                          const Form<Entries>& form)
{
    // Passing only this page's rows keeps the fields of other pages out of the search.
    return figureFields(window, rowsOfPage(panelPage(page)), form.figures);
}

} // namespace

// Each page's fields in the order of its form's entries.

CockcroftGaultControls cockcroftGaultControls(const Window& window)
{
    // The position in the list decides which entry a field stands for: YEARcg comes first, so it
    // serves the form's first entry.
    return {findEntryFields<AdultEntry, 3>(window, {c::YEARcg, c::BWcg, c::SCcg}),
            RuntimeControlReference<QRadioButton>(window, c::FemaleButtonCG),
            RuntimeControlReference<QComboBox>(window, c::FemaleFctCG),
            pageFigureFields(window, Page::CockcroftGault, cockcroftGaultForm),
            RuntimeControlReference<StaticText>(window, c::cgAlart)};
}

JelliffeControls jelliffeControls(const Window& window)
{
    return {findEntryFields<AdultEntry, 3>(window, {c::YEARjf, c::BWjf, c::SCjf}),
            RuntimeControlReference<QRadioButton>(window, c::FemaleButtonJF),
            pageFigureFields(window, Page::Jelliffe, jelliffeForm),
            RuntimeControlReference<StaticText>(window, c::jfAlart)};
}

SanakaControls sanakaControls(const Window& window)
{
    // Both rows have the same type, so swapping the male and female lists would still compile and
    // exchange the sexes' fields.
    return {findEntryFields<SanakaEntry, 3>(window, {c::BWSnkM, c::AlbSnkM, c::ScSnkM}),
            findEntryFields<SanakaEntry, 3>(window, {c::BWSnkF, c::AlbSnkF, c::ScSnkF}),
            RuntimeControlReference<QRadioButton>(window, c::MaleButtonSnk),
            pageFigureFields(window, Page::Sanaka, sanakaForm),
            RuntimeControlReference<StaticText>(window, c::SnkAlart)};
}

PaediatricControls paediatricControls(const Window& window)
{
    // Ht is looked up apart from the entries: it only repeats HtKid and is not read as input by
    // the calculation.
    return {findEntryFields<PaediatricEntry, 3>(window, {c::HtKid, c::BwKid, c::ScKid}),
            RuntimeControlReference<QLineEdit>(window, c::Ht),
            pageFigureFields(window, Page::Paediatric, paediatricForm),
            RuntimeControlReference<StaticText>(window, c::KidAlart)};
}
