#pragma once

#include "commands/Inputs.h"
#include "core/Equations.h"

#include <QString>
#include <QStringView>
#include <optional>

// The sex as a spreadsheet or a command line writes it: male/female, M/F (any case), 男/女,
// 男性/女性 or, for a child, 男児/女児, blanks around set aside; nullopt for anything else.
std::optional<Sex> sexFromText(QStringView text);

struct SexChoice {
    std::optional<Sex> sex;
    // Why there is none.
    QString problem;
};

// The sex the patient's texts give. None is taken for granted: an equation that uses the sex is
// told it, or computes nothing.
SexChoice chosenSex(const Patient& patient);
