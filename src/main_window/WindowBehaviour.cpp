#include "core/WindowPositionStore.h"
#include "main_window/CLcrwindow.h"
#include "windows/AboutDialog.h"
#include "windows/EgfrWindow.h"
#include "windows/Menu.h"
#include "windows/Mini.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QPoint firstRunPosition{100, 100};

// A stored position is used only if some part of the window's top edge, where the user grabs it,
// lies on a screen: a monitor since removed or a damaged file must not hide the window.
bool topEdgeOnSomeScreen(QPoint position, int width)
{
    // In 64 bits: a damaged file may hold any 32-bit value, and left + width must not overflow.
    const qint64 left = position.x();
    const qint64 right = left + width;
    const qint64 top = position.y();
    const auto screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        const QRect area = screen->geometry();
        return left < qint64(area.x()) + area.width() && right > area.x() && top >= area.y() &&
               top < qint64(area.y()) + area.height();
    });
}

} // namespace

void CLcrwindow::Open()
{
    QPoint position = readWindowPosition().value_or(firstRunPosition);
    if (!topEdgeOnSomeScreen(position, frameGeometry().width()))
        position = firstRunPosition;
    move(position);

    focusFirstField();
    updateCopyResultItem();
}

void CLcrwindow::Close()
{
    saveWindowPosition(pos());
}

void CLcrwindow::EnableMenuItems()
{
    Menu::instance()->item(u"aboutMenu"_s)->setEnabled(true);
    updateCopyResultItem();
}

Mini* CLcrwindow::mini()
{
    if (!miniWindow) {
        miniWindow = std::make_unique<Mini>(this);
        miniWindow->move(firstRunPosition);
        miniWindow->hide();
    }
    return miniWindow.get();
}

QString CLcrwindow::shownRecord() const
{
    return records[std::size_t(shownPage())];
}

void CLcrwindow::keepRecord(int page, const QString& record)
{
    records[std::size_t(page)] = record;
    updateCopyResultItem();
}

void CLcrwindow::updateCopyResultItem()
{
    Menu::instance()->item(u"EditCopyResult"_s)->setEnabled(!shownRecord().isEmpty());
}

void CLcrwindow::EditCopyResult_Action()
{
    if (const QString record = shownRecord(); !record.isEmpty())
        QGuiApplication::clipboard()->setText(record);
}

bool CLcrwindow::aboutMenu_Action()
{
    (new AboutDialog)->show();
    return false;
}

void CLcrwindow::egfrMenu_Action()
{
    if (!egfrWindow)
        egfrWindow = std::make_unique<EgfrWindow>();
    egfrWindow->present();
}

void CLcrwindow::MiniButton_Action()
{
    hide();
    mini()->show();
}
