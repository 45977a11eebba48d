#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// A dose table of made-up drugs, for the tests alone: no name, band or dose in it is a real one.
namespace clcr::test {

inline const QString fictionalSource =
    QStringLiteral("試験用の架空の表（実在の薬剤ではありません）");

// 試験薬A in CCr with both ends open, テストマイシン in eGFR/1.73 with a dose of two lines, and
// 試験薬B in eGFR, its rows in no order.
inline QByteArray fictionalDoseTable()
{
    return QStringLiteral(
               "薬剤名,指標,下限,上限,投与量,出典,改訂日\n"
               "試験薬A,CCr,50,,1回500 mg 1日2回,%1,2024-04-01\n"
               "試験薬A,CCr,30,50,1回250 mg 1日2回,%1,2024-04-01\n"
               "試験薬A,CCr,,30,1回250 mg 1日1回,%1,2024-04-01\n"
               "テストマイシン,eGFR/1.73,45,,通常量,%1,2023/10/1\n"
               "テストマイシン,eGFR/1.73,15,45,\"1回量を半量\n（透析日は透析後）\",%1,2023/10/1\n"
               "テストマイシン,eGFR/1.73,,15,投与しない,%1,2023/10/1\n"
               "試験薬B,eGFR,,60,50%に減量,%1,2024年1月15日\n"
               "試験薬B,eGFR,60,,通常量,%1,2024年1月15日\n")
        .arg(fictionalSource)
        .toUtf8();
}

// Writes the bytes into a file of that name in the folder; its path.
inline QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace clcr::test
