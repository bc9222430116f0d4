/*
 * Answers the REST calls of the two classified-ad sites from memory, through an HTTP server in the
 * same process. The constructor registers a time script and one POST handler per action, and
 * install() points the endpoint registry at this server. A client normally fetches a stamp from
 * the time script first; its call then runs through action(), which decodes and records the form,
 * authenticates it, calls the onAction hook, looks for an override and only then reaches the
 * handler. The handlers share the stored ads, threads and pictures, so a picture must be uploaded
 * before a call can name its id.
 */
#include "FakeMarktDe.h"

#include "common/ServiceEndpoints.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QImageReader>
#include <QJsonDocument>
#include <QUrl>

namespace {

// Both apiBase() and the registration in action() build on this path, so the address given out and
// the routes served stay the same.
const QString kPath = QStringLiteral("/webservice/rest/v3/json/");

QString sitePrefix(FakeMarktDe::Site site)
{
    return site == FakeMarktDe::Site::MarktDe ? QStringLiteral("/marktde") : QStringLiteral("/kalaydo");
}

// Builds one entry of the changeMyAdverts reply. A success passes a null QString as the message,
// which becomes an empty JSON string and not a JSON null.
QJsonObject changeResult(const QString &id, const QString &status, const QString &message)
{
    return QJsonObject{ { QStringLiteral("advertId"), id },
                        { QStringLiteral("status"), status },
                        { QStringLiteral("message"), message } };
}

} // namespace

