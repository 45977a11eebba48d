#pragma once

#include <QLineEdit>

// A read-only field that shows a result whole: a text wider than the field is drawn in a smaller
// font, a pixel at a time down to 8 px, until it fits, rather than scrolled or cut off. No result
// a form gives is longer than the narrowest field holds at 8 px (longestShownFigure).
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultField(QWidget* parent = nullptr);

    // The font the field shows a text in when the text fits; smaller sizes come from its family.
    void setFont(const QFont& font);

    // The width the text may take inside the frame and margins.
    int textRoom() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText();

    QFont fullFont;
};
