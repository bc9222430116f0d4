/*
 * Checks what the adapter reads from public sources: seller and ad pages, the public profile of
 * the mobile API, and the relay's postal code lookup. Each test installs or builds a fake server,
 * stores a page or record in it, makes the call, and then compares both the values returned and
 * the request the server logged. The fakes are reached through the shared ServiceEndpoints
 * instance, which is why cleanup() reloads it after each test.
 */
#include "EbayKlFixture.h"
#include "FakeMobileApi.h"
#include "FakePublicPages.h"

#include "common/ServiceEndpoints.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Public seller and ad pages, the public profile and the postal codes.
class TestEbayKlPublic : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void sellerPageGivesItsRows()
    {
        FakePublicPages pages;
        pages.install();
        pages.setSellerPage(QStringLiteral("42"), FakePublicPages::sampleSellerPage());
        QString since, row, type, rating, reply, followers;
        Api_Ebay_Kleinanzeigen::getSellerInfo(QStringLiteral("42"), since, row, type, rating, reply, followers);
        QCOMPARE(since, QStringLiteral(" 01.03.2015 "));   // blanks inside <b> stay
        QCOMPARE(row, QStringLiteral("Gewerblicher Nutzer"));
        QCOMPARE(type, QStringLiteral("Gewerblich"));
        QCOMPARE(rating, QStringLiteral("TOP Zufriedenheit"));
        QCOMPARE(followers, QStringLiteral("17"));
        QCOMPARE(reply, QStringLiteral("Antwortet innerhalb von 10 Min."));
        // The raw request line is compared, so path, query and their spelling are all fixed.
        QVERIFY(pages.server().requests().last().raw.startsWith("GET /s-bestandsliste.html?userId=42 HTTP"));
    }

    void unreadablePagesOverwriteThePresets()
    {
        FakePublicPages pages;
        pages.install();
        // Each output starts with a value, so one that the call merely left alone would show up in
        // the checks below.
        QString since = "-", row = "x", type = "x", rating = "x", reply = "x", followers = "0";
        Api_Ebay_Kleinanzeigen::getSellerInfo(QStringLiteral("a&b=1"), since, row, type, rating, reply, followers);
        QVERIFY(since.isEmpty() && row.isEmpty() && rating.isEmpty() && reply.isEmpty() && followers.isEmpty());
        // With no commercial mark to be found, the type falls back to "Privat" instead of staying
        // empty.
        QCOMPARE(type, QStringLiteral("Privat"));
        // The id holds "&" and "=". Sent unescaped it would arrive as two query items, userId=a
        // and b=1; a single item shows that it was encoded.
        QCOMPARE(pages.server().requests().last().query.queryItems().size(), 1);

        QString name = "x", description = "x";
        Api_Ebay_Kleinanzeigen::getSellerInfoFromAd(QStringLiteral("9"), since, name, type, description, rating, reply);
        QVERIFY(since.isEmpty() && name.isEmpty() && description.isEmpty());
        // The ad page has another fallback than the seller page: without a mark the type is
        // unknown, not private.
        QCOMPARE(type, QStringLiteral("Anbietertyp unbekannt"));
    }

    void adPageGivesTheSeller()
    {
        FakePublicPages pages;
        pages.install();
        QByteArray both = FakePublicPages::sampleAdPage();
        // Adds the commercial mark to a page that already carries the private one, so that the
        // order of the two tests decides the type.
        both.replace("</body>", "<script>{\"Verkaeufer\": \"gewerblich\"}</script></body>");
        pages.setAdPage(QStringLiteral("77"), both);
        QString since, name, type, description, rating, reply;
        Api_Ebay_Kleinanzeigen::getSellerInfoFromAd(QStringLiteral("77"), since, name, type, description, rating, reply);
        QCOMPARE(since, QStringLiteral("12.05.2019"));
        QCOMPARE(name, QStringLiteral("Erika"));
        QCOMPARE(type, QStringLiteral("Privater Anbieter"));   // the private marker is tested first
        // The description comes back raw, with its line feeds, leading blanks and br tag.
        QCOMPARE(description, QString::fromUtf8("\n  Schönes Sofa<br/>kaum benutzt\n"));
        QCOMPARE(rating, QStringLiteral("TOP"));
        QCOMPARE(reply, QStringLiteral("in 1 Std."));
    }

    void publicProfileFromTheMobileApi()
    {
        EbayKlFixture f;
        FakeMobileApi mobile;
        mobile.install();
        mobile.addAccount(QStringLiteral("seller@example.org"), QStringLiteral("Geheim+1 &x"));
        mobile.addProfile(QStringLiteral("u 1/2"), FakeMobileApi::sampleProfile());
        auto api = f.adapter();
        const QString profile = api->getPublicProfile(QStringLiteral("u 1/2"));
        QCOMPARE(QJsonDocument::fromJson(profile.toUtf8()).object()["counters"].toObject()["followers"].toInt(), 3);
        QCOMPARE(api->httpStatus, 200);
        const auto req = mobile.server().requests().last();
        // The slash within the id must go out as %2F, or the server would see one more path
        // segment.
        QVERIFY(req.raw.startsWith("GET /api/users/public/u%201%2F2/profile HTTP"));
        // The Authorization header carries the client's credential and not the account's. The
        // account's password still counts, as the 401 below shows.
        QCOMPARE(req.header("Authorization"), "Basic " + FakeMobileApi::clientCredential().toLatin1());
        QCOMPARE(req.header("x-ecg-ver"), QByteArray("1.16"));

        // An error status hands back the marketplace's error body.
        QCOMPARE(api->getPublicProfile(QStringLiteral("nobody")), QStringLiteral("not found"));
        QCOMPARE(api->httpStatus, 404);
        // The account stores its password enciphered, so the wrong one has to be enciphered as
        // well. A new adapter is then built from the changed account.
        f.account.password = EbayKlFixture::encipher(QStringLiteral("falsch"));
        auto wrong = f.adapter();
        QVERIFY(wrong->getPublicProfile(QStringLiteral("u 1/2")).contains(QLatin1String("unauthorized")));
        QCOMPARE(wrong->httpStatus, 401);

        // No status at all: empty, with a text.
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebayklapi"), QStringLiteral("https://127.0.0.1:9/api/"));
        QVERIFY(api->getPublicProfile(QStringLiteral("u")).isEmpty());
        QVERIFY(!api->lastError().isEmpty());
        // A plain http address is turned down, and the error text names https as the reason.
        ServiceEndpoints::instance().setUrl(QStringLiteral("ebayklapi"), QStringLiteral("http://api.example.org/api/"));
        QVERIFY(api->getPublicProfile(QStringLiteral("u")).isEmpty());
        QVERIFY(api->lastError().contains(QLatin1String("https")));
    }

    void postalCodesFromTheRelay()
    {
        EbayKlFixture f;
        f.relay.setPlaces(QStringLiteral("01067"), R"([{"id":3331,"name":"Dresden","lat":51.05,"lng":13.73}])");
        // The relay's JSON is handed through as text, unparsed.
        QCOMPARE(lookupZipCode(QStringLiteral("01067")),
                 QStringLiteral(R"([{"id":3331,"name":"Dresden","lat":51.05,"lng":13.73}])"));
        QVERIFY(f.relay.server().requests().last().raw.startsWith("GET /v2/ebay_zip.php?zipCode=01067 HTTP"));
        // The whole argument must arrive as one zipCode value; no place is stored under it, so the
        // list is empty.
        QCOMPARE(lookupZipCode(QStringLiteral("01067&zipCode=1")), QStringLiteral("[]"));
        QCOMPARE(f.relay.server().requests().last().query.queryItems().size(), 1);

        FakeHttpServer::Reply slow;
        slow.delayMs = 3000;
        slow.body = "[]";
        f.relay.overrideScript("/ebay_zip.php", slow);
        // The lookup may wait 1000 ms while the answer takes 3000. The bound of 2800 lies below
        // the delay, so the test passes only if the lookup gave up by itself, with some room for a
        // slow machine.
        ServiceEndpoints::instance().setTimeoutMs(QStringLiteral("ebaykl.zip"), 1000);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(lookupZipCode(QStringLiteral("01067")).isEmpty());
        QVERIFY(clock.elapsed() < 2800);
    }
};

QTEST_GUILESS_MAIN(TestEbayKlPublic)
#include "tst_ebaykl_public.moc"
