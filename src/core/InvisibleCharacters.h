#pragma once

#include <QString>
#include <QStringView>

// Characters that show nothing. Most of them (zero-width spaces and joiners, the soft hyphen, the
// byte-order mark, the word joiner, tags …) change nothing about what the user sees either, and
// are set aside when a value is read. Those that reorder what is displayed (the direction marks,
// embeddings, overrides and isolates) make the text read differ from the text seen: a text that
// holds one is no number.

// The first character that shows nothing, U+00AD, the soft hyphen: every one before it is seen.
inline constexpr char16_t firstFormatCharacter = u'\u00AD';

// True when the text holds a character that shows nothing, of either kind: only then do the
// functions below change it.
bool holdsFormatCharacter(QStringView text);

// True for a character that changes the order in which the text around it is displayed.
bool isReorderingCharacter(char32_t c);

// True when the text holds a character that reorders what is displayed.
bool holdsReorderingCharacter(QStringView text);

// The text without the characters that show nothing and reorder nothing, so that a value is read
// from what the user sees; the reordering characters stay, for the reading to refuse them.
QString withoutInvisibleCharacters(QStringView text);

// The text without any character that shows nothing, the reordering ones included.
QString withoutFormatCharacters(QStringView text);
