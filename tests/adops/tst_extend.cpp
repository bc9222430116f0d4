/*
 * Runs ExtendAction on ads stored through AdOpsFixture, with scripted marketplace replies in place
 * of real ones. A test stores ads with end dates relative to a fixed noon, scripts the replies,
 * shows the ads as the selection and runs the action. It then compares the calls made, the stored
 * columns and the news entries. Replies must be scripted and the list filled before run(), as the
 * results are checked right after it returns.
 */
#include "AdOpsFixture.h"

#include "adops/ExtendAction.h"
#include "common/Clock.h"

#include <QtTest>

// Extending the selected ads: the due test, the records of success, failure
// and platforms that cannot extend, and the "nothing due" entry.
class TstExtend : public QObject
{
    Q_OBJECT

    const QDateTime now = QDateTime(QDate(2026, 5, 10), QTime(12, 0));

    // The same format serves the stored end dates, the scripted replies and the expected values,
    // so they compare as plain text.
    static QString at(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

private slots:
    // Qt Test calls init() before each data row as well, so no row inherits a changed clock.
    void init() { Clock::setFixed(now); }
    void cleanup() { Clock::setFixed(QDateTime()); }

    void outcomes_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("endColumn");
        QTest::addColumn<QString>("reference");
        // The reference is what the marketplace call must receive as its first argument. For Quoka
        // it joins two columns of the ad, quokaid 333 and quokaidmod m9, with "|||" between them.
        const struct {
            const char *platform, *column, *reference;
        } platforms[] = {
            { "eBay Kleinanzeigen", "enddate", "111" },
            { "markt.de", "marktdeenddate", "222" },
            { "Quoka", "quokaenddate", "333|||m9" },
        };
        // Three platforms times three outcomes give nine rows, tagged for example "markt.de fail".
        for (const auto &p : platforms) {
            for (const char *outcome : { "ok", "fail", "unsupported" })
                QTest::addRow("%s %s", p.platform, outcome) << p.platform << outcome << p.column << p.reference;
        }
    }

    void outcomes()
    {
        QFETCH(QString, platform);
        QFETCH(QString, outcome);
        QFETCH(QString, endColumn);
        QFETCH(QString, reference);
        AdOpsFixture f;
        QVERIFY(f.isValid());
        const int account = f.account(platform);
        // Three days ahead counts as due, so the outcome depends on the reply alone and not on the
        // due test.
        const QString oldEnd = at(now.addDays(3));
        // The ad is active on three platforms with the same end date, so a write to the wrong
        // column would show. The values "alt" and canextend 1 are there to make clearing them
        // visible on success.
        const int id = f.ad({ { "folder", -9 }, { "title", "Lampe" }, { "canextend", 1 }, { "lasterror", "alt" },
                              { "account", account }, { "ebay_active", 1 }, { "itemid", "111" }, { "enddate", oldEnd },
                              { "account_marktde", account }, { "marktde_active", 1 }, { "marktdeid", "222" },
                              { "marktdeenddate", oldEnd }, { "account_quoka", account }, { "quoka_active", 1 },
                              { "quokaid", "333" }, { "quokaidmod", "m9" }, { "quokaenddate", oldEnd } });
        // This date reaches the database only through the scripted reply, so finding it there
        // proves that the reply was stored.
        const QString newEnd = at(now.addDays(60));
        if (outcome == QLatin1String("ok"))
            f.script().succeed("extendAd", newEnd);
        else if (outcome == QLatin1String("fail"))
            f.script().fail("extendAd", QStringLiteral("Zu früh"));
        else
            f.script().setUnsupported(ApiOperation::Extend);
        f.show(-9, { id });

        ExtendAction(f.host).run();

        // One account serves all three sources: its platform decides, once.
        const bool unsupported = outcome == QLatin1String("unsupported");
        // An unsupported platform is ruled out before the call, so the script counts none; a
        // failing one is called once and not retried.
        QCOMPARE(f.script().count("extendAd"), unsupported ? 0 : 1);
        if (!unsupported)
            QCOMPARE(f.script().calls().first().args.first(), reference);
        // Success writes the new end, clears canextend and the old error, and leaves one record
        // each in items_work and whatwedo.
        if (outcome == QLatin1String("ok")) {
            QCOMPARE(f.value(id, endColumn), newEnd);
            QCOMPARE(f.value(id, "canextend"), QStringLiteral("0"));
            QCOMPARE(f.value(id, "lasterror"), QString());
            QCOMPARE(f.newsKinds(), QStringList{ "extend" });
            QCOMPARE(f.news.first().message, QStringLiteral("Die Anzeige wurde auf %1 verlängert").arg(platform));
            QCOMPARE(f.news.first().title, QStringLiteral("Lampe"));
            QCOMPARE(f.rows("SELECT * FROM items_work WHERE theaction = 'extend'"), 1);
            QCOMPARE(f.rows("SELECT * FROM whatwedo"), 1);
            // The row stays, refilled, and is selected again.
            QTreeWidgetItem *row = f.list->findRowById(QString::number(id));
            QVERIFY(row);
            QVERIFY(row->isSelected());
        } else {
            // A failed and an unsupported extension end alike: the old date and canextend stay, so
            // the ad remains due for another try, and items_work gets no record.
            QCOMPARE(f.value(id, endColumn), oldEnd);
            QCOMPARE(f.value(id, "canextend"), QStringLiteral("1"));
            // The "info" entry joins the failure because nothing was extended at all;
            // mixedSelection, where one ad succeeds, gets no such entry.
            QCOMPARE(f.newsKinds(), (QStringList{ "extendfail", "info" }));
            QCOMPARE(f.news.first().message,
                     QStringLiteral("Die Anzeige konnte auf %1 nicht verlängert werden").arg(platform));
            QCOMPARE(f.rows("SELECT * FROM items_work"), 0);
        }
        QCOMPARE(f.value(id, "folder"), QStringLiteral("-9"));
        // Whatever the outcome, no marketplace adapter may outlive the run.
        QCOMPARE(f.script().adaptersAlive(), 0);
    }

