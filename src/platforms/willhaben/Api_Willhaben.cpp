/*
 * Signs an account in to willhaben and carries its HTTP traffic over one network manager, whose
 * cookie jar holds the session. A company account posts a login form to the admin area, while a
 * private account relies on its stored cookies and asks the web API for its user id. JSON calls,
 * pages and forms each have their own request path with its own headers, redirect rule and way of
 * reporting failure through the shared members. The folder helpers take their paths from the
 * database when there is one and from the data directory otherwise.
 */
#include "Api_Willhaben.h"

#include "common/FileReplace.h"

#include "common/AccountCookieFile.h"
#include "common/AppProperties.h"
#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/PersistentCookieJar.h"
#include "common/ServiceEndpoints.h"
#include "common/TextBetween.h"
#include "common/TextFiles.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QSaveFile>

namespace {

const QString kCookiePrefix = QStringLiteral("willhaben_nx_");

QByteArray browserAgent()
{
    return AppProperties::browserAgent().toUtf8();
}

int apiTimeout()
{
    return ServiceEndpoints::instance().timeoutMs(QStringLiteral("api"), 30000);
}

// A transfer that brought no usable HTTP answer, or an error status.
bool networkFailed(const ApiReply &reply)
{
    return reply.error != QNetworkReply::NoError || reply.timedOut || reply.httpStatus == 0;
}

} // namespace

// The password arrives encrypted. That text is kept unchanged in m_storedPassword, because
// storeUuidAsToken looks up the account row by it; the decrypted copy in m_password is what the
// login form sends.
Api_Willhaben::Api_Willhaben(const QString &userName, const QString &password, const QString &organisation,
                             const QString &token, Dbfunc *db)
    : m_token(token)
    , m_db(db)
    , m_userName(userName)
    , m_organisation(organisation.trimmed())
    , m_storedPassword(password)
{
    CredentialCipher cipher(CredentialCipher::Kind::Accounts);
    m_password = password.isEmpty() ? QString() : cipher.decryptText(password.trimmed());

    m_manager = new QNetworkAccessManager(this);
    // Without a user name the manager keeps Qt's default jar, which lives in memory only, so the
    // session ends with this object.
    if (!m_userName.trimmed().isEmpty()) {
        // The current file name is built from the user name, the former one also from the
        // decrypted password, so m_password must be set before this call.
        const QString fileName =
            AccountCookieFile::adopt(AccountCookieFile::name(kCookiePrefix, m_userName),
                                     { AccountCookieFile::formerName(kCookiePrefix, m_userName, m_password) });
        m_manager->setCookieJar(new PersistentCookieJar(nullptr, fileName));
    }
}

Api_Willhaben::~Api_Willhaben()
{
    // The jar is the manager's child: the cookie file is written here.
    delete m_manager;
}

QString Api_Willhaben::lastError() const
{
    return m_error;
}

QString Api_Willhaben::postedAdId() const
{
    return m_currentAdId;
}

bool Api_Willhaben::supports(ApiOperation operation) const
{
    return operation != ApiOperation::Extend;
}

// --- Session ---------------------------------------------------------------------

bool Api_Willhaben::checkLogin(QString &reply, bool &commercial, bool fromSetup)
{
    Q_UNUSED(fromSetup);
    // Results of an earlier call are cleared first. The check then goes to login directly and not
    // through ensureLogin, so it asks the server even when m_loggedIn is already set.
    m_error.clear();
    reply.clear();
    return login(reply, commercial);
}

