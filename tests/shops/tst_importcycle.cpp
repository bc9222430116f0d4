/*
 * Drives the Shopware worker against a test database in which importers follow a script: they
 * record their calls as "kind name step" and fail or throw where the script says so. Most tests
 * add interfaces and items, call runCycle directly on the test's thread and then compare the
 * recorded calls, the news entries, the signals and the options left in the database. The last
 * test runs the endless loop on a thread of its own. The app-down flag, the wait sleeper and the
 * workstation setting are global to the program, so cleanup() resets them. Some tests need no
 * cycle and check only address, interval, field or connection text rules.
 */
#include "ScriptedImporter.h"
#include "ShopTestFixture.h"

#include "common/AppFlags.h"
#include "common/CredentialCipher.h"
#include "common/WorkerWait.h"
#include "shops/JtlConnection.h"

#include <QSqlDatabase>
#include <QThread>
#include <QtTest>

// The import cycle of the shop import worker, with scripted importers.
class TstImportCycle : public QObject
{
    Q_OBJECT

    static QStringList steps(ImporterScript &script, const QString &step)
    {
        // Keeps the recorded order and cuts the step off the end: "jtl Y categories" has 16
        // characters, less 10 for the step and 1 for the blank leaves "jtl Y". The blank in the
        // comparison makes sure that a whole word matches.
        QStringList out;
        for (const QString &call : script.calls)
            if (call.endsWith(QLatin1Char(' ') + step))
                out << call.left(call.size() - step.size() - 1);
        return out;
    }

private slots:
    void cleanup()
    {
        // Qt Test calls this after each test row, also after a failed one. A failed check returns
        // from the test at once, so a reset at the end of the test itself would be skipped and the
        // next row would start with the program marked as closed, for example.
        setAppDown(false);
        setWaitSleeper({});
        AppFlags::setSyncWorkstation(QVariant());
    }

