#pragma once

#include <QComboBox>

// A popup menu whose open list keeps the Return and Enter keys to itself: they pick the item and
// reach no shortcut of the window (Qt's list takes them without saying so, and the window's
// Return shortcut would press its default button as well).
class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listWatched = false;
};
