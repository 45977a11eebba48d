#include "controls/ControlFactory.h"

#include "controls/BevelButton.h"
#include "controls/Canvas.h"
#include "controls/ControlRow.h"
#include "controls/EntryTable.h"
#include "controls/InitialWordSelection.h"
#include "controls/NumbField.h"
#include "controls/PagePanel.h"
#include "controls/PopupMenu.h"
#include "controls/ResultField.h"
#include "controls/Shapes.h"
#include "controls/StaticText.h"
#include "controls/TrendChartView.h"
#include "controls/Window.h"
#include "core/FigureRow.h"
#include "painting/FontBook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>

namespace {

constexpr int smallestReadableSize = 8;

QFont fontOf(const ControlRow& row)
{
    return FontBook::font(row.font.toString(), row.fontSize, row.look.testFlag(Look::Bold),
                          row.look.testFlag(Look::Italic));
}

// The font before the text, so that the text is laid out once, in its own font.
template <class Control> Control* withFont(Control* control, const ControlRow& row)
{
    control->setFont(fontOf(row));
    return control;
}

StaticText* makeStaticText(const ControlRow& row, QWidget* parent)
{
    auto* label = withFont(new StaticText(parent), row);
    label->setCaption(row.text.toString());
    label->setWordWrap(row.look.testFlag(Look::MultiLine));
    label->setAlignment((row.look.testFlag(Look::Centred) ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    // The font that stands in for the original one may set a wrapped text a little wider; a
    // smaller size keeps every line inside the text's box rather than cut off at its foot.
    if (label->wordWrap())
        label->shrinkToFitWhenShown(row.font.toString(), smallestReadableSize);
    return label;
}

template <class Field> Field* makeField(const ControlRow& row, QWidget* parent)
{
    auto* field = withFont(new Field(parent), row);
    field->setReadOnly(row.look.testFlag(Look::ReadOnly));
    field->setAlignment(row.look.testFlag(Look::RightAligned) ? Qt::AlignRight | Qt::AlignVCenter
                                                              : Qt::AlignLeft | Qt::AlignVCenter);
    field->setText(row.text.toString());
    return field;
}

// A radio button or a check box, checked as the row says.
template <class Button> Button* makeCheckable(const ControlRow& row, QWidget* parent)
{
    auto* button = withFont(new Button(parent), row);
    button->setText(row.text.toString());
    button->setChecked(row.look.testFlag(Look::Selected));
    return button;
}

// A table that shows rows as they are given: no cell is edited or selected, the last column takes
// the room that is left, and a cell's text wraps onto as many lines as it needs.
QTableWidget* makeTable(const ControlRow& row, QWidget* parent)
{
    auto* table = withFont(new QTableWidget(parent), row);
    const QStringList headings = row.text.toString().split(u'\r');
    table->setColumnCount(int(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab goes on to the next control: no cell takes typing.
    table->setTabKeyNavigation(false);
    table->setWordWrap(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setFont(table->font());
    return table;
}

QWidget* createControl(const ControlRow& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Canvas: {
        auto* canvas = new Canvas(parent);
        canvas->setBackdrop(row.picture);
        return canvas;
    }
    case ControlKind::PagePanel:
        return new PagePanel(parent);
    case ControlKind::RoundRectangle: {
        auto* shape = new RoundRectangle(parent);
        if (row.colour != defaultColour)
            shape->setFillColor(QColor::fromRgb(row.colour));
        if (row.border != defaultColour)
            shape->setBorderColor(QColor::fromRgb(row.border));
        shape->setCornerSize(16, 16);
        return shape;
    }
    case ControlKind::StaticText:
        return makeStaticText(row, parent);
    case ControlKind::EditField: {
        // A result is always shown whole; a field that takes no typing is no stop of the Tab
        // key, but may still be clicked into to copy from.
        QLineEdit* field = nullptr;
        if (row.look.testFlag(Look::ReadOnly)) {
            field = makeField<ResultField>(row, parent);
            field->setFocusPolicy(Qt::ClickFocus);
        } else {
            field = makeField<QLineEdit>(row, parent);
        }
        // A word it starts with is to be typed over, not into.
        if (!field->text().isEmpty())
            selectInitialWordOnClick(*field);
        return field;
    }
    case ControlKind::NumbField: {
        // A numeric field drops its word through its filter; it still shows what it takes.
        auto* field = makeField<NumbField>(row, parent);
        field->setPlaceholderText(row.text.toString());
        // Its filters' working settings, once its word has gone through them.
        field->Open();
        return field;
    }
    case ControlKind::RadioButton:
        return makeCheckable<QRadioButton>(row, parent);
    case ControlKind::CheckBox:
        return makeCheckable<QCheckBox>(row, parent);
    case ControlKind::GroupBox: {
        auto* group = withFont(new QGroupBox(parent), row);
        group->setTitle(row.text.toString());
        // Only a frame: the radio buttons it surrounds belong to the page and take the clicks.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    case ControlKind::PushButton: {
        auto* button = withFont(new QPushButton(parent), row);
        button->setText(row.text.toString());
        button->setDefault(row.look.testFlag(Look::DefaultButton));
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::PopupMenu: {
        auto* popup = withFont(new PopupMenu(parent), row);
        popup->addItems(row.text.toString().split(u'\r'));
        return popup;
    }
    case ControlKind::Separator:
        return new Separator(parent);
    case ControlKind::Line:
        return new Line(parent);
    case ControlKind::ListBox: {
        auto* list = withFont(new QListWidget(parent), row);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    }
    case ControlKind::Table:
        return makeTable(row, parent);
    case ControlKind::EntryTable: {
        auto* table = withFont(new EntryTable(parent), row);
        table->horizontalHeader()->setFont(table->font());
        table->verticalHeader()->setFont(table->font());
        return table;
    }
    case ControlKind::TrendChart:
        return new TrendChartView(parent);
    case ControlKind::BevelButton: {
        auto* bevel = withFont(new BevelButton(parent), row);
        bevel->setCaption(row.text.toString());
        bevel->setValue(row.look.testFlag(Look::Selected));
        return bevel;
    }
    }
    return nullptr;
}

void setTextColour(QWidget* control, QRgb colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    palette.setColor(QPalette::Text, QColor::fromRgb(colour));
    control->setPalette(palette);
}

// Where the row's control goes, and where that parent's top left lies in window coordinates.
struct Placement {
    QWidget* parent;
    QPoint origin;
};

Placement placementOf(const Window& window, const ControlRow& row, std::span<const ControlRow> rows)
{
    if (!row.container.isNull()) {
        const auto container = std::find_if(
            rows.begin(), rows.end(), [&](const ControlRow& r) { return r.name == row.container; });
        return {RuntimeControlReference<QWidget>(window, row.container),
                container == rows.end() ? QPoint() : container->rect.topLeft()};
    }
    if (row.page != outsidePanel) {
        const auto* panel = window.content()->findChild<PagePanel*>();
        if (!panel)
            throw NilObjectException("control \"" + row.name.toString().toStdString() +
                                     "\" is on a page, but the window has no page panel");
        return {panel->page(row.page), panel->pos()};
    }
    return {window.content(), QPoint()};
}

// The row as it is built: a row about a figure with the words of the figure's row.
ControlRow withFigureWords(const ControlRow& row, std::span<const FigureRow> figures)
{
    if (!row.figure)
        return row;
    const FigureRow* figure = rowOf(figures, *row.figure);
    if (!figure)
        throw NilObjectException("control \"" + row.name.toString().toStdString() +
                                 "\" is about a figure that the window's forms do not give");
    ControlRow built = row;
    if (row.kind == ControlKind::StaticText)
        built.text = figure->screenLabel;
    else
        built.accessibleName = figure->accessibleName;
    return built;
}

int pageCount(std::span<const ControlRow> rows)
{
    int last = outsidePanel;
    for (const ControlRow& row : rows)
        last = std::max(last, row.page);
    return last + 1;
}

} // namespace

void addControls(Window& window, std::span<const ControlRow> rows,
                 std::span<const FigureRow> figures,
                 const std::function<bool(const ControlRow&)>& chosen)
{
    for (const ControlRow& tableRow : rows) {
        if (chosen && !chosen(tableRow))
            continue;
        const ControlRow row = withFigureWords(tableRow, figures);
        const auto [parent, origin] = placementOf(window, row, rows);
        QWidget* control = createControl(row, parent);
        if (row.kind == ControlKind::Line)
            static_cast<Line*>(control)->setEnds(row.line.p1() - origin, row.line.p2() - origin, 1);
        else
            control->setGeometry(row.rect.translated(-origin));
        if (row.kind != ControlKind::RoundRectangle && row.colour != defaultColour)
            setTextColour(control, row.colour);
        if (!row.accessibleName.isNull())
            control->setAccessibleName(row.accessibleName.toString());
        if (!row.accessibleDescription.isNull())
            control->setAccessibleDescription(row.accessibleDescription.toString());
        // Every page exists from the start, so that any can be shown before its controls are made.
        if (row.kind == ControlKind::PagePanel)
            static_cast<PagePanel*>(control)->setPageCount(pageCount(rows));
        // A control made on a page already on show is not shown by itself.
        if (parent->isVisible())
            control->show();
        window.addControl(row.name, control);
    }
}
