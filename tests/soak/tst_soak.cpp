#include "BeepCount.h"
#include "PageTables.h"
#include "WidgetTest.h"

#include "controls/StaticText.h"
#include "core/Equations.h"
#include "core/StringFormat.h"
#include "core/StringVal.h"
#include "main_window/CLcrwindow.h"
#include "main_window/ControlTable.h"
#include "windows/Mini.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The seed of the run; CLCR_SOAK_SEED replays another.
constexpr quint32 defaultSeed = 20240611;
constexpr int actionCount = 8000;

using Inputs = std::array<float, 3>;

// What the checks accept, stated apart from the program: the text the user sees (invisible
// format characters aside) is one number and nothing else, blanks around it allowed, and its
// value is above 0 and neither 0 nor infinite in single precision. A character that reorders what
// is displayed makes it no number.
std::optional<double> acceptedValue(QString text)
{
    static const QRegularExpression reordering(u"[\u202A-\u202E\u2066-\u2069\u200E\u200F\u061C]"_s);
    static const QRegularExpression invisible(u"\\p{Cf}"_s);
    if (reordering.match(text).hasMatch())
        return std::nullopt;
    static const QRegularExpression oneNumber(
        u"^[ \\t\u3000]*[+\\-\uFF0B\uFF0D]?([0-9\uFF10-\uFF19]+[.\uFF0E]?[0-9\uFF10-\uFF19]*|"
        u"[.\uFF0E][0-9\uFF10-\uFF19]+)([eE][+\\-\uFF0B\uFF0D]?[0-9\uFF10-\uFF19]+)?[ \\t\u3000]*$"_s);
    text.remove(invisible);
    if (!oneNumber.match(text).hasMatch())
        return std::nullopt;
    const double value = StringVal(text);
    // From half a unit past the largest single on, narrowing gives an infinity.
    if (!(value > 0.0) || value >= 0x1.ffffffp127 || float(value) == 0.0f)
        return std::nullopt;
    return value;
}

// The result texts a page's equation gives for its inputs; none when an estimate is no clearance
// (0 or below, or not finite), which is never shown.
using Expected = std::optional<QStringList> (*)(const CLcrwindow& window, const Inputs& values);

bool checked(const CLcrwindow& window, const QString& name)
{
    return RuntimeControlReference<QRadioButton>(window, name)->isChecked();
}

bool possible(float estimate)
{
    return estimate > 0.0f && std::isfinite(estimate);
}

std::optional<QStringList> shown(float estimate)
{
    if (!possible(estimate))
        return std::nullopt;
    return QStringList{StringFormat(double(estimate), u"**0.0"),
                       StringFormat(litresPerHour(estimate), u"*0.00")};
}

std::optional<QStringList> cockcroftGaultResults(const CLcrwindow& window, const Inputs& v)
{
    const float factor =
        checked(window, u"FemaleButtonCG"_s)
            ? float(StringVal(
                  RuntimeControlReference<QComboBox>(window, u"FemaleFctCG"_s)->currentText()))
            : 1.0f;
    return shown(cockcroftGault(v[0], v[1], v[2], factor).estimate);
}

std::optional<QStringList> jelliffeResults(const CLcrwindow& window, const Inputs& v)
{
    const float factor = checked(window, u"FemaleButtonJF"_s) ? float(0.9) : 1.0f;
    const Jelliffe r = jelliffe(v[0], v[1], v[2], factor);
    std::optional<QStringList> texts = shown(r.estimate);
    if (!texts || !possible(r.estimateFor70kg))
        return std::nullopt;
    return *texts << StringFormat(double(r.estimateFor70kg), u"**0.0");
}

std::optional<QStringList> sanakaResults(const CLcrwindow& window, const Inputs& v)
{
    const Sex sex = checked(window, u"MaleButtonSnk"_s) ? Sex::Male : Sex::Female;
    return shown(sanaka(sex, v[0], v[1], v[2]).estimate);
}

