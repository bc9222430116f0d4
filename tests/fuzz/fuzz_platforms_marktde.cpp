// The replies of the markt.de web service: a refused state change, picture
// upload or answer always comes with a text; suggestions carry whole-number
// ids; message picture names never leave their folder.
#include "FuzzSupport.h"
#include "common/CategoryMatchItem.h"
#include "platforms/marktde/MarktDeReplies.h"

#include <QRegularExpression>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzzBytes(data, size);
    QString error;
    if (!MarktDeReplies::readStateChange(body, { QStringLiteral("ist unbekannt") }, &error) && error.trimmed().isEmpty())
        __builtin_trap();

    error.clear();
    if (!MarktDeReplies::readPlainResult(body, QStringLiteral("ungültig"), true, &error) && error.trimmed().isEmpty())
        __builtin_trap();

    static const QRegularExpression number(QStringLiteral("^-?[0-9]+$"));
    error.clear();
    const QList<CategoryMatchItem *> items = MarktDeReplies::readSuggestions(body, &error);
    for (CategoryMatchItem *item : items) {
        if (!number.match(item->id).hasMatch())
            __builtin_trap();
    }
    qDeleteAll(items);

    error.clear();
    MarktDeReplies::readAdvertImageId(body, &error);
    MarktDeReplies::readMessageImageId(body, &error);

    for (const QString &url : MarktDeReplies::messagePictureUrls(body)) {
        const QString name = MarktDeReplies::messagePictureName(url);
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
            __builtin_trap();
    }
    return 0;
}
