#pragma once

#include <QWidget>

// Shows a backdrop picture at its own size from the top left corner, at the density of the screen
// it is on. Mouse presses go through to the window.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    // canvasBackdropSetter: the picture by its resource number; 0 shows nothing.
    void setBackdrop(int pictureNumber);
    int backdrop() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int picture = 0;
};
