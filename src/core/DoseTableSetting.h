#pragma once

#include <QString>
#include <optional>

// Which dose table was opened last, remembered for the next run in a settings file of its own
// beside the preference file, which keeps the window's position alone. The file holds the table's
// absolute path, as the system spells it, and nothing else.

// The settings file's path; empty where there is no preferences folder.
QString doseTableSettingFile();

// The table remembered; nullopt when none is (no file, or one that is not the user's own regular
// file).
std::optional<QString> rememberedDoseTable();

// Remembers the table, replacing the settings file whole, so that an interrupted save leaves the
// old one. False when it could not be saved.
bool rememberDoseTable(const QString& path);
