#include "FileReplace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool replaceFile(const QString &path, const QByteArray &bytes, DiskSync sync)
{
    if (sync == DiskSync::Wait) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(bytes);
        return file.commit();
    }
    const QString part = path + QStringLiteral(".part");
    QFile target(part);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = target.write(bytes) == bytes.size() && target.flush();
    target.close();
    if (!written || (QFileInfo::exists(path) && !QFile::remove(path)) || !QFile::rename(part, path)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

bool hasContent(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}
