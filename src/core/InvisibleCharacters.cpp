#include "core/InvisibleCharacters.h"

QString withoutInvisibleCharacters(QStringView text)
{
    QString visible;
    visible.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        if (QChar::category(c) != QChar::Other_Format)
            visible.append(text.mid(i, units));
        i += units - 1;
    }
    return visible;
}
