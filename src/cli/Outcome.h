#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// One figure an equation gives: the name that the JSON object and the CSV file use, and the
// label and unit of its line on the command line.
struct ResultColumn {
    QStringView key;
    QStringView label;
    QStringView unit;
};

struct ResultText {
    const ResultColumn* column;
    QString text;
};

// What one calculation came to: its figures in the window's digits, or why there are none.
struct Outcome {
    enum class Failure {
        None,
        // A value failed the page's check; the message is the page's own.
        Check,
        // The request itself is wrong: a sex or factor the window does not offer.
        Request,
    };
    Failure failure = Failure::None;
    QString message;
    QList<ResultText> results;

    static Outcome failed(Failure failure, const QString& message)
    {
        return {failure, message, {}};
    }
};
