#pragma once

#include <QApplication>

#include <memory>

class CLcrwindow;
class QIcon;

// The application object. Everything the program does runs under its catch-all: a failure that
// escapes an event is reported and ends the program instead of unwinding through the event loop.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // Start-up: the menu bar, the main window drawn at once, then the event loop until the user
    // quits. Returns the exit status.
    int run();

    bool notify(QObject* receiver, QEvent* event) override;

    // The icon of every window: the desktop icon theme's icon of the installed program, otherwise
    // the one compiled into the program (also the one the program installs into hicolor, the
    // theme of a session without a desktop icon theme).
    static QIcon programIcon();

protected:
    // Sets the icon once the main window's first paint is done.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<CLcrwindow> window;
};