bool Api_Willhaben::login(QString &reply, bool &commercial)
{
    // Set before anything can fail, so the caller learns the account kind even from a failed
    // login. The reply is filled only on the private path; a company login leaves it as it was.
    commercial = isCompany();
    if (isCompany()) {
        // The password goes in the form: nothing is sent to a plain address.
        if (!ApiRequest::mayCarryCredentials(QUrl(webUrl(QStringLiteral("/iad/admin"))), m_error))
            return false;
        // An empty form makes postForm send a GET. This ends a session still open in the cookies
        // before the new login; its answer is not looked at.
        postForm(webUrl(QStringLiteral("/iad/admin?islogout=true")), QByteArray());
        FormEncoder form;
        form.add(QStringLiteral("org_name"), m_organisation)
            .add(QStringLiteral("username"), m_userName)
            .add(QStringLiteral("password"), m_password)
            .add(QStringLiteral("userAction"), QStringLiteral("logon"))
            .add(QStringLiteral("myfinnboxlogon"), QStringLiteral("Einloggen"))
            .add(QStringLiteral("forcedlogon"), QStringLiteral("yes"))
            .add(QStringLiteral("core_jsverify"), QStringLiteral("yes"))
            .add(QStringLiteral("core_jstoken"), QStringLiteral("yes"));
        const QString page = postForm(webUrl(QStringLiteral("/iad/admin")), form.body());
        // Success is recognised only by this word in the returned page, so a change of the site's
        // wording would make every company login fail. The general message replaces any text
        // postForm has left in m_error.
        if (!page.contains(QLatin1String("Firmenadresse"))) {
            m_error = tr("Unbekannter Fehler");
            return false;
        }
        // Every operation of a company account logs in again.
        m_error.clear();
        return true;
    }

    const QString uuid = getUserUuid(reply);
    if (uuid.isEmpty()) {
        // The message is set only while m_error is empty, so that a network failure reported by
        // apiRequest keeps its own text and is not shown as an expired session.
        if (m_error.isEmpty())
            m_error = tr("Die Sitzung bei willhaben ist abgelaufen. Bitte in den Kontoeinstellungen erneut "
                         "einloggen.");
        return false;
    }
    storeUuidAsToken(uuid);
    m_loggedIn = true;
    m_error.clear();
    return true;
}

QString Api_Willhaben::getUserUuid(QString &reply)
{
    reply = apiRequest(webUrl(QStringLiteral("/webapi/iad/user/me")), webUrl(QStringLiteral("/iad/myprofile/myadverts")));
    // Blanks are removed from a copy so that one search pattern fits both spellings: "uuid" :
    // "abc" and "uuid":"abc" both give abc. The caller still gets the reply as it was received.
    QString compact = reply;
    compact.remove(QLatin1Char(' '));
    m_userUuid = textBetween(compact, QStringLiteral("uuid\":\""), QStringLiteral("\""));
    return m_userUuid;
}

void Api_Willhaben::storeUuidAsToken(const QString &uuid)
{
    if (!m_db)
        return;
    // The password is compared in its stored, encrypted form; the decrypted one would match no
    // such row.
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT id FROM accounts WHERE username=? AND password=?"),
                                         { m_userName, m_storedPassword });
    // Several rows can share the same credentials, and each gets the id. A failed write is only
    // logged, since the session itself is valid and login still succeeds.
    for (const DbRow &row : rows) {
        if (!AccountDatabase::storeToken(*m_db, row.value(QStringLiteral("id")).toInt(), uuid))
            qWarning() << "willhaben: could not store the user id of account" << row.value(QStringLiteral("id")).toInt();
    }
}

bool Api_Willhaben::ensureLogin()
{
    // Spares a private account the repeated request once login has set the flag. The company path
    // of login does not set it, so such an account passes on to a full login.
    if (m_loggedIn)
        return true;
    QString reply;
    bool commercial = false;
    return login(reply, commercial);
}

// --- Requests ----------------------------------------------------------------------

QString Api_Willhaben::webUrl(const QString &path)
{
    return ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("willhabenweb")), path);
}

QByteArray Api_Willhaben::clientIdentification()
{
    return (ServiceEndpoints::instance().url(QStringLiteral("willhabenclient"))
            + QStringLiteral(";responsive_web;server;1.0.0;desktop"))
        .toUtf8();
}

