#include "core/RuntimeBeep.h"

namespace {
int beeps = 0;
BeepSound installedSound = nullptr;
} // namespace

void RuntimeBeep()
{
    ++beeps;
    if (installedSound)
        installedSound();
}

int RuntimeBeepCount()
{
    return beeps;
}

void RuntimeBeepSetSound(BeepSound sound)
{
    installedSound = sound;
}
