#include "controls/ControlFactory.h"

#include "controls/BevelButton.h"
#include "controls/Canvas.h"
#include "controls/ControlSpec.h"
#include "controls/FontBook.h"
#include "controls/NumbField.h"
#include "controls/PagePanel.h"
#include "controls/Shapes.h"
#include "controls/StaticText.h"
#include "controls/Window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

bool has(const ControlSpec& row, unsigned flag)
{
    return (row.look & flag) != 0;
}

QWidget* make(const ControlSpec& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Canvas:
        return new Canvas(parent);
    case ControlKind::PagePanel:
        return new PagePanel(parent);
    case ControlKind::RoundRectangle:
        return new RoundRectangle(parent);
    case ControlKind::StaticText:
        return new StaticText(parent);
    case ControlKind::EditField:
        return new QLineEdit(parent);
    case ControlKind::NumbField:
        return new NumbField(parent);
    case ControlKind::RadioButton:
        return new QRadioButton(parent);
    case ControlKind::GroupBox: {
        // Only a frame: the radio buttons it surrounds belong to the page and take the clicks.
        auto* group = new QGroupBox(parent);
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        return group;
    }
    case ControlKind::PushButton:
        return new QPushButton(parent);
    case ControlKind::PopupMenu:
        return new QComboBox(parent);
    case ControlKind::Separator:
        return new Separator(parent);
    case ControlKind::Line:
        return new Line(parent);
    case ControlKind::BevelButton:
        return new BevelButton(parent);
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

void applyText(const ControlSpec& row, QWidget* control)
{
    const QString text = row.text.toString();
    if (auto* label = qobject_cast<StaticText*>(control)) {
        label->setCaption(text);
        label->setWordWrap(has(row, look::MultiLine));
        label->setAlignment((has(row, look::Centred) ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignTop);
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->setReadOnly(has(row, look::ReadOnly));
        field->setAlignment(has(row, look::RightAligned) ? Qt::AlignRight | Qt::AlignVCenter
                                                         : Qt::AlignLeft | Qt::AlignVCenter);
        field->setText(text);
        // A numeric field drops its word through its filter; it still shows what it takes.
        if (qobject_cast<NumbField*>(control))
            field->setPlaceholderText(text);
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
        popup->addItems(text.split(u'\r'));
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
    } else if (auto* bevel = qobject_cast<BevelButton*>(control)) {
        bevel->setCaption(text);
        bevel->setValue(has(row, look::Selected));
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        radio->setText(text);
        radio->setChecked(has(row, look::Selected));
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(text);
        button->setDefault(has(row, look::DefaultButton));
        button->setAutoDefault(false);
    }
}

QFont fontOf(const ControlSpec& row)
{
    return FontBook::font(row.font.toString(), row.fontSize, has(row, look::Bold),
                          has(row, look::Italic));
}

constexpr int smallestReadableSize = 8;

bool takesFont(ControlKind kind)
{
    return kind != ControlKind::Canvas && kind != ControlKind::PagePanel &&
           kind != ControlKind::Line && kind != ControlKind::Separator &&
           kind != ControlKind::RoundRectangle;
}

} // namespace

QWidget* createControl(const ControlSpec& row, QWidget* parent, QPoint origin)
{
    QWidget* control = make(row, parent);
    if (row.kind == ControlKind::Line) {
        static_cast<Line*>(control)->setEnds(row.line.p1() - origin, row.line.p2() - origin, 1);
    } else {
        control->setGeometry(row.rect.translated(-origin));
    }

    if (auto* shape = qobject_cast<RoundRectangle*>(control)) {
        if (row.colour != defaultColour)
            shape->setFillColor(QColor::fromRgb(row.colour));
        if (row.border != defaultColour)
            shape->setBorderColor(QColor::fromRgb(row.border));
        shape->setCornerSize(16, 16);
    } else if (row.colour != defaultColour) {
        setTextColour(control, row.colour);
    }

    // The font before the text, so that the text is laid out once, in its own font.
    if (takesFont(row.kind))
        control->setFont(fontOf(row));
    if (!row.text.isNull() || row.kind == ControlKind::EditField ||
        row.kind == ControlKind::NumbField)
        applyText(row, control);
    // The font that stands in for the original one may set a wrapped text a little wider; a
    // smaller size keeps every line inside the text's box rather than cut off at its foot.
    if (auto* label = qobject_cast<StaticText*>(control); label && label->wordWrap())
        label->shrinkToFitWhenShown(row.font.toString(), smallestReadableSize);
    if (!row.accessibleName.isNull())
        control->setAccessibleName(row.accessibleName.toString());
    if (!row.accessibleDescription.isNull())
        control->setAccessibleDescription(row.accessibleDescription.toString());
    return control;
}

void addControls(Window& window, std::span<const ControlSpec> rows, const QPixmap* backdrop)
{
    for (const ControlSpec& row : rows) {
        QWidget* control = createControl(row, window.content(), QPoint());
        window.addControl(row.name.toString(), control);
        if (auto* canvas = qobject_cast<Canvas*>(control))
            canvas->setBackdrop(backdrop);
    }
}
