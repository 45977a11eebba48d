#include "core/DoseTableSetting.h"

#include "core/FileReplacement.h"
#include "core/PreferencesFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// A path is far shorter; a longer file is not one this program wrote.
constexpr qint64 longestSetting = 64 * 1024;

// The path as the file holds it: the bytes of its name on Linux, UTF-8 on Windows, whose names
// are UTF-16 (its 8-bit code page has no room for most of them).
QByteArray settingBytes(const QString& path)
{
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

QString settingPath(const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    return QString::fromUtf8(bytes);
#else
    return QFile::decodeName(bytes);
#endif
}

} // namespace

QString doseTableSettingFile()
{
    const QString folder = getPreferencesFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + u"CLcr投与量表"_s;
}

std::optional<QString> rememberedDoseTable()
{
    const std::unique_ptr<QFile> file = FileReplacement::openCurrent(doseTableSettingFile());
    if (!file)
        return std::nullopt;
    const QByteArray bytes = file->read(longestSetting + 1);
    if (bytes.isEmpty() || bytes.size() > longestSetting)
        return std::nullopt;
    return settingPath(bytes);
}

bool rememberDoseTable(const QString& path)
{
    const QString setting = doseTableSettingFile();
    if (setting.isEmpty())
        return false;
    // A new account may have no preferences folder yet.
    QDir().mkpath(QFileInfo(setting).absolutePath());
    const std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(setting);
    return replacement && replacement->write(settingBytes(QFileInfo(path).absoluteFilePath())) &&
           replacement->commit();
}
