/*
 * Prepares the process-wide state that a search-agent test runs in and takes it back at the end.
 * The constructor sets the currentDataPath property before it opens the main database, then
 * installs the fake sites and the relay. The destructor restores the sleeper, the shutdown flag,
 * the clock and the service endpoints, so the next test does not inherit them. The engine is held
 * by reference and must outlive the fixture.
 */
#pragma once

#include "DbTestEngine.h"
#include "JpegFixture.h"
#include "FakeRelay.h"
#include "FakeResultPages.h"

#include "common/Clock.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"

#include <QBuffer>
#include <QImage>

// The data directory or MariaDB database of one test, the fake sites and
// the relay, with the clock pinned and the workers' waits not sleeping.
struct AgentFixture
{
    explicit AgentFixture(DbTestEngine &engine)
        : env(engine)
    {
        setWaitSleeper([](int) {});
        Clock::setFixed(QDateTime(QDate(2026, 12, 16), QTime(12, 0, 0)));
        qApp->setProperty("currentDataPath", env.dataDir());
        db = env.openMain();
        sites.install();
        relay.install();
    }
    ~AgentFixture()
    {
        setWaitSleeper({});
        setAppDown(false);
        Clock::reset();
        ServiceEndpoints::instance().reload();
    }

    static QByteArray jpeg(const QColor &colour = Qt::red) { return plainJpeg(8, 8, colour); }

    // A new agent row; its id.
    int addAgent(const QString &ownUrl, int hasRead = 1, const QString &lastExecute = QStringLiteral("2001-01-01 00:00:00"),
                 int id = 0)
    {
        QVariantMap row{ { QStringLiteral("title"), QStringLiteral("Fahrräder") },
                         { QStringLiteral("ownurl"), ownUrl },
                         { QStringLiteral("lastexecute"), lastExecute },
                         { QStringLiteral("hasread"), hasRead },
                         { QStringLiteral("active"), 1 },
                         { QStringLiteral("syncsteps"), 10 } };
        // With the default 0 the row goes in without an id; a positive id is written as given, for
        // tests that need a known one.
        if (id > 0)
            row.insert(QStringLiteral("id"), id);
        return db->insertRecord(row, QStringLiteral("searchquery"));
    }

    DbTestEngine &env;
    std::unique_ptr<Dbfunc> db;
    FakeResultPages sites;
    FakeRelay relay;
};
