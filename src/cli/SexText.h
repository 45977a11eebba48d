#pragma once

#include "core/Equations.h"

#include <QStringView>
#include <optional>

// The sex as a spreadsheet or a command line writes it: male/female, M/F (any case), 男/女 or
// 男性/女性, blanks around set aside; nullopt for anything else.
std::optional<Sex> sexFromText(QStringView text);
