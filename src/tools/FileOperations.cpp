#include "FileOperations.h"

#include <QDir>
#include <QFileInfo>

namespace {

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

FileOperations &FileOperations::instance()
{
    static FileOperations real;
    return g_override ? *g_override : real;
}

void FileOperations::setOverride(FileOperations *ops)
{
    g_override = ops;
}
