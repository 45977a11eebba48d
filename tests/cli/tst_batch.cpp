#include <QTest>
class BatchTest : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(BatchTest)
#include "tst_batch.moc"
