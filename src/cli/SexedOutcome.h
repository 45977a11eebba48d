#pragma once

#include "cli/EntryMapping.h"
#include "cli/Inputs.h"
#include "cli/Outcome.h"
#include "cli/SexText.h"

#include <array>
#include <cstddef>
#include <span>

// A form that takes the sex, on a patient's texts: computed with the sex they give (a request's
// failure when they give none, or one the window does not offer) and the entries they give, its
// figures in the command's columns; the outcome says which sex it computed with.
template <class Entries, class Entry, std::size_t N, class Compute>
Outcome sexedOutcome(const Patient& patient, const std::array<EntryInput<Entry>, N>& mapping,
                     Compute compute, std::span<const ResultColumn* const> columns)
{
    const SexChoice sex = chosenSex(patient);
    if (!sex.sex)
        return Outcome::failed(Outcome::Failure::Request, sex.problem);
    auto entries = entriesOf<Entries>(patient, mapping);
    entries.sex = *sex.sex;
    return withSex(outcomeOf(compute(entries), columns), *sex.sex);
}
