#include "core/SearchKey.h"

namespace {

constexpr char16_t firstHiragana = u'\u3041';
constexpr char16_t lastHiragana = u'\u3096';
// From a hiragana to its katakana.
constexpr char16_t katakanaOffset = u'\u30A1' - u'\u3041';

} // namespace

QString searchKey(QStringView text)
{
    // Compatibility composition turns the half-width katakana (with their separate voicing marks)
    // and the full-width Latin letters and digits into the forms the rest of the text uses.
    const QString composed = text.toString().normalized(QString::NormalizationForm_KC);
    QString key;
    key.reserve(composed.size());
    for (const QChar c : composed) {
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        key += u >= firstHiragana && u <= lastHiragana ? QChar(char16_t(u + katakanaOffset))
                                                       : c.toCaseFolded();
    }
    return key;
}
