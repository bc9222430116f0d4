#include "UpdateCheck.h"

#include "MakerDownloads.h"
#include "MakerFeed.h"

#include "common/Clock.h"
#include "common/ProgramVersion.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>

UpdateCheck::UpdateCheck(Dbfunc *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_feedOutage(db, QStringLiteral("updatefeedoutage"))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &UpdateCheck::run);
}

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
    m_timer.stop();
    m_betaFeedFailed = false;
    const MakerFeed feed = MakerFeed::fetch(MakerDownloads::updateFeedUrl(), 30, QStringLiteral("sparkle:version=\""),
                                            QStringLiteral("\""));
    // A feed that could not be read names no release: said once until a
    // check gets through again, never taken for "up to date".
    m_updateFeedFailed = !feed.ok();
    if (!feed.ok())
        tellFailure(feed.failure());
    const QString release = feed.version();
    const qint64 own = versionNumber(QCoreApplication::applicationVersion());

    if (own < versionNumber(release)) {
        if (m_offerPending && qApp->property("windowIsOpen").toInt() == 1) {
            // The offer asks a question: it waits until the modal window
            // has closed.
            arm(m_intervals.busyRetryMs);
            return;
        }
        if (m_offerPending) {
            m_offerPending = false;
            if (m_offer && m_offer(release)) {
                emit quitForInstaller();
                return;
            }
        }
        announce(release);
    } else if (checkBeta()) {
        arm(m_intervals.busyRetryMs);
        return;
    }
    if (!m_updateFeedFailed && !m_betaFeedFailed)
        m_feedOutage.end();
    arm(m_intervals.recheckMs);
}

void UpdateCheck::tellFailure(const QString &cause)
{
    qWarning() << "Update check failed:" << cause;
    if (m_feedOutage.told())
        return;
    addEntry(QStringLiteral("warning"), tr("Die Suche nach Updates war nicht möglich"), cause);
    m_feedOutage.noteTold();
}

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
    const QList<NewsItem> items = m_db->loadItemHistory(QStringLiteral("id=") + QString::number(id));
    if (!items.isEmpty())
        emit newsItemAdded(items.first());
}

bool UpdateCheck::checkBeta()
{
    const QVariant wanted = qApp->property("getmebeta");
    if (!wanted.isValid() || wanted.toString() != QLatin1String("1") || qApp->property("betashown").isValid())
        return false;
    qInfo() << "check beta...";
    const MakerFeed feed =
        MakerFeed::fetch(MakerDownloads::betaFeedUrl(), 10, QStringLiteral("<currentbeta>"), QStringLiteral("</"));
    m_betaFeedFailed = !feed.ok();
    if (!feed.ok()) {
        tellFailure(feed.failure());
        return false;
    }
    const qint64 own = versionNumber(QStringLiteral(KALVENTO_BETA));
    const qint64 newest = versionNumber(feed.version());
    qInfo() << "own beta" << own << "newest beta" << newest;
    if (newest <= 0 || own >= newest)
        return false;
    if (qApp->property("windowIsOpen").toInt() == 1)
        return true;
    QTimer::singleShot(m_intervals.betaDelayMs, this, &UpdateCheck::betaDialogWanted);
    return false;
}
