#pragma once

#include <QString>

// The absolute path of the user's preferences folder (~/.config on Linux, ~/Library/Preferences on
// macOS). The folder need not exist yet on a new account.
QString getPreferencesFolder();

// The file item of the program's preference file, directly in the preferences folder.
QString preferenceFileItem();
