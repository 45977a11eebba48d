#pragma once

#include "controls/Window.h"

// The About window: version, title, the four equations and the program's picture on dark blue.
// A press anywhere in it, or Escape, Return or Space, puts it away for good.
class AboutDialog : public Window {
    Q_OBJECT
public:
    AboutDialog();

    bool MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
};
