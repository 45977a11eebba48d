#pragma once

#include "cli/Inputs.h"
#include "cli/Outcome.h"

#include <span>

// The equations as commands: the command's name, what it takes, what it gives, and how it
// computes, which is what the window's page does with the same texts in its fields.
struct CommandInput {
    Input input;
    // Left out, it takes the value the window starts with.
    bool optional = false;
};

struct EquationCommand {
    QStringView command;
    QStringView summary;
    std::span<const CommandInput> inputs;
    std::span<const ResultColumn* const> results;
    Outcome (*calculate)(const Patient& patient);
};

std::span<const EquationCommand> equationCommands();

// The command of that name, or nullptr.
const EquationCommand* equationCommandNamed(QStringView command);

// Every figure any equation gives, each once, in the order of the commands.
QList<const ResultColumn*> allResultColumns();
