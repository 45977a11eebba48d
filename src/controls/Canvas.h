#pragma once

#include <QPixmap>
#include <QWidget>

// Shows a backdrop picture at its own size from the top left corner. Mouse presses go through to
// the window.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    // canvasBackdropSetter; a null picture shows nothing.
    void setBackdrop(const QPixmap* picture);
    const QPixmap* backdrop() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* picture = nullptr;
};
