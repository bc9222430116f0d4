#include "AdOpsFixture.h"
#include "MariaDbFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/AdActionFrame.h"
#include "adops/AdOperations.h"
#include "adops/ClipboardAction.h"
#include "adops/EditAction.h"
#include "adops/SearchAndReplace.h"
#include "widgets/ActionProgress.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

// "Abbrechen" of a bulk action on many ads, pressed while it writes or
// while it brings the list up to date: what is stored is whole (all or
// none, or up to a chunk), the list shows exactly what is stored, and the
// seller reads what was done. Each row's write of one column is made slow
// by a trigger that reads a large table, so that the action lasts.
class TstBulkCancel : public QObject
{
    Q_OBJECT

    static constexpr int kAds = 2000;
    static constexpr int kFrom = 7;
    static constexpr int kInto = 8;

    static void addRows()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("inRefresh");
        for (const char *engine : { "sqlite", "mysql" }) {
            QTest::addRow("while writing, %s", engine) << engine << false;
            QTest::addRow("while refreshing, %s", engine) << engine << true;
        }
    }

    // Two user template folders and kAds ads with the values, listed in
    // their folder (of kind) and all selected; every write that changes
    // slowColumn is slow.
    static void prepare(AdOpsFixture &f, const QVariantMap &values, const QString &slowColumn, int kind)
    {
        QVERIFY(f.isValid());
        f.templateFolders({ kFrom, kInto });
        f.bicycles(kAds, values);
        slowWhenChanged(f, slowColumn);
        f.show(values.value(QStringLiteral("folder")).toInt(), {}, kind);
        f.list->selectAll();
        QCOMPARE(f.list->selectedItems().size(), kAds);
    }

    // Every write that changes column of an ad reads a large table first.
    static void slowWhenChanged(AdOpsFixture &f, const QString &column)
    {
        QSqlQuery query(f.db->database);
        QVERIFY(query.exec("CREATE TABLE slow (x INTEGER)"));
        QVERIFY(query.exec("INSERT INTO slow (x) SELECT id FROM items"));
        // About a millisecond a row on either engine (MariaDB's count is the
        // slower).
        for (int i = 0, rounds = f.db->isMySql ? 0 : 3; i < rounds; ++i)
            QVERIFY(query.exec("INSERT INTO slow (x) SELECT x FROM slow"));
        const QString sql = f.db->isMySql
            ? QStringLiteral("CREATE TRIGGER slow_write BEFORE UPDATE ON items FOR EACH ROW BEGIN IF NOT (NEW.%1 <=> "
                             "OLD.%1) THEN SET @kv_slow = (SELECT count(*) FROM slow WHERE x % 7 = 3); END IF; END")
            : QStringLiteral("CREATE TRIGGER slow_write BEFORE UPDATE OF %1 ON items BEGIN SELECT count(*) FROM slow "
                             "WHERE x % 7 = 3; END");
        QVERIFY2(query.exec(sql.arg(column)), qPrintable(query.lastError().text()));
    }

    // Clicks "Abbrechen" of the progress shown once it tells the phase the
    // test asks for; true in offered once the click took.
    struct Seller
    {
        explicit Seller(bool inRefresh)
        {
            timer.setInterval(5);
            QObject::connect(&timer, &QTimer::timeout, [this, inRefresh] {
                for (QWidget *widget : QApplication::allWidgets()) {
                    auto *progress = qobject_cast<QProgressDialog *>(widget);
                    if (!offered && progress && progress->isVisible()
                        && (progress->labelText() == ActionProgress::refreshText()) == inRefresh) {
                        progress->findChild<QPushButton *>()->click();
                        offered = progress->wasCanceled();
                    }
                }
            });
            timer.start();
        }
        QTimer timer;
        bool offered = false;
    };

    // The list holds exactly the ads stored in folder, each row showing the
    // stored column (after the reload in batches has ended).
    static void listShowsStored(AdOpsFixture &f, int folder, const QString &column, int role)
    {
        f.list->completeFill();
        QHash<QString, QString> stored;
        for (const DbRow &row :
             f.db->selectRows(QStringLiteral("SELECT id, %1 FROM items WHERE folder = %2").arg(column).arg(folder)))
            stored.insert(row.value(QStringLiteral("id")).toString(), row.value(column).toString());
        QCOMPARE(f.list->topLevelItemCount(), stored.size());
        for (int i = 0; i < f.list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = f.list->topLevelItem(i);
            const QString id = row->data(0, IdRole).toString();
            QVERIFY2(stored.contains(id), qPrintable(id));
            QCOMPARE(row->data(0, role).toString(), stored.value(id));
        }
    }

    static int count(AdOpsFixture &f, const QString &where) { return f.rows(QStringLiteral("SELECT id FROM items WHERE ") + where); }

