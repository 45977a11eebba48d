#pragma once

// The tests a form's check table is made of, for any form's entries; each takes the entry its row
// names.

#include "core/EntryValue.h"

#include <optional>

template <class Entries, class Entry> bool emptyAt(const Entries& entries, Entry entry)
{
    return isEmptyEntry(entries[entry]);
}

template <class Entries, class Entry> bool notPositiveAt(const Entries& entries, Entry entry)
{
    return !positiveEntry(entries[entry]);
}

// An entry that may be left empty, but holds a number above 0 when it is given.
template <class Entries, class Entry> bool givenAndNotPositive(const Entries& entries, Entry entry)
{
    return !emptyAt(entries, entry) && notPositiveAt(entries, entry);
}

// A checked value as the warnings take it: the double the entry reads as.
template <class Entries, class Entry> double checkedValue(const Entries& entries, Entry entry)
{
    return positiveEntry(entries[entry]).value();
}

// An optional entry's checked value; nullopt when it was left empty.
template <class Entries, class Entry>
std::optional<double> givenValue(const Entries& entries, Entry entry)
{
    if (emptyAt(entries, entry))
        return std::nullopt;
    return checkedValue(entries, entry);
}
