// The reader of ".backup" archives: any byte sequence. Besides not crashing:
// every record it hands out has a content that inflates to exactly the size
// it states, no more; a path it passes as safe never leaves its folder; the
// completeness walk leaves the archive at its start.
#include "FuzzSupport.h"

#include "tools/BackupArchiveReader.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray in = fuzzBytes(data, size);
    QBuffer archive(&in);
    archive.open(QIODevice::ReadOnly);
    // The walk over the record headers that a restore makes first, and the
    // stream back at its start afterwards.
    BackupArchiveReader::completeness(&archive);
    if (archive.pos() != 0)
        __builtin_trap();
    BackupArchiveReader reader(&archive);
    for (int records = 0; records < 10000; ++records) {
        const BackupArchiveReader::Next next = reader.next();
        if (next != BackupArchiveReader::Next::Record) {
            if (next == BackupArchiveReader::Next::Damaged && reader.error().isEmpty())
                __builtin_trap();
            break;
        }
        const QString path = reader.path();
        if (BackupArchiveReader::isSafePath(path)
            && (path.contains(QLatin1String("/../")) || path.contains(QLatin1Char(':')) || path.endsWith(QLatin1String("/.."))))
            __builtin_trap();
        QByteArray content;
        QBuffer out(&content);
        out.open(QIODevice::WriteOnly);
        const quint32 stated = reader.statedSize();
        if (!reader.extract(&out))
            break;
        if (quint32(content.size()) != stated)
            __builtin_trap();
    }
    return 0;
}
