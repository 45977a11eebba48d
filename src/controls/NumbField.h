#pragma once

#include "core/NumericFilter.h"

#include <QLineEdit>

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

// An edit field that keeps its text numeric. A keystroke filter refuses every key but digits, one
// decimal point, a leading sign and the editing and moving keys; a text filter strips the refused
// characters and those that show nothing whenever the text changes by other means (input method,
// setText, undo). A decimal comma, typed or entered, goes in as the point. An accepted keystroke
// sets blocktextchange, so that the change it makes skips the text filter; the flag is cleared
// once the key is handled, whether or not it changed the text.
//
// A paste (the paste keys, the context menu, paste(), the middle button) or a drop is taken whole:
// when it holds one plain number (pastedNumber) the field's text becomes exactly that number;
// anything else is refused with a beep and the field keeps its text.
//
// Its own handlers raise the events the field's users bind to: KeyDownEvent for a key let through
// (tab excepted), before the key reaches the text; TextChangeEvent when the text filter changed
// the text; OpenEvent from Open(). The line edit's other signals (cursorPositionChanged,
// selectionChanged, textChanged …) reach the users as they are.
class NumbField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool blocktextchange READ blocktextchange WRITE setBlocktextchange)
    Q_PROPERTY(bool IntegersOnly READ IntegersOnly WRITE setIntegersOnly)
    Q_PROPERTY(bool PlusMinusAllowed READ PlusMinusAllowed WRITE setPlusMinusAllowed)

public:
    explicit NumbField(QWidget* parent = nullptr);

    bool blocktextchange() const { return blockTextChange; }
    void setBlocktextchange(bool on) { blockTextChange = on; }
    bool IntegersOnly() const { return settings.integersOnly; }
    void setIntegersOnly(bool on) { settings.integersOnly = on; }
    bool PlusMinusAllowed() const { return settings.plusMinusAllowed; }
    void setPlusMinusAllowed(bool on) { settings.plusMinusAllowed = on; }

    // The keystroke filter; true swallows the key.
    bool KeyDown(const QString& key);
    // The text filter; runs on every change of the text.
    void TextChange();
    // Gives the filters their working settings. The control builder calls it once, when the
    // field is made.
    void Open();
    // True when the character key, at the 1-based position in the current text, is to be removed
    // by the text filter.
    bool checkchar(const QString& key, int position) const;
    // Pastes the clipboard's text by the paste rule. Hides QLineEdit::paste, which would pass a
    // pasted text through the text filter.
    void paste();

Q_SIGNALS:
    void KeyDownEvent(const QString& key);
    void TextChangeEvent();
    void OpenEvent();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int insertionPoint() const;
    // The field takes the number the pasted text holds, or beeps and keeps its text; true when
    // it took it.
    bool takePasted(const QString& pasted);

    bool blockTextChange = false;
    // The text as the last change left it, which a refused change gives back.
    QString acceptedText;
    NumericFilter::Settings settings;
};
