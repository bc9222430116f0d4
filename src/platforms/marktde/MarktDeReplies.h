#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class CategoryMatchItem;

// Readers of the replies of the markt.de web service (kalaydo speaks the
// same protocol): pure functions on the body, so each can be tested and
// fuzzed without a request. Every failure leaves a German text.
class MarktDeReplies
{
public:
    // The translation context of the texts; the readers kalaydo shares take
    // its context ("Api_Kalaydo") instead.
    static constexpr const char *kContext = "Api_MarktDe";

    enum class Shape { NotJson, NotObject, Object };

    // The body as a JSON object; shape tells what it was.
    static QJsonObject object(const QByteArray &body, Shape *shape);

    // True when the object carries a "fault" that is not null.
    static bool hasFault(const QJsonObject &reply);
    // The fault's "systemMessage"; a German text of our own when the peer
    // gave none.
    static QString faultMessage(const QJsonObject &reply, const char *context = kContext);

    // A "changeMyAdverts" reply: the last entry of
    // result.changeMyAdvertsResults decides. True for the status "SUCCESS",
    // or when its message holds one of alsoSuccess (case-sensitive).
    static bool readStateChange(const QByteArray &body, const QStringList &alsoSuccess, QString *error,
                                const char *context = kContext);

    // A refused "createAdvert"/"editAdvert": the "userMessage" texts of
    // fault.errors joined, then "." and the top-level "systemMessage".
    static QString publishFault(const QJsonObject &reply);

    // The leaf categories of a "getSuggestedCategories" reply, in reply
    // order; the caller owns them. Empty with a text when the body is not
    // a JSON object.
    static QList<CategoryMatchItem *> readSuggestions(const QByteArray &body, QString *error);

    // The first of result.imageIds of a picture upload. Empty on failure:
    // with a text, or with error untouched when the array is empty or the
    // body is no object.
    static QString readAdvertImageId(const QByteArray &body, QString *error);
    // The result.imageId of a message picture upload (same rules, no text
    // when the id is missing).
    static QString readMessageImageId(const QByteArray &body, QString *error, const char *context = kContext);

    // A reply that succeeds unless it is no object or carries a fault
    // (set pictures, send a message, thread actions). invalidText is the
    // caller's text for a body that is not a JSON object.
    static bool readPlainResult(const QByteArray &body, const QString &invalidText, bool needResult,
                                QString *error, const char *context = kContext);

    // The addresses of the pictures of a "getMailboxThreadMessages" reply:
    // per picture the "url" of its last format, in order.
    static QStringList messagePictureUrls(const QByteArray &body);
    // The local file name of a message picture: md5 hex of its address,
    // ".", and what follows the address's last "." (characters that cannot
    // be part of a file name turned into "_").
    static QString messagePictureName(const QString &url);
};
