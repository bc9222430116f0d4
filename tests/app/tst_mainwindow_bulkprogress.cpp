#include "MainWindow.h"
#include "ProgramHome.h"

#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "adops/AdActionFrame.h"
#include "db/Dbfunc.h"
#include "editor/AddItem.h"
#include "widgets/ActionProgress.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

// "+20 %" in the bulk editor of the main window on many ads: one progress
// window from the editor's OK over the whole action (the editor's save, the
// move of online ads into the outbox, the list brought up to date), with one
// "Abbrechen" that leaves what is stored whole and the list showing it,
// whichever part it stops.
class TestMainWindowBulkProgress : public QObject
{
    Q_OBJECT

    static constexpr int kAds = 2000;
    static constexpr int kTemplates = 7;

    static QString savingText() { return QStringLiteral("Anzeigen werden gespeichert..."); }
    static QString outboxText() { return QStringLiteral("Anzeigen werden aktualisiert..."); }

    ItemListWidget *list(MainWindow *w) const { return w->findChild<ItemListWidget *>(QStringLiteral("itemlist")); }

    // kAds ads in "Aktiv" (online on eBay Kleinanzeigen) or in a template
    // folder; every write that changes an ad's price or folder reads a
    // large table first, about two milliseconds a row: the editor's save
    // lasts well over the second after which the progress shows.
    static void fill(Dbfunc &db, bool online)
    {
        QVERIFY(db.execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid, modul) VALUES (%1, "
                                          "'Vorlagen', -10, -10)")
                               .arg(kTemplates)));
        QSqlQuery query(db.database);
        db.database.transaction();
        for (int i = 0; i < kAds; ++i) {
            query.prepare(QStringLiteral("INSERT INTO items (title, folder, folderactive, price, itemid, state, "
                                         "ebay_active) VALUES (?, ?, 0, ?, ?, ?, ?)"));
            for (const QVariant &value :
                 { QVariant(QStringLiteral("Rotes Fahrrad %1").arg(i)), QVariant(online ? -9 : kTemplates),
                   QVariant(100 + i % 300), QVariant(online ? QStringLiteral("K%1").arg(i) : QStringLiteral("")),
                   QVariant(online ? QStringLiteral("ACTIVE") : QStringLiteral("")), QVariant(online ? 1 : 0) })
                query.addBindValue(value);
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        db.database.commit();
        QVERIFY(query.exec("CREATE TABLE slow (x INTEGER)"));
        QVERIFY(query.exec("INSERT INTO slow (x) SELECT id FROM items"));
        for (int i = 0, rounds = db.isMySql ? 1 : 4; i < rounds; ++i)
            QVERIFY(query.exec("INSERT INTO slow (x) SELECT x FROM slow"));
        const QString trigger = db.isMySql
            ? QStringLiteral("CREATE TRIGGER slow_write BEFORE UPDATE ON items FOR EACH ROW BEGIN IF NOT (NEW.price <=> "
                             "OLD.price) OR NOT (NEW.folder <=> OLD.folder) THEN SET @kv_slow = (SELECT count(*) FROM "
                             "slow WHERE x % 7 = 3); END IF; END")
            : QStringLiteral("CREATE TRIGGER slow_write BEFORE UPDATE OF price, folder ON items BEGIN SELECT count(*) "
                             "FROM slow WHERE x % 7 = 3; END");
        QVERIFY2(query.exec(trigger), qPrintable(query.lastError().text()));
    }

    // The seller's eyes and hand: every progress window shown is noted with
    // the texts it showed; "Abbrechen" is clicked once one shows clickAt.
    struct Seller
    {
        explicit Seller(const QString &clickAt)
        {
            timer.setInterval(5);
            QObject::connect(&timer, &QTimer::timeout, [this, clickAt] {
                for (QWidget *widget : QApplication::allWidgets()) {
                    auto *progress = qobject_cast<QProgressDialog *>(widget);
                    if (!progress || !progress->isVisible())
                        continue;
                    if (!progress->property("kv_seen").isValid())
                        progress->setProperty("kv_seen", ++windows);
                    if (labels.isEmpty() || labels.last() != progress->labelText())
                        labels << progress->labelText();
                    if (!clicked && !clickAt.isEmpty() && progress->labelText() == clickAt) {
                        progress->findChild<QPushButton *>()->click();
                        clicked = progress->wasCanceled();
                    }
                }
            });
            timer.start();
        }
        QTimer timer;
        int windows = 0;
        QStringList labels;
        bool clicked = false;
    };

    // The bulk editor on every listed ad through the window's action: "+20 %"
    // and OK, as the seller types and clicks; an editor left open is closed.
    static void bulkPlusTwentyPercent(MainWindow *w)
    {
        bool seen = false;
        QTimer::singleShot(0, w, [&] {
            auto *editor = qobject_cast<AddItem *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            seen = true;
            auto *price = editor->findChild<QLineEdit *>(QStringLiteral("price"));
            price->selectAll();
            QTest::keyClicks(price, QStringLiteral("+20%"));
            editor->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            if (editor->isVisible())
                editor->reject();
        });
        w->findChild<QAction *>(QStringLiteral("actionAnzeige_bearbeiten"), Qt::FindDirectChildrenOnly)->trigger();
        QVERIFY(seen);
    }

    // The list holds exactly the ads stored in folder, each with its stored
    // price.
    static void listShowsStored(MainWindow *w, ItemListWidget *list, int folder)
    {
        list->completeFill();
        QHash<QString, QString> stored;
        for (const DbRow &row : w->db->selectRows(QStringLiteral("SELECT id, price FROM items WHERE folder = %1").arg(folder)))
            stored.insert(row.value(QStringLiteral("id")).toString(), row.value(QStringLiteral("price")).toString());
        QCOMPARE(list->topLevelItemCount(), stored.size());
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list->topLevelItem(i);
            const QString id = row->data(0, IdRole).toString();
            QVERIFY2(stored.contains(id), qPrintable(id));
            QCOMPARE(row->data(0, PriceRole).toString(), stored.value(id));
        }
    }

    int count(MainWindow *w, const QString &where)
    {
        return w->db->selectValue(QStringLiteral("SELECT count(*) FROM items WHERE ") + where).toInt();
    }

