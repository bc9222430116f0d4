#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The messages of one conversation as conversationsx.jsontextdata stores
// them: an object whose array "messages" holds one entry per message with
// "boundness" ("INBOUND" or "OUTBOUND"), "type", "textShort",
// "textShortTrimmed", "receivedDate" ("yyyy-MM-dd HH:mm:ss"), "cid",
// "unread" and "attachments" (objects with "url" and "title").
//
// Every question about a record (who wrote last, whether the account has
// written at all, what the partner wrote) is answered from the parsed
// entries, never by searching the JSON text: a partner may well write the
// word "OUTBOUND".
class MessageRecord
{
public:
    MessageRecord() = default;

    // Reads a stored or received record; false (and an empty record) when
    // the text is not a JSON object. A platform record may carry further
    // top-level keys; they are kept.
    static MessageRecord parse(const QString &text, bool *ok = nullptr);

    // One entry as the worker writes it ("unread" 0, "textShortTrimmed" the
    // same as "textShort").
    static QJsonObject entry(const QString &boundness, const QString &type, const QString &text,
                             const QString &receivedDate, const QString &cid,
                             const QJsonArray &attachments = QJsonArray());
    static QJsonObject attachment(const QString &url, const QString &title);

    // Every "\r\n\r\n" turned into "\r\n", in one pass from the left (so four
    // line ends in a row leave two).
    static QString collapseBlankLines(const QString &text);

    void append(const QJsonObject &entry);
    void prepend(const QJsonObject &entry);
    int size() const { return m_messages.size(); }
    const QJsonArray &messages() const { return m_messages; }

    // "boundness" of the last entry; fallback when there is none.
    QString lastBoundness(const QString &fallback = QStringLiteral("INBOUND")) const;
    // True when an entry is the account's own.
    bool hasOutbound() const;
    // "textShort" of every INBOUND entry, in order.
    QStringList inboundTexts() const;
    // The newest "receivedDate" of an INBOUND entry (texts compare in time
    // order); empty when there is none.
    QString newestInboundDate() const;

    // Indented JSON of the record.
    QString toJson() const;

private:
    QJsonObject m_root;
    QJsonArray m_messages;
};
