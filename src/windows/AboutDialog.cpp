/*
 * Builds the About window from a table of controls and closes it at the first press. The
 * constructor sets up the window, then Layout gives it its size, colour and place, and
 * CreateControls fills it. Mouse and keyboard both end in MouseDown, so there is one way out.
 * Closing also deletes the window, so it must be created with new and no pointer to it used
 * afterwards.
 */
#include "windows/AboutDialog.h"

#include "controls/ControlFactory.h"
#include "controls/ControlRow.h"
#include "controls/Guard.h"
#include "windows/Menu.h"
#include "windows/PressKeys.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <array>

using namespace Qt::StringLiterals;

namespace {

using K = ControlKind;
using enum Look;

constexpr QSize aboutSize{309, 177};
// A QRgb reads as alpha, red, green, blue: FF is opaque, then red 4, green 0, blue 122.
constexpr QRgb darkBlue = 0xFF04007A;

// clang-format off
constexpr std::array<ControlRow, 6> aboutControls{{
    {.number = 1, .name = u"StaticText1", .kind = K::StaticText, .rect = {113, 41, 100, 15},
     .text = u"Ver. 1.5", .font = u"Times", .fontSize = 16, .look = Centred | Bold,
     .colour = 0xFFFFBD45},
    {.number = 2, .name = u"StaticText2", .kind = K::StaticText, .rect = {41, 10, 222, 18},
     .text = u"クレアチニン・クリアランス推定", .fontSize = 14, .look = Centred,
     .colour = 0xFF25F427},
    {.number = 3, .name = u"StaticText3", .kind = K::StaticText, .rect = {85, 67, 194, 64},
     .text = u"Cockcroft && Gault Equation\rJelliffe Equation\rSanaka Equation\rPediartic "
             u"Equation\r",
     .look = Centred | MultiLine, .colour = 0xFFFFF408},
    {.number = 4, .name = u"StaticText4", .kind = K::StaticText, .rect = {54, 139, 200, 17},
     .text = u"CLcr 開発チーム  2026年12月18日", .fontSize = 11, .look = Centred,
     .colour = 0xFF90DAFF},
    {.number = 5, .name = u"StaticText5", .kind = K::StaticText, .rect = {61, 154, 185, 16},
     .text = u"clcr-team@example.org", .fontSize = 11, .look = Centred, .colour = 0xFF81CAFF},
    {.number = 6, .name = u"Canvas1", .kind = K::Canvas, .rect = {20, 51, 67, 68},
     .accessibleName = u"CLcr", .picture = 170},
}};
// clang-format on

} // namespace

// CustomizeWindowHint drops the default title bar hints and WindowTitleHint brings back the title
// alone, without a close button, so the window relies on its own press and key handling to be
// closed.
AboutDialog::AboutDialog()
    : Window(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(u"AboutDialog"_s);
    // Nothing shows a hidden About window again, so it goes once it is put away.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // No menu bar of its own, but the menus' shortcuts: Ctrl+Q quits from here too.
    Menu::instance()->serveShortcutsIn(this);
}

void AboutDialog::Layout()
{
    setWindowTitle(u"About CLcr"_s);
    setContentSize(aboutSize.width(), aboutSize.height());
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor::fromRgb(darkBlue));
    setPalette(background);
    setAutoFillBackground(true);
    // Centres on the area left free by task bars and docks, and leaves the place to the system
    // when there is no primary screen. Half the size rounds to 155 by 89, so a free area of 1920
    // by 1080 at the origin, with its centre at 959, 539, puts the window at 804, 450. Only the
    // content's size is counted, not the title bar.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() -
             QPoint(aboutSize.width(), aboutSize.height()) / 2);
}

void AboutDialog::CreateControls()
{
    addControls(*this, aboutControls);
}

// The position plays no part, which is why the keyboard can pass 0, 0.
bool AboutDialog::MouseDown(int, int)
{
    close();
    return false;
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter are separate keys in Qt, the main one and the keypad's. A key that
    // pressByKey does not take goes on to Window.
    if (!pressByKey(event, {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space},
                    [this] { MouseDown(0, 0); }))
        Window::keyPressEvent(event);
}

void AboutDialog::mousePressEvent(QMouseEvent* event)
{
    // The handler does not look at which button was pressed, so any of them closes the window.
    const QPoint at = event->position().toPoint();
    runGuarded([this, at] { MouseDown(at.x(), at.y()); });
    event->accept();
}