FakeMarktDe::FakeMarktDe(Site site, bool tls, QObject *parent)
    : QObject(parent)
    , m_site(site)
{
    if (tls)
        m_server.enableTls();

    m_server.on("GET", QStringLiteral("/maker/kalvento_v2/v2_gettime.php"), [this](const FakeHttpServer::Request &) {
        // An overridden reply is not entered in m_issued, so authenticate() refuses a stamp taken
        // from it unless that number was issued before or acceptAnyTime is set.
        if (m_timeOverridden)
            return m_timeOverride;
        // Counting up gives each request a stamp of its own. It has to be in m_issued before the
        // reply goes out, because authenticate() looks it up there. Using a stamp does not remove
        // it, so one stamp can serve several calls.
        ++m_time;
        m_issued.insert(m_time);
        FakeHttpServer::Reply r;
        r.body = QByteArray::number(m_time);
        r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/plain")));
        return r;
    });

    action(QStringLiteral("validateLogin"), [this](const Form &form) {
        // The password was already checked by authenticate() when this runs, so the e-mail address
        // is enough to find the account.
        for (const Account &a : qAsConst(m_accounts)) {
            if (a.email == value(form, QStringLiteral("authUserEmail")))
                return json(QJsonObject{ { QStringLiteral("result"),
                                           QJsonObject{ { QStringLiteral("userId"), a.userId },
                                                        { QStringLiteral("email"), a.email },
                                                        { QStringLiteral("isCommercial"), a.commercial } } },
                                         { QStringLiteral("fault"), QJsonValue() } });
        }
        return fault(QStringLiteral("Unknown user"));
    });
    action(QStringLiteral("changeMyAdverts"), [this](const Form &form) { return changeAdverts(form); });
    action(QStringLiteral("getMyAdverts"), [this](const Form &form) { return myAdverts(form); });
    action(QStringLiteral("getAdvert"), [this](const Form &form) {
        const QString id = value(form, QStringLiteral("advertId"));
        // The contains() test has to come first, since m_ads[id] would create an empty ad for an
        // unknown id. An ad of another account gets the same answer as one that does not exist.
        if (!m_ads.contains(id) || !ownedBy(m_ads[id], form))
            return fault(QStringLiteral("Advert %1 not found").arg(id));
        const Ad &ad = m_ads[id];
        return json(QJsonObject{ { QStringLiteral("result"),
                                   QJsonObject{ { QStringLiteral("advertId"), ad.id },
                                                { QStringLiteral("subject"), ad.subject },
                                                { QStringLiteral("body"), ad.body },
                                                { QStringLiteral("status"), ad.status },
                                                { QStringLiteral("activatedOn"),
                                                  ad.activatedOnMs ? QJsonValue(double(ad.activatedOnMs)) : QJsonValue() } } },
                                 { QStringLiteral("fault"), QJsonValue() } });
    });
    action(QStringLiteral("createAdvert"), [this](const Form &form) { return createOrEdit(form, false); });
    action(QStringLiteral("editAdvert"), [this](const Form &form) { return createOrEdit(form, true); });
    action(QStringLiteral("activateAdvert"), [this](const Form &form) {
        const QString id = value(form, QStringLiteral("advertId"));
        if (!m_ads.contains(id))
            return fault(QStringLiteral("Advert %1 not found").arg(id));
        // Each simulated failure uses up one count and answers with a null "fault" and no "result"
        // at all. The ad keeps its status, so with a count of 1 the first call changes nothing and
        // the second one activates.
        if (failingActivations > 0) {
            --failingActivations;
            return json(QJsonObject{ { QStringLiteral("fault"), QJsonValue() } });
        }
        m_ads[id].status = QStringLiteral("ACTIVE");
        // Only the first activation sets the time; a later one keeps it, so getAdvert goes on
        // reporting the original moment. Zero means not yet activated and is reported there as
        // null.
        if (m_ads[id].activatedOnMs == 0)
            m_ads[id].activatedOnMs = QDateTime::currentMSecsSinceEpoch();
        return json(QJsonObject{ { QStringLiteral("result"), QJsonObject{ { QStringLiteral("advertId"), id } } },
                                 { QStringLiteral("fault"), QJsonValue() } });
    });
    action(QStringLiteral("setAdvertImages"), [this](const Form &form) {
        const QString id = value(form, QStringLiteral("advertId"));
        if (!m_ads.contains(id))
            return fault(QStringLiteral("Advert %1 not found").arg(id));
        const QStringList images = values(form, QStringLiteral("imageUUID"));
        // All ids are checked before the ad is touched, so one unknown picture leaves the old list
        // as it was. The new list replaces the old one in the order sent, and a form without
        // "imageUUID" empties it.
        for (const QString &image : images) {
            if (!m_pictures.contains(image))
                return fault(QStringLiteral("Unknown image %1").arg(image));
        }
        m_ads[id].imageIds = images;
        return json(QJsonObject{ { QStringLiteral("result"), QJsonObject() }, { QStringLiteral("fault"), QJsonValue() } });
    });
    // The two upload actions are registered as multipart, and action() hands those to
    // uploadPicture() itself. These handlers only fill the parameter and are not called.
    action(QStringLiteral("createTemporaryAdvertImage"), [](const Form &) { return FakeHttpServer::Reply(); }, true);
    action(QStringLiteral("createTemporaryMailboxMessageImage"), [](const Form &) { return FakeHttpServer::Reply(); }, true);
    action(QStringLiteral("getGenericAttributes"), [this](const Form &form) {
        const QString id = value(form, QStringLiteral("categoryId"));
        return json(QJsonObject{ { QStringLiteral("result"),
                                   QJsonObject{ { QStringLiteral("genericAttributes"), m_attributes.value(id) } } },
                                 { QStringLiteral("fault"), QJsonValue() } });
    });
    action(QStringLiteral("getSuggestedCategories"), [this](const Form &) {
        return json(QJsonObject{ { QStringLiteral("result"), QJsonObject{ { QStringLiteral("categories"), m_suggestions } } },
                                 { QStringLiteral("fault"), QJsonValue() } });
    });
    action(QStringLiteral("getMailboxThreads"), [this](const Form &) {
        QJsonArray threads;
        // Follows m_threadOrder, so the threads come in the order in which they were first added.
        for (const QString &id : qAsConst(m_threadOrder))
            threads.append(m_threads.value(id));
        return json(QJsonObject{ { QStringLiteral("result"), QJsonObject{ { QStringLiteral("threads"), threads } } },
                                 { QStringLiteral("fault"), QJsonValue() } });
    }, false);
    action(QStringLiteral("getMailboxThreadMessages"), [this](const Form &form) {
        const QString id = value(form, QStringLiteral("threadId"));
        if (!m_threads.contains(id))
            return fault(QStringLiteral("Unknown thread"));
        return json(QJsonObject{ { QStringLiteral("result"),
                                   QJsonObject{ { QStringLiteral("messageInstances"), m_threadMessages.value(id) } } },
                                 { QStringLiteral("fault"), QJsonValue() } });
    });
    action(QStringLiteral("submitMailboxMessage"), [this](const Form &form) {
        const QString id = value(form, QStringLiteral("threadId"));
        if (!m_threads.contains(id))
            return fault(QStringLiteral("Unknown thread"));
        const QStringList images = values(form, QStringLiteral("imageUUID"));
        // Looks only among the pictures uploaded for messages; an id from
        // createTemporaryAdvertImage is unknown here. The check comes before the append, so a
        // refused message does not show up in m_sent.
        for (const QString &image : images) {
            if (!m_messagePictures.contains(image))
                return fault(QStringLiteral("Unknown image %1").arg(image));
        }
        m_sent.append({ id, value(form, QStringLiteral("message")), images });
        return json(QJsonObject{ { QStringLiteral("result"), QJsonObject() }, { QStringLiteral("fault"), QJsonValue() } });
    });
    action(QStringLiteral("executeMailboxThreadAction"), [this](const Form &form) {
        const QString id = value(form, QStringLiteral("threadId"));
        if (!m_threads.contains(id))
            return fault(QStringLiteral("Unknown thread"));
        m_threadActions.append({ id, value(form, QStringLiteral("action")) });
        return json(QJsonObject{ { QStringLiteral("result"), QJsonObject() }, { QStringLiteral("fault"), QJsonValue() } });
    });
}

