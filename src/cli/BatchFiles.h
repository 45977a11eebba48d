#pragma once

#include <QString>
#include <QStringView>
#include <memory>

class QFile;
class QIODevice;

// The file a batch reads, opened by the bytes of its name as the command line gave them
// (ArgumentText), so that a name in any encoding is found; nullptr and why in problem where it
// cannot be opened or is a folder.
std::unique_ptr<QFile> openBatchInput(QStringView name, QString& problem);

// True when both devices are one and the same regular file, by device and inode (on Windows by
// volume and file index): also through ">>" or a link. A batch that wrote into the file it reads
// would read its own output without end.
bool isSameRegularFile(const QIODevice& input, const QIODevice& output);

// True when the device is a terminal, where text can move the cursor, recolour or clear it.
bool isTerminal(const QIODevice& device);
