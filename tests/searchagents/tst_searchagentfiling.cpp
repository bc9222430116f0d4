/*
 * Checks how search results become rows in an agent's folder, along with their pictures,
 * announcements and mail. The first tests call static helpers of the filer without a database; the
 * later ones set up a fixture with a database, fake sites and a fake relay, file results for an
 * agent and then read back rows, files and mails. Filers are created for one call, so whatever
 * must last between calls sits in the FilingState passed to them. An agent's folder is its id
 * minus 999: agent 5 files into -994, agent 6 into -993.
 */
#include "AgentFixture.h"

#include "common/HttpHelpers.h"
#include "db/AdHold.h"
#include "searchagents/SearchResultFiler.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {

// Builds a complete result that needs no picture, since imageUrl stays unset. The link is a path
// without a host, which lets a test see how the filer joins it to the site's base address.
SearchAgentResult result(const QString &adId, const QString &title, int price = 10)
{
    SearchAgentResult r;
    r.adId = adId;
    r.title = title;
    r.description = QStringLiteral("Beschreibung");
    r.link = QStringLiteral("/s-anzeige/x/") + adId;
    r.date = Clock::now().addDays(-1);
    r.endDate = Clock::now().addDays(59);
    r.price = price;
    r.priceType = 0;
    return r;
}

// The defaults give an agent that announces its results, has no sound and sends no mail. The title
// carries an umlaut and markup so that the mail test can tell raw text from escaped text.
SearchAgentRow agent(int id, int hasRead = 1, const QString &ignore = QString())
{
    SearchAgentRow a;
    a.id = id;
    a.title = QStringLiteral("Räder <b>");
    a.hasRead = hasRead;
    a.ignoreKeywords = ignore;
    return a;
}

// The condition goes into the SQL text as it stands, so callers must quote and escape it
// themselves, as the search for S_it''s does.
int count(Dbfunc &db, const QString &where)
{
    return db.countRows(QStringLiteral("SELECT id FROM items WHERE ") + where);
}

} // namespace

// Filing the results of one address into the agent's folder.
class TestSearchAgentFiling : public QObject
{
    Q_OBJECT

private slots:
    // A leading star makes a word match in any case: "*defekt" stops "Rad DEFEKT", while plain
    // "defekt" lets it pass. A line break inside the list does not separate words; it vanishes, so
    // "gut\nschlecht" is the one word "gutschlecht" and a title of just "gut" is filed.
    void ignoreWords_data()
    {
        QTest::addColumn<QString>("agentWords");
        QTest::addColumn<QString>("globalWords");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("filed");
        QTest::newRow("star: any case") << "*defekt" << "" << "Rad DEFEKT" << false;
        QTest::newRow("plain: exact case") << "defekt" << "" << "Rad DEFEKT" << true;
        QTest::newRow("plain: same case") << "defekt" << "" << "Rad defekt" << false;
        QTest::newRow("description not looked at") << "Beschreibung" << "" << "Rad" << true;
        QTest::newRow("agent and global lists") << "a1, b2" << "c3" << "mit c3" << false;
        QTest::newRow("global alone") << "" << "c3" << "mit c3" << false;
        QTest::newRow("line break joins words") << "gut\nschlecht" << "" << "gut" << true;
        QTest::newRow("joined word hits") << "gut\nschlecht" << "" << "gutschlecht" << false;
    }
    void ignoreWords()
    {
        QFETCH(QString, agentWords);
        QFETCH(QString, globalWords);
        QFETCH(QString, title);
        // With agent words alone the list ends in a comma, for example "defekt,". The empty entry
        // behind it must not match, or the rows that expect a title to be filed would fail.
        const QString words = agentWords.isEmpty() ? globalWords : agentWords + QLatin1Char(',') + globalWords;
        // ignoredBy gives back something empty when no word hits, so empty means the result is
        // filed.
        QTEST(SearchResultFiler::ignoredBy(title, words).isEmpty(), "filed");
    }

