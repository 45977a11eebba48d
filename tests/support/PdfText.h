#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace clcr::test {

using namespace Qt::StringLiterals;

// What poppler's tools read back from a PDF file: its text laid out as on the page, its
// information, and a page rendered to a picture.
inline QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        qFatal("%s is not installed (Debian: poppler-utils)", qPrintable(tool));
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdfText(const QString& pdf)
{
    return popplerOutput(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
}

// The text of one page, numbered from 1.
inline QString pdfPageText(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return popplerOutput(u"pdftotext"_s,
                         {u"-layout"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
}

inline QString pdfInfo(const QString& pdf)
{
    return popplerOutput(u"pdfinfo"_s, {pdf});
}

// The page rendered at that resolution, in dots per inch.
inline QImage pdfPage(const QString& pdf, int page, int resolution)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(u"page"_s);
    popplerOutput(u"pdftoppm"_s,
                  {u"-png"_s, u"-r"_s, QString::number(resolution), u"-f"_s, QString::number(page),
                   u"-l"_s, QString::number(page), u"-singlefile"_s, pdf, stem});
    return QImage(stem + u".png"_s);
}

} // namespace clcr::test
