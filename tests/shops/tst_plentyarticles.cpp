/*
 * Drives the plentymarkets importer against a fake shop and checks what a run leaves behind: rows
 * in the item table, columns of the interface row, news entries and the requests the shop
 * received. The tests share one pattern: fill the shop and the local database through a
 * PlentyTestFixture, run the importer, then read both sides back. The clock is pinned before each
 * test row, so the refresh dates and token expiry that a run writes can be compared as literals.
 * The order of requests matters to several tests: the token refresh comes first, then the stock
 * pass where it applies, then the article page, then the variations.
 */
#include "EbayKlFixture.h"
#include "FakeHttpServer.h"
#include "JpegFixture.h"
#include "MarktDeFixture.h"
#include "PlentyTestFixture.h"
#include "ScriptedApi.h"
#include "TextHoldRows.h"

#include "common/Clock.h"
#include "db/AdHold.h"
#include "shops/plentymarkets/PlentymarketsImporter.h"

#include <QDir>
#include <QImage>
#include <QTranslator>
#include <QtTest>

namespace {

// A Qt message handler is a plain function without a context of its own, so the captured lines
// have to live at namespace scope. The test that reads them clears the list before it installs the
// handler.
QStringList g_plentyLog;

// While installed this replaces Qt's own output, so messages logged in that span are collected
// here instead of being printed. Type and context are dropped because the check looks at the text
// alone.
void capturePlentyLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_plentyLog << message;
}

} // namespace

// The plentymarkets log-in, token refresh, article import, stock pass and
// closing step against the plentymarkets fake.
class TstPlentyArticles : public QObject
{
    Q_OBJECT

    static bool import(PlentyTestFixture &p)
    {
        // A new importer for each call makes two calls in one test behave like two separate runs:
        // what carries over is in the database, the worker and the fake shop, not in the importer.
        // On false the reason is in p.f.worker.lastError, which the callers print or compare.
        PlentymarketsImporter importer;
        return importer.importArticles(p.f.worker, *p.f.db, p.row.accounts);
    }
    // Article 5 with three variations priced 20 (main, stock 2, categories 7
    // and 9), 15 (stock 1) and 0 (standard price, no stock).
    static int sofa(PlentyTestFixture &p)
    {
        // Both folders must exist before the import, since the run files the articles by them. The
        // id of category 7 is returned because it is the first category of the article and becomes
        // the item's own folder; category 9 ends up as the additional one.
        const int folder = p.folder(7);
        p.folder(9);
        // The prices are chosen so that the lowest one is not simply the smallest number: 0 stands
        // for no price, which leaves 15 out of 20 and 15. The stocks 2, 1 and 0 let a test tell
        // whether stock decides about new items.
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Sofa")),
                       { PlentyTestFixture::variation(51, true, 20, 2, { 7, 9 }),
                         PlentyTestFixture::variation(52, false, 15, 1, { 7 }),
                         PlentyTestFixture::variation(53, false, 0, 0, { 7 }) });
        return folder;
    }

    // An ad of the interface online on eBay Kleinanzeigen without stock.
    static int onlineWithoutStock(PlentyTestFixture &p, const QString &externalId)
    {
        // The quantity 0 together with an active state is what the closing sweep looks for, so a
        // sweep moves this ad from folder -9 to -7. Whether it belongs to the interface is decided
        // by externalId: with the prefix p.uid() it does, with another prefix it is left alone.
        // The callers create a ScriptedApiFactory first and keep it alive across the import.
        const int account = p.f.account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("u"), QStringLiteral("p"));
        // Each call adds its own account but reuses the itemid 100, so tests with several of these
        // ads must tell them apart by the returned row id.
        return p.f.item({ { "externalid", externalId }, { "folder", -9 }, { "quantity", 0 }, { "account", account },
                          { "ebay_active", 1 }, { "itemid", "100" }, { "state", "ACTIVE" } });
    }

