#pragma once

// The local fake of markt.de, Shpock or willhaben for the publishing
// worker's tests, with its account and one outbox ad.

#include "FakeMarktDe.h"
#include "FakeShpock.h"
#include "FakeWillhaben.h"
#include "ListerFixture.h"

#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "platforms/marktde/MarktDeServerTime.h"

#include <QCoreApplication>
#include <QImage>
#include <QMap>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

// The local fake of markt.de, Shpock or willhaben with a known account
// stored as a row of "accounts", and an outbox ad switched on for that
// platform only. refuse() makes the fake turn the first publication down.
struct PlatformFake
{
    PlatformFake(ListerFixture &f, const QString &platform)
        : f(f)
        , platform(platform)
    {
        // Session cookies of the adapters go into the test's data folder.
        qApp->setProperty("currentDataPath", f.env.dataDir());
        const QString password = CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(QStringLiteral("Pass+1 &x"));
        if (platform == QLatin1String("markt.de")) {
            MarktDeServerTime::reset();
            marktDe = std::make_unique<FakeMarktDe>();
            marktDe->install();
            FakeMarktDe::Account a;
            a.email = QStringLiteral("seller@example.org");
            a.password = QStringLiteral("Pass+1 &x");
            marktDe->addAccount(a);
            account = f.account(platform, { { "username", a.email }, { "password", password } });
            ad = f.outboxItem({ { "folderold", 5 }, { "account_marktde", account }, { "marktde_active", 1 },
                                { "marktdecatid", "1101030000" }, { "desc", "Gut erhalten" }, { "postalcode", "10115" } });
        } else if (platform == QLatin1String("shpock")) {
            shpock = std::make_unique<FakeShpock>();
            shpock->install();
            FakeShpock::publishDefinitions();
            shpock->writeBrowserSession(QStringLiteral("privat@example.com"));
            account = f.account(platform, { { "username", "privat@example.com" }, { "password", password },
                                            { "citylong", "48.1, 11.5|München" }, { "currency", "EUR" } });
            bool ok = false;
            QImage picture(200, 100, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            picture.save(f.db->adImagesPath(&ok) + QStringLiteral("p1.jpg"), "JPEG");
            ad = f.outboxItem({ { "folderold", 5 }, { "desc", "Gut erhalten" }, { "image", "p1.jpg" } });
            f.platformRow(ad, platform, account, { { "ip_catid", "cat-7" } });
        } else {
            willhaben = std::make_unique<FakeWillhaben>();
            willhaben->install();
            willhaben->writeBrowserSession(QStringLiteral("eva.muster"));
            account = f.account(platform, { { "username", "eva.muster" }, { "password", password }, { "myname", "Eva Muster" },
                                            { "street", "Ring 1" }, { "country", "-141" }, { "postalcode", "1010 [900]" } });
            ad = f.outboxItem({ { "folderold", 5 }, { "desc", "Bequem" }, { "price", 120 } });
            f.platformRow(ad, platform, account, { { "ip_catid", "4711" }, { "ip_catattr", "2536=1|Zustand=22" } });
        }
    }
    ~PlatformFake()
    {
        if (shpock)
            FakeShpock::clearDefinitions();
        qApp->setProperty("currentDataPath", QVariant());
        ServiceEndpoints::instance().reload();
    }

    // The refusal and the error text the seller reads.
    QString refuse()
    {
        if (marktDe) {
            const QJsonObject error{ { "userMessage", "Titel fehlt" } };
            marktDe->overrideAction(QStringLiteral("createAdvert"),
                                    FakeMarktDe::json(QJsonObject{ { "systemMessage", "Validation" },
                                                                   { "fault", QJsonObject{ { "errors", QJsonArray{ error } } } } }));
            return QStringLiteral("markt.de: Titel fehlt.Validation");
        }
        if (shpock) {
            shpock->overrideReply(QStringLiteral("ListItemNEW"),
                                  "{\"data\":{\"listItem\":{\"success\":false,\"errors\":[{\"message\":\"Titel fehlt\"}]}}}");
            return QStringLiteral("shpock: Titel fehlt");
        }
        willhaben->lastPayLocation = "/iad/adinput/bap/done?error=true";
        return QStringLiteral("willhaben: Unbekannter Fehler beim inserieren");
    }

    // The id the fake gave the ad.
    QString marketplaceId() const
    {
        if (marktDe)
            return marktDe->adIds().value(0);
        return shpock ? shpock->nextItemId : willhaben->newAdId;
    }

    // The ad's id and state on the platform, as "id/state".
    QString stored(int itemId) const
    {
        if (marktDe)
            return f.value(itemId, "marktdeid") + QLatin1Char('/') + f.value(itemId, "marktdestate");
        // Joined here: "||" is no concatenation on MySQL.
        const DbRows rows = f.db->selectRows(
            QStringLiteral("SELECT ip_itemid, ip_state FROM ip_items_platforms WHERE ip_parentid = %1").arg(itemId));
        if (rows.isEmpty())
            return QString();
        return rows.first().value(QStringLiteral("ip_itemid")).toString() + QLatin1Char('/')
            + rows.first().value(QStringLiteral("ip_state")).toString();
    }

    // Another account of the seller there: known to the peer with
    // password, stored here with storedPassword; its row's id. On Shpock a
    // business account, or a private one (company false) whose browser
    // session the peer knows only with the stored password right.
    int secondAccount(const QString &userName, const QString &password, const QString &storedPassword,
                      bool company = true)
    {
        const QString stored = CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(storedPassword);
        if (marktDe) {
            FakeMarktDe::Account a;
            a.email = userName;
            a.password = password;
            a.userId = QStringLiteral("u-2");
            marktDe->addAccount(a);
        }
        // A willhaben account's session is the browser log-in's: with the
        // stored password refused there is none.
        if (willhaben && password == storedPassword) {
            sessions.insert(userName, QStringLiteral("zweite-sitzung"));
            willhaben->writeBrowserSession(userName, sessions.value(userName));
        }
        if (shpock && company) {
            shpock->addCompany(userName, password);
            return f.account(platform, { { "username", userName }, { "password", stored }, { "iscompany", 1 } });
        }
        if (shpock && password == storedPassword)
            shpock->writeBrowserSession(userName, userName);
        return f.account(platform, { { "username", userName }, { "password", stored } });
    }

    // A listing on the peer, of the first account unless owner names
    // another one; the start is when it went online.
    void list(const QString &id, const QString &title, int price, const QString &description, const QDateTime &start,
              const QString &owner = QString())
    {
        if (marktDe) {
            FakeMarktDe::Ad listed;
            listed.id = id;
            listed.subject = title;
            listed.price = QString::number(price * 100);
            listed.body = description;
            listed.activatedOnMs = start.toMSecsSinceEpoch();
            listed.owner = owner;
            marktDe->addAd(listed);
        }
        if (shpock) {
            FakeShpock::Item listed;
            listed.id = id;
            listed.title = title;
            listed.description = description;
            listed.price = price;
            listed.startMs = start.toMSecsSinceEpoch();
            listed.owner = owner;
            shpock->items.append(listed);
        }
        if (willhaben) {
            FakeWillhaben::Ad listed;
            listed.id = id;
            listed.title = title;
            listed.price = QString::number(price);
            listed.startDate = start.toOffsetFromUtc(3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss+0100"));
            listed.session = sessions.value(owner);
            // The detail record names the heading "description", the text an attribute.
            const QJsonObject text{ { "name", "DESCRIPTION" }, { "values", QJsonArray{ description } } };
            listed.detail = QJsonDocument(QJsonObject{ { "description", title },
                                                       { "categoryTreeId", 4711 },
                                                       { "attributes", QJsonObject{ { "attribute", QJsonArray{ text } } } } })
                                .toJson(QJsonDocument::Compact);
            willhaben->ads.append(listed);
        }
    }
    void unlist(const QString &id)
    {
        if (marktDe)
            marktDe->removeAd(id);
        if (shpock)
            shpock->items.erase(std::remove_if(shpock->items.begin(), shpock->items.end(),
                                               [&id](const FakeShpock::Item &item) { return item.id == id; }),
                                shpock->items.end());
        if (willhaben)
            willhaben->ads.erase(std::remove_if(willhaben->ads.begin(), willhaben->ads.end(),
                                                [&id](const FakeWillhaben::Ad &listed) { return listed.id == id; }),
                                 willhaben->ads.end());
    }

    // The ids of the listings on the peer, in their order.
    QStringList listed() const
    {
        if (marktDe)
            return marktDe->adIds();
        QStringList ids;
        if (shpock)
            for (const FakeShpock::Item &item : qAsConst(shpock->items))
                ids << item.id;
        if (willhaben)
            for (const FakeWillhaben::Ad &listing : qAsConst(willhaben->ads))
                ids << listing.id;
        return ids;
    }

    // The time-out of the adapter's posting requests.
    QString postTimeoutKey() const
    {
        return marktDe ? QStringLiteral("marktde.api") : shpock ? QStringLiteral("shpock.api") : QStringLiteral("api");
    }
    // The next listing the peer makes gets an id of its own.
    void nextListingId()
    {
        if (shpock)
            shpock->nextItemId += QLatin1Char('2');
        if (willhaben)
            willhaben->newAdId += QLatin1Char('2');
    }

    // The time-out of its picture uploads where they have one of their own.
    QString pictureTimeoutKey() const
    {
        return marktDe ? QStringLiteral("marktde.upload") : shpock ? QStringLiteral("shpock.upload") : QString();
    }
    // The peer makes the listing and answers the request that puts it
    // online ms late (0: in time).
    void answerPostLate(int ms)
    {
        FakeHttpServer &server = marktDe ? marktDe->server() : shpock ? shpock->server() : willhaben->server();
        if (ms == 0) {
            server.lateAnswerMs = nullptr;
            return;
        }
        server.lateAnswerMs = [this, ms](const FakeHttpServer::Request &request) {
            const bool posting = marktDe ? request.path.endsWith(QLatin1String("activateAdvert"))
                : shpock                 ? request.body.contains("\"ListItem")
                                         : request.body.contains("_eventId_payAndPublish");
            return posting ? ms : 0;
        };
    }
    // The peer answers the post without the new listing's id (willhaben:
    // the answer breaks off) and makes none.
    void answerPostWithoutId()
    {
        if (marktDe)
            marktDe->overrideAction(QStringLiteral("createAdvert"),
                                    FakeMarktDe::json(QJsonObject{ { "result", QJsonObject{} }, { "fault", QJsonValue() } }));
        if (shpock)
            shpock->overrideReply(QStringLiteral("ListItemNEW"), "{\"data\":{\"listItem\":{\"success\":true}}}");
        if (willhaben)
            willhaben->publishLost = true;
    }
    void clearOverrides()
    {
        if (marktDe)
            marktDe->clearOverrides();
        if (shpock)
            shpock->clearOverrides();
        if (willhaben)
            willhaben->publishLost = false;
    }
    // The ads here that carry the listing id %1 there.
    QString rowsWithIdSql() const
    {
        if (marktDe)
            return QStringLiteral("SELECT items.id FROM items WHERE marktdeid = '%1'");
        return QStringLiteral("SELECT items.id FROM items JOIN ip_items_platforms ON ip_parentid = items.id "
                              "WHERE ip_itemid = '%1'");
    }

    // Publications sent to the peer.
    int sent() const
    {
        if (marktDe)
            return marktDe->actionCount(QStringLiteral("createAdvert"));
        if (shpock)
            return shpock->operations(QStringLiteral("ListItemNEW")).size()
                + shpock->operations(QStringLiteral("ListItem_Plus")).size();
        return willhaben->requests(QStringLiteral("/iad/anzeigenaufgabe/marktplatz")).size();
    }

    // The account the ad's id there is stored with.
    int storedAccount(int itemId) const
    {
        if (marktDe)
            return f.value(itemId, "account_marktde").toInt();
        return f.db->selectValue(QStringLiteral("SELECT ip_account FROM ip_items_platforms WHERE ip_parentid = %1").arg(itemId))
            .toInt();
    }

    ListerFixture &f;
    QString platform;
    std::unique_ptr<FakeMarktDe> marktDe;
    std::unique_ptr<FakeShpock> shpock;
    std::unique_ptr<FakeWillhaben> willhaben;
    int account = 0;
    int ad = 0;
    // willhaben: the session of each further account, by its user name.
    QMap<QString, QString> sessions;
};