    void kindsInOrderByName()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ImporterScript script;
        // Installed is declared after the script and so is destroyed before it; the importers must
        // not outlive the script they write to.
        ScriptedImporter::Installed installed(script);
        // The interfaces are added out of order on purpose: B before A, and afterbuy before jtl.
        // The expected list can then come only from the worker's own sorting, by kind first and by
        // name within a kind.
        f.addInterface(QStringLiteral("woocommerce"), QStringLiteral("B"), QStringLiteral("ub"));
        f.addInterface(QStringLiteral("woocommerce"), QStringLiteral("A"), QStringLiteral("ua"));
        f.addInterface(QStringLiteral("afterbuy"), QStringLiteral("Z"), QStringLiteral("uz"));
        f.addInterface(QStringLiteral("jtl"), QStringLiteral("Y"), QStringLiteral("uy"));
        // The last argument 0 keeps this interface out of the cycle: no shopware call is expected
        // below.
        f.addInterface(QStringLiteral("shopware"), QStringLiteral("Aus"), QStringLiteral("ux"), 0);
        // No importer call is expected for this kind either, although the interface is added like
        // the others.
        f.addInterface(QStringLiteral("eBay"), QStringLiteral("E"), QStringLiteral("ue"));
        f.worker.runCycle(*f.db);
        QCOMPARE(steps(script, QStringLiteral("categories")),
                 (QStringList{ "jtl Y", "woocommerce A", "woocommerce B", "afterbuy Z" }));
        QCOMPARE(f.interfaceFolders, 3);
        // The state goes on once and off once for the whole cycle, not once per interface.
        QCOMPARE(f.syncStates, (QList<bool>{ true, false }));
        // Every root folder is announced with its own row id.
        QCOMPARE(f.roots.size(), 4);
        for (const auto &root : f.roots)
            QCOMPARE(f.db->selectValue(QStringLiteral("SELECT id FROM folders WHERE externalid='") + root.second
                                       + QLatin1Char('\'')).toInt(),
                     root.first);
    }

    // Which failure leaves which entry, and what runs after it.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fail");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("calls");
        // An interface that could not be opened is not closed either, so "open" stays the only
        // call.
        QTest::newRow("open") << "jtl" << "open" << QStringList{ "S open kaputt" } << QStringList{ "open" };
        // Without categories the articles are not read, but the connection that was opened must
        // still be closed.
        QTest::newRow("categories") << "jtl" << "categories" << QStringList{ "S categories kaputt" }
                                    << QStringList{ "open", "categories", "close" };
        QTest::newRow("articles") << "woocommerce" << "articles" << QStringList{ "S articles kaputt" }
                                  << QStringList{ "open", "categories", "articles", "close" };
        // For shopware the worker puts a sentence of its own before the error text; the kinds
        // above show the bare text.
        QTest::newRow("shopware without connection")
            << "shopware" << "open" << QStringList{ "Keine Verbindung zum Shopware Account: S open kaputt" }
            << QStringList{ "open" };
        // The articles are read even without the category list.
        QTest::newRow("shopware categories")
            << "shopware" << "categories" << QStringList{ "Die Kategorien konnten nicht von Shopware gelesen werden: S categories kaputt" }
            << QStringList{ "open", "categories", "articles", "close" };
        // The worker writes no entry of its own here, and the calls run through to "close" as in a
        // cycle without failure.
        QTest::newRow("shopware article failures are its own")
            << "shopware" << "articles" << QStringList() << QStringList{ "open", "categories", "articles", "close" };
    }
    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fail);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, calls);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ImporterScript script;
        // The script is keyed by interface name and step, without the kind: "S open" fails the
        // open step of interface S.
        script.failing << QStringLiteral("S ") + fail;
        ScriptedImporter::Installed installed(script);
        f.addInterface(kind, QStringLiteral("S"), QStringLiteral("us"));
        f.worker.runCycle(*f.db);
        QStringList texts;
        for (const NewsItem &n : f.news) {
            QCOMPARE(n.infotype, QStringLiteral("xfail"));
            QCOMPARE(n.title, QStringLiteral("S"));
            texts << n.textinfo;
        }
        QCOMPARE(texts, entries);
        // Replacing the empty match at the start of each string puts the prefix in front: "open"
        // becomes "shopware S open". The replacement works in place, hence the copy of the list.
        QCOMPARE(script.calls, QStringList(calls).replaceInStrings(QRegularExpression(QStringLiteral("^")),
                                                                    kind + QStringLiteral(" S ")));
    }

    void invalidArgumentSkipsOneInterface()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ImporterScript script;
        // This throws an exception, where "failing" makes the step report an error. The exception
        // must be caught per interface, or C would never be reached.
        script.throwing << QStringLiteral("B articles");
        ScriptedImporter::Installed installed(script);
        for (const char *name : { "A", "B", "C" })
            f.addInterface(QStringLiteral("afterbuy"), QLatin1String(name), QStringLiteral("u") + QLatin1String(name));
        f.worker.runCycle(*f.db);
        // B is listed because its call was recorded before the exception left it; C shows that the
        // cycle went on.
        QCOMPARE(steps(script, QStringLiteral("articles")), (QStringList{ "afterbuy A", "afterbuy B", "afterbuy C" }));
        // The off state must follow even after an exception, or the program would show a running
        // import for good.
        QCOMPARE(f.syncStates, (QList<bool>{ true, false }));
    }

    // "syncfull" marks the items of every kind, and only theirs; the option
    // is empty after the cycle, also with no interface at all.
    void syncFullMarksEveryKind()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ImporterScript script;
        ScriptedImporter::Installed installed(script);
        QStringList uids;
        for (const QString &kind : ScriptedImporter::kinds()) {
            const QString uid = QStringLiteral("uid") + kind;
            f.addInterface(kind, kind, uid);
            // The part of the external id before "_" ties an item to its interface, so "uidjtl_1"
            // would belong to the interface with uid "uidjtl".
            f.item({ { "externalid", uid + QStringLiteral("_1") }, { "external_change", "2024-01-01" } });
        }
        // No interface has the uid "otheruid", so this item must keep its date.
        const int foreign = f.item({ { "externalid", "otheruid_1" }, { "external_change", "2024-01-01" } });
        f.db->setOption(QStringLiteral("syncfull"), QStringLiteral("1"));
        f.worker.runCycle(*f.db);
        // There is one item per kind, so the count is right only if no kind was left out. The
        // scripted importers do not write a new date, which keeps the mark visible after the
        // cycle.
        QCOMPARE(f.db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE external_change='2001-01-01 00:00:00'")),
                 QString::number(ScriptedImporter::kinds().size()));
        QCOMPARE(f.value(foreign, "external_change"), QStringLiteral("2024-01-01"));
        QCOMPARE(f.db->getOption(QStringLiteral("syncfull")), QString());

        f.db->execSql(QStringLiteral("DELETE FROM extapis"));
        f.db->setOption(QStringLiteral("syncfull"), QStringLiteral("1"));
        f.worker.runCycle(*f.db);
        QCOMPARE(f.db->getOption(QStringLiteral("syncfull")), QString());
    }

    // A cycle that did not reach every interface keeps "syncfull": the
    // interface it missed still owes all of its articles.
    void syncFullStaysUntilEveryInterfaceReached_data()
    {
        QTest::addColumn<QString>("fail");
        QTest::newRow("no connection") << "open";
        QTest::newRow("categories failed") << "categories";
        QTest::newRow("articles failed") << "articles";
    }
    void syncFullStaysUntilEveryInterfaceReached()
    {
        QFETCH(QString, fail);
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ImporterScript script;
        // Only B fails. A comes first by name and succeeds, so this also shows that one good
        // interface is not enough to empty the option.
        script.failing << QStringLiteral("B ") + fail;
        ScriptedImporter::Installed installed(script);
        f.addInterface(QStringLiteral("woocommerce"), QStringLiteral("A"), QStringLiteral("ua"));
        f.addInterface(QStringLiteral("woocommerce"), QStringLiteral("B"), QStringLiteral("ub"));
        const int item = f.item({ { "externalid", "ub_1" }, { "external_change", "2024-01-01" } });
        f.db->setOption(QStringLiteral("syncfull"), QStringLiteral("1"));
        f.worker.runCycle(*f.db);
        QCOMPARE(f.db->getOption(QStringLiteral("syncfull")), QStringLiteral("1"));
        // The items are marked even if the connection cannot be opened: the mark does not depend
        // on how far the import got.
        QCOMPARE(f.value(item, "external_change"), QStringLiteral("2001-01-01 00:00:00"));

        // The installed importers still use this same script, so emptying the list is enough to
        // let B succeed in the next cycle.
        script.failing.clear();
        f.worker.runCycle(*f.db);
        QCOMPARE(f.db->getOption(QStringLiteral("syncfull")), QString());
    }

    // RefreshArticles marks every item of the named interface for the next
    // cycle and wakes it; an unknown uid changes nothing.
    void refreshArticlesMarksTheInterface()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        f.addInterface(QStringLiteral("woocommerce"), QStringLiteral("A"), QStringLiteral("ua"));
        const int first = f.item({ { "externalid", "ua_1" }, { "external_change", "2024-01-01" } });
        const int second = f.item({ { "externalid", "ua_2" }, { "external_change", "2024-01-01" } });
        // "uab" starts with "ua". A search for the bare uid without the "_" would mark this item
        // as well.
        const int foreign = f.item({ { "externalid", "uab_1" }, { "external_change", "2024-01-01" } });
        f.worker.RefreshArticles(QStringLiteral("nouid_1"));
        QCOMPARE(f.value(first, "external_change"), QStringLiteral("2024-01-01"));
        // The argument is the external id of one article, but only its uid part counts: ua_2 is
        // marked along with ua_1.
        f.worker.RefreshArticles(QStringLiteral("ua_1"));
        QCOMPARE(f.value(first, "external_change"), QStringLiteral("2001-01-01 00:00:00"));
        QCOMPARE(f.value(second, "external_change"), QStringLiteral("2001-01-01 00:00:00"));
        QCOMPARE(f.value(foreign, "external_change"), QStringLiteral("2024-01-01"));
    }

    void individualEmptiesCatReset()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        ImporterScript script;
        // The failure is deliberate: unlike "syncfull", "catreset" is emptied even if the
        // categories could not be read, so a failed reset is not repeated in each cycle.
        script.failing << QStringLiteral("I categories");
        ScriptedImporter::Installed installed(script);
        f.addInterface(QStringLiteral("individual"), QStringLiteral("I"), QStringLiteral("ui"));
        f.db->setOption(QStringLiteral("catreset"), QStringLiteral("1"));
        f.worker.runCycle(*f.db);
        QCOMPARE(f.db->getOption(QStringLiteral("catreset")), QString());
    }

    void cycleMinutes_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("minutes");
        // 15 minutes is the lower bound. Text that is no number ends there too, not at 60.
        QTest::newRow("below 15") << "5" << 15;
        QTest::newRow("no number") << "oft" << 15;
        QTest::newRow("120") << "120" << 120;
        QTest::newRow("default") << "60" << 60;
    }
    void cycleMinutes()
    {
        QFETCH(QString, option);
        QFETCH(int, minutes);
        QCOMPARE(Shopware::cycleMinutes(option), minutes);
    }

    void shopwareAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("result");
        // A version adds its own ending, "api" for 5 and "store-api" for 6, and a slash at the end
        // of the address is not doubled.
        QTest::newRow("5 with slash") << "https://s.example/" << "5" << "https://s.example/api";
        QTest::newRow("6 with slash") << "https://s.example/" << "6" << "https://s.example/store-api";
        // The ending is recognised in any letter case and stays as it was typed.
        QTest::newRow("capital API") << "https://s.example/API" << "5" << "https://s.example/API";
        // Version 6 looks only for "store-api", so an address ending in "api" is extended, not
        // replaced.
        QTest::newRow("api with 6") << "https://s.example/api" << "6" << "https://s.example/api/store-api";
        QTest::newRow("store-api kept") << "https://s.example/store-api" << "6" << "https://s.example/store-api";
    }
    void shopwareAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, version);
        QFETCH(QString, result);
        QCOMPARE(Shopware::shopwareAddress(address, version), result);
    }

    void membersPerKind()
    {
        ShopTestFixture f;
        QVERIFY(f.isValid());
        // loadInterface copies the numbered fields of an interface into worker.current, and their
        // meaning depends on the kind. One worker loads three kinds in turn here, so values of the
        // previous interface must not survive.
        ShopInterface plenty;
        plenty.type = QStringLiteral("plentymarkets");
        plenty.id = 42;
        plenty.setField(3, QStringLiteral("user|||pw"));
        // The "=" signs are dropped and the comma stays: "a=1,b=2" is read as "a1,b2".
        plenty.setField(11, QStringLiteral("a=1,b=2"));
        plenty.setField(12, QStringLiteral("7"));
        f.worker.loadInterface(plenty);
        QCOMPARE(f.worker.current.markers1, QStringLiteral("a1,b2"));
        QCOMPARE(f.worker.current.clientId, 7);
        QCOMPARE(f.worker.current.rowId, QStringLiteral("42"));
        QCOMPARE(f.worker.current.stockAction, -10);
        QCOMPARE(f.worker.current.nameSource, -10);
        ShopInterface jtl;
        jtl.type = QStringLiteral("jtl");
        jtl.setField(13, QStringLiteral("0"));
        f.worker.loadInterface(jtl);
        QCOMPARE(f.worker.current.lastRefresh, QStringLiteral("1981-01-01"));
        QCOMPARE(f.worker.current.pictureSet, 1);
        ShopInterface magento;
        magento.type = QStringLiteral("magento");
        // Nothing but the kind is set, so the date must come from the rule for magento; a value
        // left over from jtl would still read 1981-01-01.
        f.worker.loadInterface(magento);
        QCOMPARE(f.worker.current.lastRefresh, QStringLiteral("1990-01-01"));
    }

    // A value cannot add keys to the connection text; the text for a
    // message never carries the password.
    void jtlConnectionText_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "geheim" << "DRIVER={SQL Server};SERVER=h;DATABASE=d;Uid=u;Pwd=geheim;Port=0";
        // Braces keep the semicolon inside the value. Without them the text after it would be read
        // as a key of its own and change how the login works.
        QTest::newRow("semicolon") << "a;Trusted_Connection=True"
                                   << "DRIVER={SQL Server};SERVER=h;DATABASE=d;Uid=u;Pwd={a;Trusted_Connection=True};Port=0";
        // A closing brace inside the value is doubled, since a single one would end it early; an
        // opening brace stays single. "x}y{" becomes "{x}}y{}".
        QTest::newRow("braces") << "x}y{" << "DRIVER={SQL Server};SERVER=h;DATABASE=d;Uid=u;Pwd={x}}y{};Port=0";
    }
    void jtlConnectionText()
    {
        QFETCH(QString, password);
        QFETCH(QString, text);
        ShopInterface jtl;
        jtl.type = QStringLiteral("jtl");
        jtl.setField(1, QStringLiteral("h"));
        jtl.setField(3, QStringLiteral("d"));
        jtl.setField(4, QStringLiteral("u"));
        jtl.setField(5, password);
        jtl.setField(6, QStringLiteral("1"));
        QCOMPARE(JtlConnection::text(jtl), text);
        QVERIFY(!JtlConnection::forLog(jtl).contains(password));
        // A text in field 7 replaces the whole connection text, with the blanks around it removed;
        // server, user and password are then not used.
        jtl.setField(7, QStringLiteral("  DSN=wawi  "));
        QCOMPARE(JtlConnection::text(jtl), QStringLiteral("DSN=wawi"));
    }

    // The loop on its own thread: a program closed during the first wait
    // never opens its connection; a wake-up ends the first wait; a
    // workstation that does not synchronise a shared database never imports
    // until it becomes the one that does.
    void loopOnItsThread_data() { DbTestEngine::addRows(); }
    void loopOnItsThread()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        ShopTestFixture f(engine);
        QVERIFY(f.isValid());
        // Each sleep takes 1 ms whatever length is asked for, so the waits between cycles pass
        // quickly enough for the time limits below.
        setWaitSleeper([](int) { QThread::msleep(1); });
        {
            const QStringList before = QSqlDatabase::connectionNames();
            Shopware early;
            // ExecuteAll runs on the test's own thread here and returns only because the flag is
            // already set. It must be cleared again before the second worker starts, or that one
            // would stop at once as well.
            setAppDown(true);
            early.ExecuteAll();
            setAppDown(false);
            QCOMPARE(QSqlDatabase::connectionNames(), before);
        }
        ImporterScript script;
        ScriptedImporter::Installed installed(script);
        f.addInterface(QStringLiteral("magento"), QStringLiteral("M"), QStringLiteral("um"));
        // Set before the thread starts, so that the first cycle cannot slip through.
        AppFlags::setSyncWorkstation(false);
        // The worker has no parent because Qt does not move an object with a parent to another
        // thread. The finished signal deletes it instead.
        auto *worker = new Shopware;
        QThread thread;
        worker->moveToThread(&thread);
        QList<bool> states;
        connect(&thread, &QThread::started, worker, &Shopware::ExecuteAll);
        // The worker blocks until the test's thread has run the lambda, so the list is touched by
        // one thread only. This needs a running event loop here: a plain thread.wait() while the
        // worker emits would block both threads for good.
        connect(worker, &Shopware::setIsInSyncState, this, [&states](bool on) { states << on; },
                Qt::BlockingQueuedConnection);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        // With sleeps of 1 ms this is time for many rounds, so an empty list means that the
        // imports were held back, not that the loop had not got that far.
        QTest::qWait(600);
        QVERIFY(states.isEmpty());
        AppFlags::setSyncWorkstation(true);
        QTRY_VERIFY_WITH_TIMEOUT(states.size() >= 2, 5000);
        QCOMPARE(states.mid(0, 2), (QList<bool>{ true, false }));
        // ExecuteAll is still running on that thread, so the queued call arrives only because the
        // loop handles events while it waits.
        QMetaObject::invokeMethod(worker, "DoShopwareNow", Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(states.size() >= 4, 5000);
        // One cycle came from the changed workstation setting and one from the wake-up, each with
        // a single interface.
        QCOMPARE(steps(script, QStringLiteral("articles")).size(), 2);
        // The flag comes first: ExecuteAll occupies the thread, and quit() takes effect only once
        // it has returned. The thread must be finished before it goes out of scope, because
        // destroying a running QThread aborts the program.
        setAppDown(true);
        thread.quit();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 5000);
    }
};

// Creates an application object, which the event loop, the queued signals and the database drivers
// of the tests above need.
QTEST_MAIN(TstImportCycle)
#include "tst_importcycle.moc"
