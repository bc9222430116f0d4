/*
 * Checks on a test database which search-agent results count as old and that removing them moves
 * them to the trash table. The rows come from outside the remover: either its own oldResults()
 * chooses them or the test reads them with its column list, and remove() then works on exactly
 * that list. Age depends on the program's clock, which is fixed for the purpose.
 */
#include "DbTestEngine.h"

#include "AgentResultRemoval.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"

#include <QtTest>

// Removing search-agent results on both engines: the start-up clean-up's
// choice of old results and the removal with its trash rows.
class TestAgentResultRemoval : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, also a failed one, so a fixed time never reaches
    // the next.
    void cleanup() { Clock::reset(); }

    void oldResults_data() { DbTestEngine::addRows(); }

    void oldResults()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Seven days before this is 2026-12-09 00:30. S_old was read in before that; S_justnot, at
        // 00:31, misses it by one minute.
        Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(0, 30, 0)));
        const auto add = [&](const char *itemId, const char *readIn, int marker, int asked, int folderOld) {
            return db->insertRecord({ { "title", itemId }, { "itemid", itemId }, { "folder", -998 },
                                      { "folderold", folderOld }, { "readin", readIn }, { "marker", marker },
                                      { "questionsend", asked } },
                                    QStringLiteral("items"));
        };
        add("S_old", "2026-12-08 23:00:00", 0, 0, -5);
        add("S_sixdays", "2026-12-10 09:00:00", 0, 0, -5);
        add("S_justnot", "2026-12-09 00:31:00", 0, 0, -5);
        // Old enough, but a marker keeps it; the next row is kept by its sent question, and "own"
        // by its different former folder.
        add("S_marked", "2026-11-01 10:00:00", 103, 0, -5);
        add("S_asked", "2026-11-01 10:00:00", 0, 1, -5);
        add("own", "2026-11-01 10:00:00", 0, 0, -9);
        AgentResultRemoval removal(db.get());
        const QList<QVariantMap> old = removal.oldResults();
        QCOMPARE(old.size(), 1);
        QCOMPARE(old.first().value(QStringLiteral("itemid")).toString(), QStringLiteral("S_old"));
        QCOMPARE(removal.remove(old), 1);
        QVERIFY(removal.error().isEmpty());
        // Six rows were added and one removed.
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), 5);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items_trash WHERE itemid = 'S_old' AND folder = -998")), 1);
    }

    void manyResultsInChunks()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // 600 rows, so that the removal has a long list to work through.
        for (int i = 0; i < 600; ++i)
            db->insertRecord({ { "itemid", QStringLiteral("S_%1").arg(i) }, { "folder", -997 }, { "folderold", -5 } },
                             QStringLiteral("items"));
        AgentResultRemoval removal(db.get());
        const QList<QVariantMap> all = allRows(db.get());
        int progress = 0;
        // The callback gets a zero-based index, so the last call, with 599, sets progress to 600.
        QCOMPARE(removal.remove(all, [&](int index) { progress = index + 1; }), 600);
        QCOMPARE(progress, 600);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items")), 0);
        QCOMPARE(db->countRows(QStringLiteral("SELECT id FROM items_trash")), 600);
    }

private:
    // Reads the rows with the remover's own column list, so the maps have the fields that remove()
    // expects.
    static QList<QVariantMap> allRows(Dbfunc *db)
    {
        QList<QVariantMap> rows;
        for (const DbRow &row : db->selectRows(QStringLiteral("SELECT ") + AgentResultRemoval::columns()
                                               + QStringLiteral(" FROM items")))
            rows << row.toMap();
        return rows;
    }
};

QTEST_MAIN(TestAgentResultRemoval)
#include "tst_agentresultremoval.moc"
