#pragma once

// The controls each equation page works with, typed, found once when the page is made: which
// field shows which entry and which figure of the page's form.

#include "controls/FormView.h"
#include "core/CockcroftGaultForm.h"
#include "core/JelliffeForm.h"
#include "core/PaediatricForm.h"
#include "core/SanakaForm.h"

#include <vector>

class QComboBox;
class QRadioButton;
class StaticText;
class Window;

struct CockcroftGaultControls {
    EntryFields<AdultEntry, 3> entries;
    QRadioButton* femaleButton = nullptr;
    QComboBox* femaleFactor = nullptr;
    std::vector<FigureField> results;
    StaticText* alert = nullptr;
};

struct JelliffeControls {
    EntryFields<AdultEntry, 3> entries;
    QRadioButton* femaleButton = nullptr;
    std::vector<FigureField> results;
    StaticText* alert = nullptr;
};

struct SanakaControls {
    // One row per sex; only the chosen one's fields are on.
    EntryFields<SanakaEntry, 3> maleRow;
    EntryFields<SanakaEntry, 3> femaleRow;
    QRadioButton* maleButton = nullptr;
    std::vector<FigureField> results;
    StaticText* alert = nullptr;
};

struct PaediatricControls {
    EntryFields<PaediatricEntry, 3> entries;
    // The height again, in the body-surface-area line.
    QLineEdit* heightMirror = nullptr;
    std::vector<FigureField> results;
    StaticText* alert = nullptr;
};

CockcroftGaultControls cockcroftGaultControls(const Window& window);
JelliffeControls jelliffeControls(const Window& window);
SanakaControls sanakaControls(const Window& window);
PaediatricControls paediatricControls(const Window& window);
