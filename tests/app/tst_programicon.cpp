/*
 * Checks what App::programIcon() hands out in two settings. With the theme search paths set to an
 * empty list, its sizes and pixels must equal those of a plain QIcon built from the files under
 * :/icons. With a temporary folder as the one search path, a 20 pixel size in the answer tells
 * that the theme's icon was taken. Theme paths and theme name belong to the whole process, so both
 * tests put them back before the first comparison, since a failing QCOMPARE returns at once.
 */
#include "WidgetTest.h"

#include "app/App.h"
#include "controls/PictureResource.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

using namespace Qt::StringLiterals;

// The window icon: the compiled-in pictures, handed out as Qt's own icons hand out theirs, and a
// desktop icon theme's icon of the program where the desktop has one.
class TestProgramIcon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compiledInIconGivesWhatAnIconOfItsPicturesGives_data();
    void compiledInIconGivesWhatAnIconOfItsPicturesGives();
    void desktopIconThemeGivesTheIcon_data();
    void desktopIconThemeGivesTheIcon();
};

namespace {

// Also the file name under which writeTheme() saves its picture; the row that expects the theme's
// icon passes only if the program asks the theme for this name.
const QString iconName = u"io.github.clcr.Calculator"_s;

// The icon as Qt's own engine makes it of the same pictures, each held as a pixmap.
QIcon iconOfPictures()
{
    QIcon icon;
    const QDir icons(u":/icons"_s);
    // The files come in the order of their names, not of their sizes, so callers compare size
    // lists through sorted().
    for (const QString& file : icons.entryList(QDir::Files))
        icon.addPixmap(PictureResource::fromRaw(icons.filePath(file)));
    return icon;
}

QList<QSize> sorted(QList<QSize> sizes)
{
    // Ordered by area, 16 x 16 (256) before 20 x 20 (400). Different shapes of equal area would
    // have no fixed order among themselves.
    std::sort(sizes.begin(), sizes.end(),
              [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
    return sizes;
}

// A theme folder with an index and, where asked, the program's icon at 20 pixels, a size the
// compiled-in icon lacks.
void writeTheme(const QString& folder, bool withProgramIcon)
{
    QVERIFY(QDir().mkpath(folder + u"/20x20/apps"_s));
    QFile index(folder + u"/index.theme"_s);
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Test\nDirectories=20x20/apps\n\n"
                "[20x20/apps]\nSize=20\nType=Fixed\n");
    index.close();
    // Without the picture the folder is still a complete theme with an index, so that row tests a
    // missing icon and not a missing theme.
    if (withProgramIcon) {
        QImage picture(20, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder + u"/20x20/apps/"_s + iconName + u".png"_s));
    }
}

} // namespace

void TestProgramIcon::compiledInIconGivesWhatAnIconOfItsPicturesGives_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::newRow("a size it has") << QSize(48, 48);
    QTest::newRow("the smallest") << QSize(16, 16);
    QTest::newRow("between sizes: the next larger, scaled down") << QSize(40, 40);
    QTest::newRow("smaller than any: the smallest, scaled down") << QSize(8, 8);
    QTest::newRow("larger than any: the largest, not scaled up") << QSize(512, 512);
    // A square picture is bounded by the shorter side, so it comes out at 40 x 40.
    QTest::newRow("not square: fitted") << QSize(100, 40);
}

void TestProgramIcon::compiledInIconGivesWhatAnIconOfItsPicturesGives()
{
    QFETCH(QSize, asked);
    const QStringList searchPaths = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({});
    const QIcon icon = App::programIcon();
    QIcon::setThemeSearchPaths(searchPaths);
    const QIcon reference = iconOfPictures();

    QCOMPARE(sorted(icon.availableSizes()), sorted(reference.availableSizes()));
    QCOMPARE(icon.actualSize(asked), reference.actualSize(asked));
    // The reference holds normal pictures alone; Qt derives the disabled ones from them.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        const QImage shown = icon.pixmap(asked, mode).toImage();
        const QImage expected = reference.pixmap(asked, mode).toImage();
        QCOMPARE(shown.size(), expected.size());
        // Images of different formats can compare unequal though they show the same colours.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestProgramIcon::desktopIconThemeGivesTheIcon_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("themeHasTheIcon");
    QTest::addColumn<bool>("fromTheme");
    QTest::newRow("a desktop theme with the program's icon") << u"clcr-desktop"_s << true << true;
    QTest::newRow("a desktop theme without it: the compiled-in icon")
        << u"clcr-desktop"_s << false << false;
    // The fallback theme, in which the program installs its icon: it holds the compiled-in icon.
    QTest::newRow("hicolor alone: the compiled-in icon, unread") << u"hicolor"_s << true << false;
}

void TestProgramIcon::desktopIconThemeGivesTheIcon()
{
    QFETCH(QString, theme);
    QFETCH(bool, themeHasTheIcon);
    QFETCH(bool, fromTheme);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeTheme(folder.filePath(theme), themeHasTheIcon);
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({folder.path()});
    QIcon::setThemeName(theme);
    // Read while the test theme is still set, because a theme icon may look up its pictures when
    // it is asked.
    const QList<QSize> sizes = App::programIcon().availableSizes();
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);

    QCOMPARE(sizes.contains(QSize(20, 20)), fromTheme);
    if (!fromTheme)
        QCOMPARE(sorted(sizes), sorted(iconOfPictures().availableSizes()));
}

CLCR_TEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
