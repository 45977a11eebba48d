/*
 * Shows the chosen drug's bands from the dose table and marks the one that fits the patient's last
 * computed value. Changes of the table, the search, the chosen drug, the picked value or the
 * calculation all end in a redraw from the current sources: showTable leads to showFound and
 * showDrug, and showDrug fills the values before it matches on them. Between redraws the window
 * keeps the drug's name and the picked basis and figure, not pointers into the table, since
 * opening another table replaces the old one in place. The session and the calculation are held by
 * reference and must outlive the window.
 */
#include "windows/DoseWindow.h"

#include "controls/AlertLine.h"
#include "controls/Guard.h"
#include "controls/PopupMenu.h"
#include "controls/StaticText.h"
#include "core/RuntimeBeep.h"
#include "windows/CurrentRenalFunction.h"
#include "windows/DoseControlNames.h"
#include "windows/DoseControlTable.h"
#include "windows/DoseTableSession.h"
#include "windows/Menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

namespace n = doseControl;
namespace s = doseWindowSettings;

// Where a value of each basis is computed, for the user who has none.
struct BasisSource {
    DoseBasis basis;
    QStringView where;
};
// Needs an entry for each basis a schedule can have: missingValueMessage uses what the search
// returns straight away, without a test for the end.
constexpr std::array<BasisSource, 3> basisSources{{
    {DoseBasis::Clearance,
     u"Cockcroft ページ、または推算GFR（日本人）ウィンドウ（体重と血清Cr値）"},
    {DoseBasis::Egfr, u"推算GFR（日本人）ウィンドウ（身長と体重も）"},
    {DoseBasis::EgfrIndexed, u"推算GFR（日本人）ウィンドウ"},
}};

// The matched band stands out by more than its colour: its first cell says so in words.
constexpr QRgb matchedFill = 0xFFFFE8A8;
constexpr QStringView matchedMark = u"▶ 該当";

// Joins the meanings in schedule order, so a drug with two schedules reads "AまたはB" and one with a
// single schedule has no joining word.
QString meaningsOf(const DoseDrug& drug)
{
    QStringList meanings;
    for (const DoseSchedule& schedule : drug.schedules)
        meanings << doseBasisName(schedule.basis).meaning.toString();
    return meanings.join(u"または"_s);
}

// Names what is missing and the windows that compute it, one place for each of the drug's
// schedules. A second sentence names the last calculation, to tell a result without this basis
// from no result at all; an empty origin leaves it out.
QString missingValueMessage(const DoseDrug& drug, const QString& origin)
{
    QStringList where;
    for (const DoseSchedule& schedule : drug.schedules)
        where << std::ranges::find(basisSources, schedule.basis, &BasisSource::basis)
                     ->where.toString();
    QString message =
        u"%1の値がありません：%2で計算して下さい。"_s.arg(meaningsOf(drug), where.join(u"、"_s));
    if (!origin.isEmpty())
        message += u"最後の計算（%1）にはこの値がありません。"_s.arg(origin);
    return message;
}

