#pragma once

#include "controls/Window.h"

#include <QPointer>

// The small picture-only window that stands in for the main window while it is put away. A press
// anywhere in it brings the main window back; closing it ends the program, as Quit does.
class Mini : public Window {
    Q_OBJECT
public:
    // Stands in for replaced, which a press shows again.
    explicit Mini(QPointer<QWidget> replaced);

    bool MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Return, Enter or Space do what a press does, for those who do not use a mouse.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();

    QPointer<QWidget> replaced;
};