private slots:
    void oneProgressOverTheWholeEdit_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("online");
        // The text of the part whose "Abbrechen" the seller clicks (none:
        // the action runs through).
        QTest::addColumn<QString>("clickAt");
        for (const char *engine : { "sqlite", "mysql" }) {
            QTest::addRow("templates, through, %s", engine) << engine << false << QString();
            QTest::addRow("templates, Abbrechen while saving, %s", engine) << engine << false << savingText();
            QTest::addRow("templates, Abbrechen while refreshing, %s", engine)
                << engine << false << ActionProgress::refreshText();
            QTest::addRow("online, through, %s", engine) << engine << true << QString();
            QTest::addRow("online, Abbrechen while queueing, %s", engine) << engine << true << outboxText();
        }
    }
    void oneProgressOverTheWholeEdit()
    {
        QFETCH(QString, engine);
        QFETCH(bool, online);
        QFETCH(QString, clickAt);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        ProgramHome home;
        QVERIFY(home.use());
        DbTestEngine env(engine);
        QVERIFY2(env.isValid(), "could not prepare the test database");
        if (env.isMySql())
            QVERIFY(home.useMySql(env.mysqlSettings(), env.mysqlSettings().port));
        MessageBoxRecorder messages;
        messages.defaultAnswer = true;
        ProgramHome::rejectSettingsDialogs(this);
        home.accepted([online](Dbfunc &db) { fill(db, online); });

        auto *w = new MainWindow;
        QVERIFY(!w->startupFailed());
        QVERIFY(ProgramHome::startSettingsDone(w));
        QCOMPARE(w->db->isMySql, env.isMySql());
        const int folder = online ? -9 : kTemplates;
        w->listState.currentFolder = folder;
        list(w)->reloadData();
        QTRY_COMPARE(list(w)->topLevelItemCount(), kAds);
        list(w)->selectAll();
        const int before = messages.count();

        Seller seller(clickAt);
        bulkPlusTwentyPercent(w);
        seller.timer.stop();

        // One progress window, from the editor's save on.
        QCOMPARE(seller.windows, 1);
        QVERIFY2(!seller.labels.isEmpty() && seller.labels.first() == savingText(), qPrintable(seller.labels.join('|')));
        if (!clickAt.isEmpty())
            QVERIFY2(seller.clicked, qPrintable(QStringLiteral("no working Abbrechen at \"%1\", shown: %2")
                                                    .arg(clickAt, seller.labels.join('|'))));
        const QString later = online ? outboxText() : ActionProgress::refreshText();
        if (clickAt != savingText())
            QVERIFY2(seller.labels.contains(later), qPrintable(seller.labels.join('|')));

        // What is stored is whole, and the list shows it.
        const bool saved = clickAt != savingText();
        const bool queued = online && saved && clickAt != outboxText();
        QCOMPARE(count(w, QStringLiteral("price < 120")), saved ? 0 : kAds / 300 * 20 + qMin(20, kAds % 300));
        QCOMPARE(count(w, QStringLiteral("folder = -2")), queued ? kAds : 0);
        QTRY_VERIFY(!list(w)->isFilling());
        listShowsStored(w, list(w), folder);
        QStringList told;
        for (int i = before; i < messages.count(); ++i) {
            if (messages.shown.at(i).text.startsWith(QStringLiteral("Abgebrochen")))
                told << messages.shown.at(i).text;
        }
        if (clickAt == savingText())
            QCOMPARE(told, QStringList{ "Abgebrochen: keine der ausgewählten Anzeigen wurde geändert." });
        else if (clickAt == outboxText())
            QCOMPARE(told, QStringList{ "Abgebrochen: Die Änderungen sind gespeichert, aber keine der Anzeigen wurde "
                                        "zur Aktualisierung in den Anzeigenausgang übernommen; die Liste wird neu "
                                        "geladen." });
        else if (!clickAt.isEmpty())
            QCOMPARE(told, QStringList{ AdActionFrame::refreshCancelledText() });
        else
            QCOMPARE(told, QStringList());
        delete w;
        Dbfunc::removeAllConnections();
    }
};

QTEST_MAIN(TestMainWindowBulkProgress)
#include "tst_mainwindow_bulkprogress.moc"
