/*
 * Measures the AddItem editor in two situations: one ad with 40 large pictures, and a bulk edit of
 * thousands of ads that is opened, switched to its history page and saved. The editor runs in the
 * GUI thread, so the benchmarks turn the event loop themselves and tell blocked time from total
 * time. A message box handler answers in place of a user and is cleared at the end. Editors and
 * database handles go out of use before the connections are removed.
 */
#include "BenchRegistry.h"
#include "DbTestEngine.h"
#include "TestDataDir.h"

#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "editor/AddItem.h"
#include "editor/PictureWidget.h"
#include "ui_AddItem.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Makes later peak readings start from the present memory use on Linux. The file is flushed and
// closed on return, so the next reading already sees the reset; where it cannot be opened nothing
// happens.
void resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void addAccount(Dbfunc &db)
{
    db.insertRecord({ { QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen") },
                      { QStringLiteral("accountname"), QStringLiteral("Bench") },
                      { QStringLiteral("active"), 1 } },
                    QStringLiteral("accounts"));
}

} // namespace

// The editor on one ad with 40 photos of 4000 x 3000 pixels: how long the
// GUI thread is busy before the window shows, until every picture is shown,
// and the memory it takes.
KV_BENCH("editor: 40 pictures")
{
    TestDataDir dir;
    qApp->setProperty("datadir", dir.path());
    qApp->setProperty("ebaymaxlegth", 200);
    setMessageBoxHandler([](const MessageBoxRequest &) { return false; });
    {
        // This block destroys db before removeAllConnections runs, since Qt connections should not
        // be removed while still in use.
        Dbfunc db(dir.path(), nullptr);
        addAccount(db);
        const QString folder = db.adImagesPath();
        {
            // The decoded photo takes 4000 x 3000 x 4 bytes, about 48 MB; the block frees it
            // before the measurement starts.
            QImage photo(4000, 3000, QImage::Format_RGB32);
            photo.fill(QColor(40, 110, 170));
            QPainter painter(&photo);
            // The offsets stay below 3800 and 2800, so each 200 pixel square lies fully inside the
            // photo. The green value ends at 59 * 4 = 236, within the colour range.
            for (int i = 0; i < 60; ++i)
                painter.fillRect((i * 137) % 3800, (i * 91) % 2800, 200, 200, QColor(220, i * 4, 60));
            painter.end();
            photo.save(folder + QStringLiteral("foto1.jpg"), "JPEG", 90);
        }
        QVariantMap row = { { QStringLiteral("title"), QStringLiteral("Viele Bilder") },
                            { QStringLiteral("folder"), -10 },
                            { QStringLiteral("image"), QStringLiteral("foto1.jpg") } };
        // The first picture column is plain "image", so the numbering starts at image2. Copying
        // one file gives 40 separate pictures without encoding each.
        for (int n = 2; n <= 40; ++n) {
            const QString name = QStringLiteral("foto%1.jpg").arg(n);
            QFile::copy(folder + QStringLiteral("foto1.jpg"), folder + name);
            row.insert(QStringLiteral("image%1").arg(n), name);
        }
        const int id = db.insertRecord(row, QStringLiteral("items"));

        // Comes after the set-up, so painting and encoding the photo do not count towards the
        // editor's peak.
        resetPeakMemory();
        const double before = BenchRegistry::peakMemoryMb();
        QElapsedTimer timer;
        timer.start();
        {
            AddItem editor(&db, -10, nullptr, { QString::number(id) }, false);
            editor.show();
            editor.ui->tabWidget->setCurrentWidget(editor.ui->tabPics);
            // Read before any event is processed: this is the time spent in the constructor, show
            // and the tab switch alone.
            const double blocked = timer.nsecsElapsed() / 1e6;
            QCoreApplication::processEvents();
            auto allShown = [&] {
                // qAsConst keeps the loop from detaching, and so copying, a shared Qt container.
                for (PictureWidget *slot : qAsConst(editor.pictureSlots))
                    if (slot->isDecoding())
                        return false;
                return true;
            };
            // The event loop must keep turning for the slots to finish. After two minutes the wait
            // is given up, and the time reported is then about 120000 ms.
            while (!allShown() && timer.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            const double shown = timer.nsecsElapsed() / 1e6;
            BenchRegistry::report(QStringLiteral("editor with 40 pictures 4000x3000: GUI thread until shown"), blocked,
                                  QStringLiteral("ms"));
            BenchRegistry::report(QStringLiteral("editor with 40 pictures 4000x3000: all pictures shown"), shown,
                                  QStringLiteral("ms"));
            BenchRegistry::report(QStringLiteral("editor with 40 pictures: peak memory above start"),
                                  BenchRegistry::peakMemoryMb() - before, QStringLiteral("MB"));
        }
    }
    Dbfunc::removeAllConnections();
    setMessageBoxHandler({});
    // An invalid QVariant removes the dynamic property, so later benchmarks find it unset.
    qApp->setProperty("ebaymaxlegth", QVariant());
}

namespace {

int bulkCount()
{
    return qEnvironmentVariableIsSet("KV_BENCH_EDITOR_ADS") ? qEnvironmentVariableIntValue("KV_BENCH_EDITOR_ADS")
                                                            : 5000;
}

// count ads in folder 4, each with a history row; returns their ids.
QStringList fillAds(Dbfunc &db, int count)
{
    db.database.transaction();
    QSqlQuery item(db.database);
    // Both statements are prepared once and reused; after exec, addBindValue starts again at the
    // first placeholder, so the order of the calls must match the columns.
    item.prepare(QStringLiteral("INSERT INTO items (title, folder, price, ebay_active) VALUES (?, 4, ?, 1)"));
    QSqlQuery history(db.database);
    history.prepare(QStringLiteral("INSERT INTO whatwedo (dbid, indate, infotext) VALUES (?, ?, 'angelegt')"));
    QStringList ids;
    for (int i = 1; i <= count; ++i) {
        item.addBindValue(QStringLiteral("Anzeige %1").arg(i));
        // Prices run from 10 to 99 and are never 0, so a percentage has something to act on in
        // every ad.
        item.addBindValue(10 + i % 90);
        item.exec();
        // Read before the next insert, because the history row refers to this id.
        const QString id = item.lastInsertId().toString();
        history.addBindValue(id);
        // The day stays between 01 and 28, padded to two digits: i = 5 gives 06.
        history.addBindValue(QStringLiteral("2024-03-%1 10:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        history.exec();
        ids << id;
    }
    db.database.commit();
    return ids;
}

// The save of a bulk edit (marker and "+5%" on every ad): its time, and
// the longest the event loop waited meanwhile (the progress window keeps
// it turning).
void benchBulkSave(Dbfunc &db, const QString &engine, int count)
{
    const QStringList ids = fillAds(db, count);
    AddItem editor(&db, 4, nullptr, ids, false);
    editor.show();
    QCoreApplication::processEvents();
    // Looks the entry up by its stored data, not by its position in the list.
    editor.ui->Marker->setCurrentIndex(editor.ui->Marker->findData(2));
    editor.ui->price->setText(QStringLiteral("+5%"));
    // setText does not emit textEdited, which Qt reserves for typing, so the signal is sent by
    // hand to make the editor see a user's change.
    emit editor.ui->price->textEdited(editor.ui->price->text());

    QElapsedTimer sinceTurn;
    qint64 longestWait = 0;
    QTimer turns;
    turns.setInterval(5);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        // restart returns the time since the last timeout and begins the next span. Timeouts at 5,
        // 10 and 250 ms give a longest wait of 240 ms; an idle loop gives about 5, the interval
        // itself.
        longestWait = qMax(longestWait, sinceTurn.restart());
    });
    bool progressShown = false;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QProgressDialog") && w->isVisible())
                progressShown = true;
    });
    // Says yes to questions and no to every other message box, so the save can go ahead
    // unattended.
    setMessageBoxHandler([](const MessageBoxRequest &r) { return r.type == MessageBoxRequest::Question; });
    QElapsedTimer timer;
    timer.start();
    sinceTurn.start();
    turns.start();
    watch.start();
    // Returns when the save is over. The two timers fire only while the save lets the event loop
    // turn, so a longest wait of 0 means that it never did.
    editor.accept();
    turns.stop();
    watch.stop();
    const double ms = timer.nsecsElapsed() / 1e6;
    setMessageBoxHandler([](const MessageBoxRequest &) { return false; });
    // The result is Accepted only if the dialog really closed with success; a save that was turned
    // down is marked FAILED in the report.
    const bool saved = editor.result() == QDialog::Accepted;
    // The percent sign after +5 is followed by no digit, so arg leaves it alone. Engine and suffix
    // are filled in together by the second call.
    BenchRegistry::report(QStringLiteral("bulk edit of %1 ads on %2: save (marker, +5%)%3")
                              .arg(count)
                              .arg(engine, saved ? QString() : QStringLiteral(" FAILED")),
                          ms, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("bulk edit of %1 ads on %2: longest wait of the event loop%3")
                              .arg(count)
                              .arg(engine, progressShown ? QStringLiteral(" (progress shown)") : QString()),
                          double(longestWait), QStringLiteral("ms"));
}

} // namespace

