#pragma once

#include <QStackedWidget>

// A stack of pages of which one is shown; the controls of the hidden pages are neither shown nor
// reachable by mouse or keyboard.
class PagePanel : public QStackedWidget {
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr);
    void setPageCount(int count);
    QWidget* page(int index) const { return widget(index); }
    // PagePanelValueSetter
    void setValue(int page) { setCurrentIndex(page); }
    int value() const { return currentIndex(); }
};
