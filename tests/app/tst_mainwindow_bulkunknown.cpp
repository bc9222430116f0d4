#include "MainWindow.h"
#include "ProgramHome.h"

#include "AnswerDropRelay.h"
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "PrivateMariaDb.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"
#include "editor/AddItem.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

// A bulk edit whose outcome is unknown when its editor is closed stays
// known to the main window: the list shows what is stored, and a later
// bulk edit of those ads looks the earlier one up before it writes, so a
// relative price never changes twice.
class TestMainWindowBulkUnknown : public QObject
{
    Q_OBJECT

    ProgramHome m_home;

    ItemListWidget *list(MainWindow *w) const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }

    // Opens the bulk editor on every listed ad through the window's action
    // and hands it to act while it is shown modally.
    static void bulkEdit(MainWindow *w, const std::function<void(AddItem *)> &act)
    {
        bool seen = false;
        QTimer::singleShot(0, w, [&] {
            auto *editor = qobject_cast<AddItem *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            seen = true;
            act(editor);
            if (editor->isVisible())
                editor->reject();
        });
        w->findChild<QAction *>(QStringLiteral("actionAnzeige_bearbeiten"), Qt::FindDirectChildrenOnly)->trigger();
        QVERIFY(seen);
    }
    static void typePrice(AddItem *editor, const QString &text)
    {
        auto *price = editor->findChild<QLineEdit *>(QStringLiteral("price"));
        price->selectAll();
        QTest::keyClicks(price, text);
    }
    static QList<int> listedPrices(ItemListWidget *list)
    {
        QList<int> prices;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            prices << list->topLevelItem(i)->data(0, PriceRole).toString().trimmed().toInt();
        std::sort(prices.begin(), prices.end());
        return prices;
    }

