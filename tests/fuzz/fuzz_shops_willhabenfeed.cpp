// The willhaben feed's readers of outside data: the category path reply
// (first line: an ad's attribute text, the rest: the reply) and the
// category file text. Every attribute line is one element on a line of its
// own, and no value ends its CDATA section early.
#include "FuzzSupport.h"
#include "shops/feeds/WillhabenFeedCategories.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>

FUZZ_FULL_ALLOCATION_STACKS()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzzText(data, size);
    const int newline = input.indexOf(QLatin1Char('\n'));
    const QString attributes = newline < 0 ? input : input.left(newline);
    const QString reply = newline < 0 ? QString() : input.mid(newline + 1);
    const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
    const QJsonArray path = document.isArray() ? document.array() : QJsonArray();
    const WillhabenAttributeElements out = WillhabenFeedCategories::attributeElements(QStringLiteral("31"), attributes, path);
    if (out.conditions.size() > attributes.count(QLatin1Char('|')) + 1)
        __builtin_trap();
    // Whole elements only, each value one or more complete CDATA sections.
    static const QRegularExpression lines(QStringLiteral(
        "\\A(?:\\t\\t\\t<([A-Za-z0-9_. -]+)>(?:<!\\[CDATA\\[(?:(?!\\]\\]>).)*\\]\\]>)+</\\1>\\r\\n)*\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    if (!lines.match(out.lines).hasMatch())
        __builtin_trap();
    WillhabenFeedCategories::categoryText(reply, attributes);
    return 0;
}
