#pragma once

#include "controls/Window.h"

// The About window: version, title, the four equations and the program's picture on dark blue.
// A press anywhere in it puts it away for good.
class AboutDialog : public Window {
    Q_OBJECT
public:
    AboutDialog();

    bool MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Layout();
    void CreateControls();
};
