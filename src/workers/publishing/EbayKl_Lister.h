#pragma once

#include "InterruptedPublications.h"

#include "common/NewsItem.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class Dbfunc;
class PublicationJournal;
struct PublishRun;
struct PublishedId;
struct SentAdText;

// Publishes the ads waiting in the outbox on their marketplaces and carries
// out queued state changes. Runs on a thread of its own and reports only
// through its signals and the database.
//
// One pass of the loop (runPass): on the synchronising workstation due
// planned ads enter the outbox and the pause, resume and end requests in
// items.canextend are served (QueuedStateChanges); then the first waiting
// outbox ad of this workstation is published (PublishOneAd with its
// platform blocks). Nothing is written while a database transfer runs, and
// nothing is published once the program is closing.
class EbayKl_Lister : public QObject
{
    Q_OBJECT

public:
    explicit EbayKl_Lister(QObject *mainWindow = nullptr);
    ~EbayKl_Lister() override;

    // The worker's connection; tests hand in their own (not owned) before
    // they call the steps directly.
    Dbfunc *database() const { return m_db; }
    void setDatabase(Dbfunc *db);

    // One pass of the loop without its wait; returns the seconds to wait
    // before the next pass.
    int runPass();
    // At start: the journal is settled first (settlePublishedIds, then
    // settleInterruptedPublications), then the other ads of this workstation
    // that a crash left claimed (ListerSql::kPublishing) or held for a check
    // whose claim is gone (a restored database, a replaced data folder, a
    // damaged claim line) are repaired (settleOwnerlessHolds). Returns how
    // many were queued.
    int recoverInterruptedAds();
    // This workstation's ads that nothing owns, in whatever folder: claimed
    // (ListerSql::kPublishing) without a claim or id in the journal, and at
    // start also held for the check (ListerSql::kBeingChecked) without a
    // claim. One that waited for a first publication may be online already:
    // it is held as refused (ListerSql::kCheckRefused) with a text saying
    // why, for the seller to release after the question; one that only
    // updates is queued again in the outbox, and is an ended attempt (1)
    // elsewhere (its run had ended there). Runs at start and before each
    // outbox pick; returns how many were queued.
    int settleOwnerlessHolds(bool atStart);
    // Claims that a hard end left in the journal: the marketplace is asked
    // whether the ad went online before it is sent again
    // (InterruptedPublications); runs at start and before each outbox pick.
    void settleInterruptedPublications();
    // The claim of a publication into the journal and its note onto the ad
    // (AdHold::noteClaim; false when either could not be written), and out
    // of the journal again when the run ends.
    bool noteClaim(const QJsonObject &claim);
    void dropClaim(const QJsonObject &claim);
    // What a first publication sends on the platform under the account, into
    // the run's claim right before its request (the row may have changed
    // since the claim: a footer, a text shortcut). False when the journal
    // could not take it, or the run holds no claim: then nothing is sent.
    bool recordSent(PublishRun &run, const QString &platform, qint64 account, const SentAdText &sent);
    // The error of a run that could not note its claim; nothing was sent.
    static QString claimNotNotedText();
    // Marketplace ids that the journal holds but the database does not are
    // written and their ads held (PublishedIdStore::settle); runs at start
    // and before each outbox pick.
    void settlePublishedIds();
    // Removes at most kMaxCleanedFiles files older than kTemporaryFileAge
    // seconds from the temporary picture folder; returns how many went.
    int cleanTemporaryPictures();

    // Serves one queued request (mode 1 pause, 2 resume, 3 end) on every
    // platform where the ad is online; false when the ad is gone or another
    // worker took the request first.
    bool changeAdState(Dbfunc *db, int mode, const QString &itemId);
    void addPlatformHistoryEntry(Dbfunc *db, const QString &infotype, const QString &title, const QString &text,
                                 const QString &reference);

    // Publishes or updates one outbox ad on each of its platforms.
    void publishAd(const QString &itemId);
    // An error on the run's own ad: its lasterror (while the run holds it),
    // then tell().
    void reportError(const QString &message, const QString &itemId, const QString &title);
    // A "newaderror" entry and SendError for a text already in the ad.
    void tell(const QString &message, const QString &itemId, const QString &title);
    // The marketplace id of a first publication, through the journal into
    // the ad's row; true when the row holds it.
    bool storePublishedId(const PublishedId &id);
    // The ad is online but its marketplace id could not be stored: the error
    // (which names the id) as reportError, and the ad stays held for good
    // (ListerSql::kIdNotStored).
    void reportUnstoredId(const QString &message, const QString &itemId, const QString &title);
    // A first publication went out and its answer was lost or named no id
    // (message names the platform): the ad may be online. It keeps its
    // claim and waits as being checked (ListerSql::kBeingChecked) until the
    // check of the account's listing links it or queues it again; the run
    // stops. Without a claim in the journal only the error is reported.
    void holdForCheck(PublishRun &run, const QString &message);
    void addHistoryEntry(const QString &kind, const QString &title, const QString &text, const QString &adIds);
    // Caches the marketplace's places of a postal code in "ziplist".
    void loadZipLocations(const QString &postalCode);

    // An ad that met a CAPTCHA is not taken up again before this many seconds.
    void holdBack(qint64 itemId, int seconds);
    bool isHeldBack(qint64 itemId) const;
    // The ads still held back (the others are forgotten).
    QList<qint64> heldBackIds();
    // The ads the outbox pick leaves out: held back, or with an id in the
    // journal that could not be settled yet.
    QList<qint64> excludedFromPick();

    // The last error a platform's publishing step left for publishAd.
    QString errorText;

    static constexpr int kCaptchaHoldSeconds = 120;
    static constexpr int kMaxCleanedFiles = 51;
    static constexpr int kTemporaryFileAge = 600;

public slots:
    void doWork();
    void realWork();
    void DoListNow(bool what);

signals:
    void sendaddNewsItem(NewsItem item);
    void SendError(QString text);
    void ChangeFolderCount(int folder, int change, bool setCount);
    void showEbayLoginPopUp(QString username, QString password);
    void sendNotification(QString what);
    void SendSuccess(QString itemid);
    void finished();

private:
    // One itemshistory row (price 0, indate now), read back and emitted.
    void writeHistoryRow(Dbfunc *db, const QString &kind, const QString &title, const QString &text,
                         const QString &platform, const QString &adIds);

    PublicationJournal &journal();
    // The claim's note onto its ad; false when the statement failed.
    bool noteOnTheAd(const QJsonObject &claim);

    std::unique_ptr<Dbfunc> m_ownDb;
    std::unique_ptr<PublicationJournal> m_journal;
    QSet<qint64> m_unsettled;
    QSet<qint64> m_interrupted;
    // When each held claim is checked next.
    InterruptedPublications::BackOffs m_checkBackOffs;
    Dbfunc *m_db = nullptr;
    bool m_wake = false;
    QHash<qint64, QDateTime> m_heldBack;
};
