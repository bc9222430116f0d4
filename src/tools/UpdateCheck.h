#pragma once

#include "common/NewsItem.h"
#include "db/OutageNote.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class Dbfunc;

// The check for a newer release and a newer beta build, run on the GUI
// thread: reads the update feed, offers the installer at the first find of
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
    // The offer of a new release (download, question, start); true when an
    // installer was started and the program is to quit.
    void setInstallerOffer(std::function<bool(const QString &version)> offer) { m_offer = std::move(offer); }
    bool offerPending() const { return m_offerPending; }
    bool isArmed() const { return m_timer.isActive(); }
    int armedMs() const { return m_timer.interval(); }

public slots:
    void run();

signals:
    // The tray balloon of a new release.
    void releaseAnnounced(const QString &title, const QString &text);
    void newsItemAdded(const NewsItem &item);
    void quitForInstaller();
    void betaDialogWanted();

private:
    void announce(const QString &release);
    // An activity entry (itemshistory row, then newsItemAdded).
    void addEntry(const QString &kind, const QString &title, const QString &text);
    // A feed that could not be read: logged, and told in the activity list
    // once until a check reads every feed again (across program starts).
    void tellFailure(const QString &cause);
    // True when the check is to be repeated soon instead of on the usual
    // interval (a newer beta waits for a modal window to close).
    bool checkBeta();
    void arm(int ms);

    Dbfunc *m_db = nullptr;
    Intervals m_intervals = defaultIntervals();
    std::function<bool(const QString &)> m_offer;
    bool m_offerPending = true;
    bool m_updateFeedFailed = false;
    bool m_betaFeedFailed = false;
    OutageNote m_feedOutage;
    QTimer m_timer;
};