    // A number of harmless characters goes into the file name unchanged. One with path characters,
    // one of 65 characters and an empty one are replaced by their MD5 digest, so the name keeps a
    // bounded length and cannot lead out of the picture folder.
    void pictureNames_data()
    {
        QTest::addColumn<QString>("adId");
        QTest::addColumn<QString>("want");
        QTest::newRow("plain") << "abc-1_2" << "S_7_abc-1_2.jpg";
        QTest::newRow("path") << "../../evil" << QStringLiteral("S_7_%1.jpg").arg(md5Hex("../../evil"));
        QTest::newRow("too long") << QString(65, 'a') << QStringLiteral("S_7_%1.jpg").arg(md5Hex(QString(65, 'a')));
        QTest::newRow("empty") << "" << QStringLiteral("S_7_%1.jpg").arg(md5Hex(""));
    }
    void pictureNames()
    {
        QFETCH(QString, adId);
        QTEST(SearchResultFiler::pictureName(7, adId), "want");
        // The thumbnail name must follow from the picture name for the digest cases too, because
        // other code finds the thumbnail by putting "thumb_" in front.
        QCOMPARE(SearchResultFiler::thumbnailName(7, adId), "thumb_" + SearchResultFiler::pictureName(7, adId));
    }

    // Text from a result lands in an HTML mail, so title, description and addresses must be
    // escaped for the place they stand in. For the two addresses the scheme counts as well: a
    // javascript link gets no href and a file address gets no image tag.
    void mailEntryEscapes()
    {
        SearchAgentResult r = result("1", "<script>alert(1)</script>");
        r.description = QStringLiteral("a & b");
        r.link = QStringLiteral("javascript:alert(1)||e||#ff0000");
        r.imageUrl = QStringLiteral("https://img.example/x.jpg?a=\"b");
        const QString entry = SearchResultFiler::mailEntry(r, true);
        QVERIFY(!entry.contains("<script>"));
        QVERIFY(entry.contains("&lt;script&gt;"));
        QVERIFY(entry.contains("a &amp; b"));
        QVERIFY(!entry.contains("href=\"javascript:"));
        // The quote in the address has to become &quot; or it would end the src attribute early.
        QVERIFY(entry.contains("src=\"https://img.example/x.jpg?a=&quot;b\""));
        r.imageUrl = QStringLiteral("file:///etc/passwd");
        QVERIFY(!SearchResultFiler::mailEntry(r, true).contains("<img"));
    }