// Changes the shared ServiceEndpoints instance, so it must run before the client asks for its
// addresses. Each site has its own API entry and key, but "makerweb" is common to both: with two
// fakes the one installed last hands out the stamps, while each fake records only the stamps it
// issued itself.
void FakeMarktDe::install()
{
    ServiceEndpoints &e = ServiceEndpoints::instance();
    e.setUrl(m_site == Site::MarktDe ? QStringLiteral("marktdeapi") : QStringLiteral("kalaydoapi"),
             m_server.url(sitePrefix(m_site) + QLatin1Char('/')));
    e.setUrl(QStringLiteral("makerweb"), m_server.url(QStringLiteral("/maker/")));
    e.setSecret(m_site == Site::MarktDe ? QStringLiteral("marktde.apikey") : QStringLiteral("kalaydo.apikey"),
                partnerKey(m_site));
}

QString FakeMarktDe::apiBase() const
{
    return m_server.url(sitePrefix(m_site) + kPath);
}

// The key goes to the client in install() and into the expected token in authenticate(), so the
// two agree. As it differs per site, a token made with the other site's key is refused.
QString FakeMarktDe::partnerKey(Site site)
{
    return site == Site::MarktDe ? QStringLiteral("TestKeyMarktDe0123456789abcdefghijklmnopqrstuv")
                                 : QStringLiteral("TestKeyKalaydo0123456789abcdefghijklm");
}

void FakeMarktDe::addAccount(const Account &account)
{
    m_accounts.append(account);
}

// An id that is already known has its ad replaced but keeps its place in the list. m_ads and
// m_adOrder must name the same ids, because myAdverts() walks the order and looks up each ad with
// operator[].
void FakeMarktDe::addAd(const Ad &ad)
{
    if (!m_ads.contains(ad.id))
        m_adOrder.append(ad.id);
    m_ads.insert(ad.id, ad);
}

void FakeMarktDe::removeAd(const QString &id)
{
    m_ads.remove(id);
    m_adOrder.removeAll(id);
}

// Ids and subjects are numbered upwards from firstId. Whether an ad can be extended depends on its
// position and not on its id: addAds(4, 100) makes "100" to "103", of which "100" (i = 0) and
// "103" (i = 3) are extendable.
void FakeMarktDe::addAds(int count, int firstId)
{
    m_adOrder.reserve(m_adOrder.size() + count);
    for (int i = 0; i < count; ++i) {
        Ad ad;
        ad.id = QString::number(firstId + i);
        ad.subject = QStringLiteral("Anzeige %1").arg(firstId + i);
        ad.extendable = i % 3 == 0;
        addAd(ad);
    }
}

