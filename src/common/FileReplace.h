#pragma once

#include <QByteArray>
#include <QString>

// Whether a written file waits for the disk before it takes the old one's
// place. Copies that are fetched or made again when missing or empty need
// not: after a crash they may be empty, never half of the old and half of
// the new.
enum class DiskSync { Wait, Skip };

// Replaces the file's content by the bytes. They are written to a file
// beside it first, so a failed write keeps the old file. Returns whether
// the file now holds the bytes.
bool replaceFile(const QString &path, const QByteArray &bytes, DiskSync sync = DiskSync::Wait);

// The file is there and not empty.
bool hasContent(const QString &path);
