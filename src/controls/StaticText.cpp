#include "controls/StaticText.h"

#include "painting/FontBook.h"

using namespace Qt::StringLiterals;

StaticText::StaticText(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString StaticText::displayText(const QString& caption)
{
    QString shown = caption;
    shown.replace(u"&&"_s, u"&"_s);
    shown.replace(u'\r', u'\n');
    return shown;
}

void StaticText::setCaption(const QString& caption)
{
    takeOwnLook();
    rawCaption = caption;
    // QLabel tells a screen reader that its name, the text, changed.
    setText(displayText(caption));
}

void StaticText::takeOwnLook()
{
    if (!ownLook)
        return;
    setFont(ownLook->first);
    setWordWrap(ownLook->second);
    ownLook.reset();
}

void StaticText::setFittedCaption(const QString& caption, int smallestSize)
{
    takeOwnLook();
    ownLook = std::pair{font(), wordWrap()};
    rawCaption = caption;
    const QString shown = displayText(caption);
    setWordWrap(true);
    setText(shown);
    const QFont start = font();
    for (int size = start.pixelSize() - 1; size >= smallestSize && !linesFit(); --size)
        setFont(FontBook::font(start.family(), size, start.bold(), start.italic()));
    if (linesFit())
        return;
    const QFontMetrics metrics = fontMetrics();
    const int lines = std::max(1, contentsRect().height() / metrics.lineSpacing());
    // Room for the lines less what a break between words may leave empty at a line's end.
    const int room = lines * contentsRect().width() - (lines - 1) * metrics.averageCharWidth() * 2;
    setText(metrics.elidedText(shown, Qt::ElideRight, room));
}

void StaticText::shrinkToFitWhenShown(const QString& fontFamily, int smallestSize)
{
    fitFamily = fontFamily;
    smallestFitSize = smallestSize;
}

void StaticText::showEvent(QShowEvent* event)
{
    if (smallestFitSize > 0)
        shrinkToFit();
    QLabel::showEvent(event);
}

bool StaticText::linesFit() const
{
    // A text that ends in a line break shows nothing on the line after it.
    QString lines = text();
    while (lines.endsWith(u'\n'))
        lines.chop(1);
    // As QLabel lays out a wrapped plain text.
    const QRect box = contentsRect();
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, box.width(), QWIDGETSIZE_MAX),
                                                    int(alignment()) | Qt::TextWordWrap, lines);
    return needed.height() <= box.height();
}

void StaticText::shrinkToFit()
{
    const QFont start = font();
    for (int size = start.pixelSize() - 1; size >= smallestFitSize && !linesFit(); --size)
        setFont(FontBook::font(fitFamily, size, start.bold(), start.italic()));
    smallestFitSize = 0;
}
