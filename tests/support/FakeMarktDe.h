#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The markt.de web service (and kalaydo's, which speaks the same protocol),
// faked on 127.0.0.1 (HTTPS by default), together with the maker's time
// script. Every action under "<site>/webservice/rest/v3/json/" is a form
// POST (the picture uploads multipart) and is checked like the peer checks
// it: authId "kalvento", authTimestamp a number the time script issued,
// authToken the SHA-1 hex of the partner key followed by that number, and
// authUserEmail/authUserPassword (and "email"/"password" where the action
// takes them) of a known account. A request that fails a check gets the
// peer's fault ("fault": {"systemMessage": ...}, "result": null) and
// changes nothing. Replies are indented JSON as the service writes it.
//
// It keeps accounts, ads (states, forms received, pictures), temporary
// pictures, mailbox threads with their messages, answers and thread
// actions. overrideAction() answers an action with a fixed reply after the
// checks (bad replies); every request is in server().requests().
class FakeMarktDe : public QObject
{
    Q_OBJECT
public:
    enum class Site { MarktDe, Kalaydo };

    struct Account
    {
        QString email;      // as the service stores it (lower case)
        QString password;
        QString userId = QStringLiteral("u-1");
        bool commercial = false;
    };
    struct Ad
    {
        QString id;
        QString subject;
        QString status = QStringLiteral("ACTIVE");   // ACTIVE, PAUSED, DELAYED, PREBOOKED, DELETED
        bool extendable = false;
        bool editable = true;
        QList<QPair<QString, QString>> form;        // the last create/edit form (after authentication)
        QStringList imageIds;                        // assigned by setAdvertImages
        QString body;
        QString price;                               // in cents, as the list gives it; empty: none
        qint64 activatedOnMs = 0;                    // when it went online; 0: not told
        // The account whose ad it is (its e-mail); empty: the first account's.
        // The list and an ad's details answer the logged-in account's ads only.
        QString owner;
    };
    struct Picture
    {
        QByteArray bytes;
        QByteArray contentType;
        QString fileName;
        QImage image;                                // null when it did not decode
        QMap<QString, QString> fields;               // the other parts
    };
    struct SentMessage
    {
        QString threadId;
        QString message;
        QStringList imageIds;
    };

    explicit FakeMarktDe(Site site = Site::MarktDe, bool tls = true, QObject *parent = nullptr);

    // Points the site's endpoint and "makerweb" at this fake and gives the
    // adapters the partner key.
    void install();
    FakeHttpServer &server() { return m_server; }
    QString apiBase() const;        // ".../webservice/rest/v3/json/"
    static QString partnerKey(Site site);

    void addAccount(const Account &account);
    void addAd(const Ad &ad);
    // The service forgets the ad (deleted by the user on the site).
    void removeAd(const QString &id);
    Ad ad(const QString &id) const { return m_ads.value(id); }
    QStringList adIds() const { return m_adOrder; }
    int adCount() const { return m_ads.size(); }
    // Adds count active ads "1000".. with subjects "Anzeige <n>".
    void addAds(int count, int firstId = 1000);

    // Pictures received by createTemporaryAdvertImage, by id.
    Picture picture(const QString &id) const { return m_pictures.value(id); }
    int pictureCount() const { return m_pictures.size(); }
    // Message pictures received, by id.
    Picture messagePicture(const QString &id) const { return m_messagePictures.value(id); }
    // How many picture uploads are refused before they work again.
    int failingUploads = 0;
    // The one upload (counted from 1 over both kinds) that is refused.
    int refuseUploadNumber = 0;
    // Activations refused (a reply without "result") before they work.
    int failingActivations = 0;

    // Mailbox.
    void addThread(const QString &threadId, const QJsonObject &entry, const QJsonArray &messageInstances);
    QList<SentMessage> sentMessages() const { return m_sent; }
    QList<QPair<QString, QString>> threadActions() const { return m_threadActions; }
    // Serves a picture under path (GET), counting the requests.
    void servePicture(const QString &path, const QByteArray &bytes);

    // Categories.
    void setSuggestions(const QJsonArray &categories) { m_suggestions = categories; }
    void setGenericAttributes(const QString &categoryId, const QJsonArray &attributes)
    {
        m_attributes.insert(categoryId, attributes);
    }

    // The time script's current number (each answer issues the next one).
    qint64 lastIssuedTime() const { return m_time; }
    // Requests whose authTimestamp was not issued are refused unless this is set.
    bool acceptAnyTime = false;
    void setTimeReply(const FakeHttpServer::Reply &reply) { m_timeOverride = reply; m_timeOverridden = true; }

    // Called with the action's name for each request that passed the
    // checks, before it is answered (the client waits meanwhile).
    std::function<void(const QString &action)> onAction;

    // Answers an action with reply (after the checks) until cleared.
    void overrideAction(const QString &action, const FakeHttpServer::Reply &reply);
    void clearOverrides() { m_overrides.clear(); }

    // The form of the last request of an action (decoded as the service
    // reads it: "+" is a blank), or its multipart fields.
    QList<QPair<QString, QString>> lastForm(const QString &action) const;
    int actionCount(const QString &action) const;

    static QList<QPair<QString, QString>> decodeForm(const QByteArray &body);
    static FakeHttpServer::Reply json(const QJsonObject &object, int status = 200);
    static FakeHttpServer::Reply fault(const QString &message);

private:
    using Form = QList<QPair<QString, QString>>;
    using Action = std::function<FakeHttpServer::Reply(const Form &)>;
    void action(const QString &name, Action handler, bool multipart = false);
    bool authenticate(const Form &form, bool needsLogin, QString *why) const;
    bool ownedBy(const Ad &ad, const Form &form) const;
    static QString value(const Form &form, const QString &key);
    static QStringList values(const Form &form, const QString &key);
    static Form parseMultipart(const FakeHttpServer::Request &request, Picture *file);

    FakeHttpServer::Reply changeAdverts(const Form &form);
    FakeHttpServer::Reply myAdverts(const Form &form);
    FakeHttpServer::Reply createOrEdit(const Form &form, bool edit);
    FakeHttpServer::Reply uploadPicture(const Picture &picture, bool message);

    Site m_site;
    FakeHttpServer m_server;
    QList<Account> m_accounts;
    QHash<QString, Ad> m_ads;
    QStringList m_adOrder;
    QHash<QString, Picture> m_pictures;
    QHash<QString, Picture> m_messagePictures;
    QHash<QString, QJsonObject> m_threads;
    QHash<QString, QJsonArray> m_threadMessages;
    QStringList m_threadOrder;
    QList<SentMessage> m_sent;
    QList<QPair<QString, QString>> m_threadActions;
    QJsonArray m_suggestions;
    QHash<QString, QJsonArray> m_attributes;
    QHash<QString, FakeHttpServer::Reply> m_overrides;
    QHash<QString, Form> m_lastForms;
    QHash<QString, int> m_counts;
    QSet<qint64> m_issued;
    qint64 m_time = 1700000000;
    int m_nextId = 500000;
    int m_uploads = 0;
    FakeHttpServer::Reply m_timeOverride;
    bool m_timeOverridden = false;
};
