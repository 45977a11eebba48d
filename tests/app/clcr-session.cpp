// The program as it starts and ends (App::run), with the scripted session run on its main window
// as soon as the event loop runs. It reports on standard output, one line each: the C library's
// and Qt's locale, where the window opened, the session's lines, the beeps so far and "ready";
// after the run has ended, the beeps of the whole run.

#include "ScriptedSession.h"

#include "app/App.h"
#include "main_window/CLcrwindow.h"
#include "core/RuntimeBeep.h"

#include <QLocale>
#include <QTimer>

#include <clocale>
#include <cstdio>

namespace {

void report(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    App app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        CLcrwindow& window = *CLcrwindow::instance();
        report(u"locale "_qs + QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)) + u' ' +
               QLocale().name());
        report(QStringLiteral("position %1,%2").arg(window.pos().x()).arg(window.pos().y()));
        for (const QString& line : runScriptedSession(window))
            report(u"session "_qs + line);
        report(QStringLiteral("beeps %1").arg(RuntimeBeepCount()));
        report(u"ready"_qs);
    });
    const int status = app.run();
    report(QStringLiteral("beeps at the end %1").arg(RuntimeBeepCount()));
    return status;
}
