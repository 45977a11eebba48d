#pragma once

#include <QLabel>

#include <optional>
#include <utility>

// A label. As the framework's static texts do, it shows a doubled ampersand as one and takes "\r"
// as a line break; it lets mouse presses through to what lies under it.
class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent = nullptr);

    // staticCaptionSetter: the caption as the program writes it, in the label's own font.
    void setCaption(const QString& caption);
    // The caption wrapped and set smaller, a pixel at a time down to smallestSize, until it fits
    // the label's box; what still does not fit is cut off with an ellipsis. setCaption() gives
    // the label its own font and layout back.
    void setFittedCaption(const QString& caption, int smallestSize);
    QString caption() const { return rawCaption; }

    static QString displayText(const QString& caption);

    // A wrapped text that overflows its box is set smaller, a pixel at a time down to smallestSize,
    // in that family of the font book, when the label is first shown: a page that is not shown
    // yet does not hold up the window's first paint by laying out its texts.
    void shrinkToFitWhenShown(const QString& fontFamily, int smallestSize);
    // Whether the lines of the wrapped text fit the label's box; an empty last line takes no room.
    bool linesFit() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void shrinkToFit();

    void takeOwnLook();

    QString rawCaption;
    // The label's own font and wrapping while a fitted caption is shown.
    std::optional<std::pair<QFont, bool>> ownLook;
    QString fitFamily;
    // 0 once there is nothing (more) to fit.
    int smallestFitSize = 0;
};
