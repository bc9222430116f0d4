#include "DbTestEngine.h"

#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"

#include <QTest>

// The door every write of ads passes: what it changes, what it leaves
// alone and why.
class TestAdWrites : public QObject
{
    Q_OBJECT

    static qlonglong ad(Dbfunc *db, int folder, int isEdit = 0, const QString &pcname = QString())
    {
        return db->insertRecord({ { "title", "Sofa" }, { "folder", folder }, { "is_edit", isEdit },
                                  { "pcname", pcname }, { "itemid", "42" } },
                                QStringLiteral("items"));
    }
    static QString column(Dbfunc *db, qlonglong id, const char *name)
    {
        return db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE id = %2").arg(QLatin1String(name)).arg(id));
    }

private slots:
    // A move of ads as a list showed them: free ones move; held, moved and
    // deleted ones are named, one text for all.
    void moveLeavesHeldMovedAndGoneAlone_data() { DbTestEngine::addRows(); }
    void moveLeavesHeldMovedAndGoneAlone()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const qlonglong free = ad(db.get(), -3);
        const qlonglong publishing = ad(db.get(), -3, AdHold::kPublishing, db->workstationName());
        const qlonglong checking = ad(db.get(), -3, AdHold::kBeingChecked);
        const qlonglong unstored = ad(db.get(), -3, AdHold::kIdNotStored);
        const qlonglong elsewhere = ad(db.get(), -2);
        const qlonglong deleted = 999999;

