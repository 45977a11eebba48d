#include "controls/ResultField.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this much room between its contents rectangle and the text on either side.
constexpr int lineEditMargin = 2;
// The smallest size a result can still be read at.
constexpr int smallestSize = 8;

} // namespace

ResultField::ResultField(QWidget* parent)
    : QLineEdit(parent)
    , fullFont(font())
{
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, &ResultField::fitText);
}

void ResultField::setFont(const QFont& font)
{
    fullFont = font;
    fitText();
}

int ResultField::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * lineEditMargin;
}

void ResultField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitText();
}

void ResultField::fitText()
{
    QFont fitted = fullFont;
    const int room = textRoom();
    for (int size = fullFont.pixelSize();
         size > smallestSize && QFontMetrics(fitted).horizontalAdvance(text()) > room; --size)
        fitted.setPixelSize(size - 1);
    if (fitted != QLineEdit::font())
        QLineEdit::setFont(fitted);
    // Shown from its first character: a whole text then never needs scrolling.
    setCursorPosition(0);
}
