#include "platform/StaticText.h"

#include <QAccessible>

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
    setText(displayText(caption));
    // A screen reader reads a label by its text; tell it that the text, an alert perhaps, changed.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