// A bulk edit of many ads (KV_BENCH_EDITOR_ADS, default 5000): opening it,
// its history page, which reads the ids in chunks, and its save on SQLite
// and (with KV_MYSQL_* set) on MariaDB.
KV_BENCH("editor: bulk edit")
{
    const int count = bulkCount();
    setMessageBoxHandler([](const MessageBoxRequest &) { return false; });
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        addAccount(*db);
        const QStringList ids = fillAds(*db, count);

        QElapsedTimer timer;
        timer.start();
        {
            // The inner block closes this editor before its ads are deleted below.
            AddItem editor(db.get(), 4, nullptr, ids, false);
            editor.show();
            QCoreApplication::processEvents();
            BenchRegistry::report(QStringLiteral("bulk edit of %1 ads: open").arg(count), timer.nsecsElapsed() / 1e6,
                                  QStringLiteral("ms"));
            timer.restart();
            editor.ui->tabWidget->setCurrentWidget(editor.ui->tabHistorie);
            BenchRegistry::report(QStringLiteral("bulk edit of %1 ads: history page (%2 rows)")
                                      .arg(count)
                                      .arg(editor.ui->HistorieWidget->topLevelItemCount()),
                                  timer.nsecsElapsed() / 1e6, QStringLiteral("ms"));
        }
        // benchBulkSave adds its own ads, so the table is emptied to keep the same number of ads
        // as on MariaDB.
        db->execSql(QStringLiteral("DELETE FROM items"));
        benchBulkSave(*db, QStringLiteral("SQLite"), count);
        // Releases the handle first, then the connections, while env still exists.
        db.reset();
        Dbfunc::removeAllConnections();
    }
    if (MariaDbFixture::fromEnvironment().available()) {
        DbTestEngine env(QStringLiteral("mysql"));
        auto db = env.openMain();
        addAccount(*db);
        benchBulkSave(*db, QStringLiteral("MariaDB"), count);
        db.reset();
        Dbfunc::removeAllConnections();
    } else {
        BenchRegistry::report(QStringLiteral("bulk edit on MariaDB skipped: no server (KV_MYSQL_*)"), 0, QString());
    }
    setMessageBoxHandler({});
}
