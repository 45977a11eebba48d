#pragma once

// What the command line's exit status tells a script.
namespace exitStatus {
inline constexpr int computed = 0;
// A value failed its check; in a batch, at least one row carries a message.
inline constexpr int checkFailed = 1;
// A usage error, or an input that cannot be read or an output that cannot be written.
inline constexpr int trouble = 2;
// Computed, with a warning, when --strict asks that a warning fail the run.
inline constexpr int warned = 3;
} // namespace exitStatus
