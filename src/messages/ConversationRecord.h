#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class Dbfunc;

// Appends one entry to the message record of a conversation
// (conversationsx.jsontextdata) without losing what others wrote meanwhile:
// the record is read again, the entry appended, and the row written only
// when its record is still the one read (compare and swap, tried again
// when another writer came first). The further columns are written in the
// same statement.
class ConversationRecord
{
public:
    enum class Result { Appended, NoRow, NotARecord, WriteFailed };

    static Result append(Dbfunc *db, const QString &conversationId, const QJsonObject &entry,
                         const QVariantMap &columns = {});
};
