#include "painting/FontBook.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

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
    // On Windows its own interface fonts come first, in the order Windows prefers them.
    const QStringList japanese = {
#ifdef Q_OS_WIN
        u"Meiryo UI"_s,  u"Yu Gothic UI"_s,     u"MS UI Gothic"_s,
#endif
        u"IPAPGothic"_s, u"Noto Sans CJK JP"_s, u"Noto Sans JP"_s, u"Osaka"_s};
    for (const char* name : {"osaka", "Osaka"})
        QFont::insertSubstitutions(QString::fromLatin1(name), japanese);
    QFont::insertSubstitutions(u"Times"_s,
                               {u"Nimbus Roman"_s, u"Liberation Serif"_s, u"DejaVu Serif"_s});
}

// The family itself if it is installed, else the first installed family that stands for it;
// empty if none is. Found once per name: a font of a family that is not installed would go
// through fontconfig's matching each time a look is first used.
QString installedFamily(const QString& family)
{
    static const bool substituted = (installSubstitutions(), true);
    Q_UNUSED(substituted);
    static QHash<QString, QString> resolved;
    auto found = resolved.find(family);
    if (found == resolved.end()) {
        const QStringList installed = QFontDatabase::families();
        QString chosen;
        for (const QString& candidate : QStringList{family} + QFont::substitutes(family)) {
            // In the database's own spelling: the substitution table keeps names in lower case.
            const auto at =
                std::find_if(installed.begin(), installed.end(), [&](const QString& name) {
                    return name.compare(candidate, Qt::CaseInsensitive) == 0;
                });
            if (at != installed.end()) {
                chosen = *at;
                break;
            }
        }
        found = resolved.insert(family, chosen);
    }
    return *found;
}

const QString japaneseFamily = u"osaka"_s;

} // namespace

QFont FontBook::font(const QString& family, int pixelSize, bool bold, bool italic)
{
    static QHash<Look, QFont> fonts;
    const Look look{family, pixelSize, bold, italic};
    auto found = fonts.find(look);
    if (found == fonts.end()) {
        const QString installed = installedFamily(family);
        QFont made(installed.isEmpty() ? family : installed);
        made.setPixelSize(pixelSize);
        made.setBold(bold);
        made.setItalic(italic);
        found = fonts.insert(look, made);
    }
    return *found;
}

QFont FontBook::interfaceFont(const QFont& desktopFont)
{
    QFont font = desktopFont;
    if (const QString installed = installedFamily(japaneseFamily); !installed.isEmpty())
        font.setFamilies({installed});
    return font;
}
