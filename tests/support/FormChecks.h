#pragma once

#include "core/Form.h"
#include "core/Quantity.h"

#include <QString>
#include <QTest>
#include <optional>
#include <variant>

namespace clcr::test {

// A row of a form's table of checks against what its checks and its computation give: no failure
// where the message is empty; an impossible estimate passes the checks of the entries and fails
// once computed; any other message fails the checks themselves. Both fail at the entry.
template <class Entry>
void compareChecks(const std::optional<FormFailure<Entry>>& failure,
                   const FormOutcome<Entry>& result, Entry entry, const QString& message)
{
    if (message.isEmpty()) {
        QVERIFY(!failure);
        QVERIFY(std::holds_alternative<FormResult>(result));
        return;
    }
    if (message == noEstimateMessage) {
        QVERIFY(!failure);
    } else {
        QVERIFY(failure);
        QCOMPARE(failure->entry, entry);
        QCOMPARE(failure->message.toString(), message);
    }
    QVERIFY(std::holds_alternative<FormFailure<Entry>>(result));
    QCOMPARE(std::get<FormFailure<Entry>>(result).entry, entry);
    QCOMPARE(std::get<FormFailure<Entry>>(result).message.toString(), message);
}

// What the form says of the entries: the message of the check they fail, or of a figure that
// cannot be shown; empty when it computes. A window and the command line show what it says.
template <class Entries> QString messageOf(const Form<Entries>& form, const Entries& entries)
{
    using Entry = typename Entries::Entry;
    const FormOutcome<Entry> outcome = form.compute(entries);
    const auto* failure = std::get_if<FormFailure<Entry>>(&outcome);
    return failure ? failure->message.toString() : QString();
}

// The same for the texts of the form's entries, in the order of its entries, with the choices
// (the sex …) of the entries given.
template <class Entries>
QString messageOf(const Form<Entries>& form, const QStringList& texts, Entries entries = {})
{
    using Entry = typename Entries::Entry;
    for (qsizetype i = 0; i < texts.size(); ++i)
        entries[Entry(i)] = texts[i];
    return messageOf(form, entries);
}

} // namespace clcr::test
