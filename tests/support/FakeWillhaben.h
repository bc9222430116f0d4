#pragma once

#include "FakeHttpServer.h"

#include <QMap>
#include <QObject>
#include <QUrlQuery>
#include <QStringList>

#include <functional>

// The willhaben web site, its JSON web API and the messaging API, faked on
// 127.0.0.1 over HTTPS ("willhabenweb", "willhabenmessaging"; the maker's
// postcode script under "makerweb"). Like the site it wants its session
// cookie: a private account's session is the cookie the browser log-in
// left in the account's cookie file (writeBrowserSession), a company account
// gets one from the company log-in form. Requests without it are refused
// with 401. Routes a test adds to server() take precedence.
class FakeWillhaben : public QObject
{
    Q_OBJECT
public:
    struct Ad {
        QString id;
        int statusId = 50;
        QString title;
        QString startDate = QStringLiteral("2024-03-01T10:00:00+0100");
        QString endDate;
        QStringList pageViews;     // values of the PAGEVIEWS attribute
        QString price = QStringLiteral("10");
        QByteArray detail;         // the detail record; a default one when empty
        // The session of the account whose ad it is; empty: the first
        // account's (session). The list and an ad's details answer the
        // ads of the request's session only.
        QString session;
    };

    explicit FakeWillhaben(QObject *parent = nullptr);

    // Points the endpoints at this fake.
    void install();
    FakeHttpServer &server() { return m_server; }

    // The session a browser log-in of the private account left: writes it
    // (and the csrf cookie) into the account's cookie file.
    // Another account's session (ownSession, not empty) becomes known to
    // the fake as well.
    void writeBrowserSession(const QString &userName, const QString &ownSession = QString());
    void addCompany(const QString &organisation, const QString &userName, const QString &password);

    QString uuid = QStringLiteral("4f0c-uuid-77");
    QString session = QStringLiteral("s3ss10n");
    QString csrf = QStringLiteral("csrf-9");

    // Ads of the account, in list order; the ad list is paged by 50.
    QList<Ad> ads;
    // Where the ads' pictures ("<id>_1.jpg", "<id>_2.jpg") are said to lie;
    // the fake does not serve them. A test that fetches them points this at
    // server() and adds the routes.
    QString pictureBase = QStringLiteral("https://cache.willhaben.at/");
    int totalOverride = -1;                // "totalNumberOfAdvertDetails" instead of the count
    QMap<QString, int> states;             // ad id -> statusId after state changes
    QStringList deleted;

    // Publishing wizard.
    QString firstToken = QStringLiteral("e1s1");
    QString newAdId = QStringLiteral("777");
    // The offset from UTC the list names a published ad's start with
    // (Vienna's winter time unless set).
    int startOffsetSeconds = 3600;
    bool offerDelivery = false;
    QByteArray upsellingPage;              // page of the upselling step; a default one when empty
    int picturesUploaded = 0;
    QByteArray lastPayLocation = "/iad/adinput/bap/done?error=false";
    // The pay-and-publish request reaches no one: no ad is made and the
    // connection breaks off mid-answer.
    bool publishLost = false;

    // Posted forms, by path ("/iad/adinput/bap?execution=e1s1" style keys
    // for the wizard), decoded.
    QMap<QString, QByteArray> posted;

    // Called with each request the fake answers itself, before it is
    // answered (the client waits meanwhile).
    std::function<void(const FakeHttpServer::Request &request)> onRequest;

    // Requests to a path (query excluded).
    QList<FakeHttpServer::Request> requests(const QString &path) const;

private:
    FakeHttpServer::Reply dispatch(const FakeHttpServer::Request &request);
    FakeHttpServer::Reply webApi(const FakeHttpServer::Request &request);
    FakeHttpServer::Reply wizard(const FakeHttpServer::Request &request);
    bool hasSession(const FakeHttpServer::Request &request) const;
    // The known session the request's cookie names; empty: none.
    QString sessionOf(const FakeHttpServer::Request &request) const;
    bool ownedBy(const Ad &ad, const QString &owner) const;
    QByteArray adList(int page, const QString &owner) const;
    QByteArray defaultDetail(const Ad &ad) const;

    FakeHttpServer m_server;
    QStringList m_otherSessions;
    QUrlQuery m_pendingAd;   // the first wizard step's form, until the ad is published
    struct Company {
        QString organisation, userName, password;
    };
    QList<Company> m_companies;
};
