/*
 * Opens a transaction on the fixture's connection first, so that the one FolderTransaction or an
 * action wants to open fails, as SQLite does not nest them. The first test looks at
 * FolderTransaction itself; the second runs each operation and checks that table, list, folder
 * counts and tray are as before and that the error is shown. Every test ends by rolling back its
 * own outer transaction.
 */
#include "AdOpsFixture.h"
#include "MessageBoxRecorder.h"

#include "adops/ClipboardAction.h"
#include "adops/DeleteAction.h"
#include "adops/UploadAction.h"
#include "db/FolderSql.h"

#include <QtTest>

// A transaction that cannot be opened (here: the connection is inside one
// already) would let every statement stand on its own and undo nothing: the
// operations write nothing and say so, instead of reporting success.
class TstUnopenedTransaction : public QObject
{
    Q_OBJECT

private slots:
    void refusesWithoutATransaction()
    {
        AdOpsFixture f;
        QVERIFY(f.db->database.transaction());
        FolderTransaction transaction(f.db.get());
        QVERIFY(!transaction.isOpen());
        // commit() on a transaction that never opened must report failure; a caller that checks
        // only commit() then still notices.
        QVERIFY(!transaction.commit());
        QVERIFY2(transaction.error().startsWith(QStringLiteral("Datensatz konnte nicht gespeichert werden: ")),
                 qPrintable(transaction.error()));
        QCOMPARE(f.db->lastError, transaction.error());
        // Succeeds only if the outer transaction is still open: the failed attempt must not have
        // ended it.
        QVERIFY(f.db->database.rollback());
    }

    void operationsWriteNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("upload") << "upload";
        QTest::newRow("paste") << "paste";
        QTest::newRow("delete") << "delete";
        QTest::newRow("cancel publishing") << "cancel";
    }
    void operationsWriteNothing()
    {
        QFETCH(QString, operation);
        AdOpsFixture f;
        MessageBoxRecorder boxes;
        boxes.defaultAnswer = true;
        f.withClipboard();
        // "delete" and "cancel" both run DeleteAction; the folder decides which of the two it
        // does, -2 being the outbox.
        const int folder = operation == QLatin1String("cancel") ? -2 : operation == QLatin1String("delete") ? -8 : -10;
        const int ad = f.ad({ { "folder", folder }, { "folderold", -10 }, { "ebay_active", 1 }, { "itemid", "" } });
        f.show(folder, { ad }, folder == -10 ? -10 : -100);
        const QString before = f.db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = %1").arg(ad));

        // Opened after the ad is inserted and shown, so only the operation itself meets the
        // blocked connection.
        QVERIFY(f.db->database.transaction());
        if (operation == QLatin1String("upload")) {
            UploadAction(f.host).run();
        } else if (operation == QLatin1String("paste")) {
            f.copied << QString::number(ad);
            ClipboardAction(f.host).paste();
        } else {
            DeleteAction(f.host).run();
        }
        // Read on the same connection: its own writes would show.
        QCOMPARE(f.rows(QStringLiteral("SELECT id FROM items")), 1);
        QCOMPARE(f.value(ad, "folder"), before);
        QCOMPARE(f.list->topLevelItemCount(), 1);
        QVERIFY(f.counts.isEmpty());
        QVERIFY(f.tray.isEmpty());
        QVERIFY(boxes.count() >= 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Datensatz konnte nicht gespeichert werden: ")),
                 qPrintable(boxes.last().text));
        QVERIFY(f.db->database.rollback());
    }
};

QTEST_MAIN(TstUnopenedTransaction)
#include "tst_unopenedtransaction.moc"