QByteArray Api_Willhaben::csrfToken(const QString &address) const
{
    QNetworkCookieJar *jar = m_manager->cookieJar();
    if (!jar)
        return QByteArray();
    // The jar returns only cookies that apply to this address, so the result depends on its host
    // and path. It is empty as long as the site has set no token.
    for (const QNetworkCookie &cookie : jar->cookiesForUrl(QUrl(address))) {
        if (cookie.name() == "x-bbx-csrf-token")
            return cookie.value();
    }
    return QByteArray();
}

QString Api_Willhaben::siteAddress(const QString &value)
{
    const QUrl base(webUrl(QString()));
    QUrl target(value);
    // A path such as "/iad/admin" is completed to an address on the site, while a full address is
    // taken as it is. The origin test below then applies to both, and an empty result means the
    // address lies outside the site.
    if (target.isRelative())
        target = QUrl(webUrl(value));
    if (!isWebUrl(target) || !isSameOrigin(target, base))
        return QString();
    return target.toString(QUrl::FullyEncoded);
}

QString Api_Willhaben::redirectTarget(const QString &from, const QString &value)
{
    // Other hosts are accepted here, unlike in siteAddress. An empty result means there is nothing
    // to follow: no web address, a step from https down to http, or a target equal to its source.
    QUrl target(value);
    if (target.isRelative())
        target = QUrl(webUrl(value));
    const QUrl source(from);
    if (!isWebUrl(target))
        return QString();
    if (source.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https"))
        return QString();
    // Both addresses are compared in fully encoded form, so that a different spelling of the same
    // characters does not pass for a new target.
    const QString address = target.toString(QUrl::FullyEncoded);
    return address == source.toString(QUrl::FullyEncoded) ? QString() : address;
}

QString Api_Willhaben::headerValue(const ApiReply &reply, const QByteArray &lowerName)
{
    // Only the header's own name is lowered, so the caller has to pass lowerName in lower case or
    // nothing matches. With repeated headers the first one wins.
    for (const auto &header : reply.headers) {
        if (header.first.toLower() == lowerName)
            return QString::fromUtf8(header.second);
    }
    return QString();
}

QString Api_Willhaben::headerLines(const ApiReply &reply)
{
    QStringList lines;
    for (const auto &header : reply.headers) {
        // Cookie headers carry the session and are therefore left out of the text.
        if (header.first.toLower().startsWith("set-cookie"))
            continue;
        lines << QString::fromUtf8(header.first) + QStringLiteral(": ") + QString::fromUtf8(header.second);
    }
    return lines.join(QLatin1Char('\n'));
}

QNetworkRequest Api_Willhaben::browserRequest(const QString &address, const QString &referer) const
{
    QNetworkRequest request{ QUrl(address) };
    request.setRawHeader("User-Agent", browserAgent());
    if (!referer.isEmpty())
        request.setRawHeader("Referer", referer.toUtf8());
    request.setRawHeader("Accept-Language", "de-DE");
    request.setRawHeader("Accept-Charset", "ISO-8859-1,utf-8;q=0.7,*;q=0.7");
    return request;
}

QString Api_Willhaben::apiRequest(const QString &address, const QString &referer, const QByteArray &body,
                                  bool deleteMethod)
{
    QNetworkRequest request{ QUrl(address) };
    request.setRawHeader("User-Agent", browserAgent());
    request.setRawHeader("Content-Type", "application/json;charset=utf-8");
    request.setRawHeader("Accept", "application/json, text/plain, */*");
    request.setRawHeader("X-WH-Client", clientIdentification());
    request.setRawHeader("x-wh-platform", "responsive");
    request.setRawHeader("X-MC-Web-Hostname", ServiceEndpoints::instance().url(QStringLiteral("willhabenhost")).toUtf8());
    request.setRawHeader("X-MC-Version", "platform-type/PL001 app-version/8.3.4 sdk-version/8.3.4");
    if (!referer.isEmpty())
        request.setRawHeader("Referer", referer.toUtf8());
    // The token is looked up for the site's base address and not for the address called, so every
    // API path gets the same one. getPage instead uses the token of the page's own address.
    const QByteArray csrf = csrfToken(webUrl(QString()));
    if (!csrf.isEmpty())
        request.setRawHeader("x-bbx-csrf-token", csrf);

    ApiReply reply;
    // The arguments choose the method: deleteMethod wins and ignores the body, a body that is not
    // empty makes a POST, and everything else is a GET. An empty body can therefore not be posted
    // through here.
    if (deleteMethod)
        reply = ApiRequest::send(*m_manager, request, "DELETE", nullptr, apiTimeout());
    else if (!body.isEmpty())
        reply = ApiRequest::post(*m_manager, request, body, apiTimeout());
    else
        reply = ApiRequest::get(*m_manager, request, apiTimeout());

    // Must be read before the failure branch, which overwrites the status: a 401 ends up as 404 in
    // m_httpStatus, and only this flag still tells that the login was refused.
    m_authRefused = reply.httpStatus == 401 || reply.httpStatus == 403;
    if (networkFailed(reply)) {
        m_error = QStringLiteral("willhaben network fail ") + reply.errorText;
        qWarning() << "willhaben network fail" << reply.errorText << reply.error << urlForLog(address)
                   << reply.httpStatus;
        // Timeouts, broken connections and error statuses are all recorded as 404; the real status
        // appears only in the log line above.
        m_httpStatus = 404;
        return QString();
    }
    // A successful call does not clear m_error, so a caller that reads it afterwards has to clear
    // it beforehand, as checkLogin does.
    m_httpStatus = reply.httpStatus;
    return QString::fromUtf8(reply.rawBody);
}

QString Api_Willhaben::getPage(const QString &address, const QString &referer, bool latin1)
{
    QNetworkRequest request{ QUrl(address) };
    request.setRawHeader("User-Agent", browserAgent());
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    if (!referer.isEmpty())
        request.setRawHeader("Referer", referer.toUtf8());
    request.setRawHeader("x-bbx-csrf-token", csrfToken(address));

    RedirectRule rule;
    rule.maxRedirects = kMaxRedirects;
    rule.stopAtSelf = true;
    // The hook runs for each redirect before it is sent. Without it the next request would still
    // carry the Referer and token set for the first address.
    rule.onHop = [this](RedirectHop &hop) {
        // Each hop names the page before it and carries the token of its own address.
        hop.request->setRawHeader("Referer", hop.from.toString(QUrl::FullyEncoded).toUtf8());
        hop.request->setRawHeader("x-bbx-csrf-token", csrfToken(hop.to.toString(QUrl::FullyEncoded)));
        return RedirectRule::Decision::Follow;
    };
    const ApiReply reply = ApiRequest::get(*m_manager, request, apiTimeout(), rule);
    // Running past the redirect limit counts as a failure too, even if the last answer was well
    // formed. Unlike apiRequest, this leaves m_error alone; callers see only the empty text and
    // the 404.
    if (networkFailed(reply) || reply.redirectStep == RedirectWalk::Step::TooMany) {
        qWarning() << "willhaben network fail" << reply.errorText << urlForLog(reply.url.toString());
        m_httpStatus = 404;
        return QString();
    }
    // A redirect that may not be followed is answered by its own body.
    m_httpStatus = reply.httpStatus;
    // The condition covers both tests: Latin-1 is used when the caller asks for it or when at
    // least one redirect was followed, even with latin1 false. The choice matters for umlauts, as
    // the single byte 0xFC is "ü" in Latin-1 but invalid in UTF-8.
    return latin1 || reply.redirects > 0 ? QString::fromLatin1(reply.rawBody) : QString::fromUtf8(reply.rawBody);
}

QString Api_Willhaben::postForm(const QString &address, const QByteArray &form)
{
    QNetworkRequest request = browserRequest(address, address);
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("Content-Type", "application/x-www-form-urlencoded; charset=UTF-8");
    QByteArray body = form;
    // In a form body a plus sign stands for a blank, so a password "a+b" has to go out as "a%2Bb".
    // Callers must for the same reason encode blanks as %20, since a plus meant as a blank would
    // become a real plus.
    body.replace("+", "%2B");

    RedirectRule rule;
    rule.maxRedirects = kMaxRedirects;
    rule.exactLocationName = true;
    rule.onHop = [](RedirectHop &hop) {
        // Only a step into the site's own admin area is followed; any other
        // redirect is the answer.
        const QString target = siteAddress(hop.to.toString(QUrl::FullyEncoded));
        // siteAddress returns an empty text for another origin, so the first test stops at foreign
        // hosts and the second at pages of the site outside the admin area.
        if (target.isEmpty() || !target.contains(QLatin1String("/iad/admin")))
            return RedirectRule::Decision::Stop;
        hop.request->setRawHeader("Referer", target.toUtf8());
        return RedirectRule::Decision::Follow;
    };
    const ApiReply reply = body.isEmpty() ? ApiRequest::get(*m_manager, request, apiTimeout(), rule)
                                          : ApiRequest::post(*m_manager, request, body, apiTimeout(), rule);
    // The body is returned even after a failure, so an answer alone does not mean success: the
    // caller has to look at m_error or, as login does, at the content.
    if (networkFailed(reply))
        m_error = tr("Login nicht möglich: %1").arg(reply.errorText);
    return QString::fromUtf8(reply.rawBody);
}

bool Api_Willhaben::downloadFile(const QString &address, const QString &filePath)
{
    QNetworkRequest request{ QUrl(address) };
    request.setRawHeader("Accept", "image/webp,image/apng,image/*,*/*;q=0.8");
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    request.setRawHeader("User-Agent",
                         "Mozilla/5.0 (Windows; U; Windows NT 6.1; en-US) AppleWebKit/534.20 (KHTML, like Gecko) "
                         "Chrome/11.0.672.2 Safari/534.20");
    const ApiReply reply =
        ApiRequest::get(*m_manager, request, ServiceEndpoints::instance().timeoutMs(QStringLiteral("download"), 10000));
    // Transfer errors and timeouts end here before the target file is touched.
    if (networkFailed(reply)) {
        qWarning() << "Error while downloading " << urlForLog(address) << ", return: " << reply.error;
        return false;
    }
    if (reply.httpStatus != 200) {
        qInfo() << "http result" << reply.httpStatus;
        // A redirect or an empty answer is no attachment: the file stays as it was.
        if (reply.httpStatus < 200 || reply.httpStatus > 299)
            return false;
    }
    // QSaveFile writes to a temporary file beside the target, so a failed or short write does not
    // damage an existing file. The order of the tests matters: finishFile is reached only after
    // all bytes have been accepted.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(reply.rawBody) != reply.rawBody.size() || !finishFile(file)) {
        qWarning() << "Can't write response to file" << filePath;
        return false;
    }
    return true;
}

