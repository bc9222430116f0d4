/*
 * Drives the synchronisation as an endless loop of rounds that ends only when a wait reports the
 * shutdown. Each pass opens a connection, checks whether this workstation may synchronise, runs
 * the platform refreshers one after another and closes the round with counts and a notification.
 * The refreshers get the worker itself and share its public members. The two round lists are
 * evaluated and emptied by finishRound(), while the other members carry over to later rounds.
 */
#include "MarktDe_Conversations.h"

#include "ConversationRound.h"
#include "EbayKlConversations.h"
#include "MarktDeConversations.h"
#include "QuokaConversations.h"
#include "ShpockStream.h"
#include "WillhabenConversations.h"

#include "common/AppFlags.h"
#include "common/Clock.h"
#include "common/WorkerLabel.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <exception>
#include <memory>

namespace {

// Whether this workstation synchronises: always on a database of its own,
// on a shared one only the workstation chosen for it, and never while a
// database transfer runs.
bool maySynchronise()
{
    return !AppFlags::dataTransfer() && AppFlags::runsDatabaseWide();
}

} // namespace

MarktDe_Conversations::MarktDe_Conversations(QObject *mainWindow)
    : QObject(nullptr)
{
    Q_UNUSED(mainWindow)
    WorkerLabel::set(this, tr("Nachrichtenabgleich"));
}

MarktDe_Conversations::~MarktDe_Conversations() = default;

void MarktDe_Conversations::doWork()
{
    CallRefreshConv();
}

void MarktDe_Conversations::DoMessagesNow(bool doit)
{
    // The argument has no effect. The call only sets the flag handed to the waits of the loop; it
    // starts no round itself and does not interrupt a running one.
    Q_UNUSED(doit)
    wakeRequested = true;
}

int MarktDe_Conversations::waitAfterRound(int hour)
{
    // The range crosses midnight, hence the "or": hours 23 and 0 to 7 give 300, hours 8 to 22 give
    // 60.
    return hour >= 23 || hour <= 7 ? 300 : 60;
}

QStringList MarktDe_Conversations::parseSpamPhrases(const QString &option)
{
    QString text = option;
    // Every kind of line end becomes a line feed, so "a\r\n b " splits into "a", an empty part and
    // " b ", and yields "a" and "b".
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList phrases;
    for (const QString &part : text.split(QLatin1Char('\n'))) {
        const QString phrase = part.trimmed();
        if (!phrase.isEmpty())
            phrases << phrase;
    }
    return phrases;
}

QString MarktDe_Conversations::firstReceivedDate(const QString &reply)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "Reading GetConversations Json failed: " << int(error.error);
        return QStringLiteral("none");
    }
    const QJsonArray list = doc.object().value(QStringLiteral("conversations")).toArray();
    const QJsonObject first = list.isEmpty() ? QJsonObject() : list.first().toObject();
    if (!first.contains(QStringLiteral("receivedDate")))
        return QStringLiteral("none");
    // Going through a variant lets a number come out as text just like a string does.
    return first.value(QStringLiteral("receivedDate")).toVariant().toString();
}

void MarktDe_Conversations::CallRefreshConv()
{
    bool down = false;
    if (AppFlags::syncStation() == AppFlags::SyncStation::Single) {
        waitSeconds(20, down, wakeRequested);
        if (down) {
            emit finished();
            return;
        }
    }
    while (!down) {
        // The connection lives for one pass including its wait, and is released by the continue
        // below as well.
        auto db = std::make_unique<Dbfunc>(QStringLiteral("ConversationsTh"));
        if (!maySynchronise()) {
            waitSeconds(30, down, wakeRequested);
            continue;
        }
        runRound(db.get());
        waitSeconds(waitAfterRound(Clock::now().time().hour()), down, wakeRequested);
    }
    emit finished();
}

void MarktDe_Conversations::runRound(Dbfunc *db)
{
    try {
        spamPhrases = parseSpamPhrases(db->getOption(QStringLiteral("spamfilter")));
        RefreshConverationsEbay(db);
        RefreshConversationsWillhabenAt(db);
        RefreshConverations(db);
        RefreshShpockStream(db);
        finishRound(db);
    } catch (const std::exception &e) {
        // An exception ends only this round. finishRound() is then skipped, so the collected
        // notifications and ad ids stay in their lists for the next round that completes.
        qWarning("RefreshConverations: %s", e.what());
    } catch (...) {
        qWarning("RefreshConverations: unknown fatal error");
    }
}

void MarktDe_Conversations::finishRound(Dbfunc *db)
{
    ConversationRound::updateMessageCounts(db, roundAdIds);
    const QString text = ConversationRound::notification(db, roundNotifications);
    if (!text.isEmpty())
        emit sendNotification(text);
    const int unread = ConversationRound::inboxUnread(db);
    // A negative count is not published, so the folder keeps the number it shows.
    if (unread >= 0)
        emit ChangeFolderCount(-4, unread, true);
    // Cleared only after both lists have been used above; otherwise the next round would report
    // the same messages again.
    roundNotifications.clear();
    roundAdIds.clear();
}

void MarktDe_Conversations::RefreshConverationsEbay(Dbfunc *_db)
{
    EbayKlConversations(this, _db).run();
}

void MarktDe_Conversations::RefreshConversationsWillhabenAt(Dbfunc *_db)
{
    WillhabenConversations(this, _db).run();
}

void MarktDe_Conversations::RefreshConverations(Dbfunc *_db)
{
    MarktDeConversations(this, _db).run();
}

void MarktDe_Conversations::RefreshConverationsQuoka(Dbfunc *_db)
{
    QuokaConversations(this, _db).run();
}

void MarktDe_Conversations::RefreshShpockStream(Dbfunc *_db)
{
    ShpockStream(this, _db).run();
}
