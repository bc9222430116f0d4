#pragma once

// A database with accounts, ads and folders for the ad editor tests, and a
// scripted postal code lookup. Header-only.

#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "db/Dbfunc.h"
#include "common/PeerCall.h"
#include "editor/PostalCodeLookup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// The places of postal codes as the relay service would answer, counted;
// an optional wait (ended by a cancel, as the real request is) and a hook
// that runs while it waits.
class FakePostalCodeLookup : public PostalCodeLookup
{
public:
    FakePostalCodeLookup() { previous = PostalCodeLookup::install(this); }
    ~FakePostalCodeLookup() override
    {
        PostalCodeLookup::install(previous);
        // A cancelled look-up notices it within a few milliseconds.
        while (inFlight > 0)
            QThread::msleep(1);
    }

    // Runs off the window's thread; whileWaiting runs on the window's.
    QString lookup(const QString &postalCode) override
    {
        ++inFlight;
        {
            QMutexLocker lock(&mutex);
            asked << postalCode;
        }
        if (waitMs > 0) {
            if (whileWaiting)
                QMetaObject::invokeMethod(qApp, whileWaiting, Qt::QueuedConnection);
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < waitMs && !PeerCall::cancelledHere())
                QThread::msleep(1);
        }
        QMutexLocker lock(&mutex);
        const QString reply = replies.value(postalCode);
        --inFlight;
        return reply;
    }

    QMap<QString, QString> replies;
    QStringList asked;
    std::atomic_int waitMs{ 0 };
    std::function<void()> whileWaiting;

private:
    PostalCodeLookup *previous = nullptr;
    std::atomic_int inFlight{ 0 };
    QMutex mutex;
};

// No test reaches the relay service: unless a test installs its own
// lookup, every postal code has no places.
class EditorFixture
{
public:
    explicit EditorFixture(const QString &engine = QStringLiteral("sqlite"))
        : env(engine)
    {
        qApp->setProperty("ebaymaxlegth", QVariant());
        db = env.openMain();
        env.publish();
    }

    ~EditorFixture()
    {
        db.reset();
        Dbfunc::removeAllConnections();
    }

    int addAccount(const QString &platform, const QString &name, const QString &currency = QStringLiteral("EUR"))
    {
        return db->insertRecord({ { QStringLiteral("platform"), platform },
                                  { QStringLiteral("accountname"), name },
                                  { QStringLiteral("currency"), currency },
                                  { QStringLiteral("active"), 1 } },
                                QStringLiteral("accounts"));
    }

    // One account of every platform the editor knows; returns the eBay
    // Kleinanzeigen account's id.
    int addAllAccounts()
    {
        const int ebay = addAccount(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("Kl"));
        for (const char *p : { "markt.de", "quoka", "gebraucht.de", "shpock", "willhaben.at", "locanto.de" })
            addAccount(QLatin1String(p), QLatin1String(p));
        return ebay;
    }

    int addItem(QVariantMap columns)
    {
        if (!columns.contains(QStringLiteral("title")))
            columns.insert(QStringLiteral("title"), QStringLiteral("Fahrrad"));
        if (!columns.contains(QStringLiteral("folder")))
            columns.insert(QStringLiteral("folder"), -10);
        return db->insertRecord(columns, QStringLiteral("items"));
    }

    int addPlatformRow(int itemId, const QString &type, QVariantMap columns)
    {
        columns.insert(QStringLiteral("ip_parentid"), itemId);
        columns.insert(QStringLiteral("ip_platformtype"), type);
        return db->insertRecord(columns, QStringLiteral("ip_items_platforms"));
    }

    FakePostalCodeLookup noPlaces;
    DbTestEngine env;
    std::unique_ptr<Dbfunc> db;
    MessageBoxRecorder messages;
};


// The fixture on the engine of the test's data row "engine" (see
// DbTestEngine::addRows); the mysql row needs the test MariaDB.
#define KV_EDITOR_FIXTURE(f)                                                     \
    QFETCH(QString, engine);                                                     \
    if (engine == QLatin1String("mysql"))                                        \
        KV_REQUIRE_MARIADB();                                                    \
    EditorFixture f(engine);                                                     \
    QVERIFY2(f.env.isValid() && f.db && f.db->lastError.isEmpty(), "could not prepare the test database")