// --- Folders and logs ------------------------------------------------------------------

namespace {

// A folder of the data directory, for an adapter without database.
QString dataFolder(const QString &name)
{
    // The name is joined on directly, so the data path must already end with a separator: "/data/"
    // and "logs" give "/data/logs/". The folder is created if needed, and the result ends with a
    // slash so that file names can be appended.
    const QString dir = AppProperties::currentDataPath();
    QDir().mkpath(dir + name);
    return dir + name + QLatin1Char('/');
}

} // namespace

QString Api_Willhaben::logsFolder()
{
    return m_db ? m_db->logsPath() : dataFolder(QStringLiteral("logs"));
}

QString Api_Willhaben::picturesFolder()
{
    return m_db ? m_db->adImagesPath() : dataFolder(QStringLiteral("adimages"));
}

void Api_Willhaben::writeStepLog(const QString &name, const QString &text)
{
    // The name is appended without a separator, so logsFolder has to return a path ending in a
    // slash. The result of the write is not passed on, so a log that cannot be written does not
    // stop the operation.
    writeTextFile(logsFolder() + name, text);
}

QString Api_Willhaben::temporaryFolder()
{
    // Without a database the folder is created at this call, so a caller can write into it at
    // once.
    return m_db ? m_db->tmpImagesPath() : dataFolder(QStringLiteral("tmpimages"));
}
