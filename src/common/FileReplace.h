#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Whether a written file waits for the disk before it takes the old one's
// place. Copies that are fetched or made again when missing or empty need
// not: after a crash they may be empty, never half of the old and half of
// the new.
enum class DiskSync { Wait, Skip };

// Replaces the file's content by the bytes. They are written to a file
// beside it first, so a failed write keeps the old file. Returns whether
// the file now holds the bytes.
bool replaceFile(const QString &path, const QByteArray &bytes, DiskSync sync = DiskSync::Wait);

// Finishes a file written through a QSaveFile: its last buffered bytes
// are flushed and checked before it takes its final name (Qt 5.15's
// commit() reports success when that flush fails). On any failure the
// writing is cancelled, the final name keeps what it held, and why (when
// given) gets the German reason: the drive full, or the system's own
// words. Every writer finishes its file here.
bool finishFile(QSaveFile &file, QString *why = nullptr);

// The file is there and not empty.
bool hasContent(const QString &path);
