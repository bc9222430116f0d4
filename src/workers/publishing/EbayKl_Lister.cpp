/*
 * Runs the publishing worker: a loop of passes that settles what earlier runs left open, picks one
 * waiting outbox ad, hands it to PublishOneAd and returns how long to wait. A journal of claims
 * and marketplace ids, paired with notes and hold states on the ad rows, lets an interrupted
 * publication be checked before it is sent again. The settling steps fill m_unsettled and
 * m_interrupted, which the repair of ownerless ads and the pick's exclusion list read afterwards,
 * so their order matters. Progress and errors leave as history rows and signals. A database must
 * be set, by doWork or setDatabase, before any step runs.
 */
#include "EbayKl_Lister.h"

#include "EbayKlPublisher.h"
#include "InterruptedPublications.h"
#include "ListerRound.h"
#include "ListerSql.h"
#include "PublicationClaim.h"
#include "PublicationJournal.h"
#include "PublishOneAd.h"
#include "PublishRun.h"
#include "PublishedIdStore.h"
#include "QueuedStateChanges.h"

#include "common/Clock.h"
#include "common/WorkerLabel.h"
#include "common/WorkerWait.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

// The base class gets no parent because Qt refuses to move an object with a parent to another
// thread.
EbayKl_Lister::EbayKl_Lister(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
    WorkerLabel::set(this, tr("Veröffentlichen der Anzeigen"));
}

// Defined here and not in the header because the unique_ptr members need the complete types Dbfunc
// and PublicationJournal to delete them, and the header only declares those.
EbayKl_Lister::~EbayKl_Lister() = default;

// Switches to a connection that the caller owns and must keep alive. The worker's own connection
// is destroyed first, so that one must not be passed in.
void EbayKl_Lister::setDatabase(Dbfunc *db)
{
    m_ownDb.reset();
    // The journal's path comes from the database's data folder; dropping the object makes
    // journal() open the one that belongs to the new database.
    m_journal.reset();
    m_db = db;
}

// Created on first use, because the path needs m_db, which is still null after construction.
PublicationJournal &EbayKl_Lister::journal()
{
    if (!m_journal)
        m_journal = std::make_unique<PublicationJournal>(m_db->dataPath() + PublicationJournal::fileName());
    return *m_journal;
}

bool EbayKl_Lister::storePublishedId(const PublishedId &id)
{
    return PublishedIdStore(*this, m_db, journal()).store(id);
}

void EbayKl_Lister::settlePublishedIds()
{
    // The result replaces the set of the previous pass, so an id that has been settled meanwhile
    // no longer keeps its ad out of the pick.
    m_unsettled = PublishedIdStore(*this, m_db, journal()).settle();
}

void EbayKl_Lister::settleInterruptedPublications()
{
    // The back-offs live in this object and are passed in, so the waiting times of held claims
    // carry over from one pass to the next.
    m_interrupted = InterruptedPublications(*this, m_db, journal(), m_checkBackOffs).settle();
}

bool EbayKl_Lister::noteClaim(const QJsonObject &claim)
{
    // The note comes first: if it fails, && skips the journal, and no claim line is left behind
    // for a run that will not send.
    return noteOnTheAd(claim) && journal().append(claim);
}

bool EbayKl_Lister::noteOnTheAd(const QJsonObject &claim)
{
    // Another workstation that takes the ad over after the seller released
    // this claim learns from the note what this run may have sent. An ad no
    // longer claimed by the run needs none: the run stops before it sends.
    const qint64 itemId = claim.value(QStringLiteral("item")).toString().toLongLong();
    const QString workstation = m_db->workstationName();
    // Zero changed rows counts as success here; only a negative result means that the statement
    // failed.
    if (AdHold::noteClaim(m_db, itemId, workstation, PublicationClaim::noteText(claim, workstation)) >= 0)
        return true;
    qWarning() << "claim of ad" << itemId << "not noted on the ad:" << m_db->lastError;
    return false;
}

void EbayKl_Lister::dropClaim(const QJsonObject &claim)
{
    journal().remove({ claim });
}

