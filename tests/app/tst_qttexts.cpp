#include "TestEnvironment.h"

#include "app/App.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

// Qt's own texts in the program (a field's context menu, a dialog's buttons, the print and file
// dialogs) are in Japanese, as the rest of the interface.
class QtTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fieldMenuIsJapanese();
    void dialogButtonsAreJapanese();
};

void QtTextsTest::fieldMenuIsJapanese()
{
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    QVERIFY2(std::ranges::any_of(
                 texts, [](const QString& text) { return text.startsWith(u"貼り付け"_s); }),
             qPrintable(texts.join(u", "_s)));
}

void QtTextsTest::dialogButtonsAreJapanese()
{
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"キャンセル"_s);
}

int main(int argc, char** argv)
{
    clcr::test::prepareEnvironment();
    App app(argc, argv);
    QtTextsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qttexts.moc"
