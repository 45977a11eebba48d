#include "windows/Menu.h"

#include "controls/EntryTable.h"
#include "controls/NumbField.h"
#include "core/NilObjectException.h"
#include "windows/MenuShortcutPriority.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

enum class Row { Title, Item, Separator };

struct MenuRow {
    Row kind;
    const char16_t* name;
    const char16_t* text;
    Qt::Key shortcut; // pressed with Ctrl (Command on macOS); Key_unknown for none
    QAction::MenuRole role;
    // Pressed with the shortcut besides Ctrl.
    Qt::KeyboardModifiers alsoHeld = {};
};

// Explicit roles keep macOS from moving items by guessing from their texts.
constexpr MenuRow menuRows[] = {
    {Row::Title, u"", u"ファイル", Qt::Key_unknown, QAction::NoRole},
    {Row::Item, u"doseTableMenu", u"投与量表を開く...", Qt::Key_unknown, QAction::NoRole},
    {Row::Item, u"saveChartMenu", u"画像として保存...", Qt::Key_unknown, QAction::NoRole},
    {Row::Separator, u"", u"-", Qt::Key_unknown, QAction::NoRole},
    {Row::Item, u"FilePrint", u"印刷...", Qt::Key_P, QAction::NoRole},
    {Row::Item, u"FileSavePdf", u"PDFとして保存...", Qt::Key_P, QAction::NoRole, Qt::ShiftModifier},
    {Row::Separator, u"", u"-", Qt::Key_unknown, QAction::NoRole},
    {Row::Item, u"FileQuit", u"終了", Qt::Key_Q, QAction::QuitRole},
    {Row::Title, u"", u"編集", Qt::Key_unknown, QAction::NoRole},
    {Row::Item, u"EditUndo", u"取り消し", Qt::Key_Z, QAction::NoRole},
    {Row::Separator, u"", u"-", Qt::Key_unknown, QAction::NoRole},
    {Row::Item, u"EditCut", u"カット", Qt::Key_X, QAction::NoRole},
    {Row::Item, u"EditCopy", u"コピー", Qt::Key_C, QAction::NoRole},
    {Row::Item, u"EditPaste", u"ペースト", Qt::Key_V, QAction::NoRole},
    {Row::Item, u"EditClear", u"クリア", Qt::Key_unknown, QAction::NoRole},
    {Row::Item, u"EditCopyResult", u"結果をコピー", Qt::Key_C, QAction::NoRole, Qt::ShiftModifier},
    {Row::Separator, u"", u"-", Qt::Key_unknown, QAction::NoRole},
    {Row::Item, u"aboutMenu", u"CLcrについて...", Qt::Key_unknown, QAction::AboutRole},
    {Row::Title, u"", u"計算", Qt::Key_unknown, QAction::NoRole},
    {Row::Item, u"egfrMenu", u"推算GFR（日本人）...", Qt::Key_E, QAction::NoRole},
    {Row::Item, u"paediatricEgfrMenu", u"小児eGFR（日本人）...", Qt::Key_E, QAction::NoRole,
     Qt::ShiftModifier},
    {Row::Item, u"measuredClearanceMenu", u"実測CCr（蓄尿）...", Qt::Key_M, QAction::NoRole,
     Qt::ShiftModifier},
    {Row::Item, u"egfrTrendMenu", u"eGFRの推移...", Qt::Key_T, QAction::NoRole, Qt::ShiftModifier},
    {Row::Item, u"doseMenu", u"腎機能別投与量...", Qt::Key_D, QAction::NoRole, Qt::ShiftModifier},
};

bool editable(const QLineEdit& field)
{
    return !field.isReadOnly();
}

bool hasSelection(const QLineEdit& field)
{
    return field.hasSelectedText();
}

// Asks only which formats the clipboard's owner offers, never for the data: a large clipboard or
// an owner that does not answer must not cost the user anything until the user pastes.
bool clipboardOffersText()
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    return offered && offered->hasText();
}

struct EditCommand {
    const char16_t* name;
    void (*run)(QLineEdit&);
    bool (*available)(const QLineEdit&);
    // What it does in a table of entries with the focus; nullptr where it does nothing there.
    void (*runInTable)(EntryTable&) = nullptr;
};

