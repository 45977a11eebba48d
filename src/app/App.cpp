#include "app/App.h"

#include "app/CalculatorStyle.h"
#include "app/CharacterSet.h"
#include "app/CompiledIconEngine.h"

#include "app/TerminationSignals.h"
#include "controls/Guard.h"
#include "core/ProgramInfo.h"
#include "core/RuntimeBeep.h"
#include "main_window/CLcrwindow.h"
#include "painting/FontBook.h"
#include "windows/Menu.h"

#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {
// The name of the installed desktop entry and icon, by which the desktop matches the windows to
// them.
const QString applicationId = u"io.github.clcr.Calculator"_s;
} // namespace

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Before any window is made, so that each title is handed to the desktop readable.
    useUtf8CharacterSet();
    setApplicationName(programName.toString());
    setApplicationVersion(programVersion.toString());
    setDesktopFileName(applicationId);
    // The windows lay out every control to the pixel; one style keeps them the same everywhere.
    setStyle(new CalculatorStyle);
    // The formulas and the buttons are laid out as printed, left to right, whatever -reverse or
    // a right-to-left language asks: mirrored, a sex button would show its dot on the other
    // button's side.
    setLayoutDirection(Qt::LeftToRight);
    setFont(FontBook::interfaceFont(font()));
    // Qt's own texts (the print and file dialogs, a field's context menu, a message's buttons) in
    // the interface's language, where Qt's Japanese translations are installed.
    auto* qtTexts = new QTranslator(this);
    if (qtTexts->load(QLocale(QLocale::Japanese, QLocale::Japan), u"qtbase"_s, u"_"_s,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
    // The run ends with the main window or the Quit item, never because a window was put away.
    setQuitOnLastWindowClosed(false);
    RuntimeBeepSetSound(&QApplication::beep);
}

App::~App() = default;

int App::run()
{
    int status = 0;
    runGuarded([&status, this] {
        // On macOS the shared menu bar is the application's own; elsewhere it sits in the window.
        Menu::instance();
        window = std::make_unique<CLcrwindow>();
        // The icon the desktop shows for the windows comes once the first paint is done: its
        // seven sizes are not needed to draw the window.
        window->installEventFilter(this);
        window->show();
        window->repaint();
        // Its keys (Return, the menus' shortcuts) work at once, also where no window manager
        // hands out the focus.
        window->activateWindow();

        connect(this, &QCoreApplication::aboutToQuit, this,
                [this] { runGuarded([this] { window->finishRun(); }); });
        onTerminationSignal(this, [] { QCoreApplication::quit(); });
        status = exec();
    });
    return status;
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [] { setWindowIcon(programIcon()); }, Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        reportFatal(failure.what());
    } catch (...) {
        reportFatal("unknown failure");
    }
    return false;
}

QIcon App::programIcon()
{
    QStringList pictures;
    const QDir icons(u":/icons"_s);
    for (const QString& file : icons.entryList(QDir::Files))
        pictures.append(icons.filePath(file));
    const QIcon compiledIn(new CompiledIconEngine(pictures));
    // Without a desktop icon theme Qt's theme is hicolor, the one the program installs its icon
    // into: the compiled-in icon is that icon, and reading the theme (its index alone takes a
    // megabyte and milliseconds to parse) would only find it again.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == u"hicolor"_s)
        return compiledIn;
    return QIcon::fromTheme(applicationId, compiledIn);
}
