#pragma once

#include <QString>

// The numeric field's two filters as pure functions of the key, the text and the settings, so
// that they can be driven without a widget. Keys are taken by the code of their first character:
// 28 to 31 are the arrow keys, 8 backspace, 127 forward delete, 9 tab, 13 return, 3 enter,
// 27 escape. Positions in a text count UTF-16 code units; checkchar's position is 1-based.
namespace NumericFilter {

struct Settings {
    bool integersOnly = false;
    bool plusMinusAllowed = false;
};

enum class KeyVerdict {
    Swallow,        // the key never reaches the text
    Pass,           // let through; the change it makes runs the text filter (arrows, space)
    PassUnfiltered, // let through with blocktextchange set: its change skips the text filter
    PassSilently,   // tab: let through without raising the instance's KeyDown
};

// The code of the key's first character; 0 for an empty key.
int keyCode(const QString& key);

// The key string the filter is given for a key press: the editing keys as the character of their
// code, any other key as its text (empty when it has none, which the filter swallows).
QString keyString(int qtKey, const QString& text);

// The keystroke filter's verdict on a key typed into text with the selection (or the insertion
// point) starting at selectionStart, counted from 0.
KeyVerdict keyVerdict(int code, const QString& text, int selectionStart, Settings settings);

// The text filter's test: true when the character of that code at the 1-based position of text
// is to be removed.
bool checkchar(int code, int position, const QString& text, Settings settings);

// The text filter over a whole text, after full-width digits, point and signs became ASCII.
QString filterText(const QString& text, Settings settings);

} // namespace NumericFilter
