/*
 * Forwards each alert to one replaceable callback, and stays silent while none is installed.
 */
#include "core/RuntimeBeep.h"

namespace {
BeepSound installedSound = nullptr;
} // namespace

void RuntimeBeep()
{
    if (installedSound)
        installedSound();
}

void RuntimeBeepSetSound(BeepSound sound)
{
    installedSound = sound;
}