std::optional<QStringList> paediatricResults(const CLcrwindow&, const Inputs& v)
{
    return shown(paediatric(v[0], v[1], v[2]).estimate);
}

const auto& pages = clcr::test::pageTables();
const Expected expectedResults[] = {&cockcroftGaultResults, &jelliffeResults, &sanakaResults,
                                    &paediatricResults};

// What a user types: digits, signs and points most, with letters, blanks, full-width forms and
// Japanese text among them.
const QString typedCharacters = u"0123456789012345678901234567890123456789...---+ee aZx,"
                                u"\uFF10\uFF11\uFF15\uFF19\uFF0E\uFF0D\uFF0B\u3000\t年齢kg"_s;

// The editing keys, each as likely as the others.
const std::array editingKeys{Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Left,   Qt::Key_Right,
                             Qt::Key_Home,      Qt::Key_End,     Qt::Key_Return, Qt::Key_Enter,
                             Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Up,
                             Qt::Key_Down};

// The offscreen platform says so at every return from the mini window.
QtMessageHandler testLog = nullptr;
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != u"This plugin does not support raise()")
        testLog(type, context, message);
}

// The state an action is checked against.
struct Snapshot {
    QHash<QString, QString> texts;
    QStringList alerts;
    int beeps = 0;
};

} // namespace

// The real main window under thousands of random key presses, pastes and clicks from a fixed
// seed. After every calculation the shown results must be the equation's on the shown inputs, or,
// when an input was missing or not above 0, the old results with a message; nothing else may
// change behind the user's back, and nothing may fail.
class SoakTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CLcrwindow> window;
    QRandomGenerator random;
    // The calculate and clear presses of the action under way, by page.
    QList<int> calculated;
    QList<int> cleared;
    // The last actions, for the failure message.
    QStringList recent;
    // Calculations checked, by outcome.
    int passedChecks = 0;
    int failedChecks = 0;

    template <class T> T* control(QStringView name) const
    {
        return RuntimeControlReference<T>(*window, name.toString());
    }
    int pick(int size) { return int(random.bounded(quint32(size))); }
    QString randomText(int maxLength);
    QWidget* keyTarget() const;
    QLineEdit* randomField();
    QStringList textFieldsOf(int page) const;
    Snapshot snapshot() const;

    // Each action returns the widget whose text it may have changed, nullptr for none.
    QWidget* act();
    QWidget* typeKey();
    QWidget* typeValue();
    QWidget* typeFullWidth();
    QWidget* paste();
    QWidget* clickButton();
    QWidget* clickField();
    QWidget* switchPageByKey();
    QWidget* pressReturn();
    QWidget* bringBackFromMini();
    void note(const QString& what);

    void check(const Snapshot& before, const QWidget* edited);
    void checkCalculation(int page, const Snapshot& before);
    void checkClear(int page);
    QString failureContext() const;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void randomUseKeepsEveryPageRight();
};

void SoakTest::initTestCase()
{
    bool given = false;
    const quint32 replayed = quint32(qEnvironmentVariableIntValue("CLCR_SOAK_SEED", &given));
    const quint32 seed = given ? replayed : defaultSeed;
    random.seed(seed);
    qInfo("soak seed %u (replay another with CLCR_SOAK_SEED=<seed>)", seed);
    testLog = qInstallMessageHandler(&dropRaiseWarnings);

    window = std::make_unique<CLcrwindow>();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (int page = 0; page < int(std::size(pages)); ++page) {
        connect(control<QAbstractButton>(pages[page].calculate), &QAbstractButton::clicked, this,
                [this, page] { calculated << page; });
        connect(control<QAbstractButton>(pages[page].clear), &QAbstractButton::clicked, this,
                [this, page] { cleared << page; });
    }
}

void SoakTest::cleanupTestCase()
{
    window.reset();
    qInstallMessageHandler(testLog);
}

QString SoakTest::randomText(int maxLength)
{
    QString text;
    for (int length = pick(maxLength + 1); length > 0; --length)
        text += typedCharacters.at(pick(int(typedCharacters.size())));
    return text;
}

