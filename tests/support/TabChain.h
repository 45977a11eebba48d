#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace clcr::test {

// From the focused control, Tab goes through the stops named, in their order, and round to the
// first again; Shift+Tab goes the same way back.
inline void compareTabChain(const QStringList& stops)
{
    QStringList forward;
    for (qsizetype step = 0; step < stops.size(); ++step) {
        forward << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(forward, stops);
    QCOMPARE(QApplication::focusWidget()->objectName(), stops.first());
    QStringList backward;
    for (qsizetype step = 0; step < stops.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backward, stops);
}

} // namespace clcr::test
