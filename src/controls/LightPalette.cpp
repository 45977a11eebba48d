/*
 * Builds a palette from a button and a window colour, then fixes the roles that text and
 * selections are drawn with.
 */
#include "controls/LightPalette.h"

QPalette lightPalette()
{
    QPalette palette(QColor(0xec, 0xec, 0xec), Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0x9a));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x78, 0xd0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Must follow the calls above: setColor without a group writes the disabled group too and
    // would undo this grey.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x9a, 0x9a, 0x9a));
    return palette;
}
