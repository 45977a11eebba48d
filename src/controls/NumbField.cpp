#include "controls/NumbField.h"

#include "core/InvisibleCharacters.h"
#include "core/PastedNumber.h"
#include "core/RuntimeBeep.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

QString filterKey(const QKeyEvent& event)
{
    return NumericFilter::keyString(event.key(), event.text());
}

// Shortcut keys (Command on macOS) are commands for the line edit and the menus, not characters.
bool isCommand(const QKeyEvent& event)
{
    return event.modifiers().testFlag(Qt::ControlModifier);
}

bool isTab(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

bool typesDecimalComma(const QKeyEvent& event)
{
    return NumericFilter::isDecimalComma(NumericFilter::keyCode(event.text()));
}

} // namespace

NumbField::NumbField(QWidget* parent)
    : QLineEdit(parent)
{
    // textChanged rather than textEdited: program assignments are filtered too.
    connect(this, &QLineEdit::textChanged, this, &NumbField::TextChange);
}

bool NumbField::KeyDown(const QString& key)
{
    blockTextChange = false;
    switch (NumericFilter::keyVerdict(NumericFilter::keyCode(key), text(), insertionPoint(),
                                      settings)) {
    case NumericFilter::KeyVerdict::Swallow:
        return true;
    case NumericFilter::KeyVerdict::PassSilently:
        return false;
    case NumericFilter::KeyVerdict::PassUnfiltered:
        blockTextChange = true;
        break;
    case NumericFilter::KeyVerdict::Pass:
        break;
    }
    Q_EMIT KeyDownEvent(key);
    return false;
}

void NumbField::TextChange()
{
    const QString current = text();
    // Text displayed in another order than it is read (a pasted override before "8.0" shows
    // "0.8"): none of it is taken, so that the field never holds a value other than the one seen.
    if (holdsReorderingCharacter(current)) {
        blockTextChange = false;
        setText(acceptedText);
        RuntimeBeep();
        return;
    }
    if (blockTextChange) {
        blockTextChange = false;
        acceptedText = current;
        return;
    }
    const QString filtered = NumericFilter::filterText(current, settings);
    if (filtered == current) {
        acceptedText = current;
        return;
    }
    // What survives of the text before the cursor is what the filter keeps of that part alone,
    // so the insertion point stays behind the user's change.
    const auto cursor = NumericFilter::filterText(current.left(cursorPosition()), settings).size();
    setText(filtered);
    setCursorPosition(int(cursor));
    acceptedText = text();
    Q_EMIT TextChangeEvent();
}

void NumbField::Open()
{
    setIntegersOnly(false);
    setPlusMinusAllowed(true);
    setBlocktextchange(false);
    Q_EMIT OpenEvent();
}

bool NumbField::checkchar(const QString& key, int position) const
{
    return NumericFilter::checkchar(NumericFilter::keyCode(key), position, text(), settings);
}

void NumbField::paste()
{
    if (!isReadOnly())
        takePasted(QGuiApplication::clipboard()->text());
}

bool NumbField::takePasted(const QString& pasted)
{
    const std::optional<QString> number = pastedNumber(pasted, settings);
    if (!number) {
        RuntimeBeep();
        return false;
    }
    // Typed over the whole text, so that one undo gives the old text back.
    selectAll();
    insert(*number);
    return true;
}

bool NumbField::event(QEvent* event)
{
    // QWidget::event moves the focus on tab before keyPressEvent could see it; the keystroke
    // filter still hears the key, which clears blocktextchange.
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (isTab(key) && !isCommand(key))
            KeyDown(filterKey(key));
    }
    return QLineEdit::event(event);
}

void NumbField::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+V, and Shift+Insert, which the key filter would take for a key without text.
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    if (isCommand(*event) || isTab(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (KeyDown(filterKey(*event))) {
        // Refused by the field, though not by the window: Return still reaches its default action.
        event->ignore();
        return;
    }
    if (typesDecimalComma(*event)) {
        // In as the point the filter took it for; a European keypad's decimal key types a comma.
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), u"."_s,
                        event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
    } else {
        QLineEdit::keyPressEvent(event);
    }
    // The flag covers only the change this key made; a key that made none (a backspace at the
    // start) must not leave the next paste unfiltered.
    blockTextChange = false;
}

void NumbField::mouseReleaseEvent(QMouseEvent* event)
{
    // Where the system has a selection to paste with the middle button (X11).
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        takePasted(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumbField::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's paste item is the field's own paste. Qt connects it by the slot's name or by its
    // address, as its version has it.
    for (QAction* action : menu->actions()) {
        const bool byAddress = disconnect(action, &QAction::triggered, this, &QLineEdit::paste);
        const bool byName = disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        if (byAddress || byName)
            connect(action, &QAction::triggered, this, &NumbField::paste);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NumbField::dropEvent(QDropEvent* event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A refused drop is ignored, so that a program that moves the text keeps its own.
    if (takePasted(event->mimeData()->text()))
        event->acceptProposedAction();
    else
        event->ignore();
}

int NumbField::insertionPoint() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}
