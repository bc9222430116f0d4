#include "BusyWait.h"
#include "DbTestEngine.h"
#include "FileSizeLimit.h"
#include "MessageBoxRecorder.h"

#include "common/PeerCall.h"
#include "db/Dbfunc.h"
#include "io/ExportAction.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressDialog>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

QList<int> fillAds(Dbfunc &db, int count)
{
    QList<int> ids;
    db.database.transaction();
    for (int i = 0; i < count; ++i)
        ids << db.insertRecord({ { "title", QStringLiteral("Anzeige %1").arg(i) }, { "folder", -9 } }, "items");
    db.database.commit();
    return ids;
}

} // namespace

class tst_ExportAction : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ExportAction::setFileChooser({}); }

    // The export runs beside the window: its progress dialog is shown while
    // the window keeps serving events, and the outcome is told.
    void exportsWithProgress()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const QList<int> ids = fillAds(*db, 1200);
        QTemporaryDir dir;
        const QString target = dir.filePath("ads.json");
        ExportAction::setFileChooser([&](QWidget *, const QString &) { return target; });
        QWidget window;
        bool progressShown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            progressShown = progressShown || window.findChild<QProgressDialog *>() != nullptr;
        });
        poll.start(0);
        MessageBoxRecorder boxes;
        ExportAction::run(&window, db.get(), ids, false);
        QVERIFY(progressShown);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Es wurden 1200 Anzeige(n) erfolgreich exportiert"));
        QCOMPARE(boxes.last().kind, 0);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("ads").toArray().size(), 1200);
    }

    // A drive that fills in the export's last bytes (those Qt still holds
    // in its buffer when the file is finished) is named as full; no cut
    // file takes the target's place, an earlier file there keeps its
    // content.
    void driveFullInTheLastBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ads");
        QTest::addColumn<int>("shortBy");   // 0: half the file
        QTest::addColumn<bool>("earlier");
        QTest::newRow("JSON, one byte short") << "ads.json" << 2000 << 1 << false;
        QTest::newRow("JSON, 4 KB short") << "ads.json" << 2000 << 4096 << false;
        QTest::newRow("JSON, almost 16 KB short") << "ads.json" << 2000 << 16000 << false;
        QTest::newRow("CSV, one byte short") << "ads.csv" << 2000 << 1 << false;
        QTest::newRow("CSV, 8 KB short") << "ads.csv" << 2000 << 8192 << true;
        QTest::newRow("one ad over an earlier export") << "ads.json" << 1 << 0 << true;
    }
    void driveFullInTheLastBytes()
    {
        QFETCH(QString, name);
        QFETCH(int, ads);
        QFETCH(int, shortBy);
        QFETCH(bool, earlier);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const QList<int> ids = fillAds(*db, ads);
        QTemporaryDir dir;
        // The size of the whole export, written once where there is room.
        const QString whole = dir.filePath(QStringLiteral("ganz-") + name);
        QString message;
        QVERIFY(db->exportData(1, whole, ids, message, false));
        const qint64 size = QFileInfo(whole).size();
        QVERIFY(size > 100);
        const qint64 cap = shortBy > 0 ? size - shortBy : size / 2;
        QVERIFY(cap > 0);
        const QString target = dir.filePath(name);
        const QByteArray before = QByteArray("frühere Ausgabe\n").repeated(1300);
        if (earlier) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write(before), qint64(before.size()));
        }
        ExportAction::setFileChooser([&](QWidget *, const QString &) { return target; });
        QWidget window;
        MessageBoxRecorder boxes;
        {
            FileSizeLimit limit(cap);
            QVERIFY(limit.isActive());
            ExportAction::run(&window, db.get(), ids, false);
        }
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Der Datenträger ")) && boxes.last().text.contains(QStringLiteral(" ist voll")),
                 qPrintable(boxes.last().text));
        QVERIFY(!boxes.last().text.contains(QStringLiteral("erfolgreich")));
        QCOMPARE(boxes.last().kind, 1);
        if (earlier) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), before);
        } else {
            QVERIFY(!QFile::exists(target));
        }
        // Nothing of the cut file stays beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), earlier ? 2 : 1);
    }

    // Cancel in the progress dialog stops the export; no file is left.
    void cancelled()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const QList<int> ids = fillAds(*db, 6000);
        QTemporaryDir dir;
        const QString target = dir.filePath("ads.csv");
        ExportAction::setFileChooser([&](QWidget *, const QString &) { return target; });
        QWidget window;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *progress = window.findChild<QProgressDialog *>()) {
                poll.stop();
                progress->cancel();
            }
        });
        poll.start(0);
        MessageBoxRecorder boxes;
        ExportAction::run(&window, db.get(), ids, false);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Der Export wurde abgebrochen"));
        QCOMPARE(boxes.last().kind, 1);
        QVERIFY(!QFile::exists(target));
    }

    // An export to an address whose server takes the post and never
    // answers: the window serves its events while it waits, Abbrechen ends
    // the post at once, and the seller is told that the ads may have
    // arrived, never that they were exported or not sent.
    void postToSilentTargetCancelled()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const QList<int> ids = fillAds(*db, 20);
        QTcpServer silent;   // connections wait in the backlog, unanswered
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const QString target = QStringLiteral("http://127.0.0.1:%1/in?key=geheim").arg(silent.serverPort());
        ExportAction::setFileChooser([&](QWidget *, const QString &) { return target; });
        QWidget window;
        window.show();
        QElapsedTimer sinceTick;
        QElapsedTimer waiting;   // since the post reached the server
        QElapsedTimer sinceCancel;
        qint64 longestGap = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (sinceTick.isValid())
                longestGap = qMax(longestGap, sinceTick.elapsed());
            sinceTick.start();
            if (silent.hasPendingConnections() && !waiting.isValid())
                waiting.start();
            if (waiting.isValid() && waiting.elapsed() > 300 && !sinceCancel.isValid()) {
                sinceCancel.start();
                QVERIFY(BusyWait::clickCancel(window.findChild<QProgressDialog *>()));
            }
        });
        ticker.start(10);
        // Without an abort the post would wait for its time-out: a while
        // after the cancel the server drops every connection (also those of
        // a resent post), so the test ends either way.
        QTimer dropper;
        connect(&dropper, &QTimer::timeout, &silent, [&] {
            if (!sinceCancel.isValid() || sinceCancel.elapsed() < 2000)
                return;
            while (QTcpSocket *socket = silent.nextPendingConnection())
                socket->abort();
        });
        dropper.start(200);
        MessageBoxRecorder boxes;
        ExportAction::run(&window, db.get(), ids, false);
        const qint64 cancelTook = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
        ticker.stop();
        QVERIFY(sinceCancel.isValid());
        QVERIFY2(cancelTook < BusyWait::kAnswersWithinMs, qPrintable(QString::number(cancelTook)));
        QVERIFY2(longestGap < BusyWait::kAnswersWithinMs, qPrintable(QString::number(longestGap)));
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Ob die Anzeigen bei http://127.0.0.1:%1/in angekommen sind, "
                                                             "ist unbekannt")
                                                  .arg(silent.serverPort())),
                 qPrintable(boxes.last().text));
        QCOMPARE(boxes.last().kind, 1);
        QTRY_COMPARE(PeerCall::liveThreads(), 0);
    }
};

QTEST_MAIN(tst_ExportAction)
#include "tst_exportaction.moc"
