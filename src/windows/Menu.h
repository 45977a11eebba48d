#pragma once

#include <QHash>
#include <QMenuBar>
#include <QString>

class QAction;

// The application's one menu bar: File with the dose table, the eGFR course's chart saved as an
// image, printing, saving as PDF and Quit; Edit with undo, cut, copy, paste and clear for the
// focused text field, then the About item, which macOS moves to the application menu. The Edit
// items act on QApplication::focusWidget() when it is a QLineEdit (copy and paste also on a table
// of entries); the open Edit menu shows them enabled as that field allows.
class Menu : public QMenuBar {
    Q_OBJECT
public:
    // The shared menu bar, built on the first call. A window that took it as its menu bar owns
    // it; once that window has deleted it, the next call builds a new one.
    static Menu* instance();

    // The item of that name ("FileQuit", "EditUndo" … "aboutMenu"); NilObjectException if none.
    QAction* item(const QString& name) const;

    // Makes the items' shortcuts (Ctrl+Q …) work in window, a window without a menu bar.
    void serveShortcutsIn(QWidget* window) const;

private:
    Menu();

    void buildMenus();
    void bindCommands();
    void updateEditItems();
    void enableEditItems();

    QHash<QString, QAction*> items;
};
