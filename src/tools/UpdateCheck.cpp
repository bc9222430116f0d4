/*
 * Runs a check as a chain of asynchronous steps: run() fetches the update feed, takeUpdateFeed()
 * offers or announces a newer release or else may fetch the beta feed, and takeBetaFeed() may ask
 * for the beta dialog. A check closes with end(), which arms the timer for the next one and emits
 * checked(); only a started installer skips the re-arming. m_fetch marks a fetch on its way, and
 * the two failure flags tell end() whether an outage is over.
 */
#include "UpdateCheck.h"

#include "MakerDownloads.h"
#include "MakerFeed.h"

#include "common/Clock.h"
#include "common/PeerCall.h"
#include "common/ProgramVersion.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>

UpdateCheck::UpdateCheck(Dbfunc *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_feedOutage(db, QStringLiteral("updatefeedoutage"))
{
    // The timer fires once per arming; the next wait begins only when a check ends, so slow checks
    // do not pile up.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &UpdateCheck::run);
}

// Hands out the shared object itself. Each UpdateCheck copies it when constructed, so a change
// here reaches only those created later.
UpdateCheck::Intervals &UpdateCheck::defaultIntervals()
{
    static Intervals intervals;
    return intervals;
}

void UpdateCheck::arm(int ms)
{
    m_timer.start(ms);
}

void UpdateCheck::run()
{
    if (m_fetch)
        return;   // a check is on its way
    // run() may be called while the timer is still waiting; stopping it keeps a second check from
    // following at once. The beta flag is reset because this check may not read the beta feed, and
    // an old failure would then keep the outage from ending.
    m_timer.stop();
    m_betaFeedFailed = false;
    const QString url = MakerDownloads::updateFeedUrl();
    // The feeds are read beside the window: a silent download server holds
    // up nothing.
    m_fetch = PeerCall::start<MakerFeed>(
        this,
        [url] { return MakerFeed::fetch(url, 30, QStringLiteral("sparkle:version=\""), QStringLiteral("\"")); },
        [this](const MakerFeed &feed) {
            // Must come before the next call, which may store the beta fetch in m_fetch; clearing
            // it afterwards would lose that one.
            m_fetch = nullptr;
            takeUpdateFeed(feed);
        });
}

void UpdateCheck::takeUpdateFeed(const MakerFeed &feed)
{
    // A feed that could not be read names no release: said once until a
    // check gets through again, never taken for "up to date".
    m_updateFeedFailed = !feed.ok();
    if (!feed.ok())
        tellFailure(feed.failure());
    const QString release = feed.version();
    const qint64 own = versionNumber(QCoreApplication::applicationVersion());

    if (own < versionNumber(release)) {
        // m_offerPending stays set, so the offer is made at a later try, by default after 300000
        // ms, which is five minutes. Once no offer is pending, an open window no longer delays the
        // announcement.
        if (m_offerPending && qApp->property("windowIsOpen").toInt() == 1) {
            // The offer asks a question: it waits until the modal window
            // has closed.
            end(m_intervals.busyRetryMs, false);
            return;
        }
        if (m_offerPending && m_offer) {
            // Cleared before the call, so the offer is made at most once per object. The answer
            // may come at once or much later; until then this path arms no timer and emits no
            // checked().
            m_offerPending = false;
            m_offer(release, [this, release](bool started) {
                if (started) {
                    emit checked();
                    emit quitForInstaller();
                    return;
                }
                announce(release);
                end(m_intervals.recheckMs, true);
            });
            return;
        }
        // Reached with the flag still set when no offer was installed; one installed later is then
        // not asked.
        m_offerPending = false;
        announce(release);
        end(m_intervals.recheckMs, true);
        return;
    }
    const QVariant wanted = qApp->property("getmebeta");
    // The beta feed is read only if "getmebeta" is "1" and "betashown" has not been set, whatever
    // value it holds.
    if (!wanted.isValid() || wanted.toString() != QLatin1String("1") || qApp->property("betashown").isValid()) {
        end(m_intervals.recheckMs, true);
        return;
    }
    qInfo() << "check beta...";
    const QString url = MakerDownloads::betaFeedUrl();
    m_fetch = PeerCall::start<MakerFeed>(
        this, [url] { return MakerFeed::fetch(url, 10, QStringLiteral("<currentbeta>"), QStringLiteral("</")); },
        [this](const MakerFeed &beta) {
            m_fetch = nullptr;
            takeBetaFeed(beta);
        });
}

void UpdateCheck::takeBetaFeed(const MakerFeed &feed)
{
    m_betaFeedFailed = !feed.ok();
    if (!feed.ok()) {
        tellFailure(feed.failure());
        end(m_intervals.recheckMs, true);
        return;
    }
    const qint64 own = versionNumber(QStringLiteral(KALVENTO_BETA));
    const qint64 newest = versionNumber(feed.version());
    qInfo() << "own beta" << own << "newest beta" << newest;
    if (newest > 0 && own < newest) {
        if (qApp->property("windowIsOpen").toInt() == 1) {
            // A newer beta waits while a modal window is open.
            end(m_intervals.busyRetryMs, false);
            return;
        }
        // checked() is emitted by end() below before this signal fires. With this object as
        // receiver, nothing fires if it is destroyed during the delay.
        QTimer::singleShot(m_intervals.betaDelayMs, this, &UpdateCheck::betaDialogWanted);
    }
    end(m_intervals.recheckMs, true);
}

void UpdateCheck::end(int nextMs, bool settled)
{
    // A settled check is not enough: if the update feed failed but the beta feed was read, the
    // outage stays noted and is not told a second time.
    if (settled && !m_updateFeedFailed && !m_betaFeedFailed)
        m_feedOutage.end();
    arm(nextMs);
    emit checked();
}

void UpdateCheck::tellFailure(const QString &cause)
{
    qWarning() << "Update check failed:" << cause;
    if (m_feedOutage.told())
        return;
    addEntry(QStringLiteral("warning"), tr("Update-Suche nicht möglich"), cause);
    m_feedOutage.noteTold();
}

// Keeps no memory of what was told, so each check that finds the newer release and gets here
// announces it again. Without a database only the signal goes out.
void UpdateCheck::announce(const QString &release)
{
    const QString own = QCoreApplication::applicationVersion();
    emit releaseAnnounced(tr("Ein neues Update ist verfügbar"),
                          tr("Version ist %1, Deine ist %2. Bitte aktualisieren.").arg(release, own));
    if (!m_db)
        return;
    const QString text = tr("Version %1 ist verfügbar, Deine ist %2, klick mich doppelt für mehr Infos.").arg(release, own);
    addEntry(QStringLiteral("update"), tr("Ein neues Update ist verfügbar"), text);
}

void UpdateCheck::addEntry(const QString &kind, const QString &title, const QString &text)
{
    if (!m_db)
        return;
    const int id = m_db->insertRecord({ { QStringLiteral("price"), 0 },
                                        { QStringLiteral("pricetype"), 0 },
                                        { QStringLiteral("indate"), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) },
                                        { QStringLiteral("textinfo"), text },
                                        { QStringLiteral("title"), title },
                                        { QStringLiteral("platform"), QString(QLatin1String("")) },
                                        { QStringLiteral("infotype"), kind },
                                        { QStringLiteral("itemid"), QString(QLatin1String("")) } },
                                      QStringLiteral("itemshistory"));
    if (id <= 0)
        return;
    // The row is read back so that receivers get the entry as it is stored; if it is not found, no
    // signal is sent.
    const QList<NewsItem> items = m_db->loadItemHistory(QStringLiteral("id=?"), { id });
    if (!items.isEmpty())
        emit newsItemAdded(items.first());
}
