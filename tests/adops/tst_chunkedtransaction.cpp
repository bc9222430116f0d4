#include "AdOpsFixture.h"
#include "DbTestEngine.h"

#include "adops/ChunkedTransaction.h"
#include "db/Dbfunc.h"
#include "db/SqliteSession.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>
#include <thread>

// A run that holds the SQLite file for longer than a worker waits for it
// (a second) lets a waiting worker in between two of its chunks.
class TstChunkedTransaction : public QObject
{
    Q_OBJECT

private slots:
    void waitingWorkerGetsInBetweenChunks()
    {
        AdOpsFixture f;
        QVERIFY(f.isValid());
        const int ad = f.ad({ { "folder", -10 } });
        const QString file = f.db->database.databaseName();
        std::atomic<qint64> wroteAt{ -1 };
        QString refusal;
        QElapsedTimer clock;
        clock.start();
        ChunkedTransaction chunks(f.db.get(), {});
        QVERIFY(chunks.begin());
        // A worker's own connection, opened as the program opens its
        // connections, wants to write while the run holds the file.
        std::thread worker([&] {
            {
                QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("worker"));
                connection.setDatabaseName(file);
                connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000")); // the program's
                if (connection.open() && SqliteSession::prepare(connection)) {
                    QSqlQuery query(connection);
                    if (query.exec(QStringLiteral("UPDATE items SET marker = marker + 1 WHERE id = %1").arg(ad)))
                        wroteAt = clock.elapsed();
                    else
                        refusal = query.lastError().text();
                } else {
                    refusal = connection.lastError().text();
                }
            }
            QSqlDatabase::removeDatabase(QStringLiteral("worker"));
        });
        // Fifteen slow ads: the run holds the file for 1.5 s.
        for (int i = 0; i < 15; ++i) {
            QThread::msleep(100);
            QVERIFY(chunks.next());
        }
        QVERIFY(chunks.finish());
        const qint64 ended = clock.elapsed();
        worker.join();
        QCOMPARE(refusal, QString());
        QVERIFY2(wroteAt >= 0 && wroteAt < ended - 500, qPrintable(QStringLiteral("%1 of %2 ms").arg(wroteAt).arg(ended)));
    }

    // A chunk whose time runs out while its slice is counted ends with that
    // slice, whose writes it holds whole, not halfway through its ads: the
    // next slice starts a chunk of its own, so the slices stay whole batches
    // of the door however slow the machine.
    void chunkEndsWithItsSlice_data() { DbTestEngine::addRows(); }
    void chunkEndsWithItsSlice()
    {
        QFETCH(QString, engine);
        if (engine == QLatin1String("mysql"))
            KV_REQUIRE_MARIADB();
        AdOpsFixture f(engine);
        QVERIFY(f.isValid());
        int counted = 0;
        QList<int> commitsAt;
        ChunkedTransaction chunks(f.db.get(), [&] { commitsAt << counted; });
        QVERIFY(chunks.begin());
        const int slice = chunks.slice();
        QVERIFY(slice > 2);
        for (int i = 0; i < slice; ++i) {
            if (i == 1)
                QThread::msleep(200);   // past a chunk's time
            ++counted;
            QVERIFY(chunks.next());
        }
        QCOMPARE(commitsAt, QList<int>{ slice });
        QVERIFY(chunks.finish());
    }
};

QTEST_MAIN(TstChunkedTransaction)
#include "tst_chunkedtransaction.moc"
