#pragma once

#include "core/Figure.h"

#include <QFlags>
#include <QLine>
#include <QRect>
#include <QRgb>
#include <QStringView>
#include <optional>

enum class ControlKind {
    Canvas,
    PagePanel,
    RoundRectangle,
    StaticText,
    EditField,
    NumbField,
    RadioButton,
    CheckBox,
    GroupBox,
    PushButton,
    PopupMenu,
    Separator,
    Line,
    BevelButton,
    // A list of items to choose one of.
    ListBox,
    // Rows of cells to read, not to edit; its columns' headings in the row's text, "\r" between.
    Table,
    // Rows of cells to type into (EntryTable), its columns' headings in the row's text, "\r"
    // between; the window says which take typing.
    EntryTable,
    // The chart of a patient's eGFR course (TrendChartView).
    TrendChart,
};

// Looks a control may have.
enum class Look : unsigned {
    Centred = 1u << 0,
    Bold = 1u << 1,
    Italic = 1u << 2,
    MultiLine = 1u << 3,
    ReadOnly = 1u << 4,
    DefaultButton = 1u << 5,
    RightAligned = 1u << 6,
    // A radio button selected, a check box checked, a bevel button held down.
    Selected = 1u << 7,
};
Q_DECLARE_FLAGS(Looks, Look)
Q_DECLARE_OPERATORS_FOR_FLAGS(Looks)

inline constexpr int outsidePanel = -1;
inline constexpr QRgb defaultColour = 0;

// One control of a window, as it is created. Rectangles and line ends are in the window's content
// coordinates, also for controls that sit on a page or on a title plate.
struct ControlRow {
    int number;
    QStringView name;
    ControlKind kind;
    int page = outsidePanel;
    QRect rect = {};
    QLine line = {};
    QStringView text = {};
    QStringView font = u"osaka";
    int fontSize = 12;
    Looks look = {};
    // The text colour, or a round rectangle's fill.
    QRgb colour = defaultColour;
    QRgb border = defaultColour;
    // The round rectangle that a title sits on; otherwise the page (or the window).
    QStringView container = {};
    // What a screen reader says for a field, and what it adds about it.
    QStringView accessibleName = {};
    QStringView accessibleDescription = {};
    // The picture a canvas shows, by resource number; 0 for none.
    int picture = 0;
    // The figure of the window's form that the control is about: an edit field shows it, under the
    // accessible name of the figure's row; a static text is its label, with the row's screen label
    // as its text. Neither then has a text or an accessible name of its own here.
    std::optional<Figure> figure = std::nullopt;
};
