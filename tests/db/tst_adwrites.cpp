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

    // Values of their own for each ad in few statements (more ads than one
    // statement carries on SQLite): every free ad gets its row, a held one
    // keeps its values and is named; what write() refuses is refused here.
    void writeEachRow_data() { DbTestEngine::addRows(); }
    void writeEachRow()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QList<qlonglong> ids;
        QList<QVariantList> values;
        for (int i = 0; i < 250; ++i) {
            ids << ad(db.get(), 7);
            values << QVariantList{ QStringLiteral("Titel %1").arg(i), QStringLiteral("Text %1").arg(i) };
        }
        const qlonglong held = ad(db.get(), 7, AdHold::kPublishing, db->workstationName());
        ids.insert(100, held);
        values.insert(100, QVariantList{ QStringLiteral("nicht"), QStringLiteral("nicht") });
        AdWrites writes(db.get());
        const QStringList columns{ QStringLiteral("title"), QStringLiteral("desc") };
        QVERIFY(db->beginTransaction());
        const AdWriteResult result = writes.writeEach(AdWrites::Gate::Queue, ids, columns, values);
        QVERIFY(db->commitTransaction());
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.changed.size(), 250);
        QCOMPARE(result.held, QList<qlonglong>{ held });
        for (int i : { 0, 99, 101, 250 }) {
            QCOMPARE(column(db.get(), ids.at(i), "title"), values.at(i).at(0).toString());
            QCOMPARE(column(db.get(), ids.at(i), "`desc`"), values.at(i).at(1).toString());
        }
        QCOMPARE(column(db.get(), held, "title"), QStringLiteral("Sofa"));

        const qlonglong one = ids.first();
        QVERIFY(!writes.writeEach(AdWrites::Gate::Queue, { one, one }, { "title" }, { { "a" }, { "b" } }).ok());
        QVERIFY(!writes.writeEach(AdWrites::Gate::Queue, { one }, { "is_edit" }, { { AdHold::kBeingChecked } }).ok());
        QVERIFY(!writes.writeEach(AdWrites::Gate::Queue, { one }, { "title", "price" }, { { "a" } }).ok());
        QVERIFY(!writes.writeEach(AdWrites::Gate::Counters, { one }, { "folder" }, { { 5 } }).ok());
        QCOMPARE(column(db.get(), one, "title"), QStringLiteral("Titel 0"));
    }
};

QTEST_GUILESS_MAIN(TestAdWrites)
#include "tst_adwrites.moc"
