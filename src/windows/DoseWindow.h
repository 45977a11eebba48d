#pragma once

#include "core/DoseLookup.h"
#include "windows/FormWindow.h"

#include <QList>
#include <optional>

class CurrentRenalFunction;
class DoseTableSession;
class PopupMenu;
class QAbstractButton;
class QLineEdit;
class QListWidget;
class QTableWidget;
class StaticText;

// 腎機能別投与量: the hospital's own dose table beside the result. A drug is found by a part of
// its name as it is typed; its bands are listed in order, and the band that holds the value of
// the patient calculated last, in the drug's own basis, is marked, with the value and how it was
// computed beside it. Without such a value it says which one is missing and marks no band. The
// table's file, sources and revision are always in sight.
class DoseWindow : public FormWindow {
    Q_OBJECT
public:
    DoseWindow(const DoseTableSession& tables, const CurrentRenalFunction& renalFunction,
               QWidget* parent = nullptr);

    // Said where no band is matched, which is why there is nothing to copy.
    void answerNoResult(QStringView message) override;

    // Control events.
    void SearchFieldDose_TextChange();
    void DrugListDose_Change();
    void ValuePopupDose_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void findControls();
    void bindEvents();

    // The table in use, and the drugs the search finds in it.
    void showTable();
    void showFound();
    // The drug chosen, its bands, the values it can be matched on and the match.
    void showDrug();
    void showValues(const DoseDrug& drug);
    void showBands(const DoseDrug& drug, const DoseBand* matched);
    void showMatch(const DoseTable& table, const DoseDrug& drug);
    void showNoDrug();
    void chooseFirstFound();

    const DoseTableSession& tables;
    const CurrentRenalFunction& renalFunction;
    // The drug chosen, by its name in the table; empty when none is.
    QString drugName;
    // The values of the patient calculated last in the chosen drug's bases, as the popup lists
    // them, and the one the user picked, kept while it is offered.
    QList<RenalValue> offered;
    std::optional<std::pair<DoseBasis, std::optional<Figure>>> picked;

    StaticText* tableName = nullptr;
    StaticText* tableSource = nullptr;
    StaticText* tableAlert = nullptr;
    QAbstractButton* openButton = nullptr;
    QLineEdit* searchField = nullptr;
    StaticText* foundCount = nullptr;
    QListWidget* drugList = nullptr;
    StaticText* drugTitle = nullptr;
    StaticText* drugBasis = nullptr;
    StaticText* drugSource = nullptr;
    PopupMenu* valuePopup = nullptr;
    StaticText* valueOrigin = nullptr;
    QTableWidget* bandTable = nullptr;
    StaticText* matchLine = nullptr;
    StaticText* missingLine = nullptr;
    StaticText* limitNoteLine = nullptr;
};
