/*
 * Holds one conversation's messages apart from the rest of its JSON object. parse() splits a text
 * into the root object and its "messages" array; append() and prepend() change the array alone;
 * the query methods walk the array and read the parsed fields. toJson() puts the array back into a
 * copy of the root, so the root's own "messages" value may be out of date between those two steps.
 */
#include "MessageRecord.h"

#include <QJsonDocument>

namespace {

const QString kMessages = QStringLiteral("messages");
const QString kBoundness = QStringLiteral("boundness");
const QString kOutbound = QStringLiteral("OUTBOUND");
const QString kInbound = QStringLiteral("INBOUND");

} // namespace

MessageRecord MessageRecord::parse(const QString &text, bool *ok)
{
    // Returned as it is when parsing fails: empty root, no messages. A caller that passes no ok
    // pointer can't tell that from a valid "{}".
    MessageRecord record;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    const bool good = error.error == QJsonParseError::NoError && doc.isObject();
    if (ok)
        *ok = good;
    if (!good)
        return record;
    record.m_root = doc.object();
    // A missing "messages" key, or one that is not an array, gives an empty array and still counts
    // as a good parse.
    record.m_messages = record.m_root.value(kMessages).toArray();
    return record;
}

QJsonObject MessageRecord::entry(const QString &boundness, const QString &type, const QString &text,
                                 const QString &receivedDate, const QString &cid, const QJsonArray &attachments)
{
    return QJsonObject{ { kBoundness, boundness },
                        { QStringLiteral("type"), type },
                        { QStringLiteral("textShort"), text },
                        { QStringLiteral("textShortTrimmed"), text },
                        { QStringLiteral("receivedDate"), receivedDate },
                        { QStringLiteral("cid"), cid },
                        { QStringLiteral("unread"), 0 },
                        { QStringLiteral("attachments"), attachments } };
}

QJsonObject MessageRecord::attachment(const QString &url, const QString &title)
{
    return QJsonObject{ { QStringLiteral("url"), url }, { QStringLiteral("title"), title } };
}

QString MessageRecord::collapseBlankLines(const QString &text)
{
    QString out = text;
    // The replaced text is not scanned again. Five line ends in a row are two pairs and a single
    // one, so three are left; a single line end stays.
    out.replace(QLatin1String("\r\n\r\n"), QLatin1String("\r\n"));
    return out;
}

void MessageRecord::append(const QJsonObject &entry)
{
    m_messages.append(entry);
}

void MessageRecord::prepend(const QJsonObject &entry)
{
    m_messages.prepend(entry);
}

// The fallback also covers a last entry whose "boundness" is missing or is neither of the two
// known words, so callers can compare the result with either word.
QString MessageRecord::lastBoundness(const QString &fallback) const
{
    if (m_messages.isEmpty())
        return fallback;
    const QString b = m_messages.last().toObject().value(kBoundness).toString();
    return b == kOutbound || b == kInbound ? b : fallback;
}

bool MessageRecord::hasOutbound() const
{
    for (const QJsonValue &m : m_messages) {
        if (m.toObject().value(kBoundness).toString() == kOutbound)
            return true;
    }
    return false;
}

QStringList MessageRecord::inboundTexts() const
{
    QStringList texts;
    for (const QJsonValue &m : m_messages) {
        const QJsonObject o = m.toObject();
        // An inbound entry without "textShort" adds an empty string, so the list has one text per
        // inbound entry.
        if (o.value(kBoundness).toString() == kInbound)
            texts << o.value(QStringLiteral("textShort")).toString();
    }
    return texts;
}

QString MessageRecord::newestInboundDate() const
{
    QString newest;
    for (const QJsonValue &m : m_messages) {
        const QJsonObject o = m.toObject();
        if (o.value(kBoundness).toString() != kInbound)
            continue;
        const QString d = o.value(QStringLiteral("receivedDate")).toString();
        // Comparing as text works because the date format runs from year to second with fixed
        // widths: "2024-03-09 23:00:00" sorts before "2024-03-10 01:00:00". A missing date is
        // empty and never wins.
        if (d > newest)
            newest = d;
    }
    return newest;
}

QString MessageRecord::toJson() const
{
    QJsonObject root = m_root;
    // Replaces the "messages" value that came with the root. The other top-level keys pass through
    // unchanged.
    root.insert(kMessages, m_messages);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}
