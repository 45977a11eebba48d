#pragma once

#include "controls/ControlRow.h"
#include "controls/FormView.h"
#include "controls/Window.h"
#include "core/RenalValues.h"

#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <functional>
#include <span>

class QAbstractButton;
class QPainter;
class QRectF;
class StaticText;

// What a calculation window is made from: its title, the size of its content, its control
// table, in creation order, and the figures of its form, which its rows show.
struct FormWindowLayout {
    QStringView title;
    int width;
    int height;
    std::span<const ControlRow> controls;
    std::span<const FigureRow> figures;
};

// A window of its own for one calculation, beside the main window: built from its control table,
// Tab in reading order, Return calculating, Ctrl+W closing and the menus' shortcut keys working in
// it. Closing it hides it, and keeps its place for the run; what closing does besides is the
// window's own (the eGFR windows forget their patient, so that the next opening is a new one).
// That place is not remembered from run to run: it first opens in the middle of the screen, or
// beside (else offset from) another window on show there (the main window or another calculation
// window), and on a screen lower than the window with its top on the screen, so that its title bar
// can be reached.
class FormWindow : public Window {
    Q_OBJECT
public:
    // Shows the window, or brings it to the front if it is showing; opened, it takes the focus in
    // its first field, also where no window manager hands the focus out.
    void present();

    // The record of the calculation the window shows; empty when it shows none.
    QString resultRecord() const { return shownRecord; }
    // The values of that calculation a dose can be matched on; empty when it shows none.
    const QList<RenalValue>& renalValues() const { return shownValues; }
    // 結果をコピー, 印刷... or PDFとして保存... while the window shows no result: its alert line
    // says message (nothingToCopyMessage …), with a beep.
    virtual void answerNoResult(QStringView message);

    // A picture the printed record shows below its text (a chart); none unless the window has
    // one. The height it takes on a page of that width, 0 for none, and the drawing in rect.
    virtual qreal printedPictureHeight(qreal width) const;
    virtual void paintPrintedPicture(QPainter& painter, const QRectF& rect) const;

Q_SIGNALS:
    void recordChanged();

protected:
    FormWindow(const FormWindowLayout& layout, QWidget* parent);

    // The controls a calculation window works with, found by the window.
    struct FormControls {
        QAbstractButton* calculateButton;
        QAbstractButton* clearButton;
        std::span<QLineEdit* const> entries;
        // Choices the calculation reads besides the fields (the sex).
        QList<QAbstractButton*> choices;
        std::span<const FigureField> results;
        StaticText* alert;
    };

    // The buttons run the handlers; any change to an entry or a choice takes the results away.
    void bindForm(const FormControls& controls, std::function<void()> calculate,
                  std::function<void()> clear);

    // The results, their warnings and the record no longer belong to what the entries show.
    virtual void resultsOutdated();

    void closeEvent(QCloseEvent* event) override;
    // What closing the window does besides hiding it; by any means: its close button, the window
    // manager, a shortcut.
    virtual void closed() {}
    // Opened again, the window takes the focus in its first field.
    void forgetFocus();

    // What the results shown were computed from, for 結果をコピー, with their values a dose can be
    // matched on; empty when there are none.
    void keepRecord(const QString& record, const QList<RenalValue>& values = {});

private:
    // Where the window first opens, among the other windows on show.
    void placeBesideTheOthers();

    bool placed = false;
    QWidget* firstStop = nullptr;
    std::span<const FigureField> shownResults;
    StaticText* alertLine = nullptr;
    QString shownRecord;
    QList<RenalValue> shownValues;
};