    void newResultsAreFiled_data() { DbTestEngine::addRows(); }
    // Follows two results of agent 5 through a first filing and then a second one with the same
    // state. The first result has a picture and untidy text, the second has neither, so cleaned
    // and plain input are seen side by side.
    void newResultsAreFiled()
    {
        KV_DB_ENGINE(env);
        AgentFixture f(env);
        f.sites.setPicture("p1", AgentFixture::jpeg());
        // Mail needs this global option, a target address and the agent's own emailNotify, which
        // is set further down.
        f.db->setOption("EmailNotify", "1");
        f.db->setOption("EmailTarget", "ich@example.de");
        FilingState state;
        QList<QPair<NewsItem, QString>> news;
        QList<QList<int>> counts;
        // The callbacks stand in for the worker's signals. They record what the filer reports, in
        // order, so that the checks below can count it.
        state.addNews = [&](const NewsItem &n, const QString &folder) { news << qMakePair(n, folder); };
        state.changeCount = [&](int folder, int value, bool set) { counts << QList<int>{ folder, value, set }; };
        // The entity is decoded and the line break at the end cut off, giving "Rennrad & Helm". In
        // the description tags are removed and runs of white space become one blank: "<b>sehr</b>
        // gut\r\nerhalten" ends as "sehr gut erhalten".
        SearchAgentResult first = result("1001", "Rennrad &amp; Helm\n", 250);
        first.imageUrl = f.sites.pictureUrl(FakeResultPages::Quoka, "p1");
        first.location = QStringLiteral(" 10115 Berlin ");
        first.description = QStringLiteral("<b>sehr</b>   gut\r\nerhalten");
        SearchAgentRow a = agent(5);
        a.soundFile = QStringLiteral("ding.wav");
        a.emailNotify = 1;
        SearchResultFiler(*f.db, state).file({ first, result("1002", "Trekking") }, a);

        // Both folder columns come from agent id 5: folder is 5 - 999 = -994 and folderold is the
        // negated id, -5.
        QCOMPARE(count(*f.db, "folder = -994 AND folderold = -5 AND messageunread = 1 AND state = 'ACTIVE'"), 2);
        const DbRows rows = f.db->selectRows("SELECT * FROM items WHERE itemid = 'S_1001'");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("title").toString(), QStringLiteral("Rennrad & Helm"));
        QCOMPARE(rows.first().value("desc").toString(), QStringLiteral("sehr gut erhalten"));
        QCOMPARE(rows.first().value("postalcode").toString(), QStringLiteral("10115 Berlin"));
        QCOMPARE(rows.first().value("image").toString(), QStringLiteral("S_5_1001.jpg"));
        QCOMPARE(rows.first().value("price").toInt(), 250);
        QVERIFY(QFileInfo::exists(f.db->agentImagesPath() + "S_5_1001.jpg"));
        QVERIFY(QFileInfo::exists(f.db->thumbnailsPath() + "thumb_S_5_1001.jpg"));
        QCOMPARE(f.db->countRows("SELECT id FROM itemshistory WHERE infotype = 'newsearch'"), 2);
        QCOMPARE(news.size(), 2);
        QCOMPARE(news.first().second, QStringLiteral("-994"));
        QCOMPARE(news.first().first.title, QStringLiteral("Rennrad & Helm"));
        QCOMPARE(news.first().first.extra.value("itemid").toString(), QStringLiteral("S_1001"));
        QCOMPARE(state.notifyLines, (QStringList{ "Rennrad & Helm für 250 €", "Trekking für 10 €" }));
        // Two results were filed, yet the sound is queued once, because it belongs to the agent
        // and not to a single result.
        QCOMPARE(state.notifySounds, QStringList{ "ding.wav" });
        // The count is reported once for the whole call, as the new total 2 with the set flag on,
        // not as one step per result.
        QCOMPARE(counts, (QList<QList<int>>{ { -994, 2, 1 } }));
        // The link of the last result filed wins. Its path starts with a slash, which is left out
        // when it is put behind the base address.
        QCOMPARE(f.db->getOption("lastsearchagenturl"), ServiceEndpoints::instance().url("ebayklweb") + "s-anzeige/x/1002");
        QCOMPARE(f.relay.agentMails().size(), 1);
        QCOMPARE(f.relay.agentMails().first().target, QStringLiteral("ich@example.de"));
        // The subject is plain text and keeps "<b>" as typed, whereas the HTML body below must
        // show it escaped.
        QCOMPARE(f.relay.agentMails().first().subject, QStringLiteral("Neue Suchergebnisse für Räder <b>"));
        QVERIFY(f.relay.agentMails().first().html.contains("Suche Räder &lt;b&gt; gefunden"));
        QVERIFY(f.relay.agentMails().first().html.contains("<img"));

