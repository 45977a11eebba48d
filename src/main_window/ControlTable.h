#pragma once

#include "controls/ControlRow.h"

#include <QStringView>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

// The main window's settings.
namespace mainWindowSettings {
inline constexpr QStringView title = u"クレアチニン\uFF65クリアランス推定";
inline constexpr int width = 339;
inline constexpr int height = 375;
} // namespace mainWindowSettings

// The equation pages of the main window, in the order of its page panel and its page buttons.
enum class Page { CockcroftGault, Jelliffe, Sanaka, Paediatric };
inline constexpr std::array<Page, 4> mainWindowPages{Page::CockcroftGault, Page::Jelliffe,
                                                     Page::Sanaka, Page::Paediatric};

// The page's number on the page panel, as the control table's rows give it.
constexpr int panelPage(Page page)
{
    return int(page);
}

// The page's place in an array of something per page.
constexpr std::size_t pageIndex(Page page)
{
    return std::size_t(page);
}

// All controls of the main window, in creation order: where two overlap, the later lies on top.
std::span<const ControlRow> mainWindowControls();

// The controls of one page of the main window, or those around the panel (outsidePanel).
std::vector<ControlRow> rowsOfPage(int page);

// The page a control of the main window is on; outsidePanel for the controls around the panel and
// for a name the window has no control of.
int pageOfControl(QStringView name);
