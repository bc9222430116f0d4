/*
 * Carries out the markt.de calls of one account through a MarktDeConnection, which sends the
 * requests, and MarktDeReplies, which takes the replies apart. Most reading calls run through
 * readAction and return the raw body for the caller to parse. Every call reports its reason in the
 * shared errorText, so lastError() has to be read before the next call replaces it. Message
 * threads are the one place with a side effect on disk: their pictures are stored in the folder
 * that the database object names.
 */
#include "Api_MarktDe.h"

#include "MarktDeReplies.h"

#include "common/CategoryMatchItem.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "db/Dbfunc.h"

#include <QFileInfo>
#include <QSet>

namespace {

// The text form in which extendAd hands back the new end.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

MarktDeSite Api_MarktDe::site()
{
    return { QStringLiteral("marktdeapi"), QStringLiteral("marktde.apikey"), QStringLiteral("markt.de") };
}

Api_MarktDe::Api_MarktDe(const QString &userName, const QString &password, Dbfunc *db)
    : db(db)
    , m_connection(site(), userName, password)
{
}

Api_MarktDe::~Api_MarktDe() = default;

QString Api_MarktDe::lastError() const
{
    return errorText;
}

QString Api_MarktDe::postedAdId() const
{
    return lastAdvertId;
}

// --- Account check -----------------------------------------------------------------

bool Api_MarktDe::checkLogin(QString &reply, bool &commercial, bool fromSetup)
{
    Q_UNUSED(fromSetup);
    errorText.clear();
    // The result is not returned on failure straight away: a reply with an error status can still
    // carry a body that explains the refusal, so the transport error is only noted and the body is
    // judged further down.
    const ApiReply answer = m_connection.post(QStringLiteral("validateLogin"), {}, true);
    if (!answer.ok)
        errorText = answer.errorText;
    // Refused for its size: that refusal is the reason the seller reads.
    if (answer.tooLarge)
        return false;
    // Status 0 means that no HTTP answer came. With neither a network error nor a time-out the
    // request was never sent, and the check fails.
    if (answer.httpStatus == 0) {
        // Refused before sending: nothing was asked, nothing was passed.
        if (answer.error == QNetworkReply::NoError && !answer.timedOut)
            return false;
        qWarning() << "StatusCode is not Valid for URL" << urlForLog(m_connection.actionUrl(QStringLiteral("validateLogin")));
        // A network error or a time-out lets the check pass, so true does not prove that the
        // credentials were confirmed. reply and commercial are left untouched on this path, and a
        // caller that needs account data must look at reply.
        return true;
    }

    bool result = false;
    MarktDeReplies::Shape shape;
    const QJsonObject object = MarktDeReplies::object(answer.rawBody, &shape);
    if (shape == MarktDeReplies::Shape::NotJson) {
        errorText = tr("Die Zugangsdaten zu markt.de konnten nicht geprüft werden");
    } else if (shape == MarktDeReplies::Shape::NotObject) {
        errorText = tr("Die Zugangsdaten zu markt.de konnten nicht geprüft wertden");
    } else {
        const QJsonValue value = object.value(QStringLiteral("result"));
        // A "result" that is not an object, or one without a "userId" key, does not pass. Only a
        // passing reply is handed out to the caller.
        result = value.isObject() && value.toObject().contains(QStringLiteral("userId"));
        if (result)
            reply = QString::fromUtf8(answer.rawBody);
        // The service's own fault text takes priority and replaces a transport error noted above.
        // The general sentence is used only if there is no text yet, so a failed check does not
        // end without a reason.
        if (MarktDeReplies::hasFault(object))
            errorText = MarktDeReplies::faultMessage(object);
        else if (!result && errorText.isEmpty())
            errorText = tr("markt.de hat die Zugangsdaten nicht bestätigt");
    }
    commercial = reply.contains(QLatin1String("isCommercial\": true"));
    if (!result) {
        qWarning() << "Possible problem with marktde, response:";
        qWarning() << "StatusCode" << answer.httpStatus;
        qWarning() << QString::fromUtf8(answer.rawBody);
        for (const QString &line : ApiRequest::headersForLog(answer))
            qWarning() << line;
    }
    return result;
}

// --- State changes -------------------------------------------------------------------

bool Api_MarktDe::pauseAd(const QString &adId)
{
    return m_connection.changeAdvert(adId, QStringLiteral("PAUSE"), {}, errorText);
}

bool Api_MarktDe::resumeAd(const QString &adId)
{
    return m_connection.changeAdvert(adId, QStringLiteral("REACTIVATE"), {}, errorText);
}

bool Api_MarktDe::endAd(const QString &adId)
{
    // The kalaydo adapter hands over the first two fragments as well; "ist unbekannt" is added for
    // markt.de only. Pausing, resuming and extending pass an empty list.
    static const QStringList alreadyGone = { QStringLiteral("und pausierte"), QStringLiteral("weil sie schon"),
                                             QStringLiteral("ist unbekannt") };
    return m_connection.changeAdvert(adId, QStringLiteral("DEACTIVATE"), alreadyGone, errorText);
}

bool Api_MarktDe::extendAd(const QString &adId, QString &newEnd)
{
    if (!m_connection.changeAdvert(adId, QStringLiteral("EXTEND"), {}, errorText))
        return false;
    // The reply is not asked for the end date: it is the local time plus 60 days. The step comes
    // after the change has succeeded, so newEnd stays as it was when markt.de refuses.
    newEnd = Clock::now().addDays(60).toString(kDateFormat);
    return true;
}

// --- Reading -----------------------------------------------------------------------------

QString Api_MarktDe::readAction(const QString &action, const FormPairs &pairs, bool withLogin)
{
    // Cleared first because an empty return value is ambiguous: with a text in errorText the
    // request failed, without one the service sent an empty body. Callers such as
    // getMailboxThreadMessages tell the two apart this way.
    errorText.clear();
    const ApiReply reply = m_connection.post(action, pairs, withLogin);
    if (!reply.ok) {
        errorText = reply.errorText;
        return QString();
    }
    return reply.body;
}

QString Api_MarktDe::getMyAdverts(int page)
{
    // "stateFilter" is sent three times, so the pairs have to stay a list; a map would keep just
    // one state. Pages count from 1 and the offset counts ads: page 1 gives 0 and page 3 gives
    // 400, while 0 or a negative page is treated as page 1. The limit and the factor 200 must
    // change together, or pages would overlap or leave gaps.
    return readAction(QStringLiteral("getMyAdverts"),
                      { { QStringLiteral("stateFilter"), QStringLiteral("ACTIVE") },
                        { QStringLiteral("stateFilter"), QStringLiteral("PAUSED") },
                        { QStringLiteral("stateFilter"), QStringLiteral("DELAYED") },
                        { QStringLiteral("limit"), QStringLiteral("200") },
                        { QStringLiteral("offset"), QString::number((qMax(1, page) - 1) * 200) } });
}

const QList<ListPageShape> &Api_MarktDe::myAdvertsPageShapes()
{
    const QString result = QStringLiteral("result");
    const QStringList list{ result, QStringLiteral("myAdverts") };
    const QStringList count{ result, QStringLiteral("totalResultsCount") };
    // Two forms of a getMyAdverts reply are described. The first has the list as an array next to
    // a numeric total; the second has no list at all and a total of 0, which is how an account
    // without ads can look. A missing list with a total of 5 fits neither. The list is static
    // because the method returns a reference to it.
    static const QList<ListPageShape> shapes{
        { { { list, QJsonValue::Array }, { count, QJsonValue::Double } } },
        { { { list, QJsonValue::Undefined }, { count, QJsonValue::Double, 0 } } },
    };
    return shapes;
}

QString Api_MarktDe::getAdvert(const QString &advertId)
{
    return readAction(QStringLiteral("getAdvert"), { { QStringLiteral("advertId"), advertId },
                                                     { QStringLiteral("plainText"), QStringLiteral("true") },
                                                     { QStringLiteral("myAdvert"), QStringLiteral("true") } });
}

// --- Categories ----------------------------------------------------------------------------

QString Api_MarktDe::getGenericAttributes(const QString &categoryId)
{
    return readAction(QStringLiteral("getGenericAttributes"),
                      { { QStringLiteral("categoryId"), categoryId },
                        { QStringLiteral("forAdvertCreation"), QStringLiteral("true") } });
}

QList<CategoryMatchItem *> Api_MarktDe::getSuggestedCategories(const QString &text)
{
    errorText.clear();
    // There is only one text to go by, so it is sent as both the subject and the body of the ad.
    const ApiReply reply = m_connection.post(QStringLiteral("getSuggestedCategories"),
                                             { { QStringLiteral("subject"), text }, { QStringLiteral("body"), text } });
    if (!reply.ok) {
        errorText = reply.errorText;
        return {};
    }
    // errorText is handed on so that a reply which arrived but cannot be read may leave a reason
    // as well. The items are plain pointers that this adapter neither keeps nor deletes.
    const QList<CategoryMatchItem *> items = MarktDeReplies::readSuggestions(reply.rawBody, &errorText);
    for (const CategoryMatchItem *item : items)
        qInfo() << "markt.de category suggestion" << item->id;
    return items;
}

bool Api_MarktDe::categoryHasPrice(const QString &categoryId)
{
    // Whole ids are compared, not their leading digits, so the groups are not complete ranges:
    // "1303060000" is listed and has no price, while "1303070000" is not listed and has one. An
    // unknown or empty id therefore counts as having a price. A new category without a price has
    // to be added with its full id.
    static const QSet<QString> withoutPrice = {
        // 1301
        QStringLiteral("1301010000"), QStringLiteral("1301020000"), QStringLiteral("1301030000"),
        QStringLiteral("1301040000"),
        // 1302
        QStringLiteral("1302000000"),
        // 1303
        QStringLiteral("1303010000"), QStringLiteral("1303020000"), QStringLiteral("1303030000"),
        QStringLiteral("1303040000"), QStringLiteral("1303050000"), QStringLiteral("1303060000"),
        QStringLiteral("1303080000"), QStringLiteral("1303090000"), QStringLiteral("1303110000"),
        QStringLiteral("1303120000"), QStringLiteral("1303130000"), QStringLiteral("1303140000"),
        QStringLiteral("1303150000"), QStringLiteral("1303160000"), QStringLiteral("1303170000"),
        QStringLiteral("1303180000"), QStringLiteral("1303190000"),
        // 1304
        QStringLiteral("1304000000"),
        // 18
        QStringLiteral("1801000000"), QStringLiteral("1802000000"), QStringLiteral("1803000000"),
        QStringLiteral("1804000000"), QStringLiteral("1805000000"), QStringLiteral("1806000000"),
        QStringLiteral("1807000000"), QStringLiteral("1808000000"), QStringLiteral("1809000000"),
        QStringLiteral("1810000000"), QStringLiteral("1811000000"), QStringLiteral("1812000000"),
        QStringLiteral("1813000000"), QStringLiteral("1814000000"), QStringLiteral("1816000000"),
        QStringLiteral("1817000000"), QStringLiteral("1819000000"), QStringLiteral("1820000000"),
        QStringLiteral("1821000000"), QStringLiteral("1822000000"), QStringLiteral("1823000000"),
        QStringLiteral("1829000000"),
    };
    return !withoutPrice.contains(categoryId);
}

// --- Mailbox -----------------------------------------------------------------------------------

QString Api_MarktDe::getMailboxThreads()
{
    // One request for the first page, counted from 0 here, with a limit of 500. No further page is
    // fetched, so threads beyond that limit do not appear.
    return readAction(QStringLiteral("getMailboxThreads"),
                      { { QStringLiteral("threadState"), QStringLiteral("UNTRASHED") },
                        { QStringLiteral("messageState"), QStringLiteral("ALL") },
                        { QStringLiteral("page"), QStringLiteral("0") },
                        { QStringLiteral("limit"), QStringLiteral("500") } },
                      true);
}

QString Api_MarktDe::getMailboxThreadMessages(const QString &threadId)
{
    const QString body = readAction(QStringLiteral("getMailboxThreadMessages"),
                                    { { QStringLiteral("threadId"), threadId },
                                      { QStringLiteral("limit"), QStringLiteral("500") } },
                                    true);
    // A body without "messageInstances" is a failure even when the request itself went well. The
    // warning is logged in both cases, but a transport error already in errorText is kept because
    // it names the actual cause.
    if (!errorText.isEmpty() || !body.contains(QLatin1String("messageInstances"))) {
        qWarning() << "GetConversationText has no messageInstances Info";
        if (errorText.isEmpty())
            errorText = tr("Die Nachrichten der Unterhaltung konnten nicht gelesen werden, Antwort ungültig");
        return QString();
    }
    const QStringList urls = MarktDeReplies::messagePictureUrls(body.toUtf8());
    bool ok = false;
    // The folder is asked for only when there are pictures and a database object. Otherwise ok
    // stays false and the loop below downloads nothing, which also covers a null db.
    const QString folder = urls.isEmpty() || !db ? QString() : db->messagesImagesPath(&ok);
    if (!urls.isEmpty() && (!ok || folder.isEmpty()))
        qWarning() << "No folder for the pictures of markt.de messages";
    // A missing folder ends only the picture part; the messages are still returned and errorText
    // stays empty.
    for (const QString &url : urls) {
        if (!ok || folder.isEmpty())
            break;
        // Folder and name are joined as they are, so the folder has to bring its own trailing
        // separator.
        const QString path = folder + messagePictureName(url);
        // The name is formed from the address alone, so a picture stored by an earlier read is not
        // fetched again, nor is one that occurs twice in the same thread.
        if (QFileInfo::exists(path))
            continue;
        // A failed download is only logged. As long as its file is missing, the picture is tried
        // again the next time the thread is read.
        if (!downloadToFile(url, path, true, QString()))
            qDebug() << "Download Attachment fails :(";
    }
    return body;
}

// Code that looks for a stored picture has to build its name here, since getMailboxThreadMessages
// saves the files under this name.
QString Api_MarktDe::messagePictureName(const QString &url)
{
    return MarktDeReplies::messagePictureName(url);
}

QString Api_MarktDe::createTemporaryMailboxMessageImage(const QString &path)
{
    return m_connection.uploadMessagePicture(path, errorText);
}

bool Api_MarktDe::sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                              const QStringList &files)
{
    // As with kalaydo, the conversation is identified by cid alone.
    Q_UNUSED(cidlong);
    return m_connection.submitMessage(cid, message, files, errorText);
}

bool Api_MarktDe::executeMailboxThreadAction(const QString &threadId, const QString &action)
{
    return m_connection.threadAction(threadId, action, errorText);
}
