#pragma once

#include <QPushButton>

// A square button drawn with a bevel. Its Value shows it held down; a click does not change the
// Value by itself, the program sets it.
class BevelButton : public QPushButton {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { setText(caption); }
    void setValue(bool pressed) { setChecked(pressed); }
    bool value() const { return isChecked(); }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
};
