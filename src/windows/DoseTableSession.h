#pragma once

#include "core/DoseTable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// The dose table in use for the run: the one opened last, remembered for the next run. A table
// that is refused never takes the place of the one in use.
class DoseTableSession : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A table that could not be used, and why.
    struct Refusal {
        QString path;
        QList<DoseTableFault> faults;
    };

    // The table in use; nullptr when none is.
    const DoseTable* table() const { return current ? &*current : nullptr; }
    QString path() const { return currentPath; }
    // Why the table remembered from the last run is not in use; empty when it is, or none was.
    QString restoreProblem() const { return lastRestoreProblem; }

    // Reads the table at path and, when it is sound, puts it in use and remembers it. The refusal
    // when it is not; rememberFailed is set when it is in use but could not be remembered.
    std::optional<Refusal> open(const QString& path, bool& rememberFailed);
    // Reads the table the last run remembered; its refusal when it is gone or no longer sound,
    // and it stays remembered, so that the next run tries it again.
    std::optional<Refusal> restore();

Q_SIGNALS:
    void changed();

private:
    std::optional<DoseTable> current;
    QString currentPath;
    QString lastRestoreProblem;
};
