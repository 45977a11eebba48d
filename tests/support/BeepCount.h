#pragma once

#include "core/RuntimeBeep.h"

namespace clcr::test {

// How many beeps the program has sounded. Reading it puts a counter in place of the beep's sound,
// which a test does not play, also after an application object installed the system's: read it
// before what is to beep, and again after.
inline int beepCount()
{
    static int beeps = 0;
    RuntimeBeepSetSound([] { ++beeps; });
    return beeps;
}

} // namespace clcr::test
