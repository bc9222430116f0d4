// The restore's filter of record paths: it lets through only a path a
// backup writes, so never one with an empty part, a step out of its folder
// ("." or ".."), a part under a folder the backup leaves out (backup,
// tmpimages, logs, any letter case; a packed archive), nor the program's
// own marks.
#include "FuzzSupport.h"
#include "tools/FolderCompressor.h"
#include "tools/JobLeftovers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString relative = fuzzText(data, size);
    if (!FolderCompressor::isPackedPath(relative))
        return 0;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            __builtin_trap();
        const QString lower = part.toLower();
        if (i + 1 < parts.size()
            && (lower == QLatin1String("backup") || lower == QLatin1String("tmpimages") || lower == QLatin1String("logs")
                || part.contains(QLatin1String(".zip"))))
            __builtin_trap();
    }
    if (parts.last() == JobLeftovers::unpackMarkerName() || parts.last() == JobLeftovers::keptMarkerName())
        __builtin_trap();
    return 0;
}
