#include "platform/StaticText.h"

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
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    shown.replace(u'\r', u'\n');
    return shown;
}

void StaticText::setCaption(const QString& caption)
{
    rawCaption = caption;
    // QLabel tells a screen reader that its name, the text, changed.
    setText(displayText(caption));
}
