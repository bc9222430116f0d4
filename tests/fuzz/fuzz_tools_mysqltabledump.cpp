// A table dump of a MySQL backup ("<table>.xml" inside the archive), read as
// the restore reads it before anything is touched. Besides not crashing: a
// dump refused says why; every row hands over as many values as columns,
// and a value is NULL only where the dump marks it so.
#include "FuzzSupport.h"

#include "tools/MySqlTableRestore.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const QString path = fuzzScratchDir() + QStringLiteral("items.xml");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    // The attribute null="1" (in whatever quoting and spacing).
    const bool marksNull = fuzzBytes(data, size).contains("null");
    QString why;
    int rows = 0;
    const bool ok = MySqlTableRestore::readDump(
        path,
        [&](const QStringList &columns, const QVector<QVariant> &values) {
            if (columns.size() != values.size())
                __builtin_trap();
            for (const QVariant &value : values) {
                if (value.isNull() && !marksNull)
                    __builtin_trap();
            }
            return ++rows < 100000;
        },
        &why);
    if (!ok && why.isEmpty())
        __builtin_trap();
    return 0;
}