QTableWidgetItem* cell(const QString& text, bool matched)
{
    auto* item = new QTableWidgetItem(text);
    if (matched) {
        item->setBackground(QColor::fromRgb(matchedFill));
        // font() returns a copy, so the changed font has to be set back. Only bold is set on it;
        // the size still comes from the table.
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

} // namespace

DoseWindow::DoseWindow(const DoseTableSession& tables, const CurrentRenalFunction& renalFunction,
                       QWidget* parent)
    : FormWindow({s::title, s::width, s::height, doseWindowControls(), {}}, parent)
    , tables(tables)
    , renalFunction(renalFunction)
{
    setObjectName(u"DoseWindow"_s);
    // The control pointers are null until this has run, so it goes before bindEvents and
    // showTable, which use them.
    findControls();
    bindEvents();
    showTable();
    // Opened, it is ready for the drug's name to be typed.
    searchField->setFocus(Qt::OtherFocusReason);
}

void DoseWindow::findControls()
{
    tableName = RuntimeControlReference<StaticText>(*this, n::TableNameDose);
    tableSource = RuntimeControlReference<StaticText>(*this, n::TableSourceDose);
    tableAlert = RuntimeControlReference<StaticText>(*this, n::TableAlertDose);
    openButton = RuntimeControlReference<QAbstractButton>(*this, n::OpenButtonDose);
    searchField = RuntimeControlReference<QLineEdit>(*this, n::SearchFieldDose);
    foundCount = RuntimeControlReference<StaticText>(*this, n::FoundCountDose);
    drugList = RuntimeControlReference<QListWidget>(*this, n::DrugListDose);
    drugTitle = RuntimeControlReference<StaticText>(*this, n::DrugNameDose);
    drugBasis = RuntimeControlReference<StaticText>(*this, n::DrugBasisDose);
    drugSource = RuntimeControlReference<StaticText>(*this, n::DrugSourceDose);
    valuePopup = RuntimeControlReference<PopupMenu>(*this, n::ValuePopupDose);
    valueOrigin = RuntimeControlReference<StaticText>(*this, n::ValueOriginDose);
    bandTable = RuntimeControlReference<QTableWidget>(*this, n::BandTableDose);
    matchLine = RuntimeControlReference<StaticText>(*this, n::MatchDose);
    missingLine = RuntimeControlReference<StaticText>(*this, n::MissingDose);
    limitNoteLine = RuntimeControlReference<StaticText>(*this, n::LimitNoteDose);
}

void DoseWindow::bindEvents()
{
    // Wraps a handler so that it runs inside runGuarded. The slot takes no arguments, so what the
    // signals carry, such as the new text or index, is dropped and the handlers read the controls
    // themselves.
    const auto guarded = [this](void (DoseWindow::*handler)()) {
        return [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(searchField, &QLineEdit::textChanged, this,
            guarded(&DoseWindow::SearchFieldDose_TextChange));
    connect(searchField, &QLineEdit::returnPressed, this, guarded(&DoseWindow::chooseFirstFound));
    searchField->installEventFilter(this);
    connect(drugList, &QListWidget::currentItemChanged, this,
            guarded(&DoseWindow::DrugListDose_Change));
    // activated comes from the user's choice alone, not from setCurrentIndex, so refilling the
    // popup in showValues does not overwrite what the user picked.
    connect(valuePopup, &QComboBox::activated, this, guarded(&DoseWindow::ValuePopupDose_Change));
    // The same as ファイル → 投与量表を開く...
    connect(openButton, &QAbstractButton::clicked, this,
            [] { Menu::instance()->item(u"doseTableMenu"_s)->trigger(); });
    connect(&tables, &DoseTableSession::changed, this, guarded(&DoseWindow::showTable));
    // A new result, or one gone: the match follows at once.
    connect(&renalFunction, &CurrentRenalFunction::changed, this, guarded(&DoseWindow::showDrug));
    Menu::instance()->serveShortcutsIn(this);
    // Of the table's 448 these two columns take 202, which leaves about 246 for the dose, the
    // longest text.
    bandTable->setColumnWidth(s::matchColumn, 52);
    bandTable->setColumnWidth(s::rangeColumn, 150);
}

bool DoseWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Down from the search goes on into the list of what it found.
    if (watched == searchField && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && drugList->count() > 0) {
        drugList->setFocus(Qt::TabFocusReason);
        // A drug already chosen stays current when the list takes the focus; only without one does
        // the first row become current.
        if (!drugList->currentItem())
            drugList->setCurrentRow(0);
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

// Runs at opening and whenever the session changes. The chosen name is kept across tables: if the
// new table has that drug, its new bands appear at once, otherwise the window falls back to no
// drug.
void DoseWindow::showTable()
{
    const DoseTable* table = tables.table();
    if (table) {
        // Both texts go in with a single call to arg, so a file name that itself contains "%2" is
        // not taken for the second place.
        tableName->setCaption(
            u"%1（%2 薬剤）"_s.arg(table->fileName, QString::number(table->drugs.size())));
        tableSource->setFittedCaption(u"出典：%1\n最終改訂日：%2"_s.arg(
                                          table->sources().join(u"／"_s), table->latestRevision()),
                                      9);
        tableAlert->setCaption(tables.restoreProblem());
    } else {
        tableName->setCaption(u"（開かれていません）"_s);
        tableSource->setCaption({});
        // A table that failed to come back is reported ahead of the general hint, as it explains
        // why the window is empty.
        tableAlert->setCaption(
            !tables.restoreProblem().isEmpty()
                ? tables.restoreProblem()
                : u"ファイル → 投与量表を開く... で病院の投与量表（CSVファイル）を開いて下さい"_s);
    }
    tableName->setToolTip(tables.path());
    showFound();
    showDrug();
}

void DoseWindow::SearchFieldDose_TextChange()
{
    // Only the list follows the typing. The drug on show stays, even when the new search no longer
    // finds it.
    showFound();
}

void DoseWindow::showFound()
{
    const DoseTable* table = tables.table();
    const QList<const DoseDrug*> found =
        table ? table->drugsFound(searchField->text()) : QList<const DoseDrug*>();
    // Clearing and refilling would otherwise fire currentItemChanged and redraw the drug for each
    // key typed. The block ends with the method, after the chosen drug has been made current
    // again.
    const QSignalBlocker quiet(drugList);
    drugList->clear();
    for (const DoseDrug* drug : found) {
        drugList->addItem(drug->name);
        if (drug->name == drugName)
            drugList->setCurrentRow(drugList->count() - 1);
    }
    foundCount->setCaption(table
                               ? u"%1 件（全 %2 薬剤）"_s.arg(QString::number(found.size()),
                                                              QString::number(table->drugs.size()))
                               : QString());
}

void DoseWindow::chooseFirstFound()
{
    if (drugList->count() > 0)
        drugList->setCurrentRow(0);
}

void DoseWindow::DrugListDose_Change()
{
    // With no current item the earlier name is kept, so a list that loses its current row does not
    // lose the drug.
    if (const QListWidgetItem* item = drugList->currentItem())
        drugName = item->text();
    showDrug();
}

void DoseWindow::ValuePopupDose_Change()
{
    const qsizetype index = valuePopup->currentIndex();
    // The popup's index counts in offered, as showValues fills both in the same order; an empty
    // popup gives -1. Basis and figure are stored instead of the index, because positions shift
    // with the next drug or calculation.
    if (index >= 0 && index < offered.size())
        picked = std::pair{offered[index].basis, offered[index].figure};
    showDrug();
}

void DoseWindow::showDrug()
{
    const DoseTable* table = tables.table();
    const DoseDrug* drug = table && !drugName.isEmpty() ? table->drugNamed(drugName) : nullptr;
    if (!drug) {
        showNoDrug();
        return;
    }
    drugTitle->setCaption(drug->name);
    drugBasis->setCaption(u"指標：%1"_s.arg(meaningsOf(*drug)));
    drugSource->setFittedCaption(u"出典：%1\n改訂日：%2"_s.arg(drug->sources().join(u"／"_s),
                                                               drug->revisions().join(u"／"_s)),
                                 9);
    // Has to run before showMatch, which reads offered and the popup's current index.
    showValues(*drug);
    showMatch(*table, *drug);
}

void DoseWindow::answerNoResult(QStringView message)
{
    // Borrows the line for the reason no band is matched; the next showDrug writes over it.
    missingLine->setCaption(message.toString());
    RuntimeBeep();
}

void DoseWindow::showNoDrug()
{
    drugTitle->setCaption(tables.table() ? u"薬剤を選んで下さい"_s : QString());
    for (StaticText* text :
         {drugBasis, drugSource, valueOrigin, matchLine, missingLine, limitNoteLine})
        text->setCaption({});
    offered.clear();
    valuePopup->clear();
    valuePopup->setEnabled(false);
    bandTable->setRowCount(0);
    // An empty record is passed wherever no band is matched, so that the text for the previous
    // drug is not left standing.
    keepRecord({});
}

void DoseWindow::showValues(const DoseDrug& drug)
{
    // The drug's bases in the table's order, and each basis's values in the calculation's.
    offered.clear();
    // The schedule order wins over the calculation's. For schedules eGFR indexed, then clearance,
    // and computed values clearance A, clearance B, indexed C, offered becomes C, A, B, and C is
    // the value matched on unless the user picked another.
    for (const DoseSchedule& schedule : drug.schedules) {
        for (const RenalValue& value : renalFunction.values()) {
            if (value.basis == schedule.basis)
                offered << value;
        }
    }
    // Looks for the user's pick among the new values. When it is not offered the first value is
    // used, but picked is left alone, so the choice comes back with a drug that offers it again.
    const auto kept = std::ranges::find_if(offered, [this](const RenalValue& value) {
        return picked && value.basis == picked->first && value.figure == picked->second;
    });
    const QSignalBlocker quiet(valuePopup);
    valuePopup->clear();
    for (const RenalValue& value : offered)
        valuePopup->addItem(renalValueText(value));
    // With nothing offered, 0 is out of range and the popup has no current index; showMatch tests
    // offered before it uses one.
    valuePopup->setCurrentIndex(kept == offered.end() ? 0 : int(kept - offered.begin()));
    valuePopup->setEnabled(!offered.isEmpty());
    valuePopup->setToolTip(valuePopup->currentText());
    if (offered.isEmpty())
        valueOrigin->setCaption({});
    else
        valueOrigin->setFittedCaption(
            u"%1\n計算元：%2"_s.arg(valuePopup->currentText(), renalFunction.origin()), 9);
}

void DoseWindow::showMatch(const DoseTable& table, const DoseDrug& drug)
{
    const DoseMatch* match = nullptr;
    // Declared outside the branch because match points into it; in a narrower scope the pointer
    // would dangle by the time the bands are drawn.
    std::optional<DoseLookup> lookup;
    if (offered.isEmpty()) {
        missingLine->setCaption(missingValueMessage(drug, renalFunction.origin()));
    } else {
        lookup = lookUpDose(drug, offered[valuePopup->currentIndex()]);
        match = std::get_if<DoseMatch>(&*lookup);
        missingLine->setCaption(match ? QString() : std::get<DoseMismatch>(*lookup).message);
    }
    // Called before the early return, so the drug's bands are listed even when nothing can be
    // matched. The null pointer then marks none.
    showBands(drug, match ? match->band : nullptr);
    if (!match) {
        matchLine->setCaption({});
        limitNoteLine->setCaption({});
        keepRecord({});
        return;
    }
    matchLine->setFittedCaption(
        u"該当：%1 %2\n投与量：%3"_s.arg(bandRangeText(*match->band),
                                         doseBasisName(match->value.basis).unit.toString(),
                                         match->band->dose),
        9);
    limitNoteLine->setCaption(limitNote(*match).value_or(QString()));
    // The time is that of this redraw, not of the calculation, and each redraw with a match builds
    // the record anew.
    keepRecord(recordText(doseRecord(table, *match, renalFunction.origin()),
                          QDateTime::currentDateTime()));
}

// Lists the bands of all schedules in one run of rows. With schedules of 3 and 2 bands the rows
// are 0 to 4, and a match on the second schedule's first band marks row 3. The basis is written
// before the range only when the drug has more than one.
void DoseWindow::showBands(const DoseDrug& drug, const DoseBand* matched)
{
    bandTable->setRowCount(0);
    const bool severalBases = drug.schedules.size() > 1;
    int row = 0;
    int matchedRow = -1;
    for (const DoseSchedule& schedule : drug.schedules) {
        const QString basis = doseBasisName(schedule.basis).name.toString() + u' ';
        for (const DoseBand& band : schedule.bands) {
            // Compared by address, not content: two bases may have bands with the same limits and
            // only one of them is meant. matched therefore has to point into this very drug, not
            // into a copy.
            const bool isMatched = &band == matched;
            bandTable->insertRow(row);
            bandTable->setItem(row, s::matchColumn,
                               cell(isMatched ? matchedMark.toString() : QString(), isMatched));
            bandTable->setItem(
                row, s::rangeColumn,
                cell((severalBases ? basis : QString()) + bandRangeText(band), isMatched));
            bandTable->setItem(row, s::doseColumn, cell(band.dose, isMatched));
            if (isMatched)
                matchedRow = row;
            ++row;
        }
    }
    // Rows get their final heights first, since scrolling to the matched row depends on the
    // heights above it.
    bandTable->resizeRowsToContents();
    if (matchedRow >= 0)
        bandTable->scrollToItem(bandTable->item(matchedRow, s::rangeColumn));
}
