/*
 * Drives the main window through a fixed table of calculations and records what it shows as text.
 * Each row picks a page by index; the page's table names the controls to press and read, while the
 * row names the fields to fill. The rows run in order on the same window, with no reset between
 * them.
 */
#include "ScriptedSession.h"

#include "PageTables.h"

#include "controls/StaticText.h"
#include "main_window/CLcrwindow.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct Calculation {
    // Must be a valid index into pageTables().
    int page;
    bool female;
    std::array<std::pair<QStringView, QStringView>, 3> entries;
};

// SCcg is a plain field, so its text is read as it stands; the others drop what is not numeric.
const Calculation calculations[] = {
    {0, false, {{{u"YEARcg", u"60"}, {u"BWcg", u"50"}, {u"SCcg", u"0.8"}}}},
    {0, true, {{{u"YEARcg", u"\uFF17\uFF15"}, {u"BWcg", u"48.5"}, {u"SCcg", u"125e-2"}}}},
    {0, false, {{{u"YEARcg", u"60"}, {u"BWcg", u"50,5"}, {u"SCcg", u"0,8"}}}},
    {1, false, {{{u"YEARjf", u"45"}, {u"BWjf", u"72.3"}, {u"SCjf", u"0.95"}}}},
    {1, true, {{{u"YEARjf", u"80"}, {u"BWjf", u"41"}, {u"SCjf", u"0,9"}}}},
    {2, false, {{{u"BWSnkM", u"65"}, {u"AlbSnkM", u"3.8"}, {u"ScSnkM", u"1.1"}}}},
    {2, true, {{{u"BWSnkF", u"52"}, {u"AlbSnkF", u"\uFF14\uFF0E\uFF12"}, {u"ScSnkF", u"0.7"}}}},
    {2, true, {{{u"BWSnkF", u"52"}, {u"AlbSnkF", u""}, {u"ScSnkF", u"0.7"}}}},
    {3, false, {{{u"HtKid", u"120.5"}, {u"BwKid", u"23"}, {u"ScKid", u"0.45"}}}},
    {3, false, {{{u"HtKid", u"-120"}, {u"BwKid", u"23"}, {u"ScKid", u"0.45"}}}},
};

void click(const CLcrwindow& window, QStringView name)
{
    RuntimeControlReference<QAbstractButton>(window, name)->click();
}

} // namespace

QStringList runScriptedSession(CLcrwindow& window)
{
    QStringList lines;
    for (const Calculation& calculation : calculations) {
        const clcr::test::PageTable& page = clcr::test::pageTables()[std::size_t(calculation.page)];
        click(window, page.pageButton);
        // An empty male name marks a page without sex buttons; the row's female flag then has no
        // effect.
        if (!page.male.isEmpty())
            click(window, calculation.female ? page.female : page.male);
        // setText replaces the whole content, so the empty AlbSnkF entry clears the full-width 4.2
        // that the row before it put there.
        for (const auto& [field, text] : calculation.entries)
            RuntimeControlReference<QLineEdit>(window, field.toString())->setText(text.toString());
        click(window, page.calculate);

        QStringList shown;
        for (const QString& result : page.results)
            shown << RuntimeControlReference<QLineEdit>(window, result)->text();
        const QString alert = RuntimeControlReference<StaticText>(window, page.alert)->caption();
        // The separator stays when the alert is empty, so such a line ends in "| ".
        lines << shown.join(u' ') + u" | "_s + alert;
    }
    return lines;
}
