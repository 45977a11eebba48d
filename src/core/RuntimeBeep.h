#pragma once

// One system alert sound. The sound itself is installed by the windowing layer; the count lets
// tests see how many alerts the user would have heard.
void RuntimeBeep();
int RuntimeBeepCount();

using BeepSound = void (*)();
void RuntimeBeepSetSound(BeepSound sound);