// Adding a known id again replaces its entry and messages but keeps its position. The id given
// here wins over a "threadId" already in the entry, so the list and the lookups by id cannot
// differ.
void FakeMarktDe::addThread(const QString &threadId, const QJsonObject &entry, const QJsonArray &messageInstances)
{
    if (!m_threads.contains(threadId))
        m_threadOrder.append(threadId);
    QJsonObject e = entry;
    e.insert(QStringLiteral("threadId"), threadId);
    m_threads.insert(threadId, e);
    m_threadMessages.insert(threadId, messageInstances);
}

// The path is used as given, without the site prefix, and the type sent is image/jpeg whatever the
// bytes are.
void FakeMarktDe::servePicture(const QString &path, const QByteArray &bytes)
{
    FakeHttpServer::Reply r;
    r.body = bytes;
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("image/jpeg")));
    m_server.on("GET", path, r);
}

// The reply stands for every later call of the action, until another one is set for it.
// Authentication still comes first, so a call with a wrong token gets its fault and not this
// reply.
void FakeMarktDe::overrideAction(const QString &action, const FakeHttpServer::Reply &reply)
{
    m_overrides.insert(action, reply);
}

// Calls that failed authentication are recorded too. For an upload this holds the text fields
// only, as parseMultipart() keeps the file apart. An action not called yet gives an empty list.
QList<QPair<QString, QString>> FakeMarktDe::lastForm(const QString &action) const
{
    return m_lastForms.value(action);
}

// Counts on arrival, so refused and overridden calls are included; an action not called yet gives
// 0.
int FakeMarktDe::actionCount(const QString &action) const
{
    return m_counts.value(action);
}

FakeHttpServer::Reply FakeMarktDe::json(const QJsonObject &object, int status)
{
    FakeHttpServer::Reply r;
    r.status = status;
    r.body = QJsonDocument(object).toJson(QJsonDocument::Indented);
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    return r;
}

// The failure is told by the body: "result" is null and "fault" carries the message. No status is
// passed to json(), so a client has to look at "fault" to notice it.
FakeHttpServer::Reply FakeMarktDe::fault(const QString &message)
{
    return json(QJsonObject{ { QStringLiteral("result"), QJsonValue() },
                             { QStringLiteral("fault"), QJsonObject{ { QStringLiteral("systemMessage"), message } } } });
}

// Keeps the pairs in the order sent, with repeated names. createOrEdit() relies on that order, and
// values() on the repeats.
QList<QPair<QString, QString>> FakeMarktDe::decodeForm(const QByteArray &body)
{
    Form form;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" separates, so "a=b=c" gives the name "a" and the value "b=c". A pair
        // without one becomes a name with an empty value.
        const int eq = pair.indexOf('=');
        QByteArray name = eq < 0 ? pair : pair.left(eq);
        QByteArray val = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        // Plus signs must turn into spaces before the percent decoding; the other way round an
        // encoded plus would be lost. "1%2B1+2" becomes "1%2B1 2" and then "1+1 2".
        name.replace('+', ' ');
        val.replace('+', ' ');
        form.append({ QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(val)) });
    }
    return form;
}

// The first pair with the name counts. A missing field and an empty one both give an empty string,
// so callers cannot tell them apart.
QString FakeMarktDe::value(const Form &form, const QString &key)
{
    for (const auto &pair : form) {
        if (pair.first == key)
            return pair.second;
    }
    return QString();
}

QStringList FakeMarktDe::values(const Form &form, const QString &key)
{
    QStringList out;
    for (const auto &pair : form) {
        if (pair.first == key)
            out << pair.second;
    }
    return out;
}

