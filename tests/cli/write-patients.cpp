// write-patients SEED ROWS FILE [--japanese-header]: writes the generated CSV file of patients of
// every command (sound rows only, UTF-8, LF), for the bindings' tests to compute through the batch
// and through their own functions.

#include "PatientFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        qWarning("usage: write-patients SEED ROWS FILE [--japanese-header]");
        return 2;
    }
    const bool japaneseHeader = arguments.contains(u"--japanese-header"_s);
    PatientFile patients(arguments[1].toUInt(), TextEncoding::Utf8, japaneseHeader);
    patients.addRows(arguments[2].toInt(), true);
    QFile file(arguments[3]);
    const QByteArray bytes = patients.bytes("\n", false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        qWarning("write-patients: cannot write %s", qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
