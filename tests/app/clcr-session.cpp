// The program as it starts and ends (App::run), with the scripted session run on its main window
// as soon as the event loop runs. It reports on standard output, one line each: the C library's
// and Qt's locale, where the window opened, the session's lines, the beeps so far and "ready";
// after the run has ended, the beeps of the whole run.

#include "BeepCount.h"
#include "ScriptedSession.h"

#include "app/App.h"
#include "main_window/CLcrwindow.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <clocale>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The program's main window, which App::run has made.
CLcrwindow& mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CLcrwindow*>(widget))
            return *window;
    }
    qFatal("the program has no main window");
}

void report(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    App app(argc, argv);
    // Counted from here on, in place of the sound.
    clcr::test::beepCount();
    QTimer::singleShot(0, &app, [] {
        CLcrwindow& window = mainWindow();
        report(u"locale "_s + QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)) + u' ' +
               QLocale().name());
        // The top left of the window's own area: the point the preference file keeps.
        const QPoint position = window.geometry().topLeft();
        report(u"position %1,%2"_s.arg(position.x()).arg(position.y()));
        for (const QString& line : runScriptedSession(window))
            report(u"session "_s + line);
        report(u"beeps %1"_s.arg(clcr::test::beepCount()));
        report(u"ready"_s);
    });
    const int status = app.run();
    report(u"beeps at the end %1"_s.arg(clcr::test::beepCount()));
    return status;
}