QWidget* SoakTest::keyTarget() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window.get();
}

QStringList SoakTest::textFieldsOf(int page) const
{
    QStringList names;
    for (const ControlRow& entry : mainWindowControls()) {
        if (entry.page == page &&
            (entry.kind == ControlKind::EditField || entry.kind == ControlKind::NumbField))
            names << entry.name.toString();
    }
    return names;
}

Snapshot SoakTest::snapshot() const
{
    Snapshot state;
    for (int page = 0; page < int(std::size(pages)); ++page) {
        for (const QString& name : textFieldsOf(page))
            state.texts.insert(name, control<QLineEdit>(name)->text());
        state.alerts << control<StaticText>(pages[page].alert)->caption();
    }
    state.beeps = clcr::test::beepCount();
    return state;
}

void SoakTest::note(const QString& what)
{
    recent << what;
    if (recent.size() > 12)
        recent.removeFirst();
}

QWidget* SoakTest::typeKey()
{
    QWidget* target = keyTarget();
    // Two in three keys are characters, the others editing keys.
    if (pick(3) < 2) {
        const QChar c = typedCharacters.at(pick(int(typedCharacters.size())));
        note(u"type '"_s + c + u"' into "_s + target->objectName());
        if (c.unicode() < 0x80)
            QTest::keyClick(target, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), {});
        return target;
    }
    const Qt::Key key = editingKeys[std::size_t(pick(int(editingKeys.size())))];
    note(u"key "_s + QKeySequence(key).toString() + u" into "_s + target->objectName());
    QTest::keyClick(target, key);
    return target;
}

QWidget* SoakTest::typeValue()
{
    // A whole value typed over a field's text, as a user fills in a page.
    QLineEdit* field = randomField();
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QString value = QString::number(1 + pick(150));
    if (pick(2) == 0)
        value += u'.' + QString::number(pick(100));
    if (pick(8) == 0)
        value.prepend(u'-');
    note(u"type "_s + value + u" over "_s + field->objectName());
    QTest::keyClicks(field, value);
    return field;
}

QWidget* SoakTest::typeFullWidth()
{
    // What a Japanese input method in full-width mode commits.
    QString digits;
    for (int n = 1 + pick(4); n > 0; --n)
        digits += QChar(char16_t(u'\uFF10' + pick(10)));
    QWidget* target = keyTarget();
    // The platform sends commits only where input methods are on, which a read-only field is not.
    if (!target->testAttribute(Qt::WA_InputMethodEnabled))
        return nullptr;
    note(u"commit "_s + digits + u" into "_s + target->objectName());
    QInputMethodEvent commit;
    commit.setCommitString(digits);
    QApplication::sendEvent(target, &commit);
    return target;
}

QWidget* SoakTest::paste()
{
    const QString text = randomText(10);
    QGuiApplication::clipboard()->setText(text);
    QWidget* target = keyTarget();
    note(u"paste \""_s + text + u"\" into "_s + target->objectName());
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return target;
}

QWidget* SoakTest::clickButton()
{
    QList<QAbstractButton*> buttons;
    for (const ControlRow& entry : mainWindowControls()) {
        if (entry.kind != ControlKind::PushButton && entry.kind != ControlKind::RadioButton &&
            entry.kind != ControlKind::BevelButton)
            continue;
        auto* button = control<QAbstractButton>(entry.name);
        if (button->isVisible() && button->isEnabled())
            buttons << button;
    }
    QAbstractButton* button = buttons.at(pick(int(buttons.size())));
    note(u"click "_s + button->objectName());
    QTest::mouseClick(button, Qt::LeftButton);
    return nullptr;
}

QLineEdit* SoakTest::randomField()
{
    QList<QLineEdit*> fields;
    for (const QString& name : textFieldsOf(panelPage(window->shownPage()))) {
        auto* field = control<QLineEdit>(name);
        if (field->isEnabled())
            fields << field;
    }
    return fields.at(pick(int(fields.size())));
}

