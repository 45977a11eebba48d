#pragma once

// Makes the C library read and write characters as UTF-8 where the environment names a locale
// whose character set is not UTF-8 (the POSIX locale of a minimal system, a container or a bare
// `env -i`). Qt hands the window system its texts in UTF-8 whatever the locale; the X library
// turns a window's title into the WM_NAME that other programs read through the C library's
// character set, and in the POSIX locale it would store the UTF-8 bytes as Latin-1 text. Only
// the character set changes: numbers, dates and messages keep the environment's conventions.
// Call it once the application object exists, for Qt takes the environment's locale as it starts.
void useUtf8CharacterSet();
