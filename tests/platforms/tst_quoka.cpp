/*
 * Drives the Quoka adapter and its reply readers against an in-process fake of the service. init()
 * gives each test a fresh fake with one account, a temporary data folder and a Dbfunc on that
 * folder; a test then takes an adapter without a session from adapter(), or one holding the fake's
 * token from loggedIn(). After a call it compares the result, lastError() and httpStatus with the
 * requests the fake recorded. Bad answers are fed in with overrideNext(), which replaces the reply
 * to a named call. Adapters are given a raw pointer to the test's Dbfunc, so they have to be gone
 * before cleanup() frees it.
 */
#include "FakeQuoka.h"
#include "TestDataDir.h"

#include "common/CategoryMatchItem.h"
#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/CredentialCipher.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "platforms/ApiFactory.h"
#include "platforms/quoka/Api_Quoka.h"
#include "platforms/quoka/QuokaAdKey.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

const QString kUser = QStringLiteral("seller@example.org");
// The password holds a space, a plus and an ampersand, which change or cut a query value when they
// are not escaped. Its first letters are searched for in the log test.
const QString kPassword = QStringLiteral("Geh eim+1&x");

// qInstallMessageHandler() takes a plain function, which cannot carry a test object, so the
// captured lines go into a file-level list.
QStringList s_log;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    s_log << text;
}

// The adapter expects the account's password enciphered, so tests have to pass it that way. This
// needs the cipher secret that initTestCase() makes sure of.
QString encipher(const QString &plain)
{
    return CredentialCipher(CredentialCipher::Kind::Accounts).encryptText(plain);
}

QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Puts one value under ServiceResult, the outer object of Quoka's result replies, so a row spells
// out just the part it is about.
QJsonObject served(const QString &name, const QJsonValue &value)
{
    return QJsonObject{ { QStringLiteral("ServiceResult"), QJsonObject{ { name, value } } } };
}

} // namespace

// The Quoka adapter against the fake Quoka API: session, log-in test, the ad
// list, the inbox, the enquiry and the category matches.
class TestQuoka : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeQuoka> fake;
    std::unique_ptr<TestDataDir> dir;
    // Works on the folder of dir, so it must be released first; cleanup() does this by hand, and
    // member destruction would run in the same order.
    std::unique_ptr<Dbfunc> db;

    std::unique_ptr<Api_Quoka> adapter(const QString &token)
    {
        return std::make_unique<Api_Quoka>(kUser, encipher(kPassword), token, db.get());
    }
    // The token is taken straight from the fake, without a log-in call. The request log therefore
    // starts empty, which tests that expect no request depend on.
    std::unique_ptr<Api_Quoka> loggedIn() { return adapter(fake->tokenOf(kUser)); }
    // Ad numbers count up from 1000, so after 25 ads the last one is 1024; the paging test uses
    // this to see that the end of the list arrived.
    void addAds(int n)
    {
        for (int i = 0; i < n; ++i)
            fake->account(kUser).ads.append(FakeQuoka::ad(QString::number(1000 + i), QStringLiteral("Ad %1").arg(i)));
    }

