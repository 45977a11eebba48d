#pragma once

#include <QLabel>

// A label. As the framework's static texts do, it shows a doubled ampersand as one and takes "\r"
// as a line break; it lets mouse presses through to what lies under it.
class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent = nullptr);

    // staticCaptionSetter: the caption as the program writes it.
    void setCaption(const QString& caption);
    QString caption() const { return rawCaption; }

    static QString displayText(const QString& caption);

private:
    QString rawCaption;
};
