#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

// The framework's drawn shapes. None of them takes mouse presses: those reach the controls below.

// A filled rectangle with rounded corners; the equation titles sit on one.
class RoundRectangle : public QWidget {
    Q_OBJECT
public:
    explicit RoundRectangle(QWidget* parent = nullptr);
    void setFillColor(const QColor& color);
    void setBorderColor(const QColor& color);
    void setCornerSize(int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill = Qt::white;
    QColor border = Qt::black;
    QSize corner{16, 16};
};

// A straight line between two points of its parent, drawn inside its own bounding box.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);
    void setEnds(QPoint from, QPoint to, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line;
    int penWidth = 1;
};

// A horizontal rule, as dialogs draw one between groups of controls.
class Separator : public QWidget {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