// Walks from one boundary to the next and splits each part into headers and data. Text parts go
// into the returned form and also into file->fields; a part with a file name goes into *file
// alone. Without a boundary in the Content-Type the form is empty, and authenticate() then refuses
// the call.
FakeMarktDe::Form FakeMarktDe::parseMultipart(const FakeHttpServer::Request &request, Picture *file)
{
    Form form;
    const QByteArray type = request.header("Content-Type");
    const int at = type.indexOf("boundary=");
    if (at < 0)
        return form;
    // "boundary=" has 9 characters, and all that follows is taken as the boundary. It must
    // therefore be the last parameter and stand without quotes. The body puts "--" in front of it.
    const QByteArray boundary = "--" + type.mid(at + 9).trimmed();
    int pos = request.body.indexOf(boundary);
    while (pos >= 0) {
        int start = pos + boundary.size();
        // A boundary followed by "--" closes the body; after any other the line end is skipped.
        // With "boundary=abc" the delimiter "--abc" has 5 bytes, so a part after a delimiter at 0
        // begins at 7.
        if (request.body.mid(start, 2) == "--")
            break;
        start += 2;   // CR LF
        const int next = request.body.indexOf(boundary, start);
        // A part with no boundary after it is cut off and is dropped; the parts read before it are
        // kept.
        if (next < 0)
            break;
        const QByteArray part = request.body.mid(start, next - start - 2);   // without the CR LF before the boundary
        // The first blank line ends the headers. Later ones belong to the data, so picture bytes
        // that contain the same four bytes stay whole.
        const int split = part.indexOf("\r\n\r\n");
        const QByteArray headers = split < 0 ? part : part.left(split);
        const QByteArray data = split < 0 ? QByteArray() : part.mid(split + 4);
        QString name;
        QString fileName;
        QByteArray contentType;
        for (const QByteArray &line : headers.split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-type:"))
                contentType = l.mid(13).trimmed();
            // Finds the first name=" in the line, so the field name has to stand before
            // filename=", which contains the same text. The offsets 6 and 10 are the lengths of
            // the two markers including the quote: in name="a" the value starts at n + 6 and is
            // end - n - 6 = 1 character long.
            const int n = l.indexOf("name=\"");
            if (l.toLower().startsWith("content-disposition:") && n >= 0) {
                const int end = l.indexOf('"', n + 6);
                name = QString::fromUtf8(l.mid(n + 6, end - n - 6));
                const int f = l.indexOf("filename=\"");
                if (f >= 0)
                    fileName = QString::fromUtf8(l.mid(f + 10, l.indexOf('"', f + 10) - f - 10));
            }
        }
        // A later file part overwrites an earlier one, so one picture per request is kept. Bytes
        // that cannot be decoded leave a null image, which uploadPicture() tests for.
        if (!fileName.isEmpty() && file) {
            file->bytes = data;
            file->fileName = fileName;
            file->contentType = contentType;
            file->image = QImage::fromData(data);
        } else {
            form.append({ name, QString::fromUtf8(data) });
            if (file)
                file->fields.insert(name, QString::fromUtf8(data));
        }
        pos = next;
    }
    return form;
}

