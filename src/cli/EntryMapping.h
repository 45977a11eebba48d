#pragma once

#include "cli/Inputs.h"

#include <array>
#include <cstddef>
#include <utility>

// Which of a patient's inputs stands in which entry of a form.
template <class Entry> using EntryInput = std::pair<Entry, Input>;

// The form's entries as the patient's texts give them; an input not given is an empty entry. The
// entries show the patient's own characters, copying none (a batch fills them row after row):
// they are computed from while the patient stands, and kept by nothing.
template <class Entries, class Entry, std::size_t N>
Entries entriesOf(const Patient& patient, const std::array<EntryInput<Entry>, N>& mapping)
{
    Entries entries;
    for (const auto& [entry, input] : mapping) {
        const QString& text = patient.text(input);
        entries[entry] = QString::fromRawData(text.constData(), text.size());
    }
    return entries;
}