// Works on a copy of the claim. The run's claim and line change only after both writes succeed, so
// run.claimLine stays the line that the journal holds, which the next replace needs to find it.
bool EbayKl_Lister::recordSent(PublishRun &run, const QString &platform, qint64 account, const SentAdText &sent)
{
    // A run without a line in the journal has no first publication to make.
    if (!run.claim || !run.claimLine || run.claim->targets.isEmpty())
        return false;
    PublicationClaim claim = *run.claim;
    bool known = false;
    for (PublicationClaim::Target &t : claim.targets) {
        if (t.platform == platform && t.account == account) {
            t.sent = sent;
            known = true;
        }
    }
    // A target that the claim did not list yet is added, so a later check also covers this
    // platform and account.
    if (!known)
        claim.targets << PublicationClaim::Target{ platform, account, sent };
    const QJsonObject line = claim.toJson();
    // The same text is already in the journal, for instance on a repeated request, so nothing has
    // to be written and sending may go on.
    if (line == *run.claimLine)
        return true;
    if (!noteOnTheAd(line) || !journal().replace(*run.claimLine, line))
        return false;
    *run.claim = claim;
    *run.claimLine = line;
    return true;
}

QString EbayKl_Lister::claimNotNotedText()
{
    return tr("Die Veröffentlichung konnte nicht vorgemerkt werden (Datenverzeichnis nicht beschreibbar); "
              "die Anzeige wurde nicht gesendet.");
}

void EbayKl_Lister::doWork()
{
    // The connection is opened in this slot and not in the constructor, so it is created on the
    // thread that runs the loop.
    m_ownDb = std::make_unique<Dbfunc>(QStringLiteral("EbayKl_Lister"));
    m_db = m_ownDb.get();
    realWork();
}

void EbayKl_Lister::realWork()
{
    bool down = false;
    if (!ListerRound::transferRunning())
        recoverInterruptedAds();
    // The first pass waits up to half a minute. m_wake is the flag that DoListNow sets.
    waitSeconds(30, down, m_wake);
    // Once the program is closing no further pass runs.
    while (!down && !isAppDown()) {
        int wait = 60;
        // An exception ends only the current pass: it is logged and the loop tries again after 60
        // seconds, so one failing ad cannot end the worker.
        try {
            wait = runPass();
        } catch (const std::exception &e) {
            qWarning("Error in Lister: %s", e.what());
            wait = 60;
        } catch (...) {
            qWarning("Error in Lister: Unkown");
            wait = 60;
        }
        waitSeconds(wait, down, m_wake);
    }
    emit finished();
}

int EbayKl_Lister::runPass()
{
    if (isAppDown())
        return 0;
    // A transfer between the databases reads and replaces every table: write nothing meanwhile.
    if (ListerRound::transferRunning())
        return 10;
    ListerRound round(*this, m_db);
    if (ListerRound::runsWorkstationWide()) {
        round.movePlannedAds();
        round.serveRequests();
    }
    // These three keep this order: the first two fill the sets of ids that still have an owner,
    // and the third treats every other claimed ad of this workstation as abandoned.
    settlePublishedIds();
    settleInterruptedPublications();
    settleOwnerlessHolds(false);
    const DbRows pick = round.pickOutbox();
    if (pick.isEmpty()) {
        // Old pictures are cleaned only in a pass that found nothing to publish.
        cleanTemporaryPictures();
        return 30;
    }
    // Asked again because the steps above may have taken long enough for a shutdown or a transfer
    // to begin.
    if (isAppDown() || ListerRound::transferRunning())
        return 10;
    const DbRow &first = pick.first();
    const QString id = first.value(QStringLiteral("id")).toString();
    addPlatformHistoryEntry(m_db, QStringLiteral("progress"), first.value(QStringLiteral("title")).toString(),
                            tr("Anzeige wird gerade bearbeitet"), id);
    publishAd(id);
    round.emitFolderCounts();
    return ListerRound::waitAfterAd(pick);
}

int EbayKl_Lister::recoverInterruptedAds()
{
    settlePublishedIds();
    settleInterruptedPublications();
    const int recovered = settleOwnerlessHolds(true);
    if (recovered > 0)
        qInfo() << recovered << "interrupted outbox ads queued again";
    return recovered;
}

