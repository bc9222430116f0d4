// The cookie jar's file: read at construction, written back at destruction,
// read again by a second jar.
#include "FuzzSupport.h"
#include "PersistentCookieJar.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QVariant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    // qApp is null until fuzzApplication() has run, so that call has to come first.
    qApp->setProperty("currentDataPath", fuzzScratchDir());
    const QString path = fuzzScratchDir() + QStringLiteral("fuzz.cookies");
    {
        // Truncate leaves no tail of a longer earlier input; the end of the block closes the file,
        // flushing it before a jar reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    {
        // Destroyed at the end of this block, before the second jar is built, which otherwise
        // would read the raw input again.
        PersistentCookieJar jar(nullptr, QStringLiteral("fuzz.cookies"));
        jar.cookiesForUrl(QUrl(QStringLiteral("https://www.example.com/s-anzeige/1")));
    }
    PersistentCookieJar again(nullptr, QStringLiteral("fuzz.cookies"));
    again.cookiesForUrl(QUrl(QStringLiteral("http://example.com/")));
    return 0;
}
