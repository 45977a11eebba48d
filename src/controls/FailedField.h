#pragma once

#include <QStringView>

class Window;

// Points the user at the field a check failed at: the focus goes to it with its text selected,
// so that the correction can be typed straight over it, and the system beeps.
void showFailedField(const Window& window, QStringView field);
