#pragma once

#include "AccessibleTree.h"
#include "TextsFit.h"

#include "controls/ControlRow.h"
#include "controls/StaticText.h"
#include "controls/Window.h"
#include "core/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <memory>
#include <span>

namespace clcr::test {

// A fresh calculation window for each test function, presented as its menu item presents it, and
// driven with real keys and clicks.
template <class FormWindowType> class FormWindowFixture {
protected:
    std::unique_ptr<FormWindowType> window;

    bool openWindow()
    {
        window = std::make_unique<FormWindowType>();
        window->present();
        return QTest::qWaitForWindowActive(window.get());
    }
    void closeWindow() { window.reset(); }

    template <class T> T* control(QStringView name)
    {
        return RuntimeControlReference<T>(*window, name);
    }
    QLineEdit* field(QStringView name) { return control<QLineEdit>(name); }

    // The texts of the fields named, in that order.
    QStringList texts(const QStringList& fields)
    {
        QStringList shown;
        for (const QString& name : fields)
            shown << field(name)->text();
        return shown;
    }

    // Clicks the button, types each "name=text" over what the field of that name held, in the
    // order given, and presses Return in the last field typed into (in firstField when none).
    void clickTypeAndReturn(QStringView button, const QStringList& typed, QStringView firstField)
    {
        QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton);
        QLineEdit* last = field(firstField);
        for (const QString& entry : typed) {
            last = field(entry.section(u'=', 0, 0));
            last->setFocus(Qt::TabFocusReason);
            last->selectAll();
            QTest::keyClick(last, Qt::Key_Backspace);
            QTest::keyClicks(last, entry.section(u'=', 1));
            QCOMPARE(last->text(), entry.section(u'=', 1));
        }
        QTest::keyClick(last, Qt::Key_Return);
    }

    // The interfaces a screen reader finds in the window, by the names it says.
    QHash<QString, QAccessibleInterface*> accessibleByName()
    {
        QHash<QString, QAccessibleInterface*> byName;
        for (QAccessibleInterface* node : accessibleTree(window.get()))
            byName.insert(node->text(QAccessible::Name), node);
        return byName;
    }

    // Each field is found by a screen reader under its name, in the order of the names: editable
    // text, read-only or not, described, and read with the text it shows.
    void verifyNamedFields(const QStringList& names, const QStringList& fields, bool readOnly)
    {
        const QHash<QString, QAccessibleInterface*> byName = accessibleByName();
        for (qsizetype i = 0; i < names.size(); ++i) {
            QAccessibleInterface* node = byName.value(names[i]);
            QVERIFY2(node, qPrintable(names[i]));
            QCOMPARE(node->object(), field(fields[i]));
            QCOMPARE(node->role(), QAccessible::EditableText);
            QCOMPARE(bool(node->state().readOnly), readOnly);
            QVERIFY2(!node->text(QAccessible::Description).isEmpty(), qPrintable(names[i]));
            QCOMPARE(node->text(QAccessible::Value), field(fields[i])->text());
        }
    }

    // Every figure of the form has a field among the window's rows, which shows the text the form
    // gives for the entries; the entries give every figure.
    template <class Entries>
    void verifyFieldsShowTheForm(const Form<Entries>& form, std::span<const ControlRow> rows,
                                 const Entries& entries)
    {
        const auto outcome = form.compute(entries);
        QVERIFY(std::holds_alternative<FormResult>(outcome));
        const FormResult& result = std::get<FormResult>(outcome);
        for (const FigureRow& figure : form.figures) {
            const auto shows = [&figure](const ControlRow& row) {
                return row.figure == figure.figure && row.kind == ControlKind::EditField;
            };
            const auto row = std::ranges::find_if(rows, shows);
            QVERIFY2(row != rows.end(), qPrintable(figure.key.toString()));
            QVERIFY2(!result.text(figure.figure).isEmpty(), qPrintable(figure.key.toString()));
            QCOMPARE(field(row->name)->text(), result.text(figure.figure));
            QCOMPARE(field(row->name)->accessibleName(), figure.accessibleName.toString());
        }
    }

    // Closes the window, which only hides it, and presents it again, as its menu item does.
    void closeAndPresentAgain()
    {
        const QPointer<FormWindowType> alive = window.get();
        QVERIFY(window->close());
        QVERIFY(alive);
        QVERIFY(window->isHidden());
        window->present();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Nothing is cut off: every control inside the window, every text in its box without an
    // ellipsis, in each Japanese font, and every result field's text within the field.
    void verifyShownWhole(const QStringList& resultFields)
    {
        const QRect content = window->content()->rect();
        for (const QWidget* control : window->content()->template findChildren<QWidget*>()) {
            const QRect box(control->mapTo(window->content(), QPoint()), control->size());
            QVERIFY2(content.contains(box), qPrintable(control->objectName()));
        }
        for (const StaticText* label : window->content()->template findChildren<StaticText*>()) {
            QVERIFY2(!label->text().contains(u'…'), qPrintable(label->objectName()));
            if (label->wordWrap())
                QVERIFY2(label->linesFit(), qPrintable(label->objectName()));
            else
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                             label->contentsRect().width(),
                         qPrintable(QStringLiteral("%1: %2 px of text in %3 px of %4")
                                        .arg(label->objectName(),
                                             QString::number(label->fontMetrics().horizontalAdvance(
                                                 label->text())),
                                             QString::number(label->contentsRect().width()),
                                             label->fontInfo().family())));
        }
        // Nor in another Japanese font than the one this machine draws in.
        const QStringList unfit = unfitTexts(*window->content());
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(u'\n')));
        for (const QString& name : resultFields)
            QVERIFY2(field(name)->fontMetrics().horizontalAdvance(field(name)->text()) <
                         field(name)->width(),
                     qPrintable(name));
    }

    // A window of its own, of a fixed size, with that title and content size.
    void verifyOwnFixedWindow(const QString& title, QSize content)
    {
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(window->isWindow());
        QVERIFY(!window->parentWidget());
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->content()->size(), content);
    }
};

} // namespace clcr::test