QWidget* SoakTest::clickField()
{
    QLineEdit* field = randomField();
    note(u"click into "_s + field->objectName());
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(1 + pick(field->width() - 2), 5));
    return nullptr;
}

QWidget* SoakTest::switchPageByKey()
{
    const int page = pick(4);
    note(u"Ctrl+"_s + QString::number(page + 1));
    QTest::keyClick(keyTarget(), Qt::Key(Qt::Key_1 + page), Qt::ControlModifier);
    return nullptr;
}

QWidget* SoakTest::pressReturn()
{
    const Qt::Key key = pick(2) == 0 ? Qt::Key_Return : Qt::Key_Enter;
    QWidget* target = keyTarget();
    note(u"key "_s + QKeySequence(key).toString() + u" into "_s + target->objectName());
    QTest::keyClick(target, key);
    return target;
}

QWidget* SoakTest::bringBackFromMini()
{
    Mini* mini = window->mini();
    if (pick(2) == 0) {
        note(u"click the mini window"_s);
        QTest::mouseClick(mini->findControl(u"Canvas1"_s), Qt::LeftButton, {}, QPoint(30, 30));
    } else {
        note(u"Return in the mini window"_s);
        QTest::keyClick(mini, Qt::Key_Return);
    }
    return nullptr;
}

QWidget* SoakTest::act()
{
    if (window->mini()->isVisible())
        return bringBackFromMini();
    // Weights: single keys most, then whole values, clicks, pastes, Return, input method commits
    // and page keys.
    const int draw = pick(100);
    if (draw < 44)
        return typeKey();
    if (draw < 60)
        return typeValue();
    if (draw < 68)
        return paste();
    if (draw < 72)
        return typeFullWidth();
    if (draw < 78)
        return pressReturn();
    if (draw < 90)
        return clickButton();
    if (draw < 96)
        return clickField();
    return switchPageByKey();
}

QString SoakTest::failureContext() const
{
    return u"after: "_s + recent.join(u" | "_s);
}

void SoakTest::checkCalculation(int page, const Snapshot& before)
{
    const clcr::test::PageTable& p = pages[page];
    const bool female = page == 2 && !checked(*window, u"MaleButtonSnk"_s);
    const auto& names = female ? p.femaleInputs : p.inputs;
    bool valid = true;
    Inputs values{};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::optional<double> value = acceptedValue(control<QLineEdit>(names[i])->text());
        valid = valid && value.has_value();
        values[std::size_t(i)] = value ? float(*value) : 0.0f;
    }
    const QString alert = control<StaticText>(p.alert)->caption();
    QStringList results;
    for (const QString& name : p.results)
        results << control<QLineEdit>(name)->text();

    std::optional<QStringList> expected =
        valid ? expectedResults[page](*window, values) : std::nullopt;
    // A result too long to be read in the narrowest field, of more than seven characters, is none;
    // so is one whose digits show 0 ("0.0", "0.00").
    for (qsizetype i = 0; expected && i < expected->size(); ++i) {
        if (expected->at(i).size() > 7 || expected->at(i).toDouble() == 0.0)
            expected.reset();
    }
    ++(expected ? passedChecks : failedChecks);
    if (expected) {
        // Beside the results, at most warnings.
        QVERIFY2(alert.isEmpty() || alert.startsWith(u"注意："_s),
                 qPrintable(u"an alert after a calculation that passed: "_s + alert + u"; "_s +
                            failureContext()));
        QVERIFY2(results == *expected,
                 qPrintable(u"shown "_s + results.join(u", "_s) + u", expected "_s +
                            expected->join(u", "_s) + u"; "_s + failureContext()));
        return;
    }
    QVERIFY2(!alert.isEmpty() && !alert.startsWith(u"注意："_s),
             qPrintable(u"no message for a failed check; "_s + failureContext()));
    QVERIFY2(clcr::test::beepCount() > before.beeps,
             qPrintable(u"no beep for a failed check; "_s + failureContext()));
    for (const QString& name : p.results)
        QVERIFY2(control<QLineEdit>(name)->text().isEmpty(),
                 qPrintable(name + u" shows a result after a failed check; "_s + failureContext()));
}

