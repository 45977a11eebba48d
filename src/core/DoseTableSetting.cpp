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
    return QFile::decodeName(bytes);
}

bool rememberDoseTable(const QString& path)
{
    const QString setting = doseTableSettingFile();
    if (setting.isEmpty())
        return false;
    // A new account may have no preferences folder yet.
    QDir().mkpath(QFileInfo(setting).absolutePath());
    const std::unique_ptr<FileReplacement> replacement = FileReplacement::begin(setting);
    return replacement &&
           replacement->write(QFile::encodeName(QFileInfo(path).absoluteFilePath())) &&
           replacement->commit();
}
