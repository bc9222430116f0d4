#pragma once

#include "common/NewsItem.h"
#include "db/OutageNote.h"

#include <QObject>
#include <QString>
#include <QPointer>
#include <QTimer>

#include "common/PeerCall.h"

#include <functional>

class Dbfunc;
class MakerFeed;

// The check for a newer release and a newer beta build, from the GUI
// thread: reads the update feed (on a call of its own, PeerCall: the window
// never waits for the download server), offers the installer at the first find of
// a run, announces the release (tray text and activity entry) and asks for
// the beta dialog when the user wants beta builds. It re-arms itself.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    struct Intervals
    {
        int recheckMs = 10800000;   // the next check
        int busyRetryMs = 300000;   // a newer beta waits while a modal window is open
        int betaDelayMs = 1000;     // before the beta dialog opens
        int firstMs = 5000;         // after the start (the main window arms it)
    };
    // What a new check starts with; tests shorten the waits.
    static Intervals &defaultIntervals();

    UpdateCheck(Dbfunc *db, QObject *parent = nullptr);

    void setIntervals(const Intervals &intervals) { m_intervals = intervals; }
    const Intervals &intervals() const { return m_intervals; }
    // The offer of a new release (download, question, start), which may take
    // its time: it calls done with true when an installer was started and
    // the program is to quit.
    using OfferDone = std::function<void(bool started)>;
    using Offer = std::function<void(const QString &version, OfferDone done)>;
    void setInstallerOffer(Offer offer) { m_offer = std::move(offer); }
    // An offer that answers at once.
    void setInstallerOffer(std::function<bool(const QString &version)> offer)
    {
        m_offer = [offer](const QString &version, OfferDone done) { done(offer(version)); };
    }
    bool offerPending() const { return m_offerPending; }
    bool isArmed() const { return m_timer.isActive(); }
    int armedMs() const { return m_timer.interval(); }

    // A check started and not yet ended.
    bool isRunning() const { return !m_fetch.isNull(); }

public slots:
    // Starts a check (none while one is on its way); checked() follows.
    void run();

signals:
    // The tray balloon of a new release.
    void releaseAnnounced(const QString &title, const QString &text);
    void newsItemAdded(const NewsItem &item);
    void quitForInstaller();
    void betaDialogWanted();
    // A check has ended (re-armed, or about to quit for the installer).
    void checked();

private:
    void announce(const QString &release);
    // An activity entry (itemshistory row, then newsItemAdded).
    void addEntry(const QString &kind, const QString &title, const QString &text);
    // A feed that could not be read: logged, and told in the activity list
    // once until a check reads every feed again (across program starts).
    void tellFailure(const QString &cause);
    void takeUpdateFeed(const MakerFeed &feed);
    void takeBetaFeed(const MakerFeed &feed);
    // Ends a check: re-armed after nextMs; settled: a check that read every
    // feed it needed ends the outage told.
    void end(int nextMs, bool settled);
    void arm(int ms);

    Dbfunc *m_db = nullptr;
    Intervals m_intervals = defaultIntervals();
    Offer m_offer;
    bool m_offerPending = true;
    bool m_updateFeedFailed = false;
    bool m_betaFeedFailed = false;
    OutageNote m_feedOutage;
    QTimer m_timer;
    QPointer<PeerCall> m_fetch;
};
