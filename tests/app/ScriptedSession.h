#pragma once

#include <QStringList>

class CLcrwindow;

// One fixed round of use of the main window: every page filled with worked values (full-width
// digits, a decimal comma and an exponent among them), by sex where the page has one, and
// calculated. One line per calculation: the result fields, then the alert.
QStringList runScriptedSession(CLcrwindow& window);