        // The same results again: refreshed, nothing new, no mail.
        news.clear();
        state.notifyLines.clear();
        SearchResultFiler(*f.db, state).file({ first, result("1002", "Trekking") }, a);
        QCOMPARE(count(*f.db, "folder = -994"), 2);
        QVERIFY(news.isEmpty());
        QVERIFY(state.notifyLines.isEmpty());
        QCOMPARE(f.relay.agentMails().size(), 1);
        // The count still stands at the one request of the first filing: the second call finds
        // S_5_1001.jpg on disk and asks the site for nothing.
        QCOMPARE(f.sites.pictureRequests(), 1);
    }

    // A filed result a hold keeps (queued by the seller, taken by a run)
    // takes no refresh; the seller reads it once for the worker's life.
    void heldResultIsLeftAloneAndToldOnce()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        FilingState state;
        QList<NewsItem> news;
        state.addNews = [&news](const NewsItem &n, const QString &) { news << n; };
        const SearchAgentRow a = agent(5);
        SearchResultFiler(*f.db, state).file({ result("1", "Rad") }, a);
        // The first filing reported the result as new. That entry has to go, so that the loop
        // counts only what the held row causes.
        news.clear();
        // This combination puts the row under a hold. A row in state DELETEDAGENT, by contrast, is
        // revived by the next result, as refreshRevivesDeletedResults shows.
        QVERIFY(f.db->execSql("UPDATE items SET state = 'DELETED', is_edit = 4 WHERE itemid = 'S_1'"));
        // Both rounds create a new filer but share the state. The entry count stays at 1 after the
        // second round because the state remembers that this number was already reported.
        for (int run = 0; run < 2; ++run) {
            SearchResultFiler(*f.db, state).file({ result("1", "Rad") }, a);
            QCOMPARE(f.db->selectValue("SELECT state FROM items WHERE itemid = 'S_1'"), QStringLiteral("DELETED"));
            QCOMPARE(news.size(), 1);
        }
        QCOMPARE(news.first().infotype, QStringLiteral("xfail"));
        QVERIFY2(news.first().textinfo.contains(AdHold::leftAloneMessage(1)), qPrintable(news.first().textinfo));
    }

    // The switches work independently. With hasRead 0 no notify line is written, but the sound is
    // still queued and the news callback still runs. The global EmailNotify of 0 outweighs the
    // agent's emailNotify of 1, so no mail leaves.
    void announcementsAndMailFollowTheAgent()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        f.db->setOption("EmailNotify", "0");
        FilingState state;
        SearchAgentRow quiet = agent(6, 0);
        quiet.soundFile = QStringLiteral("leise.wav");
        quiet.emailNotify = 1;
        int entries = 0;
        state.addNews = [&](const NewsItem &, const QString &) { ++entries; };
        SearchResultFiler(*f.db, state).file({ result("1", "A") }, quiet);
        QCOMPARE(entries, 1);
        QVERIFY(state.notifyLines.isEmpty());
        QCOMPARE(state.notifySounds, QStringList{ "leise.wav" });
        QVERIFY(f.relay.agentMails().isEmpty());
    }

    void trashAndDuplicates_data() { DbTestEngine::addRows(); }
    // Walks through the reasons for not filing a result, with one state used throughout. The steps
    // build on each other: the number remembered in the first part and the option set in the
    // middle stay in force until the end.
    void trashAndDuplicates()
    {
        KV_DB_ENGINE(env);
        AgentFixture f(env);
        FilingState state;
        QVERIFY(f.db->execSql("INSERT INTO items_trash (itemid, folder) VALUES ('S_77', -994)"));
        SearchResultFiler(*f.db, state).file({ result("77", "Weg"), result("78", "Da") }, agent(5));
        QCOMPARE(count(*f.db, "folder = -994"), 1);
        // The set holds the bare advertisement number, without the "S_" that the itemid columns
        // carry.
        QVERIFY(state.trashedAdIds.contains("77"));
        // Remembered for the worker's life, also by other agents.
        QVERIFY(f.db->execSql("DELETE FROM items_trash"));
        // Agent 6 files into -993, where this number was never in the trash, and the trash table
        // is empty by now. Only the number kept in the state can hold the result back.
        SearchResultFiler(*f.db, state).file({ result("77", "Weg") }, agent(6));
        QCOMPARE(count(*f.db, "itemid = 'S_77'"), 0);

        // Each agent its own copy, unless duplicates are prevented.
        SearchResultFiler(*f.db, state).file({ result("78", "Da") }, agent(6));
        QCOMPARE(count(*f.db, "itemid = 'S_78'"), 2);
        // From here on a number is filed once across agents, so the copy for agent 6 is missing.
        // The option widens the trash check as well: S_80 was thrown away in folder -1, not in
        // -993, and is still refused.
        f.db->setOption("a_noduplicate", "1");
        SearchResultFiler(*f.db, state).file({ result("79", "Neu") }, agent(5));
        SearchResultFiler(*f.db, state).file({ result("79", "Neu") }, agent(6));
        QCOMPARE(count(*f.db, "itemid = 'S_79'"), 1);
        QVERIFY(f.db->execSql("INSERT INTO items_trash (itemid, folder) VALUES ('S_80', -1)"));
        SearchResultFiler(*f.db, state).file({ result("80", "Anderswo weggeworfen") }, agent(6));
        QCOMPARE(count(*f.db, "itemid = 'S_80'"), 0);
    }

    // The results of one call are looked up together; a number listed twice
    // is filed once, the second time it is refreshed.
    void oneCallLooksUpAllResults_data() { DbTestEngine::addRows(); }
    void oneCallLooksUpAllResults()
    {
        KV_DB_ENGINE(env);
        AgentFixture f(env);
        FilingState state;
        int news = 0;
        state.addNews = [&news](const NewsItem &, const QString &) { ++news; };
        SearchResultFiler(*f.db, state).file({ result("1", "Alt") }, agent(5));
        QVERIFY(f.db->execSql("UPDATE items SET state = 'DELETEDAGENT' WHERE itemid = 'S_1'"));
        // Without the duplicate option the folder of a trash row decides. S_2 lies in agent 5's
        // folder -994 and is refused; S_3 lies in -993 and is filed for agent 5.
        QVERIFY(f.db->execSql("INSERT INTO items_trash (itemid, folder) VALUES ('S_2', -994), ('S_3', -993)"));
        news = 0;
        SearchResultFiler(*f.db, state).file({ result("1", "Alt", 7), result("2", "Weg"), result("3", "Anderswo weg"),
                                               result("4", "Neu"), result("4", "Neu", 9), result("it's", "Quote") },
                                             agent(5));
        // The three new ones are 3, the first 4 and it's. Number 1 revives an existing row, 2 is
        // in the trash, and the second 4 only refreshes the row that the first one has just made.
        QCOMPARE(news, 3);
        QCOMPARE(count(*f.db, "itemid = 'S_1' AND state = 'ACTIVE' AND price = 7"), 1);
        QCOMPARE(count(*f.db, "itemid = 'S_2'"), 0);
        QCOMPARE(count(*f.db, "itemid = 'S_3' AND folder = -994"), 1);
        QCOMPARE(count(*f.db, "itemid = 'S_4'"), 1);
        // The apostrophe must pass through the joint lookup and the insert unharmed; unescaped it
        // would break the statement for the whole call.
        QCOMPARE(count(*f.db, "itemid = 'S_it''s'"), 1);
        QCOMPARE(state.trashedAdIds, (QSet<QString>{ "2" }));
    }

    // The pictures of a call are fetched together, each result its own with
    // its thumbnail; a number listed twice gets the picture of its second
    // address when the first one fails.
    void picturesOfACallComeTogether()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        FilingState state;
        SearchAgentResults results;
        QList<QByteArray> pictures;
        for (int i = 0; i < 12; ++i) {
            // The colour depends on i, from (0, 255, 0) to (220, 35, 0), so a picture stored under
            // the wrong number would show up in the byte comparison.
            pictures << AgentFixture::jpeg(QColor(20 * i, 255 - 20 * i, 0));
            f.sites.setPicture(QStringLiteral("p%1").arg(i), pictures.last());
            SearchAgentResult r = result(QString::number(100 + i), QStringLiteral("Rad %1").arg(i));
            r.imageUrl = f.sites.pictureUrl(FakeResultPages::MarktDe, QStringLiteral("p%1").arg(i));
            results << r;
        }
        SearchAgentResult twice = result("200", "Zweimal");
        // No picture is set under this name, so the first address of number 200 fails and the
        // second one, p3, has to step in.
        twice.imageUrl = f.sites.pictureUrl(FakeResultPages::MarktDe, "fehlt");
        results << twice;
        twice.imageUrl = f.sites.pictureUrl(FakeResultPages::Quoka, "p3");
        results << twice;
        SearchResultFiler(*f.db, state).file(results, agent(5));

        auto bytes = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const DbRows rows = f.db->selectRows("SELECT itemid, image, image_thumb FROM items WHERE folder = -994");
        // Fourteen results make 13 rows: twelve bicycles and one row for number 200, which is
        // listed twice.
        QCOMPARE(rows.size(), 13);
        for (const DbRow &row : rows) {
            const QString number = row.value("itemid").toString().mid(2);
            const QString name = QStringLiteral("S_5_") + number + QStringLiteral(".jpg");
            QCOMPARE(row.value("image").toString(), name);
            QCOMPARE(row.value("image_thumb").toString(), name);
            // Number 107 must have picture 107 - 100 = 7; number 200 must have picture 3, the one
            // behind its second address.
            const QByteArray expected = pictures.at(number == QLatin1String("200") ? 3 : number.toInt() - 100);
            QCOMPARE(bytes(f.db->agentImagesPath() + name), expected);
            QCOMPARE(bytes(f.db->thumbnailsPath() + QStringLiteral("thumb_") + name), expected);
        }
    }

    // A result that comes back brings its deleted row to life instead of making a second one.
    // State, ebay_active and price are renewed, and a picture is added although the first filing
    // had none.
    void refreshRevivesDeletedResults()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        FilingState state;
        SearchResultFiler(*f.db, state).file({ result("5", "Alt", 10) }, agent(5));
        QVERIFY(f.db->execSql("UPDATE items SET state = 'DELETEDAGENT', ebay_active = 0 WHERE itemid = 'S_5'"));
        f.sites.setPicture("neu", AgentFixture::jpeg(Qt::blue));
        SearchAgentResult again = result("5", "Alt", 8);
        again.imageUrl = f.sites.pictureUrl(FakeResultPages::MarktDe, "neu");
        SearchResultFiler(*f.db, state).file({ again }, agent(5));
        const DbRows rows = f.db->selectRows("SELECT state, ebay_active, price, image FROM items WHERE itemid = 'S_5'");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("state").toString(), QStringLiteral("ACTIVE"));
        QCOMPARE(rows.first().value("ebay_active").toInt(), 1);
        QCOMPARE(rows.first().value("price").toInt(), 8);
        QCOMPARE(rows.first().value("image").toString(), QStringLiteral("S_5_5.jpg"));
    }

    void emptyNumbersAndKeptPictures()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        AgentFixture f(env);
        f.db->setOption("EmailNotify", "1");
        f.db->setOption("EmailTarget", "ich@example.de");
        FilingState state;
        // Both results share the empty number, so the second one meets the row of the first and
        // refreshes it: one row, not two.
        SearchResultFiler(*f.db, state).file({ result("", "Eins"), result("", "Zwei") }, agent(5));
        QCOMPARE(count(*f.db, "folder = -994"), 1);

        // A picture already on disk is reused: no download, mail block without it.
        QFile old(f.db->agentImagesPath() + "S_5_9.jpg");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(AgentFixture::jpeg());
        old.close();
        SearchAgentResult r = result("9", "Mit Bild");
        // No picture is stored under this name. If the filer asked for it the download would fail,
        // so the image name in the row can only come from the file on disk.
        r.imageUrl = f.sites.pictureUrl(FakeResultPages::Ebay, "fehlt");
        SearchAgentRow mailing = agent(5);
        mailing.emailNotify = 1;
        SearchResultFiler(*f.db, state).file({ r }, mailing);
        QCOMPARE(f.db->selectValue("SELECT image FROM items WHERE itemid = 'S_9'"), QStringLiteral("S_5_9.jpg"));
        QCOMPARE(f.sites.pictureRequests(), 0);
        QCOMPARE(f.relay.agentMails().size(), 1);
        QVERIFY(!f.relay.agentMails().first().html.contains("<img"));

        // An empty picture (the disk lost it in a crash) is fetched again.
        QFile lost(f.db->agentImagesPath() + "S_5_11.jpg");
        QVERIFY(lost.open(QIODevice::WriteOnly));
        // Opening for writing and closing at once leaves a file of length zero. Its mere existence
        // must not count as a picture.
        lost.close();
        f.sites.setPicture("da", AgentFixture::jpeg());
        SearchAgentResult emptied = result("11", "Bild leer");
        emptied.imageUrl = f.sites.pictureUrl(FakeResultPages::Ebay, "da");
        SearchResultFiler(*f.db, state).file({ emptied }, agent(5));
        // This is the first request of the whole test. The check has to stand before the failing
        // download below, which asks the site again.
        QCOMPARE(f.sites.pictureRequests(), 1);
        QCOMPARE(QFileInfo(f.db->agentImagesPath() + "S_5_11.jpg").size(), qint64(AgentFixture::jpeg().size()));
        QCOMPARE(f.db->selectValue("SELECT image FROM items WHERE itemid = 'S_11'"), QStringLiteral("S_5_11.jpg"));

        // A failed download leaves the result without picture.
        SearchAgentResult broken = result("10", "Ohne");
        broken.imageUrl = f.sites.pictureUrl(FakeResultPages::Ebay, "fehlt");
        SearchResultFiler(*f.db, state).file({ broken }, agent(5));
        QCOMPARE(f.db->selectValue("SELECT image FROM items WHERE itemid = 'S_10'"), QString());
        QVERIFY(!QFileInfo::exists(f.db->agentImagesPath() + "S_5_10.jpg"));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output must be included after it;
// without that the test does not link.
QTEST_MAIN(TestSearchAgentFiling)
#include "tst_searchagentfiling.moc"
