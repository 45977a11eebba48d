#pragma once

#include "main_window/CLcrwindow.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

namespace clcr::test {

// A fresh main window for each test function, shown and active so that focus moves are real.
class MainWindowFixture {
protected:
    std::unique_ptr<CLcrwindow> window;

    bool openWindow()
    {
        window = std::make_unique<CLcrwindow>();
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    void closeWindow() { window.reset(); }

    template <class T> T* control(const QString& name)
    {
        return RuntimeControlReference<T>(*window, name);
    }
    QLineEdit* field(const QString& name) { return control<QLineEdit>(name); }

    // Fills fields from "name=text" entries.
    void fill(const QStringList& entries)
    {
        for (const QString& entry : entries)
            field(entry.section(u'=', 0, 0))->setText(entry.section(u'=', 1));
    }
};

} // namespace clcr::test
