#pragma once

#include <QCoreApplication>
#include <QString>

class QIODevice;

// What a failed write tells the seller. A full disk or drive is named as
// such, with the drive the file lies on; any other failure keeps the
// system's own reason.
class WriteFailure
{
    Q_DECLARE_TR_FUNCTIONS(WriteFailure)

public:
    // True when the last failed write of device (a file) ran out of room:
    // Qt's resource error (the first byte found no space), the system's
    // "no space", "quota exceeded" or "file too large" (a drive that filled
    // part-way, a file over the drive's or the account's limit), or a
    // write the system took only part of, for which Qt keeps no reason.
    // Call it only after a write, flush or commit of device failed.
    static bool isDiskFull(const QIODevice *device);
    // The German text for a failed write of path through device (path
    // empty: the file's own name).
    static QString describe(const QIODevice *device, const QString &path = QString());
    // "The drive of path is full", the drive named.
    static QString diskFullText(const QString &path);
};
