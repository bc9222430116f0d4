/*
 * Times two bulk actions, a price change through the editor and a search and replace in the
 * titles, against plain SQL writing similar changes to the same rows. Each test fills a folder,
 * times the SQL first and rolls it back, so that the action then starts from the same data. The
 * action's clock starts inside the hook the host calls for the dialog, right before accept, and is
 * read once the action has returned. What is stored and what the list shows are checked before the
 * time is held against its bound.
 */
#include "AdOpsFixture.h"
#include "MariaDbFixture.h"
#include "MessageBoxRecorder.h"
#include "RawBound.h"

#include "adlist/ItemListQueryBuilder.h"
#include "adops/AdOperations.h"
#include "adops/EditAction.h"
#include "adops/SearchAndReplace.h"
#include "db/DeferredItemCounts.h"
#include "editor/AddItem.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

// The seller's wait for a bulk action on many ads, from the OK to the list
// settled, beside the raw statements of the same work: the list is brought
// up to date in batches, never one read per ad.
class TstBulkSeller : public QObject
{
    Q_OBJECT

    static constexpr int kAds = 2000;
    static constexpr int kUserFolder = 7;

    // Template ads in a user folder, each with a platform row, in one
    // transaction; the list shows them all selected.
    static void fill(AdOpsFixture &f)
    {
        // The check macros leave by a plain return, which ends only the helper they stand in; a
        // helper using them has to return void.
        QVERIFY(f.isValid());
        QVERIFY(f.db->execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid, modul) VALUES (%1, "
                                             "'Fahrräder', -10, -10)")
                                  .arg(kUserFolder)));
        // Without the transaction each of the 2000 inserts would be a commit of its own.
        f.db->database.transaction();
        QSqlQuery query(f.db->database);
        for (int i = 0; i < kAds; ++i) {
            query.prepare(QStringLiteral("INSERT INTO items (title, folder, folderactive, price) VALUES (?, ?, 0, ?)"));
            query.addBindValue(QStringLiteral("Rotes Fahrrad %1").arg(i));
            query.addBindValue(kUserFolder);
            // Prices run from 100 to 399 and start over every 300 ads: ads 0 and 300 both cost
            // 100. None is zero, so a rise in percent changes every one.
            query.addBindValue(100 + i % 300);
            QVERIFY(query.exec());
        }
        // Needs the ads inserted above, as it takes their ids from items. One platform row an ad
        // also means that the join in listRead yields one row an ad.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_platformtype, ip_active) "
                                          "SELECT id, 'shpock', 0 FROM items WHERE folder = %1")
                               .arg(kUserFolder)));
        f.db->database.commit();
        f.show(kUserFolder, {}, -10);
        f.list->selectAll();
        QCOMPARE(f.list->selectedItems().size(), kAds);
    }

    // The statements of the same work, timed inside a transaction that is
    // rolled back; the rows read as the list reads them. On MySQL the update
    // trigger leaves the counts alone, as the door's writes have it.
    static double raw(AdOpsFixture &f, const QStringList &statements)
    {
        if (f.db->isMySql)
            QSqlQuery(f.db->database).exec(QStringLiteral("SET %1 = 1").arg(DeferredItemCounts::variable()));
        // Opening the transaction and rolling it back both lie outside the timed span, so the raw
        // time holds the statements and the reading of their rows only.
        f.db->database.transaction();
        QElapsedTimer timer;
        timer.start();
        for (const QString &sql : statements) {
            QSqlQuery query(f.db->database);
            if (!query.exec(sql))
                qWarning() << "raw statement failed:" << query.lastError().text();
            // Rows are fetched to the end because exec alone may not have produced them all:
            // SQLite computes them step by step as next is called.
            while (query.isSelect() && query.next())
                query.value(0);
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        // Puts prices, titles and flags back. Were the titles left replaced, the search for
        // "Rotes" that follows would find nothing to change.
        f.db->database.rollback();
        // A rollback does not undo a variable set on the connection, so it is cleared by hand
        // before the action runs on that same connection.
        if (f.db->isMySql)
            QSqlQuery(f.db->database).exec(QStringLiteral("SET %1 = NULL").arg(DeferredItemCounts::variable()));
        return ms;
    }
    static QString listRead(bool mysql)
    {
        return QStringLiteral("SELECT %1, ip_items_platforms.* FROM items LEFT JOIN ip_items_platforms ON items.id = "
                              "ip_items_platforms.ip_parentid WHERE items.folder = %2")
            .arg(ItemListQueryBuilder::itemListColumns(mysql, false))
            .arg(kUserFolder);
    }
    static void withinBound(const char *what, double programMs, double rawMs)
    {
        const double bound = RawBound::of(rawMs);
        // Logged before the check, so a run that passes leaves its figures too.
        qInfo("%s: %.0f ms, raw %.0f ms, bound %.0f ms", what, programMs, rawMs, bound);
        QVERIFY2(programMs <= bound, qPrintable(QStringLiteral("%1: %2 ms, raw statements %3 ms")
                                                     .arg(QLatin1String(what))
                                                     .arg(programMs)
                                                     .arg(rawMs)));
    }
    // Every row shows what is stored.
    static void listShowsStored(AdOpsFixture &f, const QString &column, int role)
    {
        // Keyed by id, so the order of the rows in the list does not matter. An id that is not
        // stored in the folder yields an empty string and fails the comparison.
        QHash<QString, QString> stored;
        for (const DbRow &row : f.db->selectRows(QStringLiteral("SELECT id, %1 FROM items WHERE folder = %2").arg(column).arg(kUserFolder)))
            stored.insert(row.value(QStringLiteral("id")).toString(), row.value(column).toString());
        QCOMPARE(f.list->topLevelItemCount(), kAds);
        for (int i = 0; i < f.list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = f.list->topLevelItem(i);
            QCOMPARE(row->data(0, role).toString(), stored.value(row->data(0, IdRole).toString()));
        }
    }

private slots:
    void bulkPriceThroughTheEditor_data() { DbTestEngine::addRows(); }
    void bulkPriceThroughTheEditor()
    {
        QFETCH(QString, engine);
        const bool mysql = engine == QLatin1String("mysql");
        if (mysql)
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        fill(f);
        // The read of the list comes last, so it meets the rows already changed, as a refresh
        // after the action does. A price of 101 becomes 121 here, 121.2 rounded.
        const double rawMs =
            raw(f, { QStringLiteral("UPDATE items SET price = ROUND(price * 1.2), do_update_ebay = 1, do_update_marktde = 1, "
                                    "do_update_quoka = 1 WHERE folder = %1")
                         .arg(kUserFolder),
                     QStringLiteral("UPDATE ip_items_platforms SET ip_do_update = 1 WHERE ip_parentid IN (SELECT id FROM "
                                    "items WHERE folder = %1)")
                         .arg(kUserFolder),
                     QStringLiteral("INSERT INTO whatwedo (dbid, infotext, indate) SELECT id, 'Preis wurde geändert', "
                                    "'2026-12-01 10:00:00' FROM items WHERE folder = %1")
                         .arg(kUserFolder),
                     listRead(mysql) });
        QElapsedTimer sinceOk;
        f.host.runEditor = [&](const QStringList &ids, std::unique_ptr<ActionProgress> *progress) {
            AddItem editor(f.db.get(), kUserFolder, nullptr, ids, false);
            // The pointer belongs to the caller, so a progress put there can outlive the editor,
            // which is destroyed when this lambda returns.
            editor.handSaveProgressTo(progress);
            editor.show();
            auto *price = editor.findChild<QLineEdit *>(QStringLiteral("price"));
            // With the old text selected, the typed "+20%" replaces it instead of being added to
            // it.
            price->selectAll();
            QTest::keyClicks(price, QStringLiteral("+20%"));
            // Building the editor and typing are left out of the measured time; saving starts with
            // accept.
            sinceOk.start();
            editor.accept();
            return editor.result() == QDialog::Accepted;
        };
        // Read after the rollback, so it is the sum as filled: 489000 for the 2000 ads. Only a
        // rise is asked for below, not an exact amount.
        const int before = f.db->selectValue(QStringLiteral("SELECT SUM(price) FROM items WHERE folder = %1").arg(kUserFolder)).toInt();
        EditAction(f.host).run();
        const double ms = sinceOk.nsecsElapsed() / 1e6;
        QVERIFY(f.db->selectValue(QStringLiteral("SELECT SUM(price) FROM items WHERE folder = %1").arg(kUserFolder)).toInt()
                > before);
        listShowsStored(f, QStringLiteral("price"), PriceRole);
        withinBound("+20 % through the editor", ms, rawMs);
    }

    void searchAndReplaceWithItsRefill_data() { DbTestEngine::addRows(); }
    void searchAndReplaceWithItsRefill()
    {
        QFETCH(QString, engine);
        const bool mysql = engine == QLatin1String("mysql");
        if (mysql)
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        fill(f);
        const double rawMs = raw(
            f, { QStringLiteral("UPDATE items SET title = REPLACE(title, 'Rotes', 'Blaues'), do_update_ebay = 1, "
                                "do_update_marktde = 1, do_update_quoka = 1 WHERE folder = %1")
                     .arg(kUserFolder),
                 QStringLiteral("UPDATE ip_items_platforms SET ip_do_update = 1 WHERE ip_parentid IN (SELECT id FROM items "
                                "WHERE folder = %1)")
                     .arg(kUserFolder),
                 QStringLiteral("INSERT INTO whatwedo (dbid, infotext, indate) SELECT id, 'geändert', '2026-12-01 10:00:00' "
                                "FROM items WHERE folder = %1")
                     .arg(kUserFolder),
                 listRead(mysql) });
        // Set before the dialog exists: the hook below fills in the texts and the case box, but
        // does not choose the field to search.
        QSettings().setValue(QStringLiteral("SearchAndReplace/lastsel"), QStringList{ QStringLiteral("Titel") });
        QElapsedTimer sinceOk;
        f.host.runDialog = [&sinceOk](QDialog *dialog) {
            // The widgets are found by object name, so renaming one in the dialog means changing
            // it here as well.
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("SearchTextField"))->setPlainText(QStringLiteral("Rotes"));
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("ReplaceTextField"))->setPlainText(QStringLiteral("Blaues"));
            dialog->findChild<QCheckBox *>(QStringLiteral("IgnoreCaseCheckBox"))->setChecked(false);
            sinceOk.start();
            dialog->accept();
            return dialog->result();
        };
        AdOperations operations(f.host);
        operations.searchAndReplace();
        const double ms = sinceOk.nsecsElapsed() / 1e6;
        // Counts over all folders, which works because fill creates the only ads with such titles:
        // "Rotes Fahrrad 5" is now "Blaues Fahrrad 5".
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items WHERE title LIKE 'Blaues%'")), kAds);
        listShowsStored(f, QStringLiteral("title"), Qt::DisplayRole);
        withinBound("search and replace with its refill", ms, rawMs);
    }

};

QTEST_MAIN(TstBulkSeller)
#include "tst_bulkseller.moc"
