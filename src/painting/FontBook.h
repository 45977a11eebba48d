#pragma once

#include <QFont>
#include <QString>

// One font object per look (family, pixel size, style), made once and shared by every control
// that has that look. The framework's family names "osaka" and "Times" stand for a Japanese
// sans-serif font and a serif font of this system.
class FontBook {
public:
    static QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false);

    // The desktop's font, at the size its user chose, in the Japanese family that stands for
    // "osaka": the menus' Japanese text is then set in the controls' family, instead of a fallback
    // family that fontconfig would have to look up and load beside it.
    static QFont interfaceFont(const QFont& desktopFont);
};