void SoakTest::checkClear(int page)
{
    const clcr::test::PageTable& p = pages[page];
    QStringList emptied = p.results + p.alsoCleared;
    for (const auto& row : {p.inputs, p.femaleInputs}) {
        for (const QStringView name : row) {
            if (!name.isEmpty())
                emptied << name.toString();
        }
    }
    for (const QString& name : emptied)
        QVERIFY2(control<QLineEdit>(name)->text().isEmpty(),
                 qPrintable(name + u" not emptied by clear; "_s + failureContext()));
}

void SoakTest::check(const Snapshot& before, const QWidget* edited)
{
    for (const int page : std::as_const(calculated)) {
        checkCalculation(page, before);
        if (QTest::currentTestFailed())
            return;
    }
    for (const int page : std::as_const(cleared)) {
        checkClear(page);
        if (QTest::currentTestFailed())
            return;
    }

    // The height's copy in the surface-area line follows every move in the height field, and it
    // takes typing of its own; when it changes, it is to the height.
    const Snapshot after = snapshot();
    const QString copy = after.texts.value(u"Ht"_s);
    if (copy != before.texts.value(u"Ht"_s) && edited != control<QLineEdit>(u"Ht"))
        QVERIFY2(copy == after.texts.value(u"HtKid"_s),
                 qPrintable(u"Ht became \""_s + copy + u"\" beside HtKid \""_s +
                            after.texts.value(u"HtKid"_s) + u"\"; "_s + failureContext()));

    // What no calculation or clear touched stays as it was, but for the field typed into; a
    // page's results (with their warnings) may only go away, and must once one of its entries
    // changed.
    QStringList mayChange{u"Ht"_s};
    if (edited)
        mayChange << edited->objectName();
    for (int page = 0; page < int(std::size(pages)); ++page) {
        if (calculated.contains(page) || cleared.contains(page))
            continue;
        const QString& alertBefore = before.alerts.at(page);
        const QString& alertAfter = after.alerts.at(page);
        QVERIFY2(alertAfter == alertBefore ||
                     (alertAfter.isEmpty() && alertBefore.startsWith(u"注意："_s)),
                 qPrintable(u"alert of page "_s + QString::number(page) + u" changed; "_s +
                            failureContext()));
        bool entryChanged = false;
        for (const auto& row : {pages[page].inputs, pages[page].femaleInputs}) {
            for (const QString& name : row)
                entryChanged = entryChanged || after.texts.value(name) != before.texts.value(name);
        }
        for (const QString& name : textFieldsOf(page)) {
            const bool result = pages[page].results.contains(name);
            if (mayChange.contains(name) && !result)
                continue;
            const QString& was = before.texts.value(name);
            const QString& is = after.texts.value(name);
            QVERIFY2(result ? (entryChanged ? is.isEmpty() : (is == was || is.isEmpty()))
                            : is == was,
                     qPrintable(name + u" changed from \""_s + was + u"\" to \""_s + is +
                                u"\"; "_s + failureContext()));
        }
    }
}

void SoakTest::randomUseKeepsEveryPageRight()
{
    for (int step = 0; step < actionCount; ++step) {
        const Snapshot before = snapshot();
        calculated.clear();
        cleared.clear();
        const bool fromMini = window->mini()->isVisible();
        const QWidget* edited = act();
        if (fromMini) {
            QVERIFY2(window->isVisible() && !window->mini()->isVisible(),
                     qPrintable(u"the mini window did not give way; "_s + failureContext()));
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        check(before, edited);
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d actions; calculations: %d passed their checks, %d failed them", actionCount,
          passedChecks, failedChecks);
    // A run that seldom reached either outcome would have checked little.
    QVERIFY(passedChecks > actionCount / 100);
    QVERIFY(failedChecks > actionCount / 100);
}

CLCR_TEST_MAIN(SoakTest)
#include "tst_soak.moc"