private slots:
    // QtTest calls this before each test function and each data row. The literals in the checks
    // depend on this moment: the refresh date 2026-12-16 and the token expiry one day later at
    // 10:00.
    void init()
    {
        Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    }
    void cleanup()
    {
        // The shutdown row of failedRunsKeepTheDate switches the flag on in the middle of a run.
        // QtTest calls cleanup after a failed row as well, so later rows do not start in a program
        // that is shutting down.
        setAppDown(false);
        Clock::reset();
    }

    // Follows the tokens through both steps that issue them: open() logs in and gets the first
    // pair, the import refreshes it and gets the second. The raw columns must differ from the
    // plain tokens, while the reloaded row must give the plain ones back, so storing and reading
    // have to match.
    void loginStoresEncipheredTokens()
    {
        PlentyTestFixture p(true);
        QVERIFY(p.saved);
        g_plentyLog.clear();
        // The handler covers the log-in and the import, and the results are kept in two flags. It
        // has to be restored before the first check, because a failing QVERIFY returns from the
        // function at once and would leave the handler installed for the following tests.
        const QtMessageHandler previous = qInstallMessageHandler(capturePlentyLog);
        PlentymarketsImporter importer;
        const bool opened = importer.open(p.f.worker, *p.f.db, p.row);
        const bool imported = import(p);
        qInstallMessageHandler(previous);
        QVERIFY2(opened && imported, qPrintable(p.f.worker.lastError));
        // Log-in, then the refresh of the article import: the second pair.
        QCOMPARE(p.shop.tokensIssued, 2);
        // The worker holds the readable token, because the calls after the refresh need it; the
        // enciphered form exists in the database column.
        QCOMPARE(p.f.worker.current.apiKey, QStringLiteral("access-2"));
        QVERIFY(p.column(QStringLiteral("extapis_field4")) != QLatin1String("access-2"));
        QVERIFY(p.column(QStringLiteral("extapis_field5")) != QLatin1String("refresh-2"));
        // Exactly one day after the pinned 2026-12-16 10:00:00.
        QCOMPARE(p.column(QStringLiteral("extapis_field6")), QStringLiteral("2026-12-17 10:00:00"));
        p.reload();
        QCOMPARE(p.row.field(4), QStringLiteral("access-2"));
        QCOMPARE(p.row.field(5), QStringLiteral("refresh-2"));
        // The log-in is the first thing the shop is asked, so the first recorded request carries
        // the credentials as JSON.
        const QString body = QString::fromUtf8(p.shop.server().requests().first().body);
        QVERIFY(body.contains(QLatin1String("\"username\":\"rest-user\"")));
        // The prefixes catch both token pairs, access-1 as well as access-2, and a token that is
        // embedded in a longer line.
        for (const QString &line : qAsConst(g_plentyLog)) {
            QVERIFY2(!line.contains(p.shop.password) && !line.contains(QLatin1String("access-"))
                         && !line.contains(QLatin1String("refresh-")),
                     qPrintable(line));
        }
    }

    void loginFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // The first three replies are JSON objects without a usable accessToken and share one
        // message, whatever the status is. The array parses too but is no object, which is told
        // apart with its own message.
        QTest::newRow("empty object") << 200 << QByteArray("{}") << "Der Token wurde nicht zurückgegeben";
        QTest::newRow("null token") << 200 << QByteArray("{\"accessToken\":null}") << "Der Token wurde nicht zurückgegeben";
        QTest::newRow("refused") << 401 << QByteArray("{\"error\":\"invalid_credentials\"}")
                                 << "Der Token wurde nicht zurückgegeben";
        QTest::newRow("array") << 200 << QByteArray("[]") << "Die Rückgabe ist kein gültiges Objekt";
    }

    // A failed log-in must leave the interface row as it was: the token column keeps its former
    // content and no expiry is written. Otherwise a later run would take the row for one with a
    // valid token.
    void loginFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        PlentyTestFixture p(true);
        // Registers a fixed answer for the log-in path, so the reply comes from the data row and
        // not from the fake's own check of the credentials.
        p.shop.server().on("POST", QStringLiteral("/rest/login"), status, body, "application/json");
        // Read before open(), since afterwards there would be nothing left to compare a wrongly
        // written token with.
        const QString stored = p.column(QStringLiteral("extapis_field4"));
        PlentymarketsImporter importer;
        QVERIFY(!importer.open(p.f.worker, *p.f.db, p.row));
        QTEST(p.f.worker.lastError, "error");
        QCOMPARE(p.column(QStringLiteral("extapis_field4")), stored);
        QCOMPARE(p.column(QStringLiteral("extapis_field6")), QString());
    }

    // An interface without log-in data is no error: open() succeeds and leaves the log-in path
    // alone.
    void withoutLoginDataNoLogin()
    {
        PlentyTestFixture p(false);
        PlentymarketsImporter importer;
        QVERIFY(importer.open(p.f.worker, *p.f.db, p.row));
        QCOMPARE(p.shop.requestCount(QStringLiteral("/rest/login")), 0);
    }

    // The refresh stands at the start of the import, so a refused one ends the run before the
    // first article page is requested.
    void refreshFails()
    {
        PlentyTestFixture p;
        // The token is changed in the worker's current interface, not in p.row: import() passes
        // p.row.accounts along, and the refresh takes its token from the worker.
        p.f.worker.current.refreshToken = QStringLiteral("verbraucht");
        QVERIFY(!import(p));
        QCOMPARE(p.f.worker.lastError, QStringLiteral("Der Token für die Schnittstelle Plenty Laden konnte nicht "
                                                      "erneuert werden, bitte in den Einstellungen generieren."));
        QCOMPARE(p.shop.requestCount(QStringLiteral("/rest/items")), 0);
    }

    // The shop has spent the old refresh token: a new pair that cannot be
    // stored must reach the user.
    void rotatedTokenNotStoredIsAnError()
    {
        PlentyTestFixture p;
        // With the interface row gone, the new pair has no place to be stored in, while the
        // refresh call itself still succeeds.
        p.f.db->execSql(QStringLiteral("DELETE FROM extapis"));
        // The run still counts as successful, because the articles can be read with the new token.
        // The loss is told by the news entry alone, so a caller cannot rely on the return value
        // here.
        QVERIFY(import(p));
        QCOMPARE(p.f.newsKinds(), QStringList{ QStringLiteral("xfail") });
        QVERIFY(p.f.news.first().textinfo.startsWith(QLatin1String("Der neue Token der Schnittstelle Plenty Laden")));
    }

    // Shows how one article becomes several items. The main variation 51 is stored under the
    // article id as uid_5, the others as uid_5_52 and uid_5_53. Title and price use the lowest
    // price of the article for the three of them, while quantity and sku come from the variation
    // itself.
    void threeVariations()
    {
        PlentyTestFixture p;
        // With 0 the stock does not decide about new items, so variation 53 is created although it
        // has none. stockMattersForNewItems shows the same article under the fixture's default.
        p.setColumn(QStringLiteral("extapis_nostockaction"), 0);   // ignore stock
        const int folder = sofa(p);
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        for (const char *key : { "5", "5_52", "5_53" }) {
            QCOMPARE(p.item(QLatin1String(key), "title"), QStringLiteral("Sofa ab 15€*"));
            QCOMPARE(p.item(QLatin1String(key), "price"), QStringLiteral("15"));
            QCOMPARE(p.item(QLatin1String(key), "folder"), QString::number(folder));
        }
        // The main item carries the stock of its own variation, 2, and not the article's total of
        // 2 + 1 + 0 = 3.
        QCOMPARE(p.item(QStringLiteral("5"), "quantity"), QStringLiteral("2"));
        QCOMPARE(p.item(QStringLiteral("5"), "sku"), QStringLiteral("N-51"));
        const QString description = p.item(QStringLiteral("5"), "desc");
        // The blank line right after the heading and after the entry is part of the expected
        // layout. The variation priced 0 gets no line, as the next check shows.
        QVERIFY2(description.contains(QStringLiteral("Verfügbare Variationen:\n\nSofa: 15€\n\n")), qPrintable(description));
        QVERIFY(!description.contains(QStringLiteral("Sofa: 0€")));
        // The first category, 7, is the item's folder; the second, 9, goes to itemstofolders. That
        // table links by the external ids, uid_5 and uid_9, not by row ids.
        QCOMPARE(p.f.db->selectValue(QStringLiteral("SELECT folder_id FROM itemstofolders WHERE item_id='%1_5'").arg(p.uid())),
                 p.uid() + QStringLiteral("_9"));
        QCOMPARE(p.f.newsKinds(), (QStringList{ "newplentymarkets", "newplentymarkets", "newplentymarkets" }));
        QCOMPARE(p.column(QStringLiteral("extapis_lastrefresh")), QStringLiteral("2026-12-16"));
        // Index 0 is the token refresh, so index 1 is the first article page. No date filter is
        // attached here; filtersAreEncoded shows the one that a stored refresh date adds.
        QCOMPARE(p.shop.requestLines().at(1),
                 QStringLiteral("GET /rest/items?with=variations,itemImages,itemProperties&lang=de&itemsPerPage=100&page=1"));
    }

    // Variations 51 and 52 have stock 2 and 1 and become items; 53 has 0 and is left out, without
    // failing the run.
    void stockMattersForNewItems()
    {
        PlentyTestFixture p;   // pause and resume by stock
        sofa(p);
        QVERIFY(import(p));
        QVERIFY(!p.item(QStringLiteral("5"), "id").isEmpty());
        QVERIFY(!p.item(QStringLiteral("5_52"), "id").isEmpty());
        QVERIFY(p.item(QStringLiteral("5_53"), "id").isEmpty());
    }

    // A variation's stock as the shop names it, also as text; one it does
    // not name or that cannot be read writes nothing, makes no new item
    // while stock matters, and the closing sweep moves no ad on it.
    void unreadableStockWritesNothing_data()
    {
        QTest::addColumn<QJsonValue>("stock");   // the variation's "stock"; undefined: none
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("folder");
        // The online ad starts with quantity 3 in folder -9. A stock that can be read replaces the
        // 3, and 0 also pauses the ad, which moves it to -7. The unreadable rows must leave both
        // values as they were.
        QTest::newRow("none left") << QJsonValue(QJsonArray { QJsonObject { { "netStock", 0 } } }) << "0" << "-7";
        QTest::newRow("as text") << QJsonValue(QJsonArray { QJsonObject { { "netStock", "4" } } }) << "4" << "-9";
        // Here the number stands in physicalStock instead of netStock; either member counts as the
        // shop naming a stock.
        QTest::newRow("none left as text") << QJsonValue(QJsonArray { QJsonObject { { "physicalStock", "0" } } }) << "0"
                                           << "-7";
        // A default-constructed QJsonValue is null, which is a member with no value. The last row
        // differs from it: Undefined makes the test remove the whole stock member.
        QTest::newRow("null") << QJsonValue(QJsonArray { QJsonObject { { "netStock", QJsonValue() } } }) << "3" << "-9";
        QTest::newRow("foreign text") << QJsonValue(QJsonArray { QJsonObject { { "netStock", "viele" } } }) << "3" << "-9";
        QTest::newRow("no stock member") << QJsonValue(QJsonValue::Undefined) << "3" << "-9";
    }
    void unreadableStockWritesNothing()
    {
        QFETCH(QJsonValue, stock);
        PlentyTestFixture p;
        // With this date the run goes straight to the article page; the call count in
        // failedRunsKeepTheDate shows that no stock request comes before it. A date such as
        // 2026-12-01 puts the stock pass in front.
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("1981-01-01"));
        p.folder(7);
        // Takes the variation by value and returns the changed copy. The fixture has already given
        // it a stock, so that member must be removed or replaced, not merely left unset.
        auto withStock = [&stock](QJsonObject v) {
            if (stock.isUndefined())
                v.remove(QStringLiteral("stock"));
            else
                v.insert(QStringLiteral("stock"), stock);
            return v;
        };
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Sofa")),
                       { withStock(PlentyTestFixture::variation(51, true, 20, 2, { 7 })) });
        p.shop.addItem(PlentyTestFixture::article(6, QStringLiteral("Tisch")),
                       { withStock(PlentyTestFixture::variation(61, true, 20, 2, { 7 })) });
        ScriptedApiFactory scripted;
        const int online = onlineWithoutStock(p, p.uid() + QStringLiteral("_5"));
        // The helper creates the ad with quantity 0, which the sweep would pause in any case. With
        // 3 an untouched quantity can be told from a written 0, and a move to -7 can come only
        // from the stock of the data row.
        p.f.db->execSql(QStringLiteral("UPDATE items SET quantity=3 WHERE id=%1").arg(online));
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        QTEST(p.f.value(online, "quantity"), "stored");
        QTEST(p.f.value(online, "folder"), "folder");
        // A new article is made only with a stock that is there.
        QFETCH(QString, stored);
        // Article 6 has no item yet. In the row with the text \"4\" it must be created; in the
        // others the stock is either 0 or unknown, and with stock in force neither makes a new
        // item.
        QCOMPARE(p.item(QStringLiteral("6"), "id").isEmpty(), stored != QLatin1String("4"));
    }

    // A run that did not read everything, lost a new item or was stopped
    // neither moves the refresh date nor sweeps the ads by stock.
    void failedRunsKeepTheDate_data()
    {
        // The fault is a keyword that the test turns into a set-up step. The error is compared as
        // a beginning, because the database message carries the text of the database behind it.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("error");
        QTest::newRow("page without last-page mark") << "corrupt" << "Die Artikelseite 1 von plentymarkets ist unvollständig";
        QTest::newRow("item not stored") << "insert" << "Plenty-Abgleich - Datenbankfehler: ";
        QTest::newRow("shutdown") << "down" << "Der Abgleich wurde beim Beenden des Programms abgebrochen";
        QTest::newRow("no calls left") << "calls" << "Keine freien Calls in der plentymarkets Anbindung";
    }

    void failedRunsKeepTheDate()
    {
        QFETCH(QString, fault);
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("1981-01-01"));
        sofa(p);
        // Comes after the sofa, so the faults tied to this article or to the third call strike
        // when part of the run is already done.
        p.shop.addItem(PlentyTestFixture::article(6, QStringLiteral("Kaputt")),
                       { PlentyTestFixture::variation(61, true, 10, 3, { 7 }) });
        ScriptedApiFactory scripted;
        // No article 8 exists in the shop, so the import of articles cannot touch this ad. If it
        // leaves folder -9, the closing sweep must have run.
        const int online = onlineWithoutStock(p, p.uid() + QStringLiteral("_8"));
        if (fault == QLatin1String("corrupt"))
            p.shop.withoutLastPageMark << QStringLiteral("/rest/items");
        // The trigger aborts the insert by title, so the sofa's items are stored normally and the
        // database error comes from article 6 alone.
        if (fault == QLatin1String("insert"))
            QVERIFY(p.f.db->execSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON items WHEN NEW.title='Kaputt' "
                                                   "BEGIN SELECT RAISE(ABORT, 'voll'); END")));
        // The callback receives the running number of the request and supplies the limits for its
        // reply. Acting on the third one means that the token and the article page have been read
        // and the run is stopped in the middle of the articles.
        if (fault == QLatin1String("down") || fault == QLatin1String("calls"))
            p.shop.callLimits = [fault](int n) {
                // 1 refresh, 2 the page, 3 the first article's variations
                if (n == 3 && fault == QLatin1String("down"))
                    setAppDown(true);
                FakePlentymarkets::Limits limits;
                // An exhausted long limit ends the run with an error, unlike a low short limit,
                // which callLimitWait shows to be waited out.
                if (n == 3 && fault == QLatin1String("calls"))
                    limits.longLeft = QStringLiteral("0");
                return limits;
            };
        QVERIFY(!import(p));
        QFETCH(QString, error);
        QVERIFY2(p.f.worker.lastError.startsWith(error), qPrintable(p.f.worker.lastError));
        QCOMPARE(p.column(QStringLiteral("extapis_lastrefresh")), QStringLiteral("1981-01-01"));
        // Together with the unchanged date this proves that the sweep is tied to a complete run.
        // Sweeping after a partial one would pause ads by stock figures that were not brought up
        // to date.
        QCOMPARE(p.f.value(online, "folder"), QStringLiteral("-9"));
    }

    // The counterpart: a complete run sweeps the interface's ads by stock,
    // by each ad's state (one still active among the paused ones too).
    void completeRunSweeps()
    {
        // Four ads without stock differ in one point each: an ordinary online one, one of another
        // origin, one already in the paused folder and one queued for its update. The checks at
        // the end pair up with them.
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("1981-01-01"));
        sofa(p);
        ScriptedApiFactory scripted;
        const int online = onlineWithoutStock(p, p.uid() + QStringLiteral("_8"));
        // Has the same quantity and state but lacks the interface's prefix in its external id, so
        // the sweep must pass it by.
        const int elsewhere = onlineWithoutStock(p, QStringLiteral("anders_8"));
        const int amongPaused = onlineWithoutStock(p, p.uid() + QStringLiteral("_9"));
        // The folder says paused while the state still says ACTIVE. A sweep that picked its ads by
        // folder would miss this one and leave it online.
        p.f.db->execSql(QStringLiteral("UPDATE items SET folder=-7 WHERE id=%1").arg(amongPaused));
        // A copy queued for its update is online as well: paused, its update
        // goes out from the paused folder.
        const int queued = onlineWithoutStock(p, p.uid() + QStringLiteral("_10"));
        // Folder -2 is the outbox and folderold is where the ad returns to after sending. The
        // pause must therefore keep the ad in -2 and change folderold from -9 to -7; otherwise the
        // finished update would file a paused ad among the online ones.
        p.f.db->execSql(QStringLiteral("UPDATE items SET folder=-2, folderold=-9, is_edit=0 WHERE id=%1").arg(queued));
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        QCOMPARE(p.f.value(queued, "state"), QStringLiteral("PAUSED"));
        QCOMPARE(p.f.value(queued, "folder"), QStringLiteral("-2"));
        QCOMPARE(p.f.value(queued, "folderold"), QStringLiteral("-7"));
        QCOMPARE(p.column(QStringLiteral("extapis_lastrefresh")), QStringLiteral("2026-12-16"));
        QCOMPARE(p.f.value(online, "folder"), QStringLiteral("-7"));
        QCOMPARE(p.f.value(elsewhere, "folder"), QStringLiteral("-9"));
        QCOMPARE(p.f.value(amongPaused, "state"), QStringLiteral("PAUSED"));
        QVERIFY(p.f.newsKinds().contains(QStringLiteral("pause")));
    }

    // One article the shop refuses for good (a 4xx status, in any body) is
    // passed over with an entry naming it: the articles after it and the
    // closing sweep still run, and the run counts as complete.
    void refusedArticleIsPassedOver_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The two bodies make sure that the decision goes by the status and does not depend on a
        // JSON error object. The call-limit status 429 is treated differently:
        // refusedRepliesAreNoData expects it to fail the run.
        QTest::newRow("404 JSON") << 404 << QByteArray("{\"error\":{\"code\":404,\"message\":\"Not found\"}}");
        QTest::newRow("403 HTML") << 403 << QByteArray("<html><body>Forbidden</body></html>");
    }
    void refusedArticleIsPassedOver()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("1981-01-01"));
        // Added before the sofa, so the items of article 5 prove that the run went on after the
        // refusal.
        p.shop.addItem(PlentyTestFixture::article(4, QStringLiteral("Gesperrt")),
                       { PlentyTestFixture::variation(41, true, 10, 3, { 7 }) });
        sofa(p);
        FakeHttpServer::Reply refusal;
        refusal.status = status;
        refusal.body = body;
        // The reply is keyed by article id, so the variations of article 5 are still answered
        // normally.
        p.shop.variationReplies.insert(4, refusal);
        ScriptedApiFactory scripted;
        const int online = onlineWithoutStock(p, p.uid() + QStringLiteral("_8"));
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        // Counts the items of an article by the beginning of their external id, which covers uid_5
        // as well as uid_5_52. The length is the uid, one underscore and the article number, so
        // for a one-digit article it is uid + 2. SUBSTR is used for an exact match, since an
        // underscore in a LIKE pattern would match any character.
        auto items = [&p](const QString &article) {
            return p.f.db->countRows(QStringLiteral("SELECT id FROM items WHERE SUBSTR(externalid, 1, %1)='%2'")
                                         .arg(p.uid().size() + article.size() + 1)
                                         .arg(p.uid() + QLatin1Char('_') + article));
        };
        QCOMPARE(items(QStringLiteral("4")), 0);
        QVERIFY(items(QStringLiteral("5")) > 0);
        QCOMPARE(p.f.value(online, "folder"), QStringLiteral("-7"));
        QCOMPARE(p.column(QStringLiteral("extapis_lastrefresh")), QStringLiteral("2026-12-16"));
        // Entries for the new items and the pause are in the list too, so the refusal is looked up
        // by kind and not expected at a fixed position.
        const int entry = p.f.newsKinds().indexOf(QStringLiteral("xfail"));
        QVERIFY(entry >= 0);
        QCOMPARE(p.f.news.at(entry).textinfo,
                 QStringLiteral("plentymarkets verweigert die Variationen des Artikels 4 (HTTP %1); der Artikel wurde "
                                "übersprungen").arg(status));
    }

    // Through the cycle: a refused log-in is the interface's error entry and
    // nothing is asked of the shop after it.
    void cycleWithRefusedLogin()
    {
        // The user data is stored on our side, and the next line changes the password on the
        // shop's side, so the log-in is refused by the fake's own check.
        PlentyTestFixture p(true);
        p.shop.password = QStringLiteral("anders");
        // runCycle finds the importer through the creator registered for the shop type. The
        // registration is global, so it is taken back right after the cycle and before the checks,
        // where a failing one would leave the function early.
        PlentymarketsImporter::install();
        p.f.worker.runCycle(*p.f.db);
        ShopImporter::setCreator(QStringLiteral("plentymarkets"), {});
        QCOMPARE(p.f.newsKinds(), QStringList{ QStringLiteral("xfail") });
        QCOMPARE(p.f.news.first().textinfo, QStringLiteral("Der Token wurde nicht zurückgegeben"));
        QCOMPARE(p.f.news.first().title, QStringLiteral("Plenty Laden"));
        // The categories are part of the cycle after the log-in; with no request for them the
        // cycle has ended at the refusal.
        QCOMPARE(p.shop.requestCount(QStringLiteral("/rest/categories")), 0);
    }

    void callLimitWait_data()
    {
        QTest::addColumn<QString>("shortLeft");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("waits");
        // The border lies between 11 and 10 remaining calls: 11 goes on at once, 10 waits. An
        // empty value stands for a reply without the header and must not be read as 0 calls left,
        // which would make the run wait for nothing.
        QTest::newRow("11 left") << "11" << true << false;
        QTest::newRow("10 left") << "10" << true << true;
        QTest::newRow("no header") << "" << true << false;
    }

    void callLimitWait()
    {
        QFETCH(QString, shortLeft);
        PlentyTestFixture p;
        sofa(p);
        p.shop.callLimits = [shortLeft](int n) {
            FakePlentymarkets::Limits limits;
            // The second reply is the article page. The variations are still to be asked after it,
            // so the run has a further call to hold back.
            if (n == 2)
                limits.shortLeft = shortLeft;
            return limits;
        };
        QTEST(import(p), "ok");
        QFETCH(bool, waits);
        // 60 s and 2 more, through the worker wait (one-second steps).
        QCOMPARE(p.waitedMs >= 62000 && p.waitedMs <= 63000, waits);
    }

    // The changed stock entries only name what changed; each changed
    // variation is counted over all its stock, the main one under the
    // article id.
    void stockPass()
    {
        // The stock pass runs because stock matters by default and a real refresh date is set. It
        // first asks which variations have changed since that date and then takes their quantities
        // from the variations themselves.
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("2026-12-01"));
        QJsonObject main = PlentyTestFixture::variation(50, true, 10, 0);
        // Two stock entries with 2 and 3 must add up to 5. The change entry for variation 50 names
        // just the 2, so an importer that copied the change entry would store 2.
        main.insert(QStringLiteral("stock"), QJsonArray{ QJsonObject{ { "netStock", 2 } },
                                                         QJsonObject{ { "netStock", 3 } } });
        QJsonObject other = PlentyTestFixture::variation(51, false, 10, 0);
        // This entry has physicalStock and no netStock, and the 4 is expected in the item all the
        // same.
        other.insert(QStringLiteral("stock"), QJsonArray{ QJsonObject{ { "physicalStock", 4 } } });
        // The shop holds 7 for this variation but reports no change for it. Its item keeps the
        // local 1, which shows that the pass does not touch siblings of changed variations.
        QJsonObject untouched = PlentyTestFixture::variation(52, false, 10, 7);
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Sofa")), { main, other, untouched });
        p.shop.addStock(5, 50, { { "stockNet", 2 } });
        p.shop.addStock(5, 51, { { "stockPhysical", 4 } });
        const int a = p.f.item({ { "externalid", p.uid() + QStringLiteral("_5") }, { "folder", 1 }, { "quantity", 0 } });
        const int b = p.f.item({ { "externalid", p.uid() + QStringLiteral("_5_51") }, { "folder", 1 }, { "quantity", 0 } });
        const int c = p.f.item({ { "externalid", p.uid() + QStringLiteral("_5_52") }, { "folder", 1 }, { "quantity", 1 } });
        // The article list is empty: only the stock pass writes.
        p.shop.pageReplies[QStringLiteral("/rest/items")].insert(
            1, { 200, {}, "{\"page\":1,\"totalsCount\":0,\"isLastPage\":true,\"entries\":[]}" });
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        QCOMPARE(p.f.value(a, "quantity"), QStringLiteral("5"));
        QCOMPARE(p.f.value(b, "quantity"), QStringLiteral("4"));
        QCOMPARE(p.f.value(c, "quantity"), QStringLiteral("1"));
        const QStringList lines = p.shop.requestLines();
        // The stored day becomes midnight UTC. The plus of the offset has to be sent as %2B,
        // because a bare plus in a query is commonly read as a space and would spoil the
        // timestamp.
        QVERIFY2(lines.contains(QStringLiteral("GET /rest/stockmanagement/stock?lang=de&itemsPerPage=100&page=1"
                                               "&updatedAtFrom=2026-12-01T00:00:00%2B00:00")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        // No article seen: the date stays, nothing is swept.
        QCOMPARE(p.column(QStringLiteral("extapis_lastrefresh")), QStringLiteral("2026-12-01"));
    }

    void corruptStockPageWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("second");
        // Valid JSON without the mark is as bad as a torn reply: the importer cannot tell whether
        // further pages follow, so the list of changes may be incomplete.
        QTest::newRow("no last-page mark") << QByteArray("{\"page\":2,\"entries\":[]}");
        QTest::newRow("not json") << QByteArray("{\"page\":2,");
    }

    void corruptStockPageWritesNothing()
    {
        QFETCH(QByteArray, second);
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("2026-12-01"));
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Sofa")),
                       { PlentyTestFixture::variation(50, true, 10, 9) });
        // At 100 entries per page, 120 entries make two pages. The first is read without trouble,
        // so the fault shows up when changes are already known.
        for (int i = 0; i < 120; ++i)
            p.shop.addStock(5, 50, { { "stockNet", 1 } });
        // The inner key is the page number; page 1 still comes from the fake's own entries.
        p.shop.pageReplies[QStringLiteral("/rest/stockmanagement/stock")].insert(2, { 200, {}, second });
        const int a = p.f.item({ { "externalid", p.uid() + QStringLiteral("_5") }, { "folder", 1 }, { "quantity", 0 } });
        QVERIFY(!import(p));
        // Page 1 already named variation 50, and the shop has 9 of it. The 0 proves that
        // quantities are written only after the whole list of changes has been read.
        QCOMPARE(p.f.value(a, "quantity"), QStringLiteral("0"));
        // The stock pass stands before the article list, and its failure ends the run there.
        QCOMPARE(p.shop.requestCount(QStringLiteral("/rest/items")), 0);
    }

    void filtersAreEncoded_data()
    {
        QTest::addColumn<QString>("flagOne");
        QTest::addColumn<QString>("flagTwo");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("items");
        // A single value is passed on to the shop as a filter. The stored refresh date adds
        // updatedBetween, with the bare day and no time.
        QTest::newRow("one flag") << "3" << "" << "&flagOne=3&updatedBetween=2026-12-01" << QStringList{ "1" };
        // With two values the flag is left out of the request, so the shop also delivers article 2
        // with flag 4. The importer has to sort it out itself, which leaves articles 1 and 3 with
        // the flags 3 and 5.
        QTest::newRow("two values, no filter sent") << "3,5" << "" << "&updatedBetween=2026-12-01"
                                                    << QStringList{ "1", "3" };
        // Unencoded, the ampersand would end the value at 1 and start a new parameter named x. No
        // article carries this flag, so nothing is imported.
        QTest::newRow("value with &") << "" << "1&x" << "&flagTwo=1%26x&updatedBetween=2026-12-01" << QStringList{};
    }

    void filtersAreEncoded()
    {
        QFETCH(QString, flagOne);
        QFETCH(QString, flagTwo);
        PlentyTestFixture p;
        // Ignoring stock also drops the stock pass, although a refresh date is set. That keeps the
        // article page at index 1 of the requests, where it is compared below.
        p.setColumn(QStringLiteral("extapis_nostockaction"), 0);
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("2026-12-01"));
        p.setColumn(QStringLiteral("extapis_field11"), flagOne);
        p.setColumn(QStringLiteral("extapis_field13"), flagTwo);
        p.folder(7);
        for (int id = 1; id <= 3; ++id) {
            QJsonObject article = PlentyTestFixture::article(id, QStringLiteral("Stuhl %1").arg(id));
            // Articles 1, 2 and 3 get the flags 3, 4 and 5, so the ids in the expected list show
            // which flags have passed.
            article.insert(QStringLiteral("flagOne"), id == 1 ? 3 : id == 2 ? 4 : 5);
            p.shop.addItem(article, { PlentyTestFixture::variation(id * 10, true, 5, 1, { 7 }) });
        }
        QVERIFY(import(p));
        QFETCH(QString, query);
        QCOMPARE(p.shop.requestLines().at(1),
                 QStringLiteral("GET /rest/items?with=variations,itemImages,itemProperties&lang=de&itemsPerPage=100&page=1")
                     + query);
        QFETCH(QStringList, items);
        // Collected in ascending order of id, the same order as in the data rows, so the lists can
        // be compared directly.
        QStringList made;
        for (const QString &id : { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") })
            if (!p.item(id, "id").isEmpty())
                made << id;
        QCOMPARE(made, items);
    }

    void prices_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("price");
        // Without a rule the decimals are cut off and not rounded: 19.99 becomes 19. ROUNDUP[]
        // turns the same amount into 20.
        QTest::newRow("cut") << 19.99 << "" << "19";
        QTest::newRow("round up") << 19.99 << "ROUNDUP[]" << "20";
        // Guards the number format. QString::number with its defaults would turn this double into
        // 1e+06 and the next one into 1.23457e+06, neither of which is a usable price.
        QTest::newRow("a million") << 1000000.0 << "" << "1000000";
        QTest::newRow("above a million") << 1234567.89 << "" << "1234567";
    }

    void prices()
    {
        QFETCH(double, amount);
        QFETCH(QString, rules);
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_fixtext"), rules);
        p.folder(7);
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Tisch")),
                       { PlentyTestFixture::variation(50, true, amount, 1, { 7 }) });
        QVERIFY(import(p));
        QTEST(p.item(QStringLiteral("5"), "price"), "price");
    }

    // A sales price the reply does not tell (missing, null, a text that is
    // no amount) is no price of 0: a new variation is held with an entry,
    // a known one keeps its stored price and texts, its online copy stays.
    void unreadablePrice_data()
    {
        QTest::addColumn<QJsonValue>("price"); // undefined: no "price" member
        QTest::addColumn<bool>("known");
        // The three ways in which a price can be untold. The loop below crosses them with a new
        // and a known item, which makes six rows.
        const QList<QPair<const char *, QJsonValue>> prices {
            { "missing", QJsonValue(QJsonValue::Undefined) },
            { "null", QJsonValue() },
            { "foreign text", QJsonValue(QStringLiteral("auf Anfrage")) },
        };
        for (const auto &price : prices) {
            QTest::addRow("new, %s", price.first) << price.second << false;
            QTest::addRow("known, %s", price.first) << price.second << true;
        }
    }
    void unreadablePrice()
    {
        QFETCH(QJsonValue, price);
        QFETCH(bool, known);
        PlentyTestFixture p;
        // With overwriting switched on, a readable price would replace the stored one, so the
        // unchanged 25 is due to the unreadable price and not to the setting.
        p.setColumn(QStringLiteral("extapis_overwrite_all"), 1);
        p.folder(7);
        // The entry for the sales price exists in all rows; at most its price member is unusable.
        // This differs from a variation priced 0, which the importer accepts as having a standard
        // price.
        QJsonObject entry { { "salesPriceId", 1 } };
        if (!price.isUndefined())
            entry.insert(QStringLiteral("price"), price);
        QJsonObject variation = PlentyTestFixture::variation(50, true, 30, 2, { 7 });
        // Replaces the price list built from the 30 above, so no readable price is left in the
        // variation.
        variation.insert(QStringLiteral("variationSalesPrices"), QJsonArray { entry });
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Sofa")), { variation });
        const QString ext = p.uid() + QStringLiteral("_5");
        const int online = known ? p.f.item({ { "externalid", ext }, { "folder", -9 }, { "price", 25 }, { "quantity", 2 } })
                                 : 0;
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        // For a known item the unreadable price passes without an entry, because nothing is lost:
        // price and folder stay. A new item has no earlier price to fall back on, so it is held
        // back and the seller is told, as checked after this branch.
        if (known) {
            QCOMPARE(p.f.value(online, "price"), QStringLiteral("25"));
            QCOMPARE(p.f.value(online, "folder"), QStringLiteral("-9"));
            QVERIFY(p.f.newsKinds().isEmpty());
            return;
        }
        QVERIFY(p.item(QStringLiteral("5"), "id").isEmpty());
        QCOMPARE(p.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QCOMPARE(p.f.news.first().textinfo,
                 QStringLiteral("Der Artikel \"Sofa\" (Nr. 5) wird nicht übernommen: der Shop nennt keinen Preis"));
    }

    // Attribute names are asked once per run, whatever the number of
    // variations naming them.
    void attributesAndNameCache()
    {
        PlentyTestFixture p;
        // This text becomes the heading of the attribute list in the description.
        p.setColumn(QStringLiteral("extapis_field7"), QStringLiteral("Eigenschaften"));
        p.folder(7);
        p.shop.setAttributeName(3, QStringLiteral("Farbe"));
        // The value has names in two languages and the German one is padded with blanks. The
        // expected \"Rot\" therefore checks the choice of the language as well as the trimming.
        p.shop.setValueNames(30, QJsonArray{ QJsonObject{ { "lang", "en" }, { "name", "Red" } },
                                             QJsonObject{ { "lang", "de" }, { "name", " Rot " } } });
        // Two articles with one variation each name the same attribute and value. A cache kept per
        // article would ask twice, so the counts of 1 below cover the whole run.
        for (int id = 1; id <= 2; ++id) {
            QJsonObject v = PlentyTestFixture::variation(id * 10, true, 5, 1, { 7 });
            v.insert(QStringLiteral("variationAttributeValues"),
                     QJsonArray{ QJsonObject{ { "attributeId", 3 }, { "valueId", 30 } } });
            p.shop.addItem(PlentyTestFixture::article(id, QStringLiteral("Stuhl")), { v });
        }
        QVERIFY(import(p));
        // The value name is appended to the article name in the title, while the description gets
        // it with the attribute name under the heading, before the rest of the text.
        QCOMPARE(p.item(QStringLiteral("1"), "title"), QStringLiteral("Stuhl Rot"));
        QVERIFY(p.item(QStringLiteral("2"), "desc").startsWith(QLatin1String("Eigenschaften\n\nFarbe: Rot\n\n\nGut")));
        QCOMPARE(p.shop.requestCount(QStringLiteral("/rest/items/attribute_values/30/names")), 1);
        QCOMPARE(p.shop.requestCount(QStringLiteral("/rest/items/attributes/3/names/de")), 1);
    }

    // A variations or name reply that is not a 2xx answer with its data
    // (the shop's call-limit refusal, a server error, both with a JSON
    // body) fails the run: the live ad keeps its title and stays where it
    // is, the refresh date stays, and the next run reads the article again.
    void refusedRepliesAreNoData_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const QByteArray limit = "{\"error\":{\"code\":429,\"message\":\"Too Many Requests\"}}";
        // The word variations is a marker for the test, which then sets the reply by article id.
        // The other rows give the real request path.
        QTest::newRow("variations 429") << "variations" << 429 << limit;
        QTest::newRow("variations 500") << "variations" << 500 << QByteArray("{\"error\":\"server\"}");
        // A 200 alone is not enough: without the entries the reply must not be taken for an
        // article that has no variations.
        QTest::newRow("variations without entries") << "variations" << 200 << QByteArray("{\"page\":1}");
        QTest::newRow("value names 429") << "/rest/items/attribute_values/30/names" << 429 << limit;
        QTest::newRow("value names unreadable") << "/rest/items/attribute_values/30/names" << 200 << QByteArray("{\"a\":");
        QTest::newRow("attribute name 500") << "/rest/items/attributes/3/names/de" << 500 << QByteArray("{\"error\":1}");
    }

    void refusedRepliesAreNoData()
    {
        QFETCH(QString, path);
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_overwrite_all"), 1);
        // This also leaves out the stock pass, which the refresh date would otherwise bring, so
        // the refused reply is met while reading the article.
        p.setColumn(QStringLiteral("extapis_nostockaction"), 0);   // ignore stock
        p.setColumn(QStringLiteral("extapis_field7"), QStringLiteral("Eigenschaften"));
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("2026-12-01"));
        p.folder(7);
        p.shop.setAttributeName(3, QStringLiteral("Farbe"));
        // With this name the article's title becomes \"Stuhl Blau\", the very title of the stored
        // ad. If a refused name were treated as empty, the ad would lose the second word.
        p.shop.setValueNames(30, QJsonArray{ QJsonObject{ { "lang", "de" }, { "name", "Blau" } } });
        QJsonObject v = PlentyTestFixture::variation(50, true, 30, 2, { 7 });
        v.insert(QStringLiteral("variationAttributeValues"),
                 QJsonArray{ QJsonObject{ { "attributeId", 3 }, { "valueId", 30 } } });
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Stuhl")), { v });
        // Price 25 against 30 in the shop gives the run a change to write, so an unchanged price
        // shows that the article was not processed by halves.
        const int online = p.f.item({ { "externalid", p.uid() + QStringLiteral("_5") }, { "folder", -9 },
                                      { "title", "Stuhl Blau" }, { "price", 25 }, { "quantity", 2 } });
        FakeHttpServer::Reply refusal;
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        refusal.status = status;
        refusal.body = body;
        // Marks the refusal as JSON, like a regular answer, so the content type cannot be what
        // gives it away.
        refusal.headers << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
        if (path == QLatin1String("variations"))
            p.shop.variationReplies.insert(5, refusal);
        else
            p.shop.pathReplies.insert(path, refusal);

        QVERIFY(!import(p));
        QVERIFY2(p.f.worker.lastError.contains(QStringLiteral("konnten nicht von plentymarkets gelesen werden")),
                 qPrintable(p.f.worker.lastError));
        QCOMPARE(p.column(QStringLiteral("extapis_lastrefresh")), QStringLiteral("2026-12-01"));
        QCOMPARE(p.f.value(online, "title"), QStringLiteral("Stuhl Blau"));
        QCOMPARE(p.f.value(online, "price"), QStringLiteral("25"));
        QCOMPARE(p.f.value(online, "folder"), QStringLiteral("-9"));

        // The shop answers again: the same article comes in whole.
        p.shop.variationReplies.clear();
        p.shop.pathReplies.clear();
        // The date was not moved by the failed run, so this one asks for the same period again and
        // meets the article a second time.
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        QCOMPARE(p.f.value(online, "title"), QStringLiteral("Stuhl Blau"));
        QCOMPARE(p.f.value(online, "price"), QStringLiteral("30"));
        // The price change is now written and the online ad goes to the outbox, from where its
        // update is sent.
        QCOMPARE(p.f.value(online, "folder"), QStringLiteral("-2"));
        QCOMPARE(p.column(QStringLiteral("extapis_lastrefresh")), QStringLiteral("2026-12-16"));
    }

    // The variation list is the ad's text, German whatever the program's
    // language: a translator that marks every text it is asked for leaves
    // the ad untouched.
    void variationListIsNeverTranslated()
    {
        class MarkingTranslator : public QTranslator
        {
        public:
            // QTranslator reports itself as empty as long as no file is loaded, which is the case
            // here. The override makes Qt treat it as a translator with content.
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                // Marks each text that goes through tr(), so a single translated piece in the ad
                // shows up as \"EN \".
                return QStringLiteral("EN ") + QString::fromUtf8(source);
            }
        } marking;
        QCoreApplication::installTranslator(&marking);
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_nostockaction"), 0);
        sofa(p);
        const bool imported = import(p);
        // The result is kept in a flag so that the translator is removed before the first check
        // can leave the function.
        QCoreApplication::removeTranslator(&marking);
        QVERIFY(imported);
        const QString description = p.item(QStringLiteral("5"), "desc");
        QVERIFY2(description.contains(QStringLiteral("\n\nVerfügbare Variationen:\n\nSofa: 15€")), qPrintable(description));
        QVERIFY2(!description.contains(QStringLiteral("EN ")), qPrintable(description));
        QCOMPARE(p.item(QStringLiteral("5"), "title"), QStringLiteral("Sofa ab 15€*"));
    }

    // Picture names come from the shop; they stay inside the picture folder.
    void pictures()
    {
        PlentyTestFixture p;
        p.folder(7);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        // A real JPEG is needed, because the run also makes a thumbnail of the picture, which is
        // checked at the end.
        const QByteArray jpeg = jpegWithExif(image, QByteArray());
        p.shop.server().on("GET", QStringLiteral("/pics/a.jpg"), 200, jpeg, "image/jpeg");
        p.shop.server().on("GET", QStringLiteral("/pics/b.jpg"), 200, jpeg, "image/jpeg");
        QJsonObject v = PlentyTestFixture::variation(50, true, 5, 1, { 7 });
        // The list order and the position contradict each other: a.jpg comes first but has
        // position 2. The ad's first picture must be b.jpg, so the position decides. The name
        // given for a.jpg climbs two folders up and holds an umlaut and a blank.
        v.insert(QStringLiteral("images"),
                 QJsonArray{ QJsonObject{ { "url", p.shop.address() + "/pics/a.jpg" },
                                          { "cleanImageName", "../../böse name.jpg" },
                                          { "position", 2 } },
                             QJsonObject{ { "url", p.shop.address() + "/pics/b.jpg" },
                                          { "cleanImageName", "b.jpg" },
                                          { "position", 1 } } });
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Lampe")), { v });
        QVERIFY(import(p));
        QCOMPARE(p.item(QStringLiteral("5"), "image"), p.uid() + QStringLiteral("_5_b.jpg"));
        // The exact cleaned name is left open; what counts is that no slash survives and the
        // extension stays. The next check finds the file directly in the picture folder, so the
        // stored name and the name on disk agree.
        const QString second = p.item(QStringLiteral("5"), "image2");
        QVERIFY2(!second.contains(QLatin1Char('/')) && second.endsWith(QLatin1String(".jpg")), qPrintable(second));
        QVERIFY(QFile::exists(QDir(p.f.db->adImagesPath()).filePath(second)));
        QVERIFY(!p.item(QStringLiteral("5"), "image_thumb").isEmpty());
    }

    // One article has two items with the same external id. The online one is queued for its update
    // with its way back in folderold; the one in the category folder is changed in place. Since
    // neither is new, no news entry appears.
    void changedOnlineItemGoesToTheOutbox()
    {
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_overwrite_all"), 1);
        const int folder = p.folder(7);
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Sofa")),
                       { PlentyTestFixture::variation(50, true, 30, 2, { 7 }) });
        const QString ext = p.uid() + QStringLiteral("_5");
        const int online = p.f.item({ { "externalid", ext }, { "folder", -9 }, { "price", 25 }, { "quantity", 2 } });
        const int own = p.f.item({ { "externalid", ext }, { "folder", folder }, { "price", 25 }, { "quantity", 2 } });
        QVERIFY(import(p));
        QCOMPARE(p.f.value(online, "folder"), QStringLiteral("-2"));
        QCOMPARE(p.f.value(online, "folderold"), QStringLiteral("-9"));
        QVERIFY(p.f.value(online, "lasterror").startsWith(QLatin1String("WILLSEND")));
        QCOMPARE(p.f.value(online, "price"), QStringLiteral("30"));
        QCOMPARE(p.f.value(own, "price"), QStringLiteral("30"));
        QCOMPARE(p.f.value(own, "folder"), QString::number(folder));
        QVERIFY(p.f.newsKinds().isEmpty());
    }

    // A changed article at stock 0 whose pause eBay Kleinanzeigen refuses
    // in the first run: markt.de pauses, the item keeps its price and is
    // not queued (its update would go out as active), and the run keeps its
    // date; the next run pauses the rest and only then queues the change.
    void changedArticleWaitsForItsRefusedPause()
    {
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_overwrite_all"), 1);
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("1981-01-01"));
        EbayKlFixture relay;
        // The fake relay has to use the pinned clock as well, or its time would differ from the
        // one the program sees.
        relay.relay.setClock(&Clock::now);
        relay.relay.addAd({ QStringLiteral("100"), QStringLiteral("Sofa") });
        // Lets the pause on this marketplace fail with a server error while markt.de answers
        // normally, so one item ends up with one paused and one active ad.
        relay.relay.overrideScript(QStringLiteral("/ad_pause.php"), FakeHttpServer::Reply{ 500, {}, "Fehler" });
        MarktDeFixture markt;
        FakeMarktDe::Ad mAd;
        mAd.id = QStringLiteral("m-200");
        markt.fake.addAd(mAd);
        p.folder(7);
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Sofa")),
                       { PlentyTestFixture::variation(50, true, 30, 0, { 7 }) });
        const int eb = p.f.account(QStringLiteral("eBay Kleinanzeigen"), relay.account.username, relay.account.password,
                                   relay.account.token);
        const int mk = p.f.account(QStringLiteral("markt.de"), markt.account.username, markt.account.password);
        // The item is online on both marketplaces with quantity 2 and price 25, while the shop now
        // says stock 0 and price 30. The run thus has a pause and a change to deal with, and their
        // order matters.
        const int online = p.f.item({ { "externalid", p.uid() + QStringLiteral("_5") }, { "folder", -9 }, { "price", 25 },
                                      { "quantity", 2 }, { "account", eb }, { "ebay_active", 1 }, { "itemid", "100" },
                                      { "state", "ACTIVE" }, { "account_marktde", mk }, { "marktde_active", 1 },
                                      { "marktdeid", "m-200" }, { "marktdestate", "ACTIVE" } });
        // A refused pause does not fail the run as a whole. It shows in the date, which stays so
        // that the article is read again.
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        QCOMPARE(markt.fake.ad(QStringLiteral("m-200")).status, QStringLiteral("PAUSED"));
        QCOMPARE(p.f.value(online, "state"), QStringLiteral("ACTIVE"));
        QCOMPARE(p.f.value(online, "folder"), QStringLiteral("-9"));
        QCOMPARE(p.f.value(online, "price"), QStringLiteral("25"));
        QCOMPARE(p.column(QStringLiteral("extapis_lastrefresh")), QStringLiteral("1981-01-01"));

        // From here on the relay answers the pause script itself, which stands for the marketplace
        // being available again.
        relay.relay.clearOverrides();
        QVERIFY2(import(p), qPrintable(p.f.worker.lastError));
        QCOMPARE(relay.relay.ad(QStringLiteral("100")).state, QStringLiteral("PAUSED"));
        QCOMPARE(p.f.value(online, "folder"), QStringLiteral("-2"));
        // The value -7 proves the order: the item was first paused and moved, and then queued from
        // the paused folder. Queued first, it would have -9 here.
        QCOMPARE(p.f.value(online, "folderold"), QStringLiteral("-7"));
        QCOMPARE(p.f.value(online, "price"), QStringLiteral("30"));
    }

    // An outbox ad a hold keeps takes neither price nor texts, with an
    // entry, and the run keeps its date so the next one reads the article
    // again; after the hold that run writes the change.
    void heldAdTakesTheChangeAfterItsHold_data()
    {
        // The rows come from a shared helper and supply the is_edit values that mean a hold.
        // heldItemKeepsItsCategoryFolder uses the same rows.
        addTextHoldRows();
    }

    void heldAdTakesTheChangeAfterItsHold()
    {
        QFETCH(int, isEdit);
        PlentyTestFixture p;
        p.setColumn(QStringLiteral("extapis_overwrite_all"), 1);
        p.setColumn(QStringLiteral("extapis_lastrefresh"), QStringLiteral("1981-01-01"));
        const int folder = p.folder(7);
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Sofa")),
                       { PlentyTestFixture::variation(50, true, 30, 2, { 7 }) });
        const QString ext = p.uid() + QStringLiteral("_5");
        // This item and the outbox ad below share one external id and differ in the folder. It is
        // not held, so it takes the change in the first run and shows that the article itself was
        // read and processed.
        const int own = p.f.item({ { "externalid", ext }, { "folder", folder }, { "price", 25 }, { "quantity", 2 },
                                   { "title", "Alt" } });
        const int ad = p.f.item({ { "externalid", ext }, { "folder", -2 }, { "folderold", folder }, { "price", 25 },
                                  { "quantity", 2 }, { "title", "Alt" }, { "is_edit", isEdit } });
        QVERIFY(import(p));
        QCOMPARE(p.f.value(own, "price"), QStringLiteral("30"));
        QCOMPARE(p.f.value(ad, "price"), QStringLiteral("25"));
        QCOMPARE(p.f.value(ad, "title"), QStringLiteral("Alt"));
        // The hold mark must survive the import, because the run that set it still relies on it.
        QCOMPARE(p.f.value(ad, "is_edit"), QString::number(isEdit));
        QCOMPARE(p.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QCOMPARE(p.column(QStringLiteral("extapis_lastrefresh")), QStringLiteral("1981-01-01"));

        // Ends the hold, as the value 1 leaves the ad open for changes. The kept date makes the
        // next run read the article again, although nothing has changed in the shop.
        p.f.db->execSql(QStringLiteral("UPDATE items SET is_edit=1 WHERE id=%1").arg(ad));
        QVERIFY(import(p));
        QCOMPARE(p.f.value(ad, "price"), QStringLiteral("30"));
        // Compared with the other item and not with a literal: after the hold both must carry the
        // same title.
        QCOMPARE(p.f.value(ad, "title"), p.f.value(own, "title"));
        QVERIFY(p.column(QStringLiteral("extapis_lastrefresh")) != QLatin1String("1981-01-01"));
    }

    // The article moved to another category while a run holds its item in
    // the old category's folder: the item stays there (the run files it),
    // no folder count changes, and the seller reads why.
    void heldItemKeepsItsCategoryFolder_data()
    {
        addTextHoldRows();
    }

    void heldItemKeepsItsCategoryFolder()
    {
        QFETCH(int, isEdit);
        PlentyTestFixture p;
        // The item lies in the folder of category 8 while the article names only category 7, so a
        // normal run would move it from was to now.
        const int was = p.folder(8);
        const int now = p.folder(7);
        p.shop.addItem(PlentyTestFixture::article(5, QStringLiteral("Sofa")),
                       { PlentyTestFixture::variation(50, true, 30, 2, { 7 }) });
        // Price, quantity and title already match the shop, which leaves the folder as the one
        // difference the run could act on.
        const int ad = p.f.item({ { "externalid", p.uid() + QStringLiteral("_5") }, { "folder", was }, { "price", 30 },
                                  { "quantity", 2 }, { "title", "Sofa" }, { "is_edit", isEdit } });
        QVERIFY(import(p));
        QCOMPARE(p.f.value(ad, "folder"), QString::number(was));
        QCOMPARE(p.f.value(ad, "is_edit"), QString::number(isEdit));
        // The pairs start with the folder id. Neither the old nor the new folder may be reported,
        // since a changed count without a move would show a wrong number in the folder list.
        for (const auto &count : qAsConst(p.f.counts))
            QVERIFY2(count.first != was && count.first != now, qPrintable(QString::number(count.first)));
        QCOMPARE(p.f.newsKinds(), QStringList { QStringLiteral("xfail") });
        QVERIFY(p.f.news.first().textinfo.contains(QStringLiteral("\"Sofa\" wird gerade inseriert")));
    }
};

// Supplies main() and runs the private slots in the order of their declaration. The class with
// Q_OBJECT is defined in this source file and not in a header, which is why the moc output has to
// be included after it.
QTEST_MAIN(TstPlentyArticles)
#include "tst_plentyarticles.moc"
