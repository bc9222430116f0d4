#pragma once

#include <QString>

#include <QByteArray>

// The file-system steps of putting a restore in place, so that tests can
// make a rename or a write fail. instance() is the real file system unless
// a test set an override.
class FileOperations
{
public:
    virtual ~FileOperations() = default;
    virtual bool exists(const QString &path) const;
    virtual bool rename(const QString &from, const QString &to);
    // A small file written whole (under a temporary name, then renamed) or
    // not at all; read back whole (false when it cannot be read).
    virtual bool writeFile(const QString &path, const QByteArray &content);
    virtual bool readFile(const QString &path, QByteArray *content) const;
    virtual bool removeFile(const QString &path);

    static FileOperations &instance();
    // Tests: null restores the real file system.
    static void setOverride(FileOperations *ops);
};