constexpr EditCommand editCommands[] = {
    {u"EditUndo", [](QLineEdit& field) { field.undo(); },
     [](const QLineEdit& field) { return editable(field) && field.isUndoAvailable(); }},
    {u"EditCut", [](QLineEdit& field) { field.cut(); },
     [](const QLineEdit& field) { return editable(field) && hasSelection(field); }},
    {u"EditCopy", [](QLineEdit& field) { field.copy(); }, hasSelection,
     [](EntryTable& table) { table.copy(); }},
    // A numeric field takes a paste by its own rule.
    {u"EditPaste",
     [](QLineEdit& field) {
         if (auto* numeric = qobject_cast<NumbField*>(&field))
             numeric->paste();
         else
             field.paste();
     },
     [](const QLineEdit& field) { return editable(field) && clipboardOffersText(); },
     [](EntryTable& table) { table.paste(); }},
    // del() alone would take the character after the cursor when nothing is selected.
    {u"EditClear", [](QLineEdit& field) { field.del(); },
     [](const QLineEdit& field) { return editable(field) && hasSelection(field); }},
};

QLineEdit* focusedField()
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

EntryTable* focusedTable()
{
    return qobject_cast<EntryTable*>(QApplication::focusWidget());
}

} // namespace

Menu* Menu::instance()
{
    static QPointer<Menu> shared;
    if (!shared)
        shared = new Menu;
    return shared;
}

Menu::Menu()
{
    buildMenus();
    bindCommands();
    new MenuShortcutPriority(
        {item(u"FileQuit"_s), item(u"egfrMenu"_s), item(u"paediatricEgfrMenu"_s)}, this);
}

QAction* Menu::item(const QString& name) const
{
    QAction* action = items.value(name);
    if (!action)
        throw NilObjectException("no menu item named \"" + name.toStdString() + "\"");
    return action;
}

void Menu::serveShortcutsIn(QWidget* window) const
{
    // A shortcut works in the windows its item has been added to.
    window->addActions(items.values());
}

void Menu::buildMenus()
{
    QMenu* menu = nullptr;
    for (const MenuRow& row : menuRows) {
        const QString text = QString::fromUtf16(row.text);
        switch (row.kind) {
        case Row::Title:
            menu = addMenu(text);
            break;
        case Row::Separator:
            menu->addSeparator();
            break;
        case Row::Item: {
            QAction* action = menu->addAction(text);
            const QString name = QString::fromUtf16(row.name);
            action->setObjectName(name);
            if (row.shortcut != Qt::Key_unknown)
                action->setShortcut(QKeySequence(
                    QKeyCombination(Qt::ControlModifier | row.alsoHeld, row.shortcut)));
            action->setMenuRole(row.role);
            items.insert(name, action);
            break;
        }
        }
    }
}

void Menu::bindCommands()
{
    connect(item(u"FileQuit"_s), &QAction::triggered, this, &QCoreApplication::quit);
    // A field with the focus takes Ctrl+Z/X/C/V itself, so these run only from the menu or when
    // the field refuses the key (a read-only field and paste); the check keeps them at that.
    for (const EditCommand& command : editCommands) {
        connect(item(QString::fromUtf16(command.name)), &QAction::triggered, this, [&command] {
            if (EntryTable* table = focusedTable()) {
                if (command.runInTable)
                    command.runInTable(*table);
                return;
            }
            QLineEdit* field = focusedField();
            if (field && command.available(*field))
                command.run(*field);
        });
    }
    // The states are worked out only while the Edit menu shows them, never per keystroke; between
    // times the items stay enabled, so that their shortcuts reach the commands, which check.
    // Each item belongs to the menu that it was added to.
    auto* edit = qobject_cast<QMenu*>(item(u"EditUndo"_s)->parent());
    connect(edit, &QMenu::aboutToShow, this, &Menu::updateEditItems);
    connect(edit, &QMenu::aboutToHide, this, &Menu::enableEditItems);
}

void Menu::updateEditItems()
{
    QLineEdit* field = focusedField();
    const bool inTable = focusedTable();
    for (const EditCommand& command : editCommands)
        item(QString::fromUtf16(command.name))
            ->setEnabled(inTable ? command.runInTable != nullptr
                                 : field && command.available(*field));
}

void Menu::enableEditItems()
{
    for (const EditCommand& command : editCommands)
        item(QString::fromUtf16(command.name))->setEnabled(true);
}
