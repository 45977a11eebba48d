#pragma once

#include "commands/Inputs.h"
#include "commands/Outcome.h"
#include "core/FigureRow.h"

#include <QList>
#include <span>

// The equations as commands: the command's name, what it takes, what it gives, and how it
// computes, which is what the window's page does with the same texts in its fields.

// Whether a command's input must be given: an optional one, left out, takes the value the window
// starts with (its usage shows it in brackets).
enum class Need { Required, Optional };

// The entry of a form that an input fills, by its number; noEntry for a choice the command reads
// itself (the sex, the factor for women, the round-up).
inline constexpr int noEntry = -1;
template <class Entry> constexpr int fills(Entry entry)
{
    return int(entry);
}

// One input a command takes: its option on the command line, which is also its column in a CSV
// file, and the entry of the command's form that its text fills.
struct CommandInput {
    Input input;
    int entry = noEntry;
    Need need = Need::Required;
    // What an optional input left out (or empty) fills its entry with, as the window's field
    // starts; empty for an entry that starts empty.
    QStringView whenLeftOut = {};
};

struct EquationCommand {
    QStringView command;
    QStringView summary;
    // What it takes, in the order its usage lists them.
    std::span<const CommandInput> inputs;
    // The figures its form can give, in the order of its record.
    std::span<const FigureRow> figures;
    Outcome (*calculate)(const Patient& patient, Detail detail);
};

std::span<const EquationCommand* const> equationCommands();

// The command of that name, or nullptr.
const EquationCommand* equationCommandNamed(QStringView command);

// Every figure any command gives, each once, in the order of the result columns of a CSV file:
// those of the files written so far in their places, then any figure added since, in the order
// of the commands and of their figures.
QList<const FigureRow*> resultColumns();