private slots:
    // "+20 %" over online ads, half of them changed on a platform: those go
    // to the outbox, the others are refreshed. Cancelled while the outbox is
    // written: none of them goes, the editor's save stands. Cancelled while
    // the rows are read again: the outbox keeps them, the list is loaded
    // anew.
    void bulkEdit_data() { addRows(); }
    void bulkEdit()
    {
        QFETCH(QString, engine);
        QFETCH(bool, inRefresh);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        MessageBoxRecorder boxes;
        prepare(f, { { "folder", -9 }, { "itemid", "K1" }, { "ebay_active", 1 } }, QStringLiteral("folder"), -100);
        // The editor's save: every price, the platform flag of half of them.
        f.host.runEditor = [&](const QStringList &ids, std::unique_ptr<ActionProgress> *) {
            return f.db->execSql(QStringLiteral("UPDATE items SET price = price * 6 / 5, do_update_ebay = "
                                                "CASE WHEN id % 2 = 0 THEN 1 ELSE 0 END WHERE id IN (%1)")
                                     .arg(ids.join(QLatin1Char(','))));
        };
        const int changed = count(f, QStringLiteral("id % 2 = 0"));
        Seller seller(inRefresh);
        QElapsedTimer timer;
        timer.start();
        EditAction(f.host).run();
        QVERIFY2(seller.offered, qPrintable(QString("no progress with a working Abbrechen in %1 ms").arg(timer.elapsed())));
        // The editor's save stands either way.
        QCOMPARE(count(f, QStringLiteral("price < 120")), 0);
        QCOMPARE(count(f, QStringLiteral("folder = -2")), inRefresh ? changed : 0);
        QCOMPARE(count(f, QStringLiteral("folder = -9")), inRefresh ? kAds - changed : kAds);
        QCOMPARE(f.counts.value(-2), inRefresh ? changed : 0);
        QCOMPARE(f.counts.value(-9), inRefresh ? -changed : 0);
        listShowsStored(f, -9, QStringLiteral("price"), PriceRole);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text,
                 inRefresh ? QStringLiteral("Abgebrochen: Die Änderungen sind gespeichert, die Liste wird neu geladen.")
                           : QStringLiteral("Abgebrochen: Die Änderungen sind gespeichert, aber keine der Anzeigen wurde "
                                            "zur Aktualisierung in den Anzeigenausgang übernommen; die Liste wird neu "
                                            "geladen."));
    }

    // "Rotes" by "Blaues" in the titles. Cancelled in the dialog while it
    // writes: the chunks written stay, and the list shows them. Cancelled
    // while the rows are read again (its progress shows at once, the write
    // lasted): every title is changed, the list is loaded anew.
    void searchAndReplace_data() { addRows(); }
    void searchAndReplace()
    {
        QFETCH(QString, engine);
        QFETCH(bool, inRefresh);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        MessageBoxRecorder boxes;
        prepare(f, { { "folder", kFrom } }, QStringLiteral("title"), -10);
        QSettings().setValue(QStringLiteral("SearchAndReplace/lastsel"), QStringList{ QStringLiteral("Titel") });
        f.host.runDialog = [&](QDialog *dialog) {
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("SearchTextField"))->setPlainText(QStringLiteral("Rotes"));
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("ReplaceTextField"))->setPlainText(QStringLiteral("Blaues"));
            dialog->findChild<QCheckBox *>(QStringLiteral("IgnoreCaseCheckBox"))->setChecked(false);
            // Pressed as soon as the write serves events, between two chunks.
            if (!inRefresh)
                QTimer::singleShot(0, dialog, [dialog] {
                    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                        ->button(QDialogButtonBox::Cancel)
                        ->click();
                });
            dialog->accept();
            return dialog->result();
        };
        Seller seller(true);
        AdOperations(f.host).searchAndReplace();
        const int done = count(f, QStringLiteral("title LIKE 'Blaues%'"));
        listShowsStored(f, kFrom, QStringLiteral("title"), Qt::DisplayRole);
        if (inRefresh) {
            QVERIFY2(seller.offered, "no progress with a working Abbrechen while the list was brought up to date");
            QCOMPARE(done, kAds);
            QCOMPARE(boxes.count(), 2);
            QCOMPARE(boxes.shown.first().text, QStringLiteral("%1 Anzeige(n) wurden geändert").arg(kAds));
            QCOMPARE(boxes.last().text, AdActionFrame::refreshCancelledText());
        } else {
            QVERIFY2(done > 0 && done < kAds, qPrintable(QString::number(done)));
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.last().text,
                     QStringLiteral("Abgebrochen: %1 Anzeige(n) wurden geändert, die übrigen sind unverändert.").arg(done));
        }
    }

    // Cut templates pasted into another template folder move there.
    // Cancelled while they move: the chunks moved stay, the others stay cut
    // for the next paste. Cancelled while the new rows are read: every ad
    // moved, the list is loaded anew. The counts follow what is stored.
    void cutAndPaste_data() { addRows(); }
    void cutAndPaste()
    {
        QFETCH(QString, engine);
        QFETCH(bool, inRefresh);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        MessageBoxRecorder boxes;
        f.withClipboard();
        prepare(f, { { "folder", kFrom } }, QStringLiteral("folder"), -10);
        ClipboardAction(f.host).cut();
        f.show(kInto, {}, -10);
        QCOMPARE(f.list->topLevelItemCount(), 0);
        Seller seller(inRefresh);
        QElapsedTimer timer;
        timer.start();
        ClipboardAction(f.host).paste();
        QVERIFY2(seller.offered, qPrintable(QString("no progress with a working Abbrechen in %1 ms").arg(timer.elapsed())));
        const int moved = count(f, QStringLiteral("folder = %1").arg(kInto));
        QCOMPARE(count(f, QStringLiteral("folder = %1").arg(kFrom)), kAds - moved);
        QCOMPARE(f.counts.value(kInto), moved);
        QCOMPARE(f.counts.value(kFrom), -moved);
        QCOMPARE(f.cut.size(), kAds - moved);
        listShowsStored(f, kInto, QStringLiteral("title"), Qt::DisplayRole);
        QCOMPARE(boxes.count(), 1);
        if (inRefresh) {
            QCOMPARE(moved, kAds);
            QCOMPARE(boxes.last().text, AdActionFrame::refreshCancelledText());
        } else {
            QVERIFY2(moved > 0 && moved < kAds, qPrintable(QString::number(moved)));
            QCOMPARE(boxes.last().text,
                     QStringLiteral("Abgebrochen: %1 von %2 Anzeigen wurden eingefügt, die übrigen sind unverändert.")
                         .arg(moved)
                         .arg(kAds));
        }
    }
};

QTEST_MAIN(TstBulkCancel)
#include "tst_bulkcancel.moc"
