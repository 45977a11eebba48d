#pragma once

#include "controls/FormView.h"
#include "core/EgfrTrendForm.h"
#include "painting/TrendChart.h"
#include "windows/FormWindow.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class EntryTable;
class QAbstractButton;
class QLineEdit;
class QRadioButton;
class StaticText;
class TrendChartView;

// A patient's eGFR course: the sex, the birth date or the age at the first date, and a table of
// dates with their creatinine (cystatin C where measured), typed or pasted; each date's eGFRs with
// the age on it, the slope with its interval and the change, and a chart beside them that follows
// the table as it changes. Every change computes the course afresh, quietly: the results and the
// chart show what the entries give, or nothing while they give nothing; 計算 or Return says what
// is wrong and points at it. Closing the window forgets the patient.
class EgfrTrendWindow : public FormWindow {
    Q_OBJECT
public:
    explicit EgfrTrendWindow(QWidget* parent = nullptr);

    void TrendCalcButton_Action();
    void TrendClearButton_Action();

    // Whether the window shows a course, whose chart can be saved.
    bool showsCourse() const { return course.has_value(); }
    // The chart shown.
    const TrendChart& chart() const;
    // Asks where to save the chart and saves it as a PNG image; says so when there is none.
    void saveChart();
    // Saves the chart shown as a PNG image at path; false, and why in problem, when it cannot.
    bool saveChartTo(const QString& path, QString& problem) const;

    // The printed record shows the chart below its text, in the shape it is saved in.
    qreal printedPictureHeight(qreal width) const override;
    void paintPrintedPicture(QPainter& painter, const QRectF& rect) const override;

Q_SIGNALS:
    // The window began or ceased to show a course.
    void courseChanged();

private:
    void findControls();
    void bindEvents();

    EgfrTrendEntries enteredCourse() const;
    // Computes the course from the entries and shows it, or empties the results; loudly points
    // at what is wrong.
    void compute(bool loudly);
    void showCourse(const EgfrTrendEntries& entries, const EgfrTrendResult& result);
    void showNoCourse();
    // The control a failure points at, with its cell chosen.
    QWidget* controlOf(const TrendEntry& entry);

    void resultsOutdated() override;
    void closed() override;

    QLineEdit* birthDate = nullptr;
    QLineEdit* ageAtFirst = nullptr;
    std::array<QAbstractButton*, 2> sexButtons{};
    QRadioButton* femaleButton = nullptr;
    EntryTable* table = nullptr;
    TrendChartView* chartView = nullptr;
    QAbstractButton* calculateButton = nullptr;
    QAbstractButton* clearButton = nullptr;
    std::vector<FigureField> results;
    StaticText* slopeNote = nullptr;
    StaticText* alert = nullptr;
    std::optional<EgfrTrendResult> course;
};