        const AdWriteResult result = AdWrites(db.get()).moveToFolder(
            AdSelection::seenIn({ free, publishing, checking, unstored, elsewhere, deleted }, -3), 5,
            { { QStringLiteral("folderold"), -3 } });
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.changed, QList<qlonglong>{ free });
        QCOMPARE(result.held, (QList<qlonglong>{ publishing, checking, unstored }));
        QCOMPARE(result.moved, QList<qlonglong>{ elsewhere });
        QCOMPARE(result.gone, QList<qlonglong>{ deleted });
        QCOMPARE(column(db.get(), free, "folder"), QStringLiteral("5"));
        QCOMPARE(column(db.get(), free, "folderold"), QStringLiteral("-3"));
        for (qlonglong id : { publishing, checking, unstored })
            QCOMPARE(column(db.get(), id, "folder"), QStringLiteral("-3"));
        QCOMPARE(column(db.get(), elsewhere, "folder"), QStringLiteral("-2"));
        QCOMPARE(result.leftAloneText().count(QLatin1Char('\n')), 2);
    }

    // Texts may go to an ad online with an unstored id, not to one a run
    // sends or a check compares; counters go to every ad; a run writes only
    // the ad it claimed on this workstation.
    void gates_data() { DbTestEngine::addRows(); }
    void gates()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const qlonglong unstored = ad(db.get(), -9, AdHold::kIdNotStored);
        const qlonglong checking = ad(db.get(), -9, AdHold::kBeingChecked);
        const qlonglong mine = ad(db.get(), -2, AdHold::kPublishing, db->workstationName());
        const qlonglong theirs = ad(db.get(), -2, AdHold::kPublishing, QStringLiteral("other-pc"));
        AdWrites writes(db.get());

        AdWriteResult texts = writes.writeTexts(AdSelection::of({ unstored, checking }), { { "title", "Neu" } });
        QCOMPARE(texts.changed, QList<qlonglong>{ unstored });
        QCOMPARE(texts.held, QList<qlonglong>{ checking });

        AdWriteResult counters =
            writes.writeCounters(AdSelection::of({ checking, mine }), { { "viewcount", AdWrites::addTo("viewcount", 3) } });
        QCOMPARE(counters.changed, (QList<qlonglong>{ checking, mine }));
        QCOMPARE(column(db.get(), mine, "viewcount"), QStringLiteral("3"));
        QVERIFY(!writes.writeCounters(AdSelection::of({ mine }), { { "folder", -9 } }).ok());

        AdWriteResult run = writes.writeOwnRun(AdSelection::of({ mine, theirs }), { { "itemid", "77" } });
        QCOMPARE(run.changed, QList<qlonglong>{ mine });
        QCOMPARE(run.held, QList<qlonglong>{ theirs });
        QCOMPARE(column(db.get(), theirs, "itemid"), QStringLiteral("42"));
    }

    // Only AdHold sets or clears a hold; column names are plain names.
    void refusedWrites_data() { DbTestEngine::addRows(); }
    void refusedWrites()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const qlonglong id = ad(db.get(), -3);
        AdWrites writes(db.get());
        QVERIFY(!writes.setStates(AdSelection::one(id), { { "is_edit", AdHold::kBeingChecked } }).ok());
        QVERIFY(!writes.setStates(AdSelection::one(id), { { "folder = -9, title", "x" } }).ok());
        QVERIFY(!writes.write(AdWrites::Gate::Queue, AdSelection::one(id), {}).ok());
        QCOMPARE(column(db.get(), id, "folder"), QStringLiteral("-3"));
        QVERIFY(writes.queue(AdSelection::one(id)).complete());
        QCOMPARE(column(db.get(), id, "folder"), QStringLiteral("-2"));
    }

    // A copied column is read as the row was before the write, on both
    // engines, wherever the caller lists it.
    void copiesReadTheRowBeforeTheWrite_data() { DbTestEngine::addRows(); }
    void copiesReadTheRowBeforeTheWrite()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const qlonglong queued = ad(db.get(), -3);
        const qlonglong moved = ad(db.get(), -7);
        AdWrites writes(db.get());
        QVERIFY(writes.queue(AdSelection::one(queued), { { "folderold", AdWrites::fromColumn("folder") } }).complete());
        QVERIFY(writes.moveToFolder(AdSelection::one(moved), 4, { { "folderold", AdWrites::fromColumn("folder") } })
                    .complete());
        QCOMPARE(column(db.get(), queued, "folder"), QStringLiteral("-2"));
        QCOMPARE(column(db.get(), queued, "folderold"), QStringLiteral("-3"));
        QCOMPARE(column(db.get(), moved, "folder"), QStringLiteral("4"));
        QCOMPARE(column(db.get(), moved, "folderold"), QStringLiteral("-7"));
    }

    // Clearing one account's ids leaves the ad's other platform rows alone.
    void platformRowsOfOneAccount_data() { DbTestEngine::addRows(); }
    void platformRowsOfOneAccount()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const qlonglong id = ad(db.get(), -9);
        for (int account : { 7, 8 })
            QVERIFY2(db->insertRecord({ { "ip_parentid", id }, { "ip_itemid", QString::number(account * 10) },
                                        { "ip_account", account },
                                        { "ip_platformtype", account == 7 ? "shpock" : "willhaben" } },
                                      QStringLiteral("ip_items_platforms"))
                         > 0,
                     qPrintable(db->lastError));
        const AdWriteResult cleared = AdWrites(db.get()).clearIds(
            AdSelection::one(id).wherePlatformRows(QStringLiteral("ip_account = ?"), { 7 }), {},
            { { "ip_itemid", QString() }, { "ip_account", 0 } });
        QVERIFY2(cleared.complete(), qPrintable(cleared.error));
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_itemid = '' AND ip_account = 0")),
                 1);
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_itemid = '80' AND ip_account = 8")),
                 1);
    }

    // Many ads in batches: all or nothing, platform rows with them; a delete
    // takes the platform rows of the deleted ads only.
    void batchesAndDeletes_data() { DbTestEngine::addRows(); }
    void batchesAndDeletes()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QList<qlonglong> ids;
        for (int i = 0; i < AdWrites::kBatch + 20; ++i)
            ids << ad(db.get(), -3);
        const qlonglong held = ad(db.get(), -3, AdHold::kBeingChecked);
        for (qlonglong id : { ids.first(), ids.last(), held })
            QVERIFY(db->insertRecord({ { "ip_parentid", id }, { "ip_itemid", "9" } }, QStringLiteral("ip_items_platforms"))
                    > 0);
        AdWrites writes(db.get());
        const AdWriteResult cleared = writes.clearIds(AdSelection::of(ids + QList<qlonglong>{ held }),
                                                      { { "itemid", QString() } }, { { "ip_itemid", QString() } });
        QVERIFY2(cleared.ok(), qPrintable(cleared.error));
        QCOMPARE(cleared.changed.size(), ids.size());
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_itemid = '9'")), 1);

        const AdWriteResult removed = writes.remove(AdSelection::of({ ids.first(), held }).where("title = ?", { "Sofa" }));
        QCOMPARE(removed.changed, QList<qlonglong>{ ids.first() });
        QCOMPARE(removed.held, QList<qlonglong>{ held });
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM items WHERE id = %1").arg(ids.first())), 0);
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM ip_items_platforms")), 2);

        const AdWriteResult unmatched = writes.remove(AdSelection::of({ ids.last() }).where("title = ?", { "Tisch" }));
        QCOMPARE(unmatched.unmatched, QList<qlonglong>{ ids.last() });
        QVERIFY(unmatched.leftAloneText().isEmpty());
    }

    // Columns that are SQL words ("desc") are written; platform-row values
    // go only to the rows the selection names.
    void wordColumnsAndSomePlatformRows_data() { DbTestEngine::addRows(); }
    void wordColumnsAndSomePlatformRows()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const qlonglong id = ad(db.get(), -9);
        for (const char *type : { "shpock", "willhaben.at" })
            db->insertRecord({ { "ip_parentid", id }, { "ip_platformtype", type }, { "ip_itemid", "7" } },
                             QStringLiteral("ip_items_platforms"));
        AdWrites writes(db.get());
        QVERIFY(writes.writeTexts(AdSelection::one(id), { { QStringLiteral("desc"), QStringLiteral("Neu") } }).ok());
        QCOMPARE(column(db.get(), id, "`desc`"), QStringLiteral("Neu"));
        const AdWriteResult cleared = writes.clearIds(
            AdSelection::one(id).wherePlatformRows(QStringLiteral("ip_platformtype = ?"), { QStringLiteral("shpock") }), {},
            { { QStringLiteral("ip_itemid"), QString() } });
        QVERIFY2(cleared.ok(), qPrintable(cleared.error));
        QCOMPARE(db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_itemid = '7'")), 1);
        QCOMPARE(db->selectValue(QStringLiteral("SELECT ip_platformtype FROM ip_items_platforms WHERE ip_itemid = '7'")),
                 QStringLiteral("willhaben.at"));
    }

    // The seller's release of a hold takes only the hold asked about, in
    // the folder seen, of the workstation named.
    void releaseBySellerIsACompareAndSet_data() { DbTestEngine::addRows(); }
    void releaseBySellerIsACompareAndSet()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const qlonglong asked = ad(db.get(), -2, AdHold::kPublishing, QStringLiteral("alt"));
        const qlonglong other = ad(db.get(), -2, AdHold::kPublishing, QStringLiteral("neu"));
        const qlonglong moved = ad(db.get(), -9, AdHold::kPublishing, QStringLiteral("alt"));
        const qlonglong changed = ad(db.get(), -2, AdHold::kIdNotStored, QStringLiteral("alt"));
        const QList<int> claims{ AdHold::kPublishing, AdHold::kBeingChecked, AdHold::kCheckRefused };
        const QStringList columns{ QStringLiteral("folder"), QStringLiteral("lasterror") };
        const QVariantList values{ 5, QString() };
        QCOMPARE(AdHold::releaseBySeller(db.get(), asked, -2, claims, QStringLiteral("alt"), columns, values), 1);
        for (qlonglong id : { other, moved, changed })
            QCOMPARE(AdHold::releaseBySeller(db.get(), id, -2, claims, QStringLiteral("alt"), columns, values), 0);
        QCOMPARE(column(db.get(), asked, "folder"), QStringLiteral("5"));
        QCOMPARE(column(db.get(), asked, "is_edit"), QStringLiteral("0"));
        QCOMPARE(column(db.get(), other, "is_edit"), QString::number(AdHold::kPublishing));
        QCOMPARE(column(db.get(), changed, "is_edit"), QString::number(AdHold::kIdNotStored));
        // No hold given, or the hold's own column: refused.
        QCOMPARE(AdHold::releaseBySeller(db.get(), other, -2, { 0 }, QString(), columns, values), -1);
        QCOMPARE(AdHold::releaseBySeller(db.get(), other, -2, claims, QString(), { QStringLiteral("is_edit") }, { 1 }),
                 -1);
    }
};

QTEST_GUILESS_MAIN(TestAdWrites)
#include "tst_adwrites.moc"
