#include "TestDataDir.h"

#include "ActivityReactions.h"
#include "NewsListDelegate.h"
#include "NewsListItemModel.h"
#include "SeenNewsIds.h"

#include "adlist/ItemListRole.h"
#include "common/AppFlags.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"

#include <QSignalSpy>
#include <QtTest>

// The activity model, the handled-id set, the card geometry and the ad-list
// reactions to entries on an SQLite data directory.
class TstActivity : public QObject
{
    Q_OBJECT

    TestDataDir dir;
    std::unique_ptr<Dbfunc> db;

    int addItem(const QVariantMap &values) { return db->insertRecord(values, QStringLiteral("items")); }
    static NewsItem entry(const QString &kind, const QString &itemid = QString())
    {
        NewsItem n;
        n.infotype = kind;
        n.itemid = itemid;
        return n;
    }

private slots:
    void initTestCase()
    {
        qApp->setProperty("datadir", dir.path());
        db = std::make_unique<Dbfunc>(dir.path(), nullptr);
        QVERIFY(db->lastError.isEmpty());
    }
    void init()
    {
        db->execSql(QStringLiteral("DELETE FROM items"));
        db->execSql(QStringLiteral("DELETE FROM ip_items_platforms"));
        AppFlags::setSyncWorkstation(QVariant());
    }

    void modelKeepsNewestOnTopAndStaysBounded()
    {
        NewsListItemModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        model.clear();
        QCOMPARE(removed.count(), 0); // clearing an empty list announces nothing

        for (int i = 1; i <= 3; ++i) {
            auto *n = new NewsItem;
            n->id = i;
            n->title = QStringLiteral("Titel %1").arg(i);
            model.prependItem(n);
        }
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.itemAt(model.index(0, 0))->id, 3);
        QCOMPARE(model.data(model.index(2, 0), Qt::ToolTipRole).toString(), QStringLiteral("Titel 1"));
        QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
        QVERIFY(!model.itemAt(model.index(7, 0)));
        QVERIFY(!model.data(model.index(7, 0), Qt::ToolTipRole).isValid());