// Collects the owned ids, selects this workstation's claimed ads and sorts the rest by whether a
// first publication is still due. Without one the ad is released; with one it is refused and the
// seller is told.
int EbayKl_Lister::settleOwnerlessHolds(bool atStart)
{
    // Owned: an id the journal still holds, a claim of the journal (held for
    // its check or not; one that cannot be read owns nothing).
    QSet<qint64> owned = m_unsettled;
    owned.unite(m_interrupted);
    for (const QJsonObject &entry : journal().entries(QStringLiteral("claim"))) {
        PublicationClaim claim;
        if (PublicationClaim::fromJson(entry, &claim))
            owned.insert(claim.itemId);
    }
    // The first value binds pcname and the others bind is_edit, hence size minus one marks: at
    // start there are three values and two marks, otherwise two values and one mark.
    QVariantList values{ m_db->workstationName(), ListerSql::kPublishing };
    if (atStart)
        values << ListerSql::kBeingChecked;
    // In every folder: a hold that left the outbox is still a hold.
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT * FROM items WHERE pcname = ? AND "
                                                        "is_edit IN (%1) ORDER BY id")
                                             .arg(FolderSql::bindMarks(int(values.size()) - 1)),
                                         values);
    int queued = 0;
    for (const DbRow &row : rows) {
        const QVariantMap item = row.toMap();
        const qint64 id = item.value(QStringLiteral("id")).toLongLong();
        if (owned.contains(id))
            continue;
        const bool inOutbox = item.value(QStringLiteral("folder")).toInt() == -2;
        QStringList platforms;
        // Targets are per platform and account, so two accounts on one platform would name it
        // twice in the message without this check.
        for (const PublicationClaim::Target &t : PublicationClaim::firstPublications(m_db, item))
            if (!platforms.contains(t.platform))
                platforms << t.platform;
        // In the outbox the ad gets the queued text and counts; elsewhere it keeps its last error
        // and is not counted. A settle that does not report one changed row is not counted either.
        if (platforms.isEmpty()) {
            // Nothing of it can be online twice: it only updates, or its run
            // had ended outside the outbox.
            if (AdHold::settle(m_db, id, m_db->workstationName(), inOutbox,
                               inOutbox ? ListerSql::queuedText() : item.value(QStringLiteral("lasterror")).toString())
                    == 1
                && inOutbox)
                ++queued;
            continue;
        }
        // It may have gone online with no claim left to check it by: the
        // seller decides, after the question that releasing asks.
        const QString text = tr("Veröffentlichung unterbrochen: für diese Anzeige ist keine Vormerkung mehr da "
                                "(Datenbank zurückgespielt, Datenverzeichnis ersetzt oder Vormerkung beschädigt), "
                                "daher kann nicht geprüft werden, ob sie auf %1 schon online ist. Prüfe das dort und "
                                "gib die Anzeige dann mit \"Erneut probieren\" oder \"Inserieren abbrechen\" frei.")
                                 .arg(platforms.join(QStringLiteral(", ")));
        // The seller is told only when the hold was really written. A refused ad no longer matches
        // the query above, so later passes do not repeat the message.
        if (AdHold::refuse(m_db, id, m_db->workstationName(), text) == 1)
            tell(text, QString::number(id), item.value(QStringLiteral("title")).toString());
    }
    return queued;
}

