#pragma once

#include <QString>

// The absolute path of the user's preferences folder (~/.config on Linux, the application-data
// folder %APPDATA% on Windows, ~/Library/Preferences on macOS). The folder need not exist yet on a
// new account. Empty when the user has none: on Linux when neither XDG_CONFIG_HOME nor HOME holds
// an absolute path, and when the one that names the folder is not text in the locale's encoding (a
// path decoded from it would name another folder).
QString getPreferencesFolder();

// The file item of the program's preference file, directly in the preferences folder; empty when
// there is no preferences folder, which no file can be opened or created at.
QString preferenceFileItem();
