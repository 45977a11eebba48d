#pragma once

#include "controls/StaticText.h"
#include "controls/Window.h"

#include <QFontMetrics>
#include <QRegion>
#include <QScreen>
#include <QStringList>
#include <QTest>

namespace clcr::test {

// Where a label's text stands, in the window's content: the lines its wrapped text takes from the
// top of the label's contents.
inline QRect textBox(const Window& window, const StaticText& label)
{
    const QRect contents = label.contentsRect();
    const QRect lines =
        label.fontMetrics().boundingRect(QRect(0, 0, contents.width(), QWIDGETSIZE_MAX),
                                         int(label.alignment()) | Qt::TextWordWrap, label.text());
    return QRect(label.mapTo(window.content(), contents.topLeft()), lines.size());
}

// Every warning is shown whole, as legibly as an error: each on a line of its own, in the font
// the line shows an error in (pixelSize), never cut off or elided, inside the visible window,
// and no other control on show stands over it. Its tooltip and what a screen reader is told
// still hold all of them.
inline void verifyWarningsShownWhole(const Window& window, const StaticText& alert,
                                     const QStringList& warnings, int errorPixelSize)
{
    QCOMPARE(alert.caption(), warnings.join(u'\n'));
    QCOMPARE(alert.text(), warnings.join(u'\n'));
    QVERIFY(alert.isVisible());
    QVERIFY2(alert.font().pixelSize() >= errorPixelSize,
             qPrintable(QString::number(alert.font().pixelSize())));
    QVERIFY(alert.linesFit());
    const QRect text = textBox(window, alert);
    QVERIFY2(window.content()->rect().contains(text), qPrintable(alert.objectName()));
    QVERIFY(window.rect().contains(
        QRect(window.content()->mapTo(&window, text.topLeft()), text.size())));
    // In sight: not clipped by the scroll area a screen lower than the window puts the content
    // in, and on the screen.
    const QRect inLabel(alert.contentsRect().topLeft(), text.size());
    QVERIFY(QRegion(inLabel).subtracted(alert.visibleRegion()).isEmpty());
    QVERIFY(alert.screen()->availableGeometry().contains(
        QRect(alert.mapToGlobal(inLabel.topLeft()), inLabel.size())));
    // Not clipped by the page it stands on either.
    const QWidget* page = alert.parentWidget();
    QVERIFY(QRect(page->mapTo(window.content(), QPoint()), page->size()).contains(text));
    for (const QWidget* other : window.content()->findChildren<QWidget*>()) {
        if (other == &alert || !other->isVisible() || other->isAncestorOf(&alert))
            continue;
        // Of a text, its lines, less the room below the last for descenders (a note whose box
        // reaches into the line's, as the Sanaka page's does, while its text ends above it).
        const auto* label = qobject_cast<const StaticText*>(other);
        const QRect box =
            label ? textBox(window, *label).adjusted(0, 0, 0, -label->fontMetrics().descent())
                  : QRect(other->mapTo(window.content(), QPoint()), other->size());
        QVERIFY2(!box.intersects(text), qPrintable(other->objectName()));
    }
    QCOMPARE(alert.toolTip(), warnings.join(u'\n'));
    QCOMPARE(alert.accessibleDescription(), warnings.join(u'\n'));
}

} // namespace clcr::test