// Checks the partner, the stamp, the token and the account in that order, and *why names the first
// that fails; on success it is left alone. Without a single account every call ends in "Login
// failed".
bool FakeMarktDe::authenticate(const Form &form, bool needsLogin, QString *why) const
{
    if (value(form, QStringLiteral("authId")) != QLatin1String("kalvento")) {
        *why = QStringLiteral("Unknown partner");
        return false;
    }
    bool ok = false;
    const qint64 time = value(form, QStringLiteral("authTimestamp")).toLongLong(&ok);
    // acceptAnyTime lifts only the rule that this fake issued the stamp. It must still be a
    // number.
    if (!ok || (!acceptAnyTime && !m_issued.contains(time))) {
        *why = QStringLiteral("Invalid timestamp");
        return false;
    }
    // The token is the lower-case hex SHA-1 of the key followed by the stamp. The stamp is hashed
    // as the text received, not as the parsed number, so a client must hash exactly the characters
    // it sends.
    const QString token = QString::fromLatin1(
        QCryptographicHash::hash((partnerKey(m_site) + value(form, QStringLiteral("authTimestamp"))).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex());
    if (value(form, QStringLiteral("authToken")) != token) {
        *why = QStringLiteral("Invalid authToken");
        return false;
    }
    const QString email = value(form, QStringLiteral("authUserEmail"));
    const QString password = value(form, QStringLiteral("authUserPassword"));
    for (const Account &a : m_accounts) {
        if (a.email != email || a.password != password)
            continue;
        // Some actions want the login a second time, as plain "email" and "password" fields, and
        // both must equal the values of the authentication pairs.
        if (needsLogin
            && (value(form, QStringLiteral("email")) != email || value(form, QStringLiteral("password")) != password)) {
            *why = QStringLiteral("Login failed");
            return false;
        }
        return true;
    }
    *why = QStringLiteral("Login failed");
    return false;
}

// An ad without an owner, such as one made by addAds(), counts as belonging to the first account
// added. With no accounts it belongs to nobody.
bool FakeMarktDe::ownedBy(const Ad &ad, const Form &form) const
{
    const QString email = value(form, QStringLiteral("authUserEmail"));
    if (!ad.owner.isEmpty())
        return ad.owner == email;
    return !m_accounts.isEmpty() && m_accounts.first().email == email;
}

// Registers the route of one action and wraps its handler in the steps common to all. The names in
// withLogin are those that must repeat the login in the form.
void FakeMarktDe::action(const QString &name, Action handler, bool multipart)
{
    static const QSet<QString> withLogin = { QStringLiteral("validateLogin"), QStringLiteral("getMailboxThreads"),
                                             QStringLiteral("getMailboxThreadMessages"),
                                             QStringLiteral("submitMailboxMessage"),
                                             QStringLiteral("executeMailboxThreadAction"),
                                             QStringLiteral("createTemporaryMailboxMessageImage") };
    m_server.on("POST", sitePrefix(m_site) + kPath + name, [this, name, handler, multipart](const FakeHttpServer::Request &r) {
        // Counting and recording come before authentication, so that actionCount() and lastForm()
        // also show refused calls.
        m_counts[name] += 1;
        Picture file;
        const Form form = multipart ? parseMultipart(r, &file) : decodeForm(r.body);
        m_lastForms.insert(name, form);
        QString why;
        if (!authenticate(form, withLogin.contains(name), &why))
            return fault(why);
        // The hook runs before the overrides are read, so an override it sets already applies to
        // the current call. It does not run for calls that failed authentication.
        if (onAction)
            onAction(name);
        if (m_overrides.contains(name))
            return m_overrides.value(name);
        if (multipart)
            return uploadPicture(file, name == QLatin1String("createTemporaryMailboxMessageImage"));
        return handler(form);
    });
}

// Stores an uploaded picture under a new id, which setAdvertImages or submitMailboxMessage then
// accepts.
FakeHttpServer::Reply FakeMarktDe::uploadPicture(const Picture &picture, bool message)
{
    if (picture.bytes.isEmpty())
        return fault(QStringLiteral("No attachment"));
    // An upload without bytes has returned by now and is not counted. refuseUploadNumber counts
    // from 1 over both kinds of upload.
    ++m_uploads;
    if (failingUploads > 0 || m_uploads == refuseUploadNumber) {
        // With failingUploads at 2 the next two uploads are refused and the third is stored. A
        // refusal through refuseUploadNumber can come when the count is already 0, and qMax keeps
        // it from going negative.
        failingUploads = qMax(0, failingUploads - 1);
        return fault(QStringLiteral("Image could not be stored"));
    }
    // The counter is shared with the ads made by createOrEdit(), so the numbers run on across
    // both; the prefix shows which kind of picture it is.
    const QString id = (message ? QStringLiteral("mimg-") : QStringLiteral("img-")) + QString::number(++m_nextId);
    // The two kinds differ in their reply: a message picture gives a single "imageId", an ad
    // picture an "imageIds" array. A message picture is also taken when it cannot be decoded.
    if (message) {
        m_messagePictures.insert(id, picture);
        return json(QJsonObject{ { QStringLiteral("result"), QJsonObject{ { QStringLiteral("imageId"), id } } },
                                 { QStringLiteral("fault"), QJsonValue() } });
    }
    if (picture.image.isNull())
        return fault(QStringLiteral("Image could not be decoded"));
    m_pictures.insert(id, picture);
    return json(QJsonObject{ { QStringLiteral("result"), QJsonObject{ { QStringLiteral("imageIds"), QJsonArray{ id } } } },
                             { QStringLiteral("fault"), QJsonValue() } });
}

// Applies one action to one ad. A refusal is not a fault here: the reply has a null "fault", and
// the entry in "changeMyAdvertsResults" says ERROR, so a client must read the entry's status.
FakeHttpServer::Reply FakeMarktDe::changeAdverts(const Form &form)
{
    const QString id = value(form, QStringLiteral("advertId"));
    const QString word = value(form, QStringLiteral("action"));
    QJsonObject entry;
    // A prebooked ad is treated like an unknown one until activateAdvert makes it ACTIVE.
    if (!m_ads.contains(id) || m_ads[id].status == QLatin1String("PREBOOKED")) {
        entry = changeResult(id, QStringLiteral("ERROR"), QStringLiteral("Die Anzeige %1 ist unbekannt").arg(id));
    } else {
        Ad &ad = m_ads[id];
        if (word == QLatin1String("PAUSE") && ad.status == QLatin1String("ACTIVE")) {
            ad.status = QStringLiteral("PAUSED");
            entry = changeResult(id, QStringLiteral("SUCCESS"), QString());
        } else if (word == QLatin1String("REACTIVATE") && ad.status == QLatin1String("PAUSED")) {
            ad.status = QStringLiteral("ACTIVE");
            entry = changeResult(id, QStringLiteral("SUCCESS"), QString());
        } else if (word == QLatin1String("DEACTIVATE") && ad.status != QLatin1String("DELETED")) {
            ad.status = QStringLiteral("DELETED");
            entry = changeResult(id, QStringLiteral("SUCCESS"), QString());
        } else if (word == QLatin1String("DEACTIVATE")) {
            // Reached only for an ad that is already DELETED, since the branch before takes every
            // other status.
            entry = changeResult(id, QStringLiteral("ERROR"),
                                 QStringLiteral("Die Anzeige konnte nicht beendet werden, weil sie schon beendet ist"));
        } else if (word == QLatin1String("EXTEND") && ad.extendable && ad.status == QLatin1String("ACTIVE")) {
            // Extending works once: the flag is cleared, so a second EXTEND of the same ad falls
            // through to the ERROR below.
            ad.extendable = false;
            entry = changeResult(id, QStringLiteral("SUCCESS"), QString());
        } else {
            entry = changeResult(id, QStringLiteral("ERROR"),
                                 QStringLiteral("Die Aktion %1 ist für die Anzeige nicht möglich").arg(word));
        }
    }
    return json(QJsonObject{ { QStringLiteral("result"),
                               QJsonObject{ { QStringLiteral("changeMyAdvertsResults"), QJsonArray{ entry } } } },
                             { QStringLiteral("fault"), QJsonValue() } });
}

// Lists the ads of the calling account whose status is among the "stateFilter" values. Without
// such a value nothing matches and the total is 0.
FakeHttpServer::Reply FakeMarktDe::myAdverts(const Form &form)
{
    const QStringList states = values(form, QStringLiteral("stateFilter"));
    // A missing or unreadable limit is read as 0 and raised to 1, and more than 200 is cut to 200.
    // A negative offset becomes 0.
    const int limit = qBound(1, value(form, QStringLiteral("limit")).toInt(), 200);
    const int offset = qMax(0, value(form, QStringLiteral("offset")).toInt());
    QJsonArray page;
    int total = 0;
    for (const QString &id : qAsConst(m_adOrder)) {
        const Ad &ad = m_ads[id];
        if (!states.contains(ad.status) || !ownedBy(ad, form))
            continue;
        // total is the number of matches seen so far and thus the position of this ad. It goes on
        // counting after the page is full: with 5 matches, offset 2 and limit 2, the ads at 2 and
        // 3 are listed and the total is still 5.
        if (total >= offset && page.size() < limit) {
            QJsonArray actions{ QStringLiteral("PAUSE"), QStringLiteral("DEACTIVATE") };
            if (ad.extendable)
                actions.append(QStringLiteral("EXTEND"));
            QJsonObject entry{ { QStringLiteral("advertId"), ad.id },
                               { QStringLiteral("subject"), ad.subject },
                               { QStringLiteral("status"), ad.status },
                               { QStringLiteral("availableActions"), actions } };
            if (!ad.price.isEmpty())
                entry.insert(QStringLiteral("price"), ad.price);
            page.append(entry);
        }
        ++total;
    }
    return json(QJsonObject{ { QStringLiteral("result"),
                               QJsonObject{ { QStringLiteral("totalResultsCount"), total },
                                            { QStringLiteral("myAdverts"), page } } },
                             { QStringLiteral("fault"), QJsonValue() } });
}

// Validates the form, finds or makes the ad and then writes the fields, the same way for both
// actions. Nothing is stored and no id is used up when a check fails.
FakeHttpServer::Reply FakeMarktDe::createOrEdit(const Form &original, bool edit)
{
    // Cuts by position, so the client must send its five authentication pairs first; with fewer,
    // fields of the ad would be lost. The stored ad.form thus holds no login data.
    Form form = original.mid(5);   // after the authentication pairs
    QStringList missing;
    // Blanks alone count as missing. Each missing field gives one error in this order: without
    // "zipcode" and with a "body" of spaces, the errors name body and then zipcode.
    for (const char *key : { "subject", "body", "categoryId", "zipcode", "email" }) {
        if (value(form, QLatin1String(key)).trimmed().isEmpty())
            missing << QLatin1String(key);
    }
    if (!missing.isEmpty()) {
        QJsonArray errors;
        for (const QString &key : missing)
            errors.append(QJsonObject{ { QStringLiteral("userMessage"), QStringLiteral("Das Feld %1 fehlt. ").arg(key) } });
        return json(QJsonObject{ { QStringLiteral("result"), QJsonValue() },
                                 { QStringLiteral("systemMessage"), QStringLiteral("Validation failed") },
                                 { QStringLiteral("fault"), QJsonObject{ { QStringLiteral("systemMessage"), QStringLiteral("Validation failed") },
                                                                         { QStringLiteral("errors"), errors } } } });
    }
    QString id;
    if (edit) {
        // The required fields were checked before this, so an incomplete edit of an unknown ad
        // reports the validation errors and not the unknown id.
        id = value(form, QStringLiteral("advertId"));
        if (!m_ads.contains(id) || m_ads[id].status == QLatin1String("DELETED"))
            return fault(QStringLiteral("Advert %1 not found").arg(id));
        if (!m_ads[id].editable)
            return fault(QStringLiteral("Advert %1 cannot be edited").arg(id));
    } else {
        id = QString::number(++m_nextId);
        Ad ad;
        ad.id = id;
        // The owner is read from the original form, because the shortened one no longer has the
        // authentication pairs.
        ad.owner = value(original, QStringLiteral("authUserEmail"));
        ad.status = value(form, QStringLiteral("activation")) == QLatin1String("prebooked") ? QStringLiteral("PREBOOKED")
                                                                                              : QStringLiteral("ACTIVE");
        addAd(ad);
    }
    // The reference is taken after addAd() has stored a new ad, so the fields below are written to
    // the stored ad and not to a copy. An edit leaves owner and status as they were.
    Ad &ad = m_ads[id];
    ad.subject = value(form, QStringLiteral("subject"));
    ad.body = value(form, QStringLiteral("body"));
    ad.form = form;
    const QString price = value(form, QStringLiteral("price"));
    // The form names whole units and the list gives hundredths: "12" is stored as "1200". An empty
    // price on an edit keeps the former one.
    if (!price.isEmpty())
        ad.price = QString::number(price.toLongLong() * 100);
    return json(QJsonObject{ { QStringLiteral("result"), QJsonObject{ { QStringLiteral("advertId"), id } } },
                             { QStringLiteral("fault"), QJsonValue() } });
}
