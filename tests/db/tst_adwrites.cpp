#include "DbTestEngine.h"
#include "SqliteStatementCount.h"

#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/TitleKey.h"
#include "db/FolderSql.h"
#include "db/Dbfunc.h"

#include <QRegularExpression>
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
    // The lists in one fixed order that is not the ids' (backwards, from a
    // third of the way).
    template <typename... Rows>
    static void shuffleTogether(QList<qlonglong> *ids, Rows *...rows)
    {
        const int n = ids->size();
        QList<int> order;
        for (int i = 0; i < n; ++i)
            order << (2 * n - 1 - i + n / 3) % n;
        const auto apply = [&](auto *list) {
            auto was = *list;
            for (int i = 0; i < n; ++i)
                (*list)[i] = was.at(order.at(i));
        };
        apply(ids);
        (apply(rows), ...);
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

        // What the deleted ads held, as the removal took them, over more
        // than one batch; the held ad stays and gives nothing. A column that
        // is no plain name deletes nothing.
        const QList<qlonglong> rest = ids.mid(1);
        QHash<qlonglong, QVariantMap> taken;
        const AdWriteResult refused =
            writes.remove(AdSelection::of(rest), { QStringLiteral("title FROM items; --") }, &taken);
        QVERIFY(!refused.ok());
        QVERIFY(taken.isEmpty());
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -3")), rest.size() + 1);
        const AdWriteResult deleted = writes.remove(AdSelection::of(rest + QList<qlonglong>{ held }),
                                                    { QStringLiteral("title"), QStringLiteral("desc") }, &taken);
        QVERIFY2(deleted.ok(), qPrintable(deleted.error));
        QCOMPARE(deleted.changed.size(), rest.size());
        QCOMPARE(deleted.held, QList<qlonglong>{ held });
        QCOMPARE(taken.size(), rest.size());
        QVERIFY(!taken.contains(held));
        for (qlonglong id : rest) {
            QCOMPARE(taken.value(id).value(QStringLiteral("title")).toString(), QStringLiteral("Sofa"));
            QVERIFY(taken.value(id).contains(QStringLiteral("desc")));
        }
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -3")), 1);
    }

    // On SQLite a write reads nothing before it: each items statement
    // names the rows it took, and only a batch that left some alone looks
    // at those, to tell why. Over three batches with a held, a moved and a
    // deleted ad in the second: one look, at those three only.
    void sqliteLooksOnlyAtWhatItLeftAlone()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QList<qlonglong> ids;
        for (int i = 0; i < 2 * AdWrites::kBatch + 200; ++i)
            ids << ad(db.get(), -3);
        AdWrites writes(db.get());
        // The engine's version, asked once in a process.
        QVERIFY(FolderSql::returnsWrittenRows(db.get()));
        {
            SqliteStatementCount statements(db->database);
            QVERIFY(statements.counting());
            const AdWriteResult moved = writes.moveToFolder(AdSelection::seenIn(ids, -3), 5);
            QVERIFY2(moved.ok(), qPrintable(moved.error));
            QCOMPARE(moved.changed.size(), ids.size());
            // The transaction's begin and commit, a statement a batch.
            QCOMPARE(statements.count(), 2 + 3);
        }
        const qlonglong held = ids.at(AdWrites::kBatch + 1);
        const qlonglong elsewhere = ids.at(AdWrites::kBatch + 2);
        const qlonglong deleted = ids.at(AdWrites::kBatch + 3);
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET is_edit = %1 WHERE id = %2").arg(AdHold::kBeingChecked).arg(held)));
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET folder = -2 WHERE id = %1").arg(elsewhere)));
        QVERIFY(db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(deleted)));
        SqliteStatementCount statements(db->database);
        const AdWriteResult back = writes.moveToFolder(AdSelection::seenIn(ids, 5), -3);
        QVERIFY2(back.ok(), qPrintable(back.error));
        QCOMPARE(back.changed.size(), ids.size() - 3);
        QCOMPARE(back.held, QList<qlonglong>{ held });
        QCOMPARE(back.moved, QList<qlonglong>{ elsewhere });
        QCOMPARE(back.gone, QList<qlonglong>{ deleted });
        QCOMPARE(statements.count(), 2 + 3 + 1);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE folder = -3")), ids.size() - 3);
        QCOMPARE(column(db.get(), held, "folder"), QStringLiteral("5"));
    }

    // A list sorted by title hands the ads over in no order of their ids;
    // the door writes its batches by id all the same, for the server pages
    // one after another. Over three batches: one value for all, a value for
    // each ad, the same guarded, and a value for each ad's platform row.
    void batchesGoInTheOrderOfTheIds_data() { DbTestEngine::addRows(); }
    void batchesGoInTheOrderOfTheIds()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QList<qlonglong> ids;
        QList<QVariantList> prices;
        for (int i = 0; i < 2 * AdWrites::kBatch + 200; ++i) {
            ids << ad(db.get(), -3);
            prices << QVariantList{ 10 + i };
        }
        QVERIFY(db->execSql(db->isMySql ? "CREATE TABLE kv_written (n INTEGER PRIMARY KEY AUTO_INCREMENT, ad INTEGER)"
                                        : "CREATE TABLE kv_written (n INTEGER PRIMARY KEY, ad INTEGER)"));
        QVERIFY(db->execSql(db->isMySql ? "CREATE TRIGGER kv_written_order AFTER UPDATE ON items FOR EACH ROW "
                                          "INSERT INTO kv_written (ad) VALUES (new.id)"
                                        : "CREATE TRIGGER kv_written_order AFTER UPDATE ON items BEGIN "
                                          "INSERT INTO kv_written (ad) VALUES (new.id); END"));
        const auto written = [&db] {
            QList<qlonglong> order;
            for (const QVariantMap &row : db->selectRows(QStringLiteral("SELECT ad FROM kv_written ORDER BY n")))
                order << row.value(QStringLiteral("ad")).toLongLong();
            return order;
        };
        QList<qlonglong> listed = ids;
        QList<QVariantList> listedPrices = prices;
        shuffleTogether(&listed, &listedPrices);
        AdWrites writes(db.get());
        const AdWriteResult moved = writes.moveToFolder(AdSelection::seenIn(listed, -3), 5);
        QVERIFY2(moved.ok(), qPrintable(moved.error));
        QCOMPARE(written(), ids);
        QVERIFY(db->execSql("DELETE FROM kv_written"));
        const AdWriteResult priced = writes.writeEach(AdWrites::Gate::Texts, listed, { QStringLiteral("price") }, listedPrices);
        QVERIFY2(priced.ok(), qPrintable(priced.error));
        QCOMPARE(written(), ids);
        QCOMPARE(column(db.get(), ids.last(), "price"), QString::number(10 + ids.size() - 1));
        // Guarded by the prices just written.
        QVERIFY(db->execSql("DELETE FROM kv_written"));
        QVariantList guards;
        QList<QVariantList> doubled;
        for (const QVariantList &price : qAsConst(listedPrices)) {
            guards << price.first();
            doubled << QVariantList{ 2 * price.first().toInt() };
        }
        const AdWriteResult guarded = writes.writeEach(AdWrites::Gate::Texts, listed, { QStringLiteral("price") }, doubled,
                                                       QStringLiteral("price"), guards);
        QVERIFY2(guarded.ok(), qPrintable(guarded.error));
        QCOMPARE(guarded.changed.size(), ids.size());
        QCOMPARE(written(), ids);
        // The ads' rows of one marketplace (their update trigger writes the
        // ads too).
        QVERIFY(db->execSql("DROP TRIGGER kv_written_order"));
        QVERIFY(db->execSql("INSERT INTO ip_items_platforms (ip_platformtype, ip_parentid) SELECT 'shpock', id FROM items"));
        QVERIFY(db->execSql(db->isMySql ? "CREATE TRIGGER kv_written_rows AFTER UPDATE ON ip_items_platforms FOR EACH ROW "
                                          "INSERT INTO kv_written (ad) VALUES (new.ip_parentid)"
                                        : "CREATE TRIGGER kv_written_rows AFTER UPDATE ON ip_items_platforms BEGIN "
                                          "INSERT INTO kv_written (ad) VALUES (new.ip_parentid); END"));
        QVERIFY(db->execSql("DELETE FROM kv_written"));
        const AdWriteResult rows = writes.writeEachPlatformRow(QStringLiteral("shpock"), listed,
                                                               { QStringLiteral("ip_catid") }, listedPrices);
        QVERIFY2(rows.ok(), qPrintable(rows.error));
        QCOMPARE(written(), ids);
    }

    // A number that could not be read (NULL of a number type) is no 0: it
    // goes in as NULL, which a price refuses, and no ad of the write gets a
    // price of 0.
    void nullNumberIsNoZero_data() { DbTestEngine::addRows(); }
    void nullNumberIsNoZero()
    {
        QVariantList bound;
        QCOMPARE(FolderSql::valueMark(QVariant(QVariant::Int), &bound), QStringLiteral("?"));
        QCOMPARE(bound.size(), 1);
        QCOMPARE(FolderSql::valueMark(QVariant(150), &bound), QStringLiteral("150"));
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const QList<qlonglong> ids{ ad(db.get(), 7), ad(db.get(), 7) };
        for (qlonglong id : ids)
            QVERIFY(db->execSql(QStringLiteral("UPDATE items SET price = 100 WHERE id = %1").arg(id)));
        AdWrites writes(db.get());
        const AdWriteResult result = writes.writeEach(AdWrites::Gate::Queue, ids, { QStringLiteral("price") },
                                                      { { QVariant(QVariant::Int) }, { QVariant(150) } });
        QVERIFY(!result.ok());
        for (qlonglong id : ids)
            QCOMPARE(column(db.get(), id, "price"), QStringLiteral("100"));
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
        // Not in the order of the ids: each ad gets its own values all the same.
        shuffleTogether(&ids, &values);
        AdWrites writes(db.get());
        const QStringList columns{ QStringLiteral("title"), QStringLiteral("desc") };
        QVERIFY(db->beginTransaction());
        const AdWriteResult result = writes.writeEach(AdWrites::Gate::Queue, ids, columns, values);
        QVERIFY(db->commitTransaction());
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.changed.size(), 250);
        QCOMPARE(result.held, QList<qlonglong>{ held });
        for (int i = 0; i < ids.size(); ++i) {
            if (ids.at(i) == held)
                continue;
            QCOMPARE(column(db.get(), ids.at(i), "title"), values.at(i).at(0).toString());
            QCOMPARE(column(db.get(), ids.at(i), "`desc`"), values.at(i).at(1).toString());
        }
        QCOMPARE(column(db.get(), held, "title"), QStringLiteral("Sofa"));

        const qlonglong one = ids.first();
        QVERIFY(!writes.writeEach(AdWrites::Gate::Queue, { one, one }, { "title" }, { { "a" }, { "b" } }).ok());
        QVERIFY(!writes.writeEach(AdWrites::Gate::Queue, { one }, { "is_edit" }, { { AdHold::kBeingChecked } }).ok());
        QVERIFY(!writes.writeEach(AdWrites::Gate::Queue, { one }, { "title", "price" }, { { "a" } }).ok());
        QVERIFY(!writes.writeEach(AdWrites::Gate::Counters, { one }, { "folder" }, { { 5 } }).ok());
        QCOMPARE(column(db.get(), one, "title"), values.first().at(0).toString());
    }

    // Values of their own for each ad's platform row of one marketplace,
    // in few statements: every free ad's row of it gets its values, its
    // other marketplace's rows stay, a held ad keeps its row and is named;
    // the rows' keys are never written.
    void writeEachPlatformRowOfOneMarketplace_data() { DbTestEngine::addRows(); }
    void writeEachPlatformRowOfOneMarketplace()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const auto row = [&](qlonglong id, const char *platform) {
            return db->insertRecord({ { "ip_parentid", id }, { "ip_platformtype", platform }, { "ip_account", 1 },
                                      { "ip_itemid", "alt" }, { "ip_state", "" } },
                                    QStringLiteral("ip_items_platforms"));
        };
        QList<qlonglong> ids;
        QList<QVariantList> values;
        for (int i = 0; i < 250; ++i) {
            ids << ad(db.get(), -2);
            row(ids.last(), "shpock");
            row(ids.last(), "willhaben.at");
            values << QVariantList{ QStringLiteral("sp%1").arg(i), QStringLiteral("ACTIVE"), i % 3 };
        }
        const qlonglong held = ad(db.get(), -2, AdHold::kBeingChecked);
        row(held, "shpock");
        ids.insert(100, held);
        values.insert(100, QVariantList{ QStringLiteral("nicht"), QStringLiteral("ACTIVE"), 9 });
        shuffleTogether(&ids, &values);
        AdWrites writes(db.get());
        const QStringList columns{ QStringLiteral("ip_itemid"), QStringLiteral("ip_state"), QStringLiteral("ip_account") };
        const AdWriteResult result = writes.writeEachPlatformRow(QStringLiteral("shpock"), ids, columns, values);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.changed.size(), 250);
        QCOMPARE(result.held, QList<qlonglong>{ held });
        const auto stored = [&](qlonglong id, const char *platform) {
            const DbRows rows = db->selectRows(QStringLiteral("SELECT ip_itemid, ip_state, ip_account FROM "
                                                              "ip_items_platforms WHERE ip_parentid = ? AND "
                                                              "ip_platformtype = ?"),
                                               { id, platform });
            return rows.isEmpty() ? QString()
                                  : QStringLiteral("%1/%2/%3")
                                        .arg(rows.first().value(QStringLiteral("ip_itemid")).toString(),
                                             rows.first().value(QStringLiteral("ip_state")).toString(),
                                             rows.first().value(QStringLiteral("ip_account")).toString());
        };
        for (int i = 0; i < ids.size(); ++i) {
            if (ids.at(i) == held)
                continue;
            QCOMPARE(stored(ids.at(i), "shpock"), QStringLiteral("%1/%2/%3")
                                                      .arg(values.at(i).at(0).toString(), values.at(i).at(1).toString())
                                                      .arg(values.at(i).at(2).toInt()));
            QCOMPARE(stored(ids.at(i), "willhaben.at"), QStringLiteral("alt//1"));
        }
        QCOMPARE(stored(held, "shpock"), QStringLiteral("alt//1"));

        const qlonglong one = ids.first();
        QVERIFY(!writes.writeEachPlatformRow(QStringLiteral("shpock"), { one, one }, { "ip_itemid" }, { { "a" }, { "b" } }).ok());
        QVERIFY(!writes.writeEachPlatformRow(QStringLiteral("shpock"), { one }, { "ip_parentid" }, { { held } }).ok());
        QVERIFY(!writes.writeEachPlatformRow(QStringLiteral("shpock"), { one }, { "ip_platformtype" }, { { "quoka" } }).ok());
        QVERIFY(!writes.writeEachPlatformRow(QStringLiteral("shpock"), { one }, { "folder" }, { { 5 } }).ok());
        QVERIFY(!writes.writeEachPlatformRow(QStringLiteral("shpock"), { one }, { "ip_itemid", "ip_state" }, { { "a" } }).ok());
        QVERIFY(!writes.writeEachPlatformRow(QString(), { one }, { "ip_itemid" }, { { "a" } }).ok());
        QCOMPARE(db->countRows(QStringLiteral("SELECT ip_id FROM ip_items_platforms WHERE ip_parentid = ?"), { one }), 2);
    }

    // The duplicate guard's key goes with every title the door writes, the
    // same on both engines; a title with a placeholder gets the one key of
    // all such titles, and an ad its writer inserted is keyed later.
    void titlesGoWithTheirKeys_data() { DbTestEngine::addRows(); }
    void titlesGoWithTheirKeys()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const qlonglong one = ad(db.get(), 7);
        const qlonglong two = ad(db.get(), 7);
        const qlonglong three = ad(db.get(), 7);
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO textshortcuts (shortcut, mtext) VALUES ('farbe', 'Blau')")));
        AdWrites writes(db.get());
        QVERIFY(writes.writeTexts(AdSelection::one(one), { { QStringLiteral("title"), QStringLiteral(" GRÜNE  Kommode ") } })
                    .ok());
        QVERIFY(writes.writeEach(AdWrites::Gate::Texts, { two, three }, { QStringLiteral("title") },
                                 { { QStringLiteral("Straße\tSüd") }, { QStringLiteral("$farbe$ Kommode") } })
                    .ok());
        QCOMPARE(column(db.get(), one, "titlekey"), QStringLiteral("grüne kommode"));
        QCOMPARE(column(db.get(), two, "titlekey"), QString(QStringLiteral("Straße Süd")).toCaseFolded());
        QCOMPARE(column(db.get(), three, "titlekey"), TitleKey::placeholderKey());
        const qlonglong inserted = ad(db.get(), 7);
        QVERIFY2(TitleKey::fillMissing(db.get()), qPrintable(db->lastError));
        QCOMPARE(column(db.get(), inserted, "titlekey"), QStringLiteral("sofa"));
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items WHERE titlekey IS NULL")), 0);
    }

    // Each ad its own new price, written only while its price is still
    // the one read: an ad changed meanwhile keeps its
    // price and is named unmatched; more ads than one statement takes, in
    // one transaction of the write's own.
    void writeEachGuarded_data() { DbTestEngine::addRows(); }
    void writeEachGuarded()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QList<qlonglong> ids;
        QList<QVariantList> values;
        QVariantList read;
        for (int i = 0; i < 300; ++i) {
            ids << ad(db.get(), 7);
            QVERIFY(db->execSql(QStringLiteral("UPDATE items SET price = %1 WHERE id = %2").arg(i).arg(ids.last())));
            values << QVariantList{ QStringLiteral("Titel %1").arg(i), 2 * i };
            read << i;
        }
        QVERIFY(db->execSql(QStringLiteral("UPDATE items SET price = 999 WHERE id = %1").arg(ids.at(200))));
        const qlonglong changedMeanwhile = ids.at(200);
        QList<QVariantList> readRows;
        for (const QVariant &price : read)
            readRows << QVariantList{ price };
        shuffleTogether(&ids, &values, &readRows);
        read.clear();
        for (const QVariantList &row : readRows)
            read << row.first();
        const AdWriteResult result = AdWrites(db.get()).writeEach(
            AdWrites::Gate::Texts, ids, { QStringLiteral("title"), QStringLiteral("price") }, values,
            QStringLiteral("price"), read);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QVERIFY(!db->inTransaction());
        QCOMPARE(result.unmatched, QList<qlonglong>{ changedMeanwhile });
        QCOMPARE(result.changed.size(), 299);
        for (int i = 0; i < ids.size(); ++i) {
            if (ids.at(i) == changedMeanwhile)
                continue;
            QCOMPARE(column(db.get(), ids.at(i), "price").toInt(), values.at(i).at(1).toInt());
            QCOMPARE(column(db.get(), ids.at(i), "title"), values.at(i).at(0).toString());
        }
        QCOMPARE(column(db.get(), changedMeanwhile, "price").toInt(), 999);
        QCOMPARE(column(db.get(), changedMeanwhile, "title"), QStringLiteral("Sofa"));
        QVERIFY(!AdWrites(db.get())
                     .writeEach(AdWrites::Gate::Texts, { ids.at(1) }, { QStringLiteral("price") }, { { 5 } },
                                QStringLiteral("price"), {})
                     .ok());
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

    // The counters' gate takes counters only (and a column set to itself,
    // which lets the triggers recount): nothing a hold protects.
    void countersTakeCountersOnly_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("views") << "viewcount" << QVariant(AdWrites::addTo("viewcount", 2)) << true;
        QTest::newRow("unread") << "messageunread" << QVariant(0) << true;
        QTest::newRow("stock") << "quantity" << QVariant(3) << true;
        QTest::newRow("recount") << "marker" << AdWrites::fromColumn("marker") << true;
        QTest::newRow("error text") << "lasterror" << QVariant("x") << false;
        QTest::newRow("title") << "title" << QVariant("x") << false;
        QTest::newRow("update flag") << "do_update" << QVariant(1) << false;
        QTest::newRow("id") << "itemid" << QVariant("") << false;
        QTest::newRow("copied from another") << "marker" << AdWrites::fromColumn("title") << false;
    }
    void countersTakeCountersOnly()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(bool, taken);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const qlonglong held = ad(db.get(), -2, AdHold::kBeingChecked);
        AdWrites writes(db.get());
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
        QCOMPARE(writes.writeCounters(AdSelection::one(held), { { column, value } }).ok(), taken);
        if (value.userType() != qMetaTypeId<QString>() && value.userType() != qMetaTypeId<int>())
            return;
        if (!taken)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
        QCOMPARE(writes.writeEach(AdWrites::Gate::Counters, { held }, { column }, { { value } }).ok(), taken);
    }

    // The unstored-id hold strengthens a free ad and a hold of the run's
    // own workstation; another workstation's claim or check keeps its state
    // (its run ends it).
    void holdUnstoredIdStrengthensOnly_data() { DbTestEngine::addRows(); }
    void holdUnstoredIdStrengthensOnly()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const QString me = QStringLiteral("this-pc");
        const struct
        {
            int state;
            const char *pcname;
            int rows;
        } cases[] = {
            { 0, "other-pc", 1 },
            { 1, "", 1 },
            { AdHold::kIdNotStored, "other-pc", 1 },
            { AdHold::kPublishing, "this-pc", 1 },
            { AdHold::kBeingChecked, "this-pc", 1 },
            { AdHold::kCheckRefused, "this-pc", 1 },
            { AdHold::kPublishing, "other-pc", 0 },
            { AdHold::kBeingChecked, "other-pc", 0 },
        };
        for (const auto &c : cases) {
            const qlonglong id = ad(db.get(), -2, c.state, QLatin1String(c.pcname));
            QCOMPARE(AdHold::holdUnstoredId(db.get(), id, me, QStringLiteral("Online, Nummer fehlt")), c.rows);
            QCOMPARE(column(db.get(), id, "is_edit"), QString::number(c.rows == 1 ? AdHold::kIdNotStored : c.state));
        }
    }

    // A write that counted short (MySQL counts only rows whose values
    // changed) and looks again: a row the write itself took out of the
    // caller's condition was changed by it, platform rows and all.
    void rowsThisWriteMovedCountAsChanged_data() { DbTestEngine::addRows(); }
    void rowsThisWriteMovedCountAsChanged()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const qlonglong taken = ad(db.get(), 7);
        const qlonglong same = ad(db.get(), 7);
        db->execSql(QStringLiteral("UPDATE items SET lasterror = '' WHERE id = %1").arg(taken));
        db->execSql(QStringLiteral("UPDATE items SET title = 'Tisch', lasterror = 'x' WHERE id = %1").arg(same));
        for (qlonglong id : { taken, same })
            QVERIFY(db->insertRecord({ { "ip_parentid", id }, { "ip_do_update", 0 } }, QStringLiteral("ip_items_platforms"))
                    > 0);
        const AdWriteResult result = AdWrites(db.get()).setStates(
            AdSelection::seenIn({ taken, same }, 7).where(QStringLiteral("lasterror = '' OR title = 'Tisch'")),
            { { QStringLiteral("lasterror"), QStringLiteral("x") } }, { { QStringLiteral("ip_do_update"), 1 } });
        QVERIFY2(result.complete(), qPrintable(result.error));
        QList<qlonglong> changed = result.changed;
        std::sort(changed.begin(), changed.end());
        QCOMPARE(changed, (QList<qlonglong>{ taken, same }));
        QVERIFY(result.unmatched.isEmpty());
        QCOMPARE(column(db.get(), taken, "lasterror"), QStringLiteral("x"));
        QCOMPARE(db->countRows(QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_do_update = 1")), 2);
    }

    // A platform-row-only write while another workstation claims the ad:
    // the claim's lock holds the write off (its look locks the row, and the
    // statement carries the gate), so the claimed ad keeps its ids.
    void platformRowClearRacingAClaim_data() { DbTestEngine::addRows(); }
    void platformRowClearRacingAClaim()
    {
        KV_DB_ENGINE(env);
        if (!env.isMySql())
            QSKIP("two connections on one MariaDB database");
        auto db = env.openMain();
        const QString other = QStringLiteral("other-pc");
        const qlonglong id = ad(db.get(), -2, 0, other);
        QVERIFY(db->insertRecord({ { "ip_parentid", id }, { "ip_itemid", "9" } }, QStringLiteral("ip_items_platforms"))
                > 0);
        auto claimer = env.open(QStringLiteral("claimer"));
        QVERIFY2(claimer->beginTransaction(), qPrintable(claimer->lastError));
        QCOMPARE(AdHold::claim(claimer.get(), id, other), 1);
        // This connection waits a second for a row lock, not twenty.
        QVERIFY(db->execSql(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));
        const AdWriteResult cleared =
            AdWrites(db.get()).clearIds(AdSelection::one(id), {}, { { QStringLiteral("ip_itemid"), QString() } });
        QVERIFY2(claimer->commitTransaction(), qPrintable(claimer->lastError));
        QVERIFY(!cleared.changed.contains(id));
        QCOMPARE(column(db.get(), id, "is_edit"), QString::number(AdHold::kPublishing));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT ip_itemid FROM ip_items_platforms WHERE ip_parentid = %1").arg(id)),
                 QStringLiteral("9"));

        // Once the claim stands, the same write leaves the ad alone.
        const AdWriteResult again =
            AdWrites(db.get()).clearIds(AdSelection::one(id), {}, { { QStringLiteral("ip_itemid"), QString() } });
        QCOMPARE(again.held, QList<qlonglong>{ id });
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
