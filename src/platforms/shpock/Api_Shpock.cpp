/*
 * Sets up the web session of one Shpock account and sends its requests. The constructor chooses
 * the cookie file, attaches the jar and logs a business account in; after that GraphQL posts, page
 * reads and downloads share one network manager and so the same cookies. Each request starts from
 * baseRequest() and reports failure by an empty text or false. login() and the unsupported
 * operations explain themselves in errorText, while the request methods only log and leave that
 * text alone.
 */
#include "Api_Shpock.h"

#include "common/FileReplace.h"
#include "ShpockTemplate.h"

#include "platforms/ApiRequest.h"

#include "common/AccountCookieFile.h"
#include "common/AppProperties.h"
#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/PersistentCookieJar.h"
#include "common/ServiceEndpoints.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// Goes into the name of the cookie file, so a change here would make the adapter look for saved
// sessions under another name.
const QString kCookiePrefix = QStringLiteral("shpock_");
constexpr int kShpockRedirects = 10;

int apiTimeout()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("shpock.api"), 30000);
}

int downloadTimeout()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("shpock.download"), 10000);
}

} // namespace

Api_Shpock::Api_Shpock(const QString &userName, const QString &password, int isCompany, Dbfunc *db)
    : isCompany(isCompany == 1)
    , db(db)
{
    this->userName = userName.trimmed();
    // The password has to be deciphered before the cookie file is chosen, because the former file
    // name is computed from the plain password.
    CredentialCipher cipher(CredentialCipher::Kind::Accounts);
    this->password = cipher.decryptText(password.trimmed());
    // The session file is named from the user name only; a file saved under
    // the former name (which mixed in the password) is taken over.
    cookieFileName = AccountCookieFile::adopt(AccountCookieFile::name(kCookiePrefix, this->userName),
                                              { AccountCookieFile::formerName(kCookiePrefix, this->userName,
                                                                              this->password) });
    // The jar needs cookieFileName, so it can only be created after the name is settled. The
    // manager takes ownership of the jar.
    manager = new QNetworkAccessManager(this);
    manager->setCookieJar(new PersistentCookieJar(manager, cookieFileName));
    // Set before login(), which may clear it again. For a private account login() returns without
    // touching the flag, so ensureLoggedIn() sends nothing for it.
    loggedIn = true;
    if (this->isCompany)
        login();
}

Api_Shpock::~Api_Shpock()
{
    // As a child object the manager would be deleted by the QObject destructor anyway, but only
    // after this class's members are gone. Deleting it here also removes it from the parent, so it
    // is not deleted twice.
    delete manager;   // its jar writes the cookie file
}

QString Api_Shpock::lastError() const
{
    return errorText;
}

QString Api_Shpock::postedAdId() const
{
    return itemId;
}

// Has to agree with pauseAd(), resumeAd() and extendAd(), which refuse without a request. An
// operation newly added to ApiOperation counts as supported until it is listed here.
bool Api_Shpock::supports(ApiOperation operation) const
{
    return operation != ApiOperation::Pause && operation != ApiOperation::Resume
        && operation != ApiOperation::Extend;
}

QString Api_Shpock::apiUrl() const
{
    return ServiceEndpoints::instance().url(QStringLiteral("shpockapi"));
}

QString Api_Shpock::businessUrl() const
{
    return ServiceEndpoints::instance().url(QStringLiteral("shpockbizapi"));
}

// --- IApi ------------------------------------------------------------------

bool Api_Shpock::checkLogin(QString &reply, bool &commercial, bool fromSetup)
{
    // commercial is set to false even for a business account, and reply stays empty; the reason
    // for a failure is in lastError().
    Q_UNUSED(fromSetup);
    reply.clear();
    const bool ok = login();
    commercial = false;
    return ok;
}

bool Api_Shpock::pauseAd(const QString &)
{
    errorText = notSupportedText(ApiOperation::Pause);
    return false;
}

bool Api_Shpock::resumeAd(const QString &)
{
    errorText = notSupportedText(ApiOperation::Resume);
    return false;
}

bool Api_Shpock::extendAd(const QString &, QString &)
{
    errorText = notSupportedText(ApiOperation::Extend);
    return false;
}

bool Api_Shpock::ensureLoggedIn()
{
    return loggedIn || login();
}

bool Api_Shpock::login()
{
    if (!isCompany)
        return true;
    // Asked before the body is built, so that user name and password are not sent to an address
    // that may not receive them.
    if (!ApiRequest::mayCarryCredentials(QUrl(businessUrl()), errorText)) {
        loggedIn = false;   // and so every business call asks again, and is refused
        return false;
    }
    const QString document = AppProperties::shpockDefinition(QStringLiteral("Login"));
    const QString reply = graphQlRequest(
        businessUrl(), ShpockTemplate::body(document, { { QStringLiteral("username"), userName },
                                                        { QStringLiteral("password"), password } }));
    const QJsonDocument parsed = QJsonDocument::fromJson(reply.toUtf8());
    if (!parsed.isObject()) {
        // An empty reply means the request failed or brought no content; any other text that is no
        // JSON object is shown as it came.
        errorText = reply.isEmpty() ? tr("Keine Antwort von shpock beim Anmelden") : reply;
        return false;
    }
    errorText.clear();
    const QJsonObject root = parsed.object();
    const QJsonArray errors = root.value(QStringLiteral("errors")).toArray();
    // A filled "errors" list decides first, even if the reply also has data. The messages are
    // joined, each followed by a carriage return.
    if (!errors.isEmpty()) {
        for (const QJsonValue &e : errors)
            errorText += e.toObject().value(QStringLiteral("message")).toString() + QLatin1Char('\r');
    } else if (reply.contains(QLatin1String("InvalidCredentials"))) {
        errorText = tr("Die Zugangsdaten sind ungültig");
        loggedIn = false;
    } else if (root.value(QStringLiteral("data")).toObject().contains(QStringLiteral("login"))) {
        loggedIn = true;
        return true;
    }
    // An error without a message still adds its carriage return, hence trimmed(): a text of "\r"
    // counts as empty and the whole reply is shown instead.
    if (errorText.trimmed().isEmpty())
        errorText = reply;
    return false;
}