private slots:
    // "+20 %", the COMMIT's answer lost and the look-up refused, Abbrechen;
    // then a new "+20 %" on the same ads: the prices rose by 20 % once.
    void unknownOutcomeThenNewBulkChange()
    {
        KV_REQUIRE_MARIADB();
        QVERIFY(m_home.use());
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        AnswerDropRelay relay(env.mysqlSettings().port);
        QVERIFY(m_home.useMySql(env.mysqlSettings(), relay.port()));
        MessageBoxRecorder messages;
        ProgramHome::rejectSettingsDialogs(this);
        m_home.accepted([](Dbfunc &db) {
            QVERIFY(db.isMySql);
            QVERIFY(db.execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid) VALUES (7, 'Eigene', 0)")));
            for (int price : { 100, 200, 50 })
                db.insertRecord({ { "title", QStringLiteral("Rad %1").arg(price) }, { "folder", 7 }, { "price", price } },
                                QStringLiteral("items"));
        });

        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(ProgramHome::startSettingsDone(w));
        QVERIFY(w->db->isMySql);
        w->listState.currentFolder = 7;
        list(w)->reloadData();
        QTRY_COMPARE(list(w)->topLevelItemCount(), 3);
        list(w)->selectAll();

        bulkEdit(w, [&](AddItem *editor) {
            QCOMPARE(editor->itemIds.size(), 3);
            typePrice(editor, QStringLiteral("+20%"));
            messages.answerNext(true);
            relay.dropNextCommit();
            relay.refuseNewClients(true);
            editor->accept();
            QCOMPARE(relay.dropped(), 1);
            QVERIFY(editor->isVisible());
            QVERIFY2(messages.last().text.contains(QStringLiteral("ist unbekannt"))
                         && messages.last().text.contains(QStringLiteral("zuerst nach")),
                     qPrintable(messages.last().text));
            relay.refuseNewClients(false);
            // The connection is made anew once its back-off has passed.
            QTRY_COMPARE_WITH_TIMEOUT(w->db->selectValue(QStringLiteral("SELECT 1")), QString("1"), 10000);
            // Abbrechen, and yes to closing over the typed price.
            messages.answerNext(true);
        });
        // The list shows the stored prices.
        QTRY_COMPARE(list(w)->topLevelItemCount(), 3);
        QCOMPARE(listedPrices(list(w)), QList<int>({ 60, 120, 240 }));

        list(w)->selectAll();
        const int before = messages.count();
        bulkEdit(w, [&](AddItem *editor) {
            typePrice(editor, QStringLiteral("+20%"));
            messages.answerNext(true);
            editor->accept();
            QVERIFY(messages.count() > before);
            QVERIFY2(messages.last().text.contains(QStringLiteral("ist gespeichert"))
                         && messages.last().text.contains(QStringLiteral("nichts geschrieben")),
                     qPrintable(messages.last().text));
            if (editor->isVisible())
                messages.answerNext(true);
        });
        const DbRows rows = w->db->selectRows(QStringLiteral("SELECT price FROM items WHERE folder = 7 ORDER BY price"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).value(QStringLiteral("price")).toInt(), 60);
        QCOMPARE(rows.at(1).value(QStringLiteral("price")).toInt(), 120);
        QCOMPARE(rows.at(2).value(QStringLiteral("price")).toInt(), 240);
        QCOMPARE(listedPrices(list(w)), QList<int>({ 60, 120, 240 }));

        // Told once, the seller may change the prices again.
        list(w)->selectAll();
        bulkEdit(w, [&](AddItem *editor) {
            typePrice(editor, QStringLiteral("+10"));
            messages.answerNext(true);
            editor->accept();
            QVERIFY(!editor->isVisible());
        });
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT SUM(price) FROM items WHERE folder = 7")).toInt(), 450);
        delete w;
        Dbfunc::removeAllConnections();
    }

    // An online ad edited: the editor's save stands, the move into the
    // outbox loses its COMMIT's answer after the server stored it. The
    // seller reads what was looked up, and the list no longer shows the ad
    // in "Aktiv".
    void lostAnswerOfTheOutboxMoveIsLookedUp()
    {
        KV_REQUIRE_MARIADB();
        QVERIFY(m_home.use());
        DbTestEngine env(QStringLiteral("mysql"));
        QVERIFY2(env.isValid(), "could not prepare the test database");
        AnswerDropRelay relay(env.mysqlSettings().port);
        QVERIFY(m_home.useMySql(env.mysqlSettings(), relay.port()));
        MessageBoxRecorder messages;
        ProgramHome::rejectSettingsDialogs(this);
        m_home.accepted([](Dbfunc &db) {
            for (const char *id : { "7001", "7002" })
                QVERIFY(db.insertRecord({ { "title", "Rad" }, { "folder", -9 }, { "price", 100 }, { "itemid", id },
                                          { "state", "ACTIVE" }, { "ebay_active", 1 } },
                                        QStringLiteral("items"))
                        > 0);
        });

        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(ProgramHome::startSettingsDone(w));
        w->listState.currentFolder = -9;
        list(w)->reloadData();
        QTRY_COMPARE(list(w)->topLevelItemCount(), 2);
        list(w)->selectAll();
        const int before = messages.count();
        bulkEdit(w, [&](AddItem *editor) {
            typePrice(editor, QStringLiteral("120"));
            messages.answerNext(true);
            editor->accept();
            // The editor's save is in; the outbox's move comes next.
            relay.dropNextCommit();
        });
        QCOMPARE(relay.dropped(), 1);
        QCOMPARE(w->db->selectValue(QStringLiteral("SELECT count(*) FROM items WHERE title = 'Rad' AND folder = -2")),
                 QString("2"));
        QVERIFY(messages.count() > before);
        QVERIFY2(messages.last().text.contains(QStringLiteral("nachgesehen: 2 Anzeige")), qPrintable(messages.last().text));
        QTRY_COMPARE(list(w)->topLevelItemCount(), 0);
        delete w;
        Dbfunc::removeAllConnections();
    }
};

QTEST_MAIN(TestMainWindowBulkUnknown)
#include "tst_mainwindow_bulkunknown.moc"
