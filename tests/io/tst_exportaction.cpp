#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "db/Dbfunc.h"
#include "io/ExportAction.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressDialog>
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
};

QTEST_MAIN(tst_ExportAction)
#include "tst_exportaction.moc"
