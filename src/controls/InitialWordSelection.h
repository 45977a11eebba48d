#pragma once

class QLineEdit;

// While the field still shows the word it was made with ("SrCr", "身長"), a click into it selects
// the whole word, as Tab into a line edit already does, so that what is typed replaces the word
// instead of going into it. Once the field holds another text it takes clicks as any line edit:
// the cursor goes where the click was. Call it when the field shows its word.
void selectInitialWordOnClick(QLineEdit& field);
