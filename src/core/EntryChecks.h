#pragma once

// The tests a form's check table is made of, for any form's entries; each takes the entry its row
// names.

#include "core/EntryValue.h"

#include <optional>

template <class Entries, class Entry> bool emptyAt(const Entries& entries, Entry entry)
{
    return isEmptyEntry(entries[entry]);
}

template <class Entries, class Entry> bool isGiven(const Entries& entries, Entry entry)
{
    return !emptyAt(entries, entry);
}

template <class Entries, class Entry> bool notPositiveAt(const Entries& entries, Entry entry)
{
    return !entries.positiveValue(entry);
}

// An entry that may be left empty, but holds a number above 0 when it is given.
template <class Entries, class Entry> bool givenAndNotPositive(const Entries& entries, Entry entry)
{
    return isGiven(entries, entry) && notPositiveAt(entries, entry);
}

// A checked value: the double the entry reads as, which the warnings take, and which the
// equations take narrowed to single (toSingle).
template <class Entries, class Entry> double checkedValue(const Entries& entries, Entry entry)
{
    return entries.positiveValue(entry).value();
}

// An optional entry's checked value; nullopt when it was left empty.
template <class Entries, class Entry>
std::optional<double> givenValue(const Entries& entries, Entry entry)
{
    if (!isGiven(entries, entry))
        return std::nullopt;
    return checkedValue(entries, entry);
}
