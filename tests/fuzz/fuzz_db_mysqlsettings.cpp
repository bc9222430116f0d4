// The "mysql.setup" file of a data directory (it may come from a backup or
// another workstation): read, and the connect options made from it.
#include "FuzzSupport.h"
#include "MySqlSettings.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const QString path = fuzzScratchDir() + QStringLiteral("mysql.setup");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const MySqlSettings settings = MySqlSettings::read(path);
    settings.isLocalHost();
    settings.connectOptions();
    return 0;
}