        model.setMaxEntries(2);
        model.prependItem(new NewsItem);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.itemAt(model.index(1, 0))->id, 3); // the oldest went

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(removed.count(), 3);
    }

    void seenIdsDropRepeatsButNeverIdZero()
    {
        SeenNewsIds seen(3);
        QVERIFY(seen.markHandled(7));
        QVERIFY(!seen.markHandled(7));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(seen.markHandled(0));
            QVERIFY(seen.markHandled(-1));
        }
        QVERIFY(seen.markHandled(8));
        QVERIFY(seen.markHandled(9));
        QVERIFY(seen.markHandled(10)); // 7 is forgotten beyond the capacity
        QCOMPARE(seen.size(), 3);
        QVERIFY(!seen.contains(7));
        QVERIFY(!seen.markHandled(10));
    }

    void cardGeometry_data()
    {
        QTest::addColumn<QSize>("pixmap");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("square") << QSize(32, 32) << QSize(31, 31);
        QTest::newRow("landscape twice as wide") << QSize(64, 32) << QSize(31, 16);
        QTest::newRow("portrait drawn square") << QSize(16, 48) << QSize(31, 31);
    }
    void cardGeometry()
    {
        QFETCH(QSize, pixmap);
        QFETCH(QSize, drawn);
        QCOMPARE(NewsListDelegate::iconSize(30, pixmap), drawn);
        QCOMPARE(NewsListDelegate::singleLineTitle(QStringLiteral("Ein\r\nTitel\nhier")),
                 QStringLiteral("Ein Titel hier"));
    }

    void paintsWithoutIconAndOnGradient()
    {
        QListView view;
        NewsListItemModel model;
        NewsListDelegate delegate(&view);
        auto *n = new NewsItem;
        n->infotype = QStringLiteral("newmessage");
        n->indate = QDateTime::currentDateTime();
        n->title = QStringLiteral("Neue Nachricht");
        model.prependItem(n);
        QImage image(200, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 120);
        delegate.paint(&p, option, model.index(0, 0));
        p.end();
        // The violet gradient of today's new message fills the card.
        const QColor mid = image.pixelColor(150, 60);
        QVERIFY2(mid.red() > 190 && mid.green() < 200 && mid.blue() > 190, qPrintable(mid.name()));
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)).width(), 200);
    }

    void newAdFollowsTheCurrentFolder()
    {
        AdListState state;
        state.currentFolder = -9;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        QString search;
        ActivityReactions::Context c;
        c.adList = &list;
        c.db = db.get();
        c.state = &state;
        c.searchText = [&search] { return search; };
        c.showTotals = [] {};
        ActivityReactions reactions(c);

        const int a = addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}});
        const int b = addItem({{"title", "B"}, {"folder", -9}, {"folderactive", 0}});
        search = QStringLiteral("xyz");
        reactions.apply(entry(QStringLiteral("newad"), QString::number(a)), QString());
        QCOMPARE(list.topLevelItemCount(), 0); // not while the search field holds text

        search.clear();
        const QString both = QStringLiteral("%1,%2").arg(a).arg(b);
        reactions.apply(entry(QStringLiteral("newad"), both), QString());
        reactions.apply(entry(QStringLiteral("newad"), both), QString());
        QCOMPARE(list.topLevelItemCount(), 2); // never twice
        QVERIFY(list.findRowById(QString::number(a)));

        // Moved to another folder: the row leaves the list; gone ads too.
        db->execSql(QStringLiteral("UPDATE items SET folder = -7 WHERE id = %1").arg(a));
        db->execSql(QStringLiteral("DELETE FROM items WHERE id = %1").arg(b));
        reactions.apply(entry(QStringLiteral("newad"), both), QString());
        QCOMPARE(list.topLevelItemCount(), 0);

        // Ids that are not numbers reach no statement.
        reactions.apply(entry(QStringLiteral("newad"), QStringLiteral("1 OR 1=1")), QString());
        QCOMPARE(list.topLevelItemCount(), 0);
    }

    void countsRemovalAndSync()
    {
        AdListState state;
        state.currentFolder = -9;
        ItemListWidget list;
        list.setDatabase(db.get());
        list.setState(&state);
        ActivityReactions::Context c;
        c.adList = &list;
        c.db = db.get();
        c.state = &state;
        c.showTotals = [] {};
        ActivityReactions reactions(c);
        const int a = addItem({{"title", "A"}, {"folder", -9}, {"folderactive", 0}});
        reactions.apply(entry(QStringLiteral("editad"), QString::number(a)), QString());
        QCOMPARE(list.topLevelItemCount(), 1);

        NewsItem visitors = entry(QStringLiteral("visitors"), QString::number(a));
        visitors.extra = {{"totalviewcount", 12}, {"totalwatchcount", 3}};
        reactions.apply(visitors, QString());
        QTreeWidgetItem *row = list.findRowById(QString::number(a));
        QCOMPARE(row->data(0, TotalViewCountRole).toInt(), 12);
        QCOMPARE(row->data(0, TotalWatchCountRole).toInt(), 3);
        QCOMPARE(row->text(3), QStringLiteral("12"));

        // Pause entries of other workstations change nothing on SQLite.
        NewsItem pause = entry(QStringLiteral("pause"));
        pause.platform = QString::number(a);
        reactions.apply(pause, QString());
        QCOMPARE(list.topLevelItemCount(), 1);
        AppFlags::setSyncWorkstation(false);
        reactions.apply(pause, QString());
        QCOMPARE(list.topLevelItemCount(), 0);
        AppFlags::setSyncWorkstation(QVariant());

        reactions.apply(entry(QStringLiteral("editad"), QString::number(a)), QString());
        NewsItem remove = entry(QStringLiteral("removeitem"));
        remove.textinfo = QStringLiteral("Gelöscht (-7,%1)").arg(a);
        QVERIFY(reactions.applyBookkeeping(remove));
        QCOMPARE(list.topLevelItemCount(), 1); // another folder's removal
        remove.textinfo = QStringLiteral("Gelöscht (-9,%1)").arg(a);
        QVERIFY(reactions.applyBookkeeping(remove));
        QCOMPARE(list.topLevelItemCount(), 0);
        QVERIFY(!reactions.applyBookkeeping(entry(QStringLiteral("newad"))));
    }
};

QTEST_MAIN(TstActivity)
#include "tst_activity.moc"
