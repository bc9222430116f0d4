// The text helpers that work on marketplace and shop texts: entities,
// message links and emoticons, prices, time stamps, text between markers.
// The input is split at NUL bytes into the text and two markers.
#include "FuzzSupport.h"
#include "HtmlEntities.h"
#include "MessageText.h"
#include "PriceHelpers.h"
#include "TextBetween.h"
#include "TimeHelpers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = fuzzBytes(data, size).split('\0');
    const QString text = QString::fromUtf8(parts.value(0));
    htmlUnescape(text);
    htmlUnescapeMarkup(text);
    umlautsToEntities(text);
    QString message = text;
    emoticonsToEmoji(message);
    RemoveLinks(message, true);
    message = text;
    RemoveLinks(message, false);
    parsePriceText(text);
    parsePriceText(text, true, false);
    parsePriceText(text, false, true);
    priceToNumber(text);
    normalizePriceText(text);
    isoToSqlTime(text, QDateTime());
    textBetween(text, QString::fromUtf8(parts.value(1)), QString::fromUtf8(parts.value(2)));
    return 0;
}
