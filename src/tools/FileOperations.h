#pragma once

#include <QString>

// The file-system steps of putting a restore in place, so that tests can
// make a rename fail. instance() is the real file system unless a test set
// an override.
class FileOperations
{
public:
    virtual ~FileOperations() = default;
    virtual bool exists(const QString &path) const;
    virtual bool rename(const QString &from, const QString &to);

    static FileOperations &instance();
    // Tests: null restores the real file system.
    static void setOverride(FileOperations *ops);
};
