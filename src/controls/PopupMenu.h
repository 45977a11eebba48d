#pragma once

#include <QComboBox>

// A popup menu whose open list keeps the Return and Enter keys to itself: they pick the item and
// reach no shortcut of the window (Qt's list takes them without saying so, and the window's
// Return shortcut would press its default button as well).
//
// Its list is made when it is first opened, not when the menu gets its font: a window's first
// paint needs none of it.
class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listWatched = false;
};