    // The limit lies between 8 and 9 days: with now at 10 May 12:00, an end on 18 May is due and
    // one on 19 May is not. An end already past is due too, while an empty or unreadable date
    // never is.
    void dueTest_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("extended");
        QTest::newRow("8 days ahead") << at(now.addDays(8)) << true;
        QTest::newRow("9 days ahead") << at(now.addDays(9)) << false;
        QTest::newRow("already over") << at(now.addDays(-4)) << true;
        // Local time is labelled as UTC here, which can shift the end by some hours; two days
        // ahead is far enough from the limit for that not to matter.
        QTest::newRow("ISO form") << now.addDays(2).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.000Z")) << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("unreadable") << QStringLiteral("bald") << false;
    }

    void dueTest()
    {
        QFETCH(QString, end);
        QFETCH(bool, extended);
        AdOpsFixture f;
        const int account = f.account("markt.de");
        const int id = f.ad({ { "folder", -7 }, { "account_marktde", account }, { "marktde_active", 1 },
                              { "marktdeid", "M" }, { "marktdeenddate", end } });
        // Success is scripted for the rows that are not due as well, so a count of 0 calls can
        // only come from the due test.
        f.script().succeed("extendAd", at(now.addDays(60)));
        f.show(-7, { id });
        ExtendAction(f.host).run();
        QCOMPARE(f.script().count("extendAd"), extended ? 1 : 0);
        // With nothing due, the run leaves a single "info" entry instead of staying silent.
        QCOMPARE(f.newsKinds(), extended ? QStringList{ "extend" } : QStringList{ "info" });
        if (!extended)
            QCOMPARE(f.news.first().message, QStringLiteral("Derzeit muss keine der ausgewählten Anzeigen verlängert werden"));
    }

    // Only the due platform is extended; Shpock and willhaben are passed
    // over; a reply without a readable end date writes nothing.
    void mixedSelection()
    {
        AdOpsFixture f;
        const int ebay = f.account("eBay Kleinanzeigen");
        const int markt = f.account("markt.de");
        const int shpock = f.account("shpock");
        const int a = f.ad({ { "folder", -9 }, { "account", ebay }, { "ebay_active", 1 }, { "itemid", "E" },
                             { "enddate", at(now.addDays(3)) }, { "account_marktde", markt }, { "marktde_active", 1 },
                             { "marktdeid", "M" }, { "marktdeenddate", at(now.addDays(20)) } });
        // This ad has no platform columns of its own; its only listing is the Shpock row added
        // next.
        const int b = f.ad({ { "folder", -9 } });
        f.platformRow(b, "shpock", shpock, "S");
        const int c = f.ad({ { "folder", -9 }, { "account", ebay }, { "ebay_active", 1 }, { "itemid", "C" },
                             { "enddate", at(now.addDays(1)) } });
        // The two replies differ only in out: ok carries a new end date, noDate leaves it at its
        // default.
        ApiScript::Outcome ok;
        ok.out = at(now.addDays(60));
        ApiScript::Outcome noDate;
        // Replies are used up in call order, so a gets the date and c gets the reply without one.
        f.script().queueOutcome("extendAd", ok);
        f.script().queueOutcome("extendAd", noDate);
        f.show(-9, { a, b, c });
        ExtendAction(f.host).run();
        // Comparing the full call list also proves what did not happen: no call for markt.de,
        // whose end is 20 days off, and none for Shpock.
        QCOMPARE(f.script().callLines(), (QStringList{ QStringLiteral("ebay kleinanzeigen#%1 extendAd(E, )").arg(ebay),
                                                       QStringLiteral("ebay kleinanzeigen#%1 extendAd(C, )").arg(ebay) }));
        QCOMPARE(f.value(a, "enddate"), at(now.addDays(60)));
        QCOMPARE(f.value(a, "marktdeenddate"), at(now.addDays(20)));
        // Without a readable date the old end stays, though the call itself did not fail.
        QCOMPARE(f.value(c, "enddate"), at(now.addDays(1)));
        // One entry for a and one for c; the passed-over ad b leaves no trace in the news.
        QCOMPARE(f.newsKinds(), (QStringList{ "extend", "extendfail" }));
    }
};

QTEST_MAIN(TstExtend)
#include "tst_extend.moc"
