#include "AdOpsFixture.h"
#include "MariaDbFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/AdOperations.h"
#include "adops/ClipboardAction.h"
#include "adops/DeleteAction.h"
#include "adops/EditAction.h"
#include "adops/SearchAndReplace.h"
#include "db/AdWrites.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

// A bulk action on MariaDB writes its ads in whole batches of the door:
// every batch costs its look, its write and its recount whatever its size,
// so the ads of an action take as few batches as their number allows, each
// action beside the state it must leave. A batch written is told by its
// recount, the one statement on several tables the door sends for it
// (Com_update_multi): a note written between two batches is none.
class TstBulkBatches : public QObject
{
    Q_OBJECT

    static constexpr int kAds = 1200;
    static constexpr int kFrom = 7;
    static constexpr int kInto = 8;

    // Batches of the door for kAds ads.
    static int batches() { return (kAds + AdWrites::kBatch - 1) / AdWrites::kBatch; }

    // The statements of a kind the program's connection sent so far.
    static int sent(AdOpsFixture &f, const QString &kind)
    {
        QSqlQuery query(f.db->database);
        if (!query.exec(QStringLiteral("SHOW SESSION STATUS LIKE '%1'").arg(kind)) || !query.next())
            return -1;
        return query.value(1).toInt();
    }

    // kAds ads of values in folder, listed and all selected.
    static void prepare(AdOpsFixture &f, const QVariantMap &values, int kind)
    {
        QVERIFY(f.isValid());
        f.templateFolders({ kFrom, kInto });
        f.bicycles(kAds, values);
        f.show(values.value(QStringLiteral("folder")).toInt(), {}, kind);
        f.list->selectAll();
        QCOMPARE(f.list->selectedItems().size(), kAds);
    }

    static int count(AdOpsFixture &f, const QString &where)
    {
        return f.rows(QStringLiteral("SELECT id FROM items WHERE ") + where);
    }

private slots:
    void init() { KV_REQUIRE_MARIADB(); }

    // Cut templates pasted into another template folder.
    void pasteMovesByBatch()
    {
        AdOpsFixture f(QStringLiteral("mysql"));
        MessageBoxRecorder boxes;
        f.withClipboard();
        prepare(f, { { "folder", kFrom } }, -10);
        ClipboardAction(f.host).cut();
        f.show(kInto, {}, -10);
        const int before = sent(f, QStringLiteral("Com_update_multi"));
        ClipboardAction(f.host).paste();
        QCOMPARE(sent(f, QStringLiteral("Com_update_multi")) - before, batches());
        QCOMPARE(count(f, QStringLiteral("folder = %1").arg(kInto)), kAds);
        QCOMPARE(f.list->topLevelItemCount(), kAds);
        QCOMPARE(boxes.count(), 0);
    }

    // "Rotes" by "Blaues" in every title.
    void searchAndReplaceWritesByBatch()
    {
        AdOpsFixture f(QStringLiteral("mysql"));
        MessageBoxRecorder boxes;
        prepare(f, { { "folder", kFrom } }, -10);
        QSettings().setValue(QStringLiteral("SearchAndReplace/lastsel"), QStringList{ QStringLiteral("Titel") });
        f.host.runDialog = [](QDialog *dialog) {
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("SearchTextField"))->setPlainText(QStringLiteral("Rotes"));
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("ReplaceTextField"))->setPlainText(QStringLiteral("Blaues"));
            dialog->findChild<QCheckBox *>(QStringLiteral("IgnoreCaseCheckBox"))->setChecked(false);
            dialog->accept();
            return dialog->result();
        };
        const int before = sent(f, QStringLiteral("Com_update_multi"));
        AdOperations(f.host).searchAndReplace();
        QCOMPARE(sent(f, QStringLiteral("Com_update_multi")) - before, batches());
        QCOMPARE(count(f, QStringLiteral("title LIKE 'Blaues Fahrrad %'")), kAds);
        QCOMPARE(boxes.last().text, QStringLiteral("%1 Anzeige(n) wurden geändert").arg(kAds));
    }

    // Deleted from the list: one delete a batch.
    void deleteRemovesByBatch()
    {
        AdOpsFixture f(QStringLiteral("mysql"));
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        prepare(f, { { "folder", kFrom } }, -10);
        const int before = sent(f, QStringLiteral("Com_delete"));
        DeleteAction(f.host).run();
        // The ads and their pictures' rows a batch; the server counts the
        // removal trigger's statement once for every ad.
        QCOMPARE(sent(f, QStringLiteral("Com_delete")) - before - kAds, 2 * batches());
        QCOMPARE(count(f, QStringLiteral("folder = %1").arg(kFrom)), 0);
        QCOMPARE(f.list->topLevelItemCount(), 0);
    }

    // "+20 %" over online ads the save marked as changed: they go to the
    // outbox.
    void editQueuesByBatch()
    {
        AdOpsFixture f(QStringLiteral("mysql"));
        MessageBoxRecorder boxes;
        prepare(f, { { "folder", -9 }, { "itemid", "K1" }, { "ebay_active", 1 } }, -100);
        // The editor's save; what follows it is counted.
        int before = 0;
        f.host.runEditor = [&](const QStringList &ids, std::unique_ptr<ActionProgress> *) {
            const bool saved = f.db->execSql(QStringLiteral("UPDATE items SET price = 120, do_update_ebay = 1 WHERE id IN (%1)")
                                                 .arg(ids.join(QLatin1Char(','))));
            before = sent(f, QStringLiteral("Com_update_multi"));
            return saved;
        };
        EditAction(f.host).run();
        QCOMPARE(sent(f, QStringLiteral("Com_update_multi")) - before, batches());
        QCOMPARE(count(f, QStringLiteral("folder = -2 AND folderold = -9 AND price = 120")), kAds);
        QCOMPARE(f.counts.value(-2), kAds);
        QCOMPARE(f.counts.value(-9), -kAds);
        QCOMPARE(f.list->topLevelItemCount(), 0);
    }
};

QTEST_MAIN(TstBulkBatches)
#include "tst_bulkbatches.moc"