int EbayKl_Lister::cleanTemporaryPictures()
{
    bool ok = false;
    const QString folder = m_db->tmpImagesPath(&ok);
    if (!ok || folder.isEmpty())
        return 0;
    // Only files old enough that no adapter or editor still works on them.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kTemporaryFileAge);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot,
                                                           QDir::Name | QDir::IgnoreCase);
    int removed = 0;
    int tried = 0;
    for (const QFileInfo &file : files) {
        // Attempts are counted, not successes, so files that cannot be deleted also use up the
        // limit and a pass stays short.
        if (tried >= kMaxCleanedFiles)
            break;
        // The limit itself is kept: with 600 seconds, at 12:10:00 a file from 12:00:00 stays and
        // one from 11:59:59 goes.
        if (file.lastModified() >= before)
            continue;
        ++tried;
        if (QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

bool EbayKl_Lister::changeAdState(Dbfunc *db, int mode, const QString &itemId)
{
    return QueuedStateChanges(*this, db).run(mode, itemId);
}

// The reference is stored in the platform column and itemid stays empty, unlike addHistoryEntry,
// which fills itemid. A null db falls back to the worker's connection.
void EbayKl_Lister::addPlatformHistoryEntry(Dbfunc *db, const QString &infotype, const QString &title,
                                            const QString &text, const QString &reference)
{
    writeHistoryRow(db ? db : m_db, infotype, title, text, reference, QString());
}

void EbayKl_Lister::writeHistoryRow(Dbfunc *db, const QString &kind, const QString &title, const QString &text,
                                    const QString &platform, const QString &adIds)
{
    QVariantMap row;
    row.insert(QStringLiteral("price"), 0);
    row.insert(QStringLiteral("pricetype"), 0);
    row.insert(QStringLiteral("indate"), ListerSql::nowText());
    row.insert(QStringLiteral("textinfo"), text);
    row.insert(QStringLiteral("title"), title);
    row.insert(QStringLiteral("platform"), platform);
    row.insert(QStringLiteral("infotype"), kind);
    row.insert(QStringLiteral("itemid"), adIds);
    const int id = db->insertRecord(row, QStringLiteral("itemshistory"));
    if (id <= 0)
        return;
    // The row is read back so that the signal carries the entry as the database holds it. A failed
    // insert emits nothing.
    const QList<NewsItem> items = db->loadItemHistory(QStringLiteral("id=?"), { id });
    if (!items.isEmpty())
        emit sendaddNewsItem(items.first());
}

void EbayKl_Lister::publishAd(const QString &itemId)
{
    PublishOneAd(*this, m_db).run(itemId);
}

void EbayKl_Lister::reportError(const QString &message, const QString &itemId, const QString &title)
{
    // The run's own ad: written while it is still claimed here.
    ListerSql::ownRun(m_db, itemId.toLongLong(), { { QStringLiteral("lasterror"), message } });
    tell(message, itemId, title);
}

void EbayKl_Lister::tell(const QString &message, const QString &itemId, const QString &title)
{
    addHistoryEntry(QStringLiteral("newaderror"), title, message, itemId);
    emit SendError(message);
}

void EbayKl_Lister::reportUnstoredId(const QString &message, const QString &itemId, const QString &title)
{
    // Sets the hold and the message together, where reportError would write only the error text.
    AdHold::holdUnstoredId(m_db, itemId.toLongLong(), message);
    tell(message, itemId, title);
}

void EbayKl_Lister::holdForCheck(PublishRun &run, const QString &message)
{
    run.success = false;
    // With no claim noted there is nothing a later check could work from, so the ad is not put
    // into the checking state.
    if (!run.claimNoted) {
        reportError(message, run.itemId, run.expandedTitle);
        return;
    }
    // The claim stays even when this write fails: a claimed ad is checked as well.
    run.keepClaim = true;
    run.stopped = true;
    // The answer was lost now; the first look at the listing comes after the
    // first back-off, a decision that it is not there only minutes later.
    InterruptedPublications::BackOff &backOff = m_checkBackOffs[run.itemId.toLongLong()];
    // Starts from a fresh entry, so the waiting time of an earlier lost answer for the same ad
    // does not carry over.
    backOff = InterruptedPublications::BackOff();
    backOff.lostAt = Clock::now();
    backOff.next = backOff.lostAt.addSecs(InterruptedPublications::backOffSeconds(0));
    const QString text = tr("%1 – Die Anzeige ist vielleicht trotzdem online. Das wird geprüft; gesendet wird sie erst "
                            "wieder, wenn sie dort fehlt.")
                             .arg(message);
    AdHold::holdForCheck(m_db, run.itemId.toLongLong(), m_db->workstationName(), text);
    tell(text, run.itemId, run.expandedTitle);
}

void EbayKl_Lister::addHistoryEntry(const QString &kind, const QString &title, const QString &text,
                                    const QString &adIds)
{
    writeHistoryRow(m_db, kind, title, text, QString(), adIds);
}

void EbayKl_Lister::loadZipLocations(const QString &postalCode)
{
    EbayKlPublisher::loadZipLocations(m_db, postalCode);
}

// A second call for the same ad replaces the earlier end time, even with an earlier one. Held at
// 10:00:00 for 120 seconds, the ad is free again at exactly 10:02:00, since isHeldBack needs a
// later end time.
void EbayKl_Lister::holdBack(qint64 itemId, int seconds)
{
    m_heldBack.insert(itemId, Clock::now().addSecs(seconds));
}

bool EbayKl_Lister::isHeldBack(qint64 itemId) const
{
    const auto it = m_heldBack.constFind(itemId);
    return it != m_heldBack.constEnd() && *it > Clock::now();
}

QList<qint64> EbayKl_Lister::heldBackIds()
{
    const QDateTime now = Clock::now();
    // erase returns the following entry, so the iterator advances by itself only when the entry is
    // kept.
    for (auto it = m_heldBack.begin(); it != m_heldBack.end();) {
        if (*it > now)
            ++it;
        else
            it = m_heldBack.erase(it);
    }
    return m_heldBack.keys();
}

QList<qint64> EbayKl_Lister::excludedFromPick()
{
    QList<qint64> excluded = heldBackIds();
    // An ad can be in both sources and is listed once: held back 5 and 9 with unsettled 9 and 12
    // gives 5, 9 and 12.
    for (qint64 id : qAsConst(m_unsettled))
        if (!excluded.contains(id))
            excluded << id;
    return excluded;
}

// Publishes nothing itself; it sets the flag that realWork hands to its waits, and the argument
// has no effect.
void EbayKl_Lister::DoListNow(bool what)
{
    Q_UNUSED(what)
    m_wake = true;
}
