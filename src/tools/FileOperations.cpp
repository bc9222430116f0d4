/*
 * Carries out the file steps of a restore on the real file system, behind one replaceable
 * instance.
 */
#include "FileOperations.h"

#include "common/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Not owned: whoever sets it keeps it alive until it is set back to null.
FileOperations *g_override = nullptr;

} // namespace

bool FileOperations::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

bool FileOperations::rename(const QString &from, const QString &to)
{
    return QDir().rename(from, to);
}

bool FileOperations::writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile remembers a failed write and then refuses to commit, so the failure shows in the
    // next step.
    file.write(content);
    return finishFile(file);
}

bool FileOperations::readFile(const QString &path, QByteArray *content) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    // readAll cannot tell a failure from the end of the file, so the error state decides; content
    // may hold a part when this is false.
    return file.error() == QFileDevice::NoError;
}

bool FileOperations::removeFile(const QString &path)
{
    return QFile::remove(path);
}

FileOperations &FileOperations::instance()
{
    static FileOperations real;
    return g_override ? *g_override : real;
}

void FileOperations::setOverride(FileOperations *ops)
{
    g_override = ops;
}
