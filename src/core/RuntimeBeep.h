#pragma once

// One system alert sound. The sound itself is installed by the windowing layer, and by a test
// that counts the alerts the user would have heard.
void RuntimeBeep();

using BeepSound = void (*)();
void RuntimeBeepSetSound(BeepSound sound);
