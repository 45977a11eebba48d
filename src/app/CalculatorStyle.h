#pragma once

#include <QProxyStyle>

// Qt's Fusion style, which lays every control out the same everywhere, with the two pictures it
// would read from files before the first paint drawn instead: the arrow of the menu bar's overflow
// button and the group box frame. Reading either would load every image plugin Qt has, to learn
// a PNG's format.
class CalculatorStyle : public QProxyStyle {
    Q_OBJECT
public:
    CalculatorStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