private slots:
    void initTestCase()
    {
        const QString key = CredentialCipher::secretName(CredentialCipher::Kind::Accounts);
        // A secret that is already there is kept; a fixed one is set just when none exists, so the
        // tests also run on a machine without one.
        if (ServiceEndpoints::instance().secret(key).isEmpty())
            ServiceEndpoints::instance().setSecret(key, QStringLiteral("12345678901234"));
    }
    void init()
    {
        fake = std::make_unique<FakeQuoka>();
        fake->install();
        fake->addAccount(kUser, kPassword);
        dir = std::make_unique<TestDataDir>();
        db = std::make_unique<Dbfunc>(dir->path(), nullptr);
    }
    void cleanup()
    {
        db.reset();
        dir.reset();
        fake.reset();
        Clock::reset();
    }

    // --- session ------------------------------------------------------------

    void loginStoresTheWholeReplyAndSendsTheTrimmedName()
    {
        Api_Quoka api(kUser + QStringLiteral(" \r\n "), encipher(kPassword), QString(), db.get());
        QString reply;
        bool commercial = true;
        QVERIFY2(api.checkLogin(reply, commercial), qPrintable(api.lastError()));
        // The reply text as a whole is the account's token: later adapters get it in their
        // constructor and read customer number, element id and key from it.
        QCOMPARE(reply, fake->tokenOf(kUser));
        QVERIFY(commercial);   // left as it was
        const auto request = fake->requestsOf(QStringLiteral("CustCenterAuthenticate")).last();
        QCOMPARE(request.query.queryItemValue(QStringLiteral("identifier"), QUrl::FullyDecoded), kUser);
        // FullyDecoded is needed: the default form leaves some escapes, such as %2B and %26, in
        // place, and the comparison would fail for this password.
        QCOMPARE(request.query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), kPassword);
        // output goes out twice, xml first and json second. queryItemValue() would return just the
        // first, so the whole list is compared.
        QCOMPARE(request.query.allQueryItemValues(QStringLiteral("output")), QStringList({ "xml", "json" }));
        QCOMPARE(request.header("User-Agent"), QByteArray("Quoka Kleinanzeigen/7.5.1"));
        // The new session serves the next calls of the same adapter.
        QVERIFY(api.SetSecurity());
        QCOMPARE(api.customerNumber(), QStringLiteral("C100"));
    }

    void loginRefusals_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        // This row has blanks around the colon and the next has none, so reading the message must
        // not depend on the spacing.
        QTest::newRow("refused with text")
            << QByteArray(R"({"ServiceResult":{"ServiceInfo":{"ResultState":"ERROR","ResultMessageUser" : "Falsches Passwort", "x":1}}})")
            << 200 << QStringLiteral("Falsches Passwort");
        QTest::newRow("refused, text without blanks")
            << QByteArray(R"({"ServiceResult":{"ServiceInfo":{"ResultState":"ERROR","ResultMessageUser":"Gesperrt"}}})")
            << 200 << QStringLiteral("Gesperrt");
        // "OK" elsewhere in the reply is no accepted log-in.
        QTest::newRow("OK outside the state")
            << QByteArray(R"({"ServiceResult":{"ServiceInfo":{"ResultState":"ERROR","note":"OK"}}})") << 200
            << QStringLiteral("Quoka hat die Anmeldung nicht bestätigt");
        // State OK alone is not enough: without the session data there is nothing to keep as a
        // token.
        QTest::newRow("OK without session")
            << QByteArray(R"({"ServiceResult":{"ServiceInfo":{"ResultState":"OK"}}})") << 200
            << QStringLiteral("Quoka hat die Anmeldung nicht bestätigt");
        QTest::newRow("no JSON") << QByteArray("<html>down</html>") << 200
                                 << QStringLiteral("Quoka hat die Anmeldung nicht bestätigt");
        QTest::newRow("server error") << QByteArray() << 503 << QStringLiteral("HTTP 503");
    }
    void loginRefusals()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, error);
        fake->overrideNext(QStringLiteral("CustCenterAuthenticate"), FakeQuoka::json(body, status));
        auto api = adapter(QString());
        QString reply = QStringLiteral("before");
        bool commercial = false;
        QVERIFY(!api->checkLogin(reply, commercial));
        QCOMPARE(reply, QStringLiteral("before"));
        QVERIFY2(api->lastError().contains(error), qPrintable(api->lastError()));
    }

    void passwordAndSecurityKeyNeverReachTheLog()
    {
        // This override waits for the first ad list request, further down, so that an HTTP error
        // of a logged-in adapter is in the log as well.
        fake->overrideNext(QStringLiteral("CustCenterGetAdList"), FakeQuoka::json("broken", 500));
        s_log.clear();
        // The block that follows ends the adapters' lives before the old handler is put back, so
        // messages from their destructors would be captured too.
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        {
            auto api = adapter(QString());
            QString reply;
            bool commercial = false;
            // A refused log-in: the error text must not repeat the address
            // the password travelled in.
            fake->overrideNext(QStringLiteral("CustCenterAuthenticate"), FakeQuoka::json("down", 503));
            QVERIFY(!api->checkLogin(reply, commercial));
            // The error text and the returned reply are added to the log, so the searches at the
            // end cover what a user may see, not just what was logged.
            s_log << reply << api->lastError();
            reply.clear();
            // The override was used up by the first attempt, so this log-in gets the fake's normal
            // answer and its token serves the next adapter.
            api->checkLogin(reply, commercial);
            auto logged = adapter(reply);
            logged->getAdList();
            logged->getConversationList();
            fake->server().clearRoutes();   // every further call fails
            logged->getAdList();
            s_log << logged->lastError();
        }
        qInstallMessageHandler(previous);
        const QString all = s_log.join(QLatin1Char('\n'));
        // These two checks show that logging was captured. Without them the searches for the
        // secrets would also pass on an empty log.
        QVERIFY(all.contains(QLatin1String("Quoka authentication")));
        QVERIFY(all.contains(QLatin1String("HTTP 503")));
        QVERIFY(!all.contains(QLatin1String("SK-secret-1")));
        QVERIFY(!all.contains(QLatin1String("Geh")));
        // Finding the parameter name would mean a request address was printed, whatever its value
        // looked like.
        QVERIFY(!all.contains(QLatin1String("password=")));
    }

    void sessionFromToken_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("element");
        QTest::newRow("empty") << QString() << QStringLiteral("Keine Informationen zum Token vorhanden") << QString();
        // The same words give two results: as bare text they are not JSON and yield the general
        // message, inside an object they are recognised and passed on.
        QTest::newRow("plain maintenance text") << QStringLiteral("Service in maintenance")
                                                << QStringLiteral("Die Antwort auf SetSecurity scheint fehlerhaft zu sein")
                                                << QString();
        QTest::newRow("maintenance object") << QStringLiteral(R"({"note":"Service in maintenance"})")
                                            << QStringLiteral("Service in maintenance") << QString();
        QTest::newRow("no session") << QStringLiteral(R"({"ServiceResult":{}})")
                                    << QStringLiteral("AuthenticateResult not found") << QString();
        // elmid is read as a number only. The text "12" does not fail the session but gives
        // element id 0, while the number 12 gives 12.
        QTest::newRow("element id as text")
            << QStringLiteral(R"({"ServiceResult":{"AuthenticateResult":{"cusno":"C1","elmid":"12","securitykey":"k"}}})")
            << QString() << QStringLiteral("0");
        QTest::newRow("element id number")
            << QStringLiteral(R"({"ServiceResult":{"AuthenticateResult":{"cusno":"C1","elmid":12,"securitykey":"k"}}})")
            << QString() << QStringLiteral("12");
    }
    void sessionFromToken()
    {
        QFETCH(QString, token);
        QFETCH(QString, error);
        QFETCH(QString, element);
        QuokaReplies::Session session;
        QString text;
        // The expected error text doubles as the expected result: an empty text means the token
        // must be accepted.
        QCOMPARE(QuokaReplies::readSession(token, session, text), error.isEmpty());
        QCOMPARE(text, error);
        if (error.isEmpty())
            QCOMPARE(session.elementId, element);
    }

    void operationsQuokaLacksFailWithoutARequest()
    {
        auto api = loggedIn();
        QString end = QStringLiteral("before");
        // The missing id is not what is refused: the operation is turned down before its arguments
        // matter, so the text is the one for an unsupported pause.
        QVERIFY(!api->pauseAd(QString()));
        QCOMPARE(api->lastError(), IApi::notSupportedText(ApiOperation::Pause));
        QVERIFY(!api->resumeAd(QStringLiteral("1")));
        QCOMPARE(api->lastError(), IApi::notSupportedText(ApiOperation::Resume));
        QVERIFY(!api->endAd(QStringLiteral("1")));
        QCOMPARE(api->lastError(), IApi::notSupportedText(ApiOperation::End));
        QVERIFY(!api->extendAd(QStringLiteral("1"), end));
        QCOMPARE(api->lastError(), IApi::notSupportedText(ApiOperation::Extend));
        QCOMPARE(end, QStringLiteral("before"));
        QString id;
        QVERIFY(!api->postAd({}, id));
        QVERIFY(!api->lastError().isEmpty());
        for (ApiOperation op : { ApiOperation::Pause, ApiOperation::Resume, ApiOperation::End, ApiOperation::Extend,
                                 ApiOperation::Publish })
            QVERIFY(!api->supports(op));
        QVERIFY(api->supports(ApiOperation::SendMessage));
        // The refusals are made locally. loggedIn() sends nothing either, so the fake must have
        // seen no request at all.
        QVERIFY(fake->server().requests().isEmpty());
    }

    void factoryBuildsTheAdapterWithTheToken()
    {
        AccountItem account;
        account.platform = QStringLiteral("Quoka");
        account.username = kUser;
        account.password = encipher(kPassword);
        account.token = fake->tokenOf(kUser);
        std::unique_ptr<Api_Quoka> api = ApiFactory::createAs<Api_Quoka>(account, db.get());
        QVERIFY(api);
        QVERIFY(api->SetSecurity());
        QCOMPARE(api->customerNumber(), QStringLiteral("C100"));
    }

    // --- ad list ------------------------------------------------------------

    void adListPagesTenAtATime_data()
    {
        QTest::addColumn<int>("ads");
        QTest::addColumn<QList<int>>("offsets");
        // Paging goes on until a page brings no ads. Nothing to list takes one request; 8 ads take
        // the page at 0 and an empty one at 10; 25 ads come as 10, 10 and 5, and the request at 30
        // finds nothing.
        QTest::newRow("none") << 0 << QList<int>{ 0 };
        QTest::newRow("eight") << 8 << QList<int>{ 0, 10 };
        QTest::newRow("twenty-five") << 25 << QList<int>{ 0, 10, 20, 30 };
    }
    void adListPagesTenAtATime()
    {
        QFETCH(int, ads);
        QFETCH(QList<int>, offsets);
        addAds(ads);
        auto api = loggedIn();
        const QList<AdItem> list = api->getAdList();
        QVERIFY2(api->lastError().isEmpty(), qPrintable(api->lastError()));
        QCOMPARE(api->httpStatus, 200);
        QCOMPARE(list.size(), ads);
        QList<int> sent;
        for (const auto &r : fake->requestsOf(QStringLiteral("CustCenterGetAdList"))) {
            sent << r.query.queryItemValue(QStringLiteral("offset")).toInt();
            QCOMPARE(r.header("Accept"), QByteArray("*              *"));
            // The element id comes from the token, so this also checks that the session was read
            // before the first page was asked for.
            QCOMPARE(r.query.queryItemValue(QStringLiteral("elmid")), QStringLiteral("4711"));
            QCOMPARE(r.query.queryItemValue(QStringLiteral("count")), QStringLiteral("10"));
        }
        QCOMPARE(sent, offsets);
        if (ads > 0)
            QCOMPARE(list.last().adid, QString::number(1000 + ads - 1));
    }

    void adFields()
    {
        // The ad starts on 1 May and is expected to end 45 days later, on 15 June, so it is
        // already over at this fixed time.
        Clock::setFixed(QDateTime(QDate(2023, 6, 20), QTime(8, 0)));
        QJsonObject ad = FakeQuoka::ad(QStringLiteral("555"), QStringLiteral("Sofa &amp; Sessel"),
                                       QStringLiteral("2023-05-01T12:30:00"),
                                       { QStringLiteral("activate"), QStringLiteral("unchangedcontinue") },
                                       { QStringLiteral("http://x/t/1.jpg"), QStringLiteral("http://x/t/2.jpg") });
        // The item holds a whole number, so 12.6 is rounded to 13, not cut to 12.
        ad.insert(QStringLiteral("price"), 12.6);
        const AdItem item = QuokaReplies::adFromJson(ad, QStringLiteral("C9"), Clock::now());
        QCOMPARE(item.adid, QStringLiteral("555"));
        // The reference joins ad number, the ad's password and customer number with hyphens. It is
        // checked against a literal and against changeKey(), so both places stay with one format.
        QCOMPARE(item.adref, QStringLiteral("555-pw555-C9"));
        QCOMPARE(item.adref, QuokaAdKey::changeKey(QStringLiteral("555"), QStringLiteral("pw555"), QStringLiteral("C9")));
        QCOMPARE(item.title, QStringLiteral("Sofa & Sessel"));
        // An ad whose Actions offer activate goes to folder -7; the row "active" in adFieldRules,
        // which offers just edit, gives -9.
        QCOMPARE(item.folder, -7);
        QCOMPARE(item.starttime, QDateTime(QDate(2023, 5, 1), QTime(12, 30)));
        QCOMPARE(item.endtime, QDateTime(QDate(2023, 6, 15), QTime(12, 30)));
        QVERIFY(item.extendable);   // started 50 days ago
        QCOMPARE(item.views, 3);
        QCOMPARE(item.watchers, 1);
        QCOMPARE(item.price, 13);
        QCOMPARE(item.pricetype, 1);
        QCOMPARE(item.postalcode, QStringLiteral("10115[7]"));
        QCOMPARE(item.category, QStringLiteral("01_0100"));
        QVERIFY(!item.commercial);
        QVERIFY(item.offer);
        QCOMPARE(item.pictures, QStringList({ "http://x/t/1.jpg", "http://x/t/2.jpg" }));
    }

    void adFieldRules_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // A null in the changes stands for taking the key out of the ad, as the loop in
        // adFieldRules() does.
        const QJsonValue none;
        QTest::newRow("price type other") << QJsonObject{ { "pricetype", "XY" } } << "pricetype" << "0";
        QTest::newRow("price type give-away") << QJsonObject{ { "pricetype", "verschenken" } } << "pricetype" << "2";
        // FP alone gives 0, as the fixed price row shows, so here it is the category 03_0200 that
        // turns the ad into a give-away.
        QTest::newRow("give-away category") << QJsonObject{ { "pricetype", "FP" }, { "catpathnos", "03_0200" } }
                                            << "pricetype" << "2";
        QTest::newRow("fixed price") << QJsonObject{ { "pricetype", "FP" } } << "pricetype" << "0";
        // A missing customer type counts as commercial, and a missing class type as not an offer.
        QTest::newRow("no customer type") << QJsonObject{ { "customertype", none } } << "commercial" << "1";
        QTest::newRow("no class type") << QJsonObject{ { "classtype", none } } << "offer" << "0";
        // JSON numbers are not converted: the ad number is expected as text, so 77 leaves the
        // first part of the reference empty and the hyphen stays.
        QTest::newRow("number as ad number") << QJsonObject{ { "adnumber", 77 } } << "adref" << "-pw555-C9";
        // A count with a fraction is not rounded like a price; it falls back to 0.
        QTest::newRow("fractional count") << QJsonObject{ { "countOpenend", 2.5 } } << "views" << "0";
        // unchangedcontinue is offered here too, but 20 days is too early. adFields() has the same
        // action at 50 days and expects an extendable ad, so the age counts as well.
        QTest::newRow("started 20 days ago")
            << QJsonObject{ { "timestamp", "2023-05-31T08:00:00" }, { "Actions", QJsonArray{ "unchangedcontinue" } } }
            << "extendable" << "0";
        QTest::newRow("active") << QJsonObject{ { "Actions", QJsonArray{ "edit" } } } << "folder" << "-9";
    }
    void adFieldRules()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QJsonObject ad = FakeQuoka::ad(QStringLiteral("555"), QStringLiteral("Sofa"));
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            if (it.value().isNull())
                ad.remove(it.key());
            else
                ad.insert(it.key(), it.value());
        }
        const AdItem item = QuokaReplies::adFromJson(ad, QStringLiteral("C9"), QDateTime(QDate(2023, 6, 20), QTime(8, 0)));
        const QHash<QString, QString> values{
            { "pricetype", QString::number(item.pricetype) }, { "commercial", QString::number(item.commercial) },
            { "offer", QString::number(item.offer) },         { "adref", item.adref },
            { "views", QString::number(item.views) },         { "extendable", QString::number(item.extendable) },
            { "folder", QString::number(item.folder) },
        };
        QCOMPARE(values.value(field), expected);
    }

    // A list that is not complete is an error, never a shorter list.
    void badAdListReplies_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("ads");
        QTest::addColumn<QString>("error");
        // The first two pages, 20 ads, are still returned when the third is bad. The list size
        // therefore says nothing about success; a caller has to look at lastError() before
        // treating missing ads as gone.
        QTest::newRow("third page no JSON") << 20 << QByteArray("<html>") << 200 << 20
                                            << QStringLiteral("Fehler beim lesen der Anzeigen Quoka");
        // Code and text of a refusal are joined without a space: 17 and the message become one
        // string.
        QTest::newRow("first page refused") << 0 << FakeQuoka::refusal(17, QStringLiteral("Session abgelaufen")) << 200
                                            << 0 << QStringLiteral("17Session abgelaufen");
        // A good state without a list is an error in the middle of 25 ads, although
        // lastPageMayComeWithoutList() accepts the same body after 5.
        QTest::newRow("middle page without list") << 10 << compact(served("ServiceInfo", QJsonObject{ { "ResultState", "OK" } }))
                                                  << 200 << 10 << QStringLiteral("unvollständig");
        QTest::newRow("list not an array") << 0 << compact(served("AdResultSet", QJsonObject{ { "pagecount", 3 }, { "AdResult", "x" } }))
                                           << 200 << 0 << QStringLiteral("unvollständig");
        QTest::newRow("no page count") << 0 << compact(served("AdResultSet", QJsonObject{ { "AdResult", QJsonArray() } }))
                                       << 200 << 0 << QStringLiteral("unvollständig");
        QTest::newRow("server error empty") << 10 << QByteArray() << 500 << 10
                                            << QStringLiteral("Fehler beim lesen der Anzeigen Quoka");
        // The body would be a complete empty list on its own, so it is the HTTP status that makes
        // this a failure.
        QTest::newRow("server error with list") << 0 << compact(served("AdResultSet", QJsonObject{ { "pagecount", 0 }, { "AdResult", QJsonArray() } }))
                                                << 502 << 0 << QStringLiteral("HTTP 502");
    }
    void badAdListReplies()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, ads);
        QFETCH(QString, error);
        addAds(25);
        // The last two arguments limit the bad answer to one request and to the page at this
        // offset; the other pages come from the 25 ads.
        fake->overrideNext(QStringLiteral("CustCenterGetAdList"), FakeQuoka::json(body, status), 1, offset);
        auto api = loggedIn();
        const QList<AdItem> list = api->getAdList();
        QVERIFY2(api->lastError().contains(error), qPrintable(api->lastError()));
        QCOMPARE(list.size(), ads);
        QCOMPARE(api->httpStatus, status);
    }

    // The first page decides whether an empty list is a complete one: only
    // a result set with a whole page count and a list (or no list at all)
    // counts, so no other reply can tell the worker that every ad is gone.
    void firstPageShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("ads");
        const auto set = [](const QJsonObject &o) { return compact(served("AdResultSet", o)); };
        QTest::newRow("empty list") << set({ { "pagecount", 0 }, { "AdResult", QJsonArray() } }) << true << 0;
        // A missing AdResult is read as an empty list, while one that is present but null is
        // refused further down.
        QTest::newRow("no list") << set({ { "pagecount", 0 } }) << true << 0;
        QJsonObject one = FakeQuoka::ad(QStringLiteral("77"), QStringLiteral("Lampe"));
        QTest::newRow("one ad") << set({ { "pagecount", 0 }, { "AdResult", QJsonArray{ one } } }) << true << 1;
        QTest::newRow("empty object") << QByteArray("{}") << false << 0;
        QTest::newRow("no result set") << compact(served("ServiceInfo", QJsonObject{ { "ResultState", "OK" } }))
                                       << false << 0;
        QTest::newRow("result set null") << compact(served("AdResultSet", QJsonValue())) << false << 0;
        QTest::newRow("list null") << set({ { "pagecount", 0 }, { "AdResult", QJsonValue() } }) << false << 0;
        // The page count has to be a whole JSON number that fits: the text "0", 0.5 and 1e12,
        // which is beyond a 32-bit int, are turned down even though the list beside them is well
        // formed.
        QTest::newRow("page count as text") << set({ { "pagecount", "0" }, { "AdResult", QJsonArray() } }) << false << 0;
        QTest::newRow("page count with fraction") << set({ { "pagecount", 0.5 }, { "AdResult", QJsonArray() } })
                                                  << false << 0;
        QTest::newRow("page count out of range") << set({ { "pagecount", 1e12 }, { "AdResult", QJsonArray() } })
                                                 << false << 0;
    }
    void firstPageShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, complete);
        QFETCH(int, ads);
        // Three ads fit on the first page, which is overridden, so a follow-up request at offset
        // 10 adds none and the count comes from the row's body.
        addAds(3);
        fake->overrideNext(QStringLiteral("CustCenterGetAdList"), FakeQuoka::json(body), 1, 0);
        auto api = loggedIn();
        const QList<AdItem> list = api->getAdList();
        QVERIFY2(api->lastError().isEmpty() == complete, qPrintable(api->lastError()));
        QCOMPARE(list.size(), ads);
        QCOMPARE(api->httpStatus, 200);
    }

    void lastPageMayComeWithoutList()
    {
        addAds(5);
        // Five ads leave nothing to expect at offset 10, so an answer without a list ends the
        // paging there and is not an error.
        fake->overrideNext(QStringLiteral("CustCenterGetAdList"),
                           FakeQuoka::json(compact(served("ServiceInfo", QJsonObject{ { "ResultState", "OK" } }))), 1, 10);
        auto api = loggedIn();
        QCOMPARE(api->getAdList().size(), 5);
        QVERIFY(api->lastError().isEmpty());
    }

    void adListWithoutSessionSendsNothing_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("empty") << QString();
        QTest::newRow("broken") << QStringLiteral("{");
    }
    void adListWithoutSessionSendsNothing()
    {
        QFETCH(QString, token);
        auto api = adapter(token);
        QVERIFY(api->getAdList().isEmpty());
        QVERIFY(!api->lastError().isEmpty());
        // Status 0 stands for no HTTP exchange: the token was turned down before a request was
        // made.
        QCOMPARE(api->httpStatus, 0);
        QVERIFY(fake->server().requests().isEmpty());
    }

    void staleSessionIsRefused()
    {
        addAds(3);
        QString token = fake->tokenOf(kUser);
        // The token still parses, with a key the service does not know, so the refusal has to come
        // from the fake's answer and not from reading the session.
        token.replace(QLatin1String("SK-secret-1"), QLatin1String("old"));
        auto api = adapter(token);
        QVERIFY(api->getAdList().isEmpty());
        QVERIFY2(api->lastError().contains(QLatin1String("Invalid session")), qPrintable(api->lastError()));
    }

    // --- inbox ----------------------------------------------------------------

    void conversationList()
    {
        FakeQuoka::Account &a = fake->account(kUser);
        a.conversations.append(QJsonObject{ { "conversationId", "c1" }, { "adTitle", "Sofa" }, { "adno", 4711 },
                                            { "created", 1700000000 }, { "fromTitle", "Max" },
                                            { "latestMessage", QJsonObject{ { "message", "Hallo" }, { "isFromMe", true } } } });
        // This entry leaves fields out and sends adno as text. The reader falls back instead of
        // failing: ad number 0, INBOUND, an empty message and the epoch as creation time.
        a.conversations.append(QJsonObject{ { "conversationId", "c2" }, { "adno", "4712" } });
        auto api = loggedIn();
        const QList<QuokaConversation> list = api->getConversationList();
        QVERIFY2(api->lastError().isEmpty(), qPrintable(api->lastError()));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).adNo, QStringLiteral("4711"));
        QCOMPARE(list.at(0).direction, QStringLiteral("OUTBOUND"));
        QCOMPARE(list.at(0).latestMessage, QStringLiteral("Hallo"));
        QCOMPARE(list.at(0).created, QDateTime::fromSecsSinceEpoch(1700000000));
        QCOMPARE(list.at(1).adNo, QStringLiteral("0"));
        QCOMPARE(list.at(1).direction, QStringLiteral("INBOUND"));
        QVERIFY(list.at(1).latestMessage.isEmpty());
        QCOMPARE(list.at(1).created, QDateTime::fromSecsSinceEpoch(0));
        const auto request = fake->requestsOf(QStringLiteral("InboxGetConversationList")).last();
        QCOMPARE(request.query.queryItemValue(QStringLiteral("limit")), QStringLiteral("30"));
    }

    void badInboxReplies_data()
    {
        // The call column names the request to spoil and also selects the adapter method in
        // badInboxReplies().
        QTest::addColumn<QString>("call");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("list no JSON") << "InboxGetConversationList" << QByteArray("oops") << 200
                                      << "Die Nachrichten konnten nicht abgerufen werden";
        // An object without the expected entry and an array at the top get different messages, so
        // the text tells which level was wrong.
        QTest::newRow("list no entry") << "InboxGetConversationList" << QByteArray("{}") << 200
                                       << "Einstiegspunkt Nachrichten nicht gefunden";
        QTest::newRow("list array root") << "InboxGetConversationList" << QByteArray("[1]") << 200
                                         << "keine Nachrichtenliste";
        QTest::newRow("list server error") << "InboxGetConversationList" << QByteArray() << 500 << "HTTP 500";
        QTest::newRow("messages no JSON") << "InboxGetConversationMessages" << QByteArray("oops") << 200
                                          << "Die Nachrichten konnten nicht abgerufen werden";
        QTest::newRow("messages array root") << "InboxGetConversationMessages" << QByteArray("[]") << 200
                                             << "Konnte Nachrichteninhalt nicht lesen";
        QTest::newRow("messages no entry") << "InboxGetConversationMessages" << QByteArray("{}") << 200
                                           << "Einstiegspunkt Nachrichtentexte nicht gefunden";
        QTest::newRow("reply no JSON") << "InboxReplyConversation" << QByteArray("oops") << 200
                                       << "Die Nachrichten konnten nicht gesendet werden";
        QTest::newRow("reply no info") << "InboxReplyConversation" << QByteArray("{}") << 200
                                       << "Einstiegspunkt Nachrichtentexte nicht gefunden";
        // Result state OK is not enough for a reply; with a result code of 0 it counts as not
        // accepted.
        QTest::newRow("reply code 0")
            << "InboxReplyConversation"
            << compact(served("ServiceInfo", QJsonObject{ { "ResultState", "OK" }, { "ResultCode", 0 } })) << 200
            << "nicht angenommen";
        QTest::newRow("delete refused") << "InboxDeleteConversation" << FakeQuoka::refusal(12, QStringLiteral("Nicht erlaubt"))
                                        << 200 << "12Nicht erlaubt";
        QTest::newRow("delete no info") << "InboxDeleteConversation" << QByteArray("{}") << 200
                                        << "Die Rückgabe konnte nicht gelesen werden";
        QTest::newRow("delete no JSON") << "InboxDeleteConversation" << QByteArray("x") << 200
                                        << "Die Nachricht konnte nicht gelöscht werden: ";
        QTest::newRow("delete server error") << "InboxDeleteConversation" << QByteArray() << 500
                                             << "Die Nachricht konnte nicht gelöscht werden: ";
        QTest::newRow("mail refused") << "SendMail" << FakeQuoka::refusal(5, QStringLiteral("Spam")) << 200 << "5Spam";
        QTest::newRow("mail no JSON") << "SendMail" << QByteArray("x") << 200
                                      << "Die Nachricht konnte nicht gesendet werden: ";
    }
    void badInboxReplies()
    {
        QFETCH(QString, call);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, error);
        fake->overrideNext(call, FakeQuoka::json(body, status));
        auto api = loggedIn();
        bool ok = true;
        if (call == QLatin1String("InboxGetConversationList")) {
            ok = !api->getConversationList().isEmpty();
        } else if (call == QLatin1String("InboxGetConversationMessages")) {
            QuokaConversation c;
            c.conversationId = QStringLiteral("c1");
            ok = !api->getConversationMessages(c).isEmpty();
        } else if (call == QLatin1String("InboxReplyConversation")) {
            ok = api->sendMessage(QString(), QStringLiteral("c1"), QStringLiteral("Hallo"), {});
        } else if (call == QLatin1String("InboxDeleteConversation")) {
            ok = api->deleteConversation(QStringLiteral("c1"));
        } else {
            ok = api->sendMail(QStringLiteral("1"), QStringLiteral("Max"), QStringLiteral("Frage"));
        }
        QVERIFY(!ok);
        QVERIFY2(api->lastError().contains(error), qPrintable(api->lastError()));
        // A failed call is not repeated, which matters for replies, deletions and mails that may
        // have been carried out.
        QCOMPARE(fake->count(call), 1);
    }

    void messagesBecomeTheRecordWithAttachmentsFetchedOnce()
    {
        fake->addPicture(QStringLiteral("big1.jpg"), QByteArray("JPEGDATA"));
        // The address carries an = and a +, the two characters that are changed before the file
        // name is made from it below.
        const QString address = fake->url(QStringLiteral("/pictures/big1.jpg")) + QStringLiteral("?k=a+b");
        // The message holds just a name and a thumbnail; the address of the full picture is looked
        // up by that name.
        fake->setAttachmentUrl(QStringLiteral("foto.neu.JPG"), address);
        FakeQuoka::Account &a = fake->account(kUser);
        // The second attachment has no thumbUrl and must be left out. In the text, two line breaks
        // in a row shrink to one: six become three and two become one.
        a.messages.insert(QStringLiteral("c1"), QJsonArray{
            QJsonObject{ { "messageId", "m1" }, { "message", "a\r\n\r\n\r\n\r\n\r\n\r\nb\r\n\r\nc" }, { "isFromMe", false },
                         { "created", 1700000000 },
                         { "attachments", QJsonArray{ QJsonObject{ { "thumbUrl", "t" }, { "name", "foto.neu.JPG" } },
                                                      QJsonObject{ { "name", "ohne-thumb.jpg" } } } } },
            QJsonObject{ { "messageId", "m2" }, { "message", "Antwort" }, { "isFromMe", true }, { "created", 1700000100 } },
        });
        QuokaConversation c;
        c.conversationId = QStringLiteral("c1");
        QString record;
        // Each round uses a new adapter, so the single download counted after the loop shows that
        // the stored file, not memory in the adapter, prevents the second one.
        for (int round = 0; round < 2; ++round) {
            auto api = loggedIn();
            record = api->getConversationMessages(c);
            QVERIFY2(!record.isEmpty(), qPrintable(api->lastError()));
        }
        QCOMPARE(fake->server().requestCount(QStringLiteral("/pictures/big1.jpg")), 1);
        const QJsonArray messages = QJsonDocument::fromJson(record.toUtf8()).object().value(QStringLiteral("messages")).toArray();
        QCOMPARE(messages.size(), 2);
        const QJsonObject first = messages.at(0).toObject();
        QCOMPARE(first.value(QStringLiteral("textShort")).toString(), QStringLiteral("a\r\n\r\n\r\nb\r\nc"));
        QCOMPARE(first.value(QStringLiteral("textShortTrimmed")), first.value(QStringLiteral("textShort")));
        QCOMPARE(first.value(QStringLiteral("boundness")).toString(), QStringLiteral("INBOUND"));
        QCOMPARE(first.value(QStringLiteral("cid")).toString(), QStringLiteral("c1"));
        QCOMPARE(first.value(QStringLiteral("unread")).toInt(-1), 0);
        QCOMPARE(first.value(QStringLiteral("receivedDate")).toString(),
                 QDateTime::fromSecsSinceEpoch(1700000000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        const QJsonArray attachments = first.value(QStringLiteral("attachments")).toArray();
        QCOMPARE(attachments.size(), 1);
        // The stored name is the MD5 of the address without = and with + as _, so ?k=a+b is hashed
        // as ?ka_b. The ending is the part after the last dot of the attachment name, its case
        // kept.
        QString plain = address;
        plain.remove(QLatin1Char('='));
        plain.replace(QLatin1Char('+'), QLatin1Char('_'));
        const QString name = md5Hex(plain) + QStringLiteral(".JPG");
        QCOMPARE(attachments.at(0).toObject().value(QStringLiteral("url")).toString(), name);
        QCOMPARE(attachments.at(0).toObject().value(QStringLiteral("title")).toString(), QStringLiteral("foto.neu.JPG"));
        QFile stored(db->messagesImagesPath() + name);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), QByteArray("JPEGDATA"));
        QCOMPARE(messages.at(1).toObject().value(QStringLiteral("boundness")).toString(), QStringLiteral("OUTBOUND"));
        QVERIFY(messages.at(1).toObject().value(QStringLiteral("attachments")).toArray().isEmpty());
        QVERIFY(record.contains(QLatin1String("\n    ")));   // indented
    }

    void attachmentNameStaysInsideItsFolder()
    {
        // What follows the last dot here is /evil. Used as an ending it would put a path separator
        // into the file name, so .bin is taken instead.
        const QString name = Api_Quoka::attachmentFileName(QStringLiteral("http://h/p"), QStringLiteral("x./../../evil"));
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(name.endsWith(QLatin1String(".bin")));
    }

    void replyWithPictures()
    {
        // The ending is in capitals, and the picture must still be uploaded as image/png.
        const QString png = dir->filePath(QStringLiteral("Bild.PNG"));
        const QString jpeg = dir->filePath(QStringLiteral("foto.jpeg"));
        for (const QString &path : { png, jpeg }) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("data");
        }
        auto api = loggedIn();
        // The conversation is taken from the second argument: the fake receives c1, not cid. The
        // first picture does not exist and is skipped, so two uploads give media/1 and media/2 in
        // the order of the list.
        QVERIFY2(api->sendMessage(QStringLiteral("cid"), QStringLiteral("c1"), QStringLiteral("Hallo + Gruß & mehr"),
                                  { dir->filePath(QStringLiteral("fehlt.jpg")), png, jpeg }),
                 qPrintable(api->lastError()));
        QCOMPARE(fake->replies.size(), 1);
        const FakeQuoka::Reply sent = fake->replies.first();
        QCOMPARE(sent.conversationId, QStringLiteral("c1"));
        QCOMPARE(sent.message, QStringLiteral("Hallo + Gruß & mehr"));
        QCOMPARE(sent.attachments, QStringList({ "media/1", "media/2" }));
        // The session id is a UUID in capitals without braces, while QUuid::toString() by default
        // gives small letters in braces.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(sent.sessionId)
                    .hasMatch());
        const auto uploads = fake->server().requests();
        QList<QByteArray> types;
        for (const auto &r : uploads) {
            if (r.path.endsWith(QLatin1String("InboxUploadMedia"))) {
                QCOMPARE(r.header("User-Agent"), QByteArray("Quoka Kleinanzeigen/6.7.4.3 CFNetwork/887 Darwin/17.0.0"));
                types << (r.body.contains("Content-Type: image/png") ? QByteArray("png") : QByteArray("jpeg"));
                QVERIFY(r.body.contains("name=\"name\""));
            }
        }
        QCOMPARE(types, QList<QByteArray>({ "png", "jpeg" }));
    }

    void replyWithoutExistingPicturesSendsNone()
    {
        auto api = loggedIn();
        // A missing picture does not stop the message; the text goes out without attachments.
        QVERIFY(api->sendMessage(QString(), QStringLiteral("c1"), QStringLiteral("x"), { QStringLiteral("/nicht/da.jpg") }));
        QVERIFY(fake->replies.first().attachments.isEmpty());
        QCOMPARE(fake->count(QStringLiteral("InboxUploadMedia")), 0);
    }

    void failedUploadIsKeptInTheLog()
    {
        const QString jpeg = dir->filePath(QStringLiteral("a.jpg"));
        QFile f(jpeg);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("data");
        f.close();
        fake->overrideNext(QStringLiteral("InboxUploadMedia"), FakeQuoka::json("{\"ServiceResult\":{}}"));
        auto api = loggedIn();
        // uploadMedia() takes its path by a variable it may change, so a copy is passed; after a
        // failure it must still name the file.
        QString path = jpeg;
        QVERIFY(!api->uploadMedia(path));
        QCOMPARE(api->lastError(), QStringLiteral("Konnte den Einstiegspunkt für den Bildupload nicht finden"));
        QCOMPARE(path, jpeg);
        // The raw reply is kept word for word, so it can be read later what the service sent when
        // the expected entry was missing.
        QFile log(db->logsPath() + QStringLiteral("last_message_image_upload_quoka.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("{\"ServiceResult\":{}}"));
    }

    void deleteWithoutSessionStillAsks()
    {
        // Unlike the ad list, a deletion is sent even with no session, with an empty security key,
        // and it is the service that refuses it.
        auto api = adapter(QString());
        QVERIFY(!api->deleteConversation(QStringLiteral("c9")));
        const auto request = fake->requestsOf(QStringLiteral("InboxDeleteConversation")).last();
        QVERIFY(request.query.queryItemValue(QStringLiteral("securitykey")).isEmpty());
        QCOMPARE(request.header("Accept"), QByteArray("*              *"));
        auto good = loggedIn();
        QVERIFY2(good->deleteConversation(QStringLiteral("c9")), qPrintable(good->lastError()));
        QCOMPARE(fake->deleted, QStringList({ "c9" }));   // the first had no session
        QCOMPARE(good->httpStatus, 200);
    }

    // --- enquiry and categories -----------------------------------------------

    void enquiryGoesOutEncodedAndSigned()
    {
        auto api = loggedIn();
        // The ad id holds S_ twice and both are removed, so S_12S_34 is asked about as 1234.
        QVERIFY2(api->sendMail(QStringLiteral("S_12S_34"), QStringLiteral("Max M"), QStringLiteral("Preis + Versand?")),
                 qPrintable(api->lastError()));
        QCOMPARE(fake->mails.size(), 1);
        const QUrlQuery q = fake->mails.first();
        QCOMPARE(q.queryItemValue(QStringLiteral("adnumber")), QStringLiteral("1234"));
        QCOMPARE(q.queryItemValue(QStringLiteral("mailfrom"), QUrl::FullyDecoded), kUser);
        QCOMPARE(q.queryItemValue(QStringLiteral("deviceid")), QStringLiteral("C100"));
        QCOMPARE(q.queryItemValue(QStringLiteral("message"), QUrl::FullyDecoded), QStringLiteral("Preis + Versand?"));
        QCOMPARE(q.queryItemValue(QStringLiteral("validate")), Api_Quoka::enquiryDigest(QStringLiteral("1234")));
        // The digest must be the same for the same ad number, so nothing like the time may enter
        // it, and must differ for another number.
        QCOMPARE(Api_Quoka::enquiryDigest(QStringLiteral("1234")), Api_Quoka::enquiryDigest(QStringLiteral("1234")));
        QVERIFY(Api_Quoka::enquiryDigest(QStringLiteral("1234")) != Api_Quoka::enquiryDigest(QStringLiteral("1235")));
        // The raw request is checked because a parsed query hides how it was escaped and in which
        // order the values stood: a space must be %20 and a plus %2B, and adnumber comes first.
        const QByteArray raw = fake->requestsOf(QStringLiteral("SendMail")).last().raw;
        QVERIFY(raw.contains("message=Preis%20%2B%20Versand%3F"));
        QVERIFY(raw.contains("GET /quoka/SendMail?adnumber=1234&application=quoka&securitykey="));
    }

    void categoryMatches()
    {
        // The list is stored under the bare words although the request carries a blank after them,
        // which the check of the raw text below expects.
        fake->categories.insert(QStringLiteral("rotes sofa"),
                                QJsonArray{ QJsonObject{ { "catpathno", "02_0300" }, { "catpathname", "M&ouml;bel" } },
                                            QJsonObject{ { "catpathno", 7 }, { "catpathname", "Sonst" } } });
        auto api = adapter(QString());
        const QList<CategoryMatchItem *> items = api->GetCategoryMatches(QStringLiteral("rotes sofa"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->id, QStringLiteral("02_0300"));
        QCOMPARE(items.at(0)->name, QStringLiteral("Möbel"));
        QVERIFY(items.at(0)->attributes.isEmpty());
        // The number 7 is not accepted as a category id, but the entry stays in the list with an
        // empty id.
        QVERIFY(items.at(1)->id.isEmpty());
        // The list holds plain pointers that the caller owns and has to delete.
        qDeleteAll(items);
        const QByteArray raw = fake->requestsOf(QStringLiteral("GetCategoryMatches")).last().raw;
        QVERIFY(raw.contains("search=rotes%20sofa%20&output=json"));
        QVERIFY(raw.contains("userid=" + ServiceEndpoints::instance().secret(QStringLiteral("quoka.categoryuserid")).toUtf8()));
    }

    void badCategoryReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        // Of these three only the garbled 200 leaves an error text. After an empty object or an
        // empty 500 both the list and lastError() are empty, as if nothing matched.
        QTest::newRow("no JSON") << QByteArray("x") << 200 << "GetCategoryMatches error";
        QTest::newRow("no list") << QByteArray("{}") << 200 << QString();
        QTest::newRow("server error") << QByteArray() << 500 << QString();
    }
    void badCategoryReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, error);
        fake->overrideNext(QStringLiteral("GetCategoryMatches"), FakeQuoka::json(body, status));
        auto api = adapter(QString());
        QVERIFY(api->GetCategoryMatches(QStringLiteral("x")).isEmpty());
        QVERIFY(error.isEmpty() ? api->lastError().isEmpty() : api->lastError().contains(error));
    }
};

QTEST_GUILESS_MAIN(TestQuoka)
#include "tst_quoka.moc"
