#pragma once

#include <QString>

// The numeric field's two filters as pure functions of the key, the text and the settings, so
// that they can be driven without a widget. Keys are taken by the code of their first character:
// 28 to 31 are the arrow keys, 8 backspace, 127 forward delete, 9 tab, 13 return, 3 enter,
// 27 escape, 1 home, 4 end. Positions in a text count UTF-16 code units; checkchar's position is
// 1-based. A decimal comma ("," or the full-width "，") stands for the decimal point in both
// filters, as European keyboards type it.
namespace NumericFilter {

struct Settings {
    bool integersOnly = false;
    bool plusMinusAllowed = false;
};

enum class KeyVerdict {
    Swallow,        // the key never reaches the text
    Pass,           // let through; a change it makes runs the text filter (moves, space)
    PassUnfiltered, // let through with blocktextchange set: its change skips the text filter
    PassSilently,   // tab: let through without raising the instance's KeyDown
};

// The code of the key's first character; 0 for an empty key.
int keyCode(const QString& key);

// True for the codes of a decimal comma, which the field takes in as the point.
bool isDecimalComma(int code);

// The key string the filter is given for a key press: the editing and moving keys as the
// character of their code, any other key as its text (empty when it has none, which the filter
// swallows).
QString keyString(int qtKey, const QString& text);

// The keystroke filter's verdict on a key typed into text with the selection (or the insertion
// point) starting at selectionStart, counted from 0.
KeyVerdict keyVerdict(int code, const QString& text, int selectionStart, Settings settings);

// The text filter's test: true when the character of that code at the 1-based position of text
// is to be removed. Full-width digits, point and signs count as their ASCII forms, decimal commas
// as points.
bool checkchar(int code, int position, const QString& text, Settings settings);

// The text with full-width digits, point and signs in their ASCII forms and decimal commas as
// points, as both filters read it.
QString numericForms(QStringView text);

// The text filter over a whole text: the characters that show nothing are dropped first, so that
// they never decide which point or sign stays; full-width forms count as ASCII and decimal commas
// as points, and what survives is in that form.
QString filterText(const QString& text, Settings settings);

} // namespace NumericFilter
