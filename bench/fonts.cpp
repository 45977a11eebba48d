// Whether each candidate Japanese font shows every character of the interface, in its own glyphs
// rather than a fallback font's, and whether it is proportional, as the formulas' Latin text needs.
// The characters are those of every text of the main window, the About window, the calculation
// windows and the menus.
//
// clcr-bench-fonts; exits with 1 when the font that the program chose fails either test.

#include "SummaryTable.h"
#include "app/App.h"
#include "main_window/CLcrwindow.h"
#include "main_window/ControlTable.h"
#include "painting/FontBook.h"
#include "windows/AboutDialog.h"
#include "windows/EgfrWindow.h"
#include "windows/Menu.h"
#include "windows/PaediatricEgfrWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;

namespace {

const QStringList candidates = {u"IPAPGothic"_s, u"Noto Sans CJK JP"_s};

QStringList textsOf(const QWidget& widget)
{
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return {label->text()};
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return {button->text()};
    if (auto* field = qobject_cast<const QLineEdit*>(&widget))
        return {field->text(), field->placeholderText()};
    if (auto* group = qobject_cast<const QGroupBox*>(&widget))
        return {group->title()};
    if (auto* popup = qobject_cast<const QComboBox*>(&widget)) {
        QStringList items;
        for (int i = 0; i < popup->count(); ++i)
            items << popup->itemText(i);
        return items;
    }
    return {};
}

// Every character shown in the Japanese family: the controls set in it and the menus.
QList<char32_t> interfaceCharacters(const QList<const QWidget*>& windows, const QString& family)
{
    QStringList texts;
    for (const QWidget* window : windows) {
        for (const QWidget* widget : window->findChildren<const QWidget*>()) {
            if (widget->font().family() == family)
                texts << textsOf(*widget);
        }
    }
    for (const QAction* action : Menu::instance()->findChildren<const QAction*>())
        texts << action->text();

    QSet<char32_t> characters;
    for (const QString& text : texts) {
        for (const char32_t c : text.toUcs4()) {
            if (QChar::category(c) != QChar::Other_Control)
                characters.insert(c);
        }
    }
    QList<char32_t> sorted(characters.begin(), characters.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool proportional(const QRawFont& font)
{
    const auto glyphs = font.glyphIndexesForString(u"iW"_s);
    const auto advances = font.advancesForGlyphIndexes(glyphs);
    return advances.size() == 2 && advances[0].x() != advances[1].x();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    App app(argc, argv);

    const QString chosen = FontBook::font(u"osaka"_s, 12).family();
    AboutDialog about;
    CLcrwindow mainWindow;
    CLcrwindow* window = &mainWindow;
    // Every page made, not only the one the first paint shows; and the calculation windows.
    for (const ControlRow& row : mainWindowControls())
        window->findControl(row.name);
    window->egfrMenu_Action();
    window->paediatricEgfrMenu_Action();
    const QList<char32_t> characters =
        interfaceCharacters({window, &about, window->egfr(), window->paediatricEgfr()}, chosen);
    const QStringList installed = QFontDatabase::families();

    summary::printHeader();
    bool chosenPasses = false;
    QStringList families = candidates;
    if (!families.contains(chosen))
        families.prepend(chosen);
    for (const QString& family : families) {
        std::string measure = "Japanese font " + family.toStdString();
        if (family == chosen)
            measure += " (the program's choice)";
        if (!installed.contains(family)) {
            summary::printRow({measure, "—", "not installed"});
            continue;
        }
        QFont font(family);
        font.setPixelSize(12);
        const QRawFont raw = QRawFont::fromFont(font);
        QString missing;
        for (const char32_t c : characters) {
            if (!raw.supportsCharacter(c))
                missing += QString::fromUcs4(&c, 1);
        }
        const bool isProportional = proportional(raw);
        const bool passes = missing.isEmpty() && isProportional;
        if (family == chosen)
            chosenPasses = passes;
        const auto covered = characters.size() - missing.toUcs4().size();
        std::string figure =
            std::to_string(covered) + " of " + std::to_string(characters.size()) + " characters";
        if (!missing.isEmpty())
            figure += ", lacks " + missing.toStdString();
        summary::printRow(
            {measure, "—", figure, "", isProportional ? "proportional" : "fixed pitch",
             std::string("every character, proportional: ") + (passes ? "met" : "missed")});
    }
    return chosenPasses ? 0 : 1;
}