// --- Requests ----------------------------------------------------------------

QByteArray Api_Shpock::operationBody(const QString &document, const QJsonObject &variables)
{
    QJsonObject body;
    const QString name = operationName(document);
    // An anonymous document sends null as its name, not an empty string.
    body.insert(QStringLiteral("operationName"), name.isEmpty() ? QJsonValue() : QJsonValue(name));
    body.insert(QStringLiteral("variables"), variables);
    body.insert(QStringLiteral("query"), document);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QString Api_Shpock::operationName(const QString &document)
{
    // Looks only at the start of the document: "query Items($n: Int)" gives "Items", while "query
    // ($n: Int)" and "{ items }" do not match and give an empty text.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:query|mutation|subscription)\\s+([_A-Za-z][_0-9A-Za-z]*)"));
    return pattern.match(document).captured(1);
}

int Api_Shpock::publishingTimeoutMs()
{
    // The general API time-out is a lower bound. With the defaults the result is 120000 ms; if
    // "shpock.api" were set to 150000, that would apply.
    return qMax(apiTimeout(), ServiceEndpoints::instance().timeoutMs(QStringLiteral("shpock.upload"), 120000));
}

QNetworkRequest Api_Shpock::baseRequest(const QString &url) const
{
    QNetworkRequest request{QUrl(url)};
    const QString agent = AppProperties::browserAgent();
    if (!agent.isEmpty())
        request.setRawHeader("User-Agent", agent.toUtf8());
    return request;
}

QString Api_Shpock::graphQlRequest(const QString &url, const QByteArray &body)
{
    QNetworkRequest request = baseRequest(url);
    request.setRawHeader("Content-Type", "application/json");
    const ApiReply reply = ApiRequest::post(*manager, request, body, apiTimeout());
    // Recorded before the early return below, because a request without a usable answer is the
    // very case in which the caller needs to know whether it may have been carried out.
    answerLost = ApiRequest::outcomeUnknown(reply);
    if (reply.httpStatus <= 0) {
        qWarning() << "shpock api network fail" << reply.errorText << urlForLog(url);
        qWarning() << reply.rawBody.left(2000);
        // Stands for "no HTTP answer". A real 404 gives the same number, but its body is returned.
        httpStatus = 404;
        return QString();
    }
    httpStatus = reply.httpStatus;
    return QString::fromUtf8(reply.rawBody);
}

QString Api_Shpock::getPage(const QString &url, const QString &referer)
{
    QNetworkRequest request = baseRequest(url);
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    if (!referer.isEmpty())
        request.setRawHeader("Referer", referer.toUtf8());
    RedirectRule rule;
    rule.maxRedirects = kShpockRedirects;
    rule.stopAtSelf = true;
    // Sets the Referer anew at each hop, so the one passed in by the caller only goes with the
    // first request.
    rule.onHop = [](RedirectHop &hop) {
        hop.request->setRawHeader("Referer", hop.from.toString(QUrl::FullyEncoded).toUtf8());
        return RedirectRule::Decision::Follow;
    };
    const ApiReply reply = ApiRequest::get(*manager, request, apiTimeout(), rule);
    if (reply.httpStatus <= 0) {
        qWarning() << "shpock network fail" << reply.errorText << urlForLog(reply.url.toString());
        httpStatus = 404;
        return QString();
    }
    // Stored before the redirect check, so a refused redirect returns an empty page but leaves the
    // status of the last reply.
    httpStatus = reply.httpStatus;
    if (reply.redirectStep != RedirectWalk::Step::Done) {
        qWarning() << "shpock page redirect refused" << reply.errorText;
        return QString();
    }
    return QString::fromUtf8(reply.rawBody);
}

bool Api_Shpock::downloadFile(const QString &url, const QString &referer, const QString &filePath)
{
    QNetworkRequest request = baseRequest(url);
    request.setRawHeader("Accept", "image/webp,image/apng,image/*,*/*;q=0.8");
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    if (!referer.isEmpty())
        request.setRawHeader("Referer", referer.toUtf8());
    RedirectRule rule;
    rule.maxRedirects = kShpockRedirects;
    const ApiReply reply = ApiRequest::get(*manager, request, downloadTimeout(), rule);
    // An error status fails here as well as a network failure, and an existing file is not
    // touched. httpStatus is not changed by downloads.
    if (!reply.ok) {
        qWarning() << "Error while downloading " << urlForLog(url) << ", return: " << reply.errorText;
        return false;
    }
    if (filePath.isEmpty())
        return true;
    // QSaveFile writes to a temporary file and replaces the target only when the save is
    // completed. If opening, writing all bytes or finishing fails, the former file stays.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(reply.rawBody) != reply.rawBody.size() || !finishFile(file)) {
        qWarning() << "Can't write response to file" << filePath;
        return false;
    }
    return true;
}

QString Api_Shpock::jsonEscape(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // Lets the JSON writer do the escaping. The text a"b is written as ["a\"b"], 8 bytes; dropping
    // two at each end leaves the 4 bytes a\"b.
    const QByteArray array = QJsonDocument(QJsonArray{ text }).toJson(QJsonDocument::Compact);
    // ["..."]: cut the brackets and quotes away.
    return QString::fromUtf8(array.mid(2, array.size() - 4));
}
