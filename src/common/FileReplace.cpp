#include "FileReplace.h"

#include "WriteFailure.h"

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
        return finishFile(file);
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

bool finishFile(QSaveFile &file, QString *why)
{
    if (!file.isOpen()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    // An earlier write failed, or the bytes still in the buffer do not fit:
    // the reason is read before cancelling overwrites it.
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        if (why)
            *why = WriteFailure::describe(&file, file.fileName());
        file.cancelWriting();
        file.commit();   // after cancelWriting this only drops the temporary file
        return false;
    }
    if (!file.commit()) {
        if (why)
            *why = WriteFailure::describe(&file, file.fileName());
        return false;
    }
    return true;
}

bool hasContent(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}
