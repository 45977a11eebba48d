#include "platform/FontBook.h"

#include <QHash>

namespace {

struct Look {
    QString family;
    int pixelSize;
    bool bold;
    bool italic;
    bool operator==(const Look&) const = default;
};

size_t qHash(const Look& look, size_t seed = 0)
{
    return qHashMulti(seed, look.family, look.pixelSize, look.bold, look.italic);
}

void installSubstitutions()
{
    // Japanese fonts of Debian first (the first one found serves), then whatever fontconfig has.
    // Proportional ones, since the Latin text of the formulas is laid out for a proportional font.
    const QStringList japanese = {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                  QStringLiteral("Noto Sans JP"), QStringLiteral("Osaka")};
    for (const char* name : {"osaka", "Osaka"})
        QFont::insertSubstitutions(QString::fromLatin1(name), japanese);
    QFont::insertSubstitutions(QStringLiteral("Times"),
                               {QStringLiteral("Nimbus Roman"), QStringLiteral("Liberation Serif"),
                                QStringLiteral("DejaVu Serif")});
}

} // namespace

QFont FontBook::font(const QString& family, int pixelSize, bool bold, bool italic)
{
    static QHash<Look, QFont> fonts;
    static const bool substituted = (installSubstitutions(), true);
    Q_UNUSED(substituted);

    const Look look{family, pixelSize, bold, italic};
    auto found = fonts.find(look);
    if (found == fonts.end()) {
        QFont made(family);
        made.setPixelSize(pixelSize);
        made.setBold(bold);
        made.setItalic(italic);
        found = fonts.insert(look, made);
    }
    return *found;
}
