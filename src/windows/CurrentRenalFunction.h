#pragma once

#include "core/RenalValues.h"

#include <QList>
#include <QObject>
#include <QString>

// The renal function of the patient calculated last, as the page or window that calculated it
// published it, for a dose to be matched on. Each calculation shown takes its place, also one that
// gives no value a dose is matched on (a child's eGFR, Jelliffe): the patient calculated last is
// the one a dose is looked up for, so no earlier patient's value stays to be matched. Once the
// page or window that published it no longer shows that result (an entry changed, クリア, a failed
// check), there is none until the next calculation.
class CurrentRenalFunction : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A calculation was shown where origin says ("Cockcroft ページ"), with its values.
    void publish(const QString& origin, const QList<RenalValue>& values);
    // The result shown there is gone.
    void withdraw(const QString& origin);

    // Where the result that stands was calculated; empty when none stands.
    const QString& origin() const { return latestOrigin; }
    // Its values, empty when none stands or it gave none.
    const QList<RenalValue>& values() const { return latestValues; }

Q_SIGNALS:
    void changed();

private:
    QString latestOrigin;
    QList<RenalValue> latestValues;
};
