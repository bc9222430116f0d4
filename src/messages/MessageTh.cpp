/*
 * Carries one reply from the typed text to the platform and into the database, away from the GUI
 * thread. start() wires worker and thread and enters the thread in a locked set, which running()
 * and waitAll() read. On the thread, doWork() calls send(): it loads conversation, account and ad,
 * completes the text, hands it to the platform's adapter and, only after that succeeded, writes
 * the record, the work log and the history entry. Errors before that point are reported through
 * done(); where the conversation is usable, fail() also stores them in its row.
 */
#include "MessageTh.h"

#include "common/AttachmentFiles.h"
#include "common/HttpHelpers.h"
#include "common/PlatformMatch.h"
#include "common/ReplyWait.h"
#include "db/AccountDatabase.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "platforms/ApiFactory.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QUuid>

#include "ConversationRecord.h"


namespace {

// Guards the set below, which is filled by the thread that calls start() and emptied by each
// ending thread.
QMutex g_sendsLock;
QSet<QThread *> g_sends;

// These are the columns send() selects; a name added here must be added to that query too, or its
// value stays empty in the expansion.
const char *const kConversationColumns[] = { "id", "adtitle", "adid", "cid", "cidlong",
                                             "account", "buyername", "sellername", "role", "jsontextdata" };

} // namespace

MessageTh::MessageTh(QString conversationId, QString text, QStringList attachments, bool notSyncWorkstation)
    : conversationId(std::move(conversationId))
    , text(std::move(text))
    , attachments(std::move(attachments))
    , notSyncWorkstation(notSyncWorkstation)
{
}

MessageTh::~MessageTh() = default;

QThread *MessageTh::start(MessageTh *worker, QObject *window, QObject *newsReceiver)
{
    auto *thread = new QThread;
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &MessageTh::doWork, Qt::QueuedConnection);
    // Connected by name, so any window class with this slot will do. The worker emits from its own
    // thread, so the slot runs later, in the window's event loop.
    if (window)
        connect(worker, SIGNAL(done(bool, QString, QString)), window, SLOT(messageSendDone(bool, QString, QString)));
    if (newsReceiver) {
        // The forwarding signal is preferred over the plain slot; a receiver with neither gets no
        // connection, and the send runs without it.
        const QMetaObject *meta = newsReceiver->metaObject();
        const int index = meta->indexOfMethod("sendaddNewsItem(NewsItem)") >= 0
            ? meta->indexOfMethod("sendaddNewsItem(NewsItem)")
            : meta->indexOfMethod("addNewsItem(NewsItem)");
        // The worker stands still until the receiver has handled the entry. The receiver must
        // therefore live in another thread that processes its events, or the send never ends.
        if (index >= 0)
            connect(worker, worker->metaObject()->method(worker->metaObject()->indexOfSignal("sendaddNewsItem(NewsItem)")),
                    newsReceiver, meta->method(index), Qt::BlockingQueuedConnection);
    }
    connect(worker, &MessageTh::finished, worker, &QObject::deleteLater);
    // The QThread object lives in the thread that called start(), so quit() is queued there: a
    // send can end only while that thread processes events.
    connect(worker, &MessageTh::finished, thread, &QThread::quit);
    // The direct connection runs this in the ending thread itself, without waiting for an event
    // loop, hence the lock.
    connect(thread, &QThread::finished, thread, [thread]() {
        QMutexLocker lock(&g_sendsLock);
        g_sends.remove(thread);
    }, Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    {
        // Entered before the thread starts; otherwise a very short send could be removed first and
        // then stay in the set for good.
        QMutexLocker lock(&g_sendsLock);
        g_sends.insert(thread);
    }
    thread->start(QThread::IdlePriority);
    // The thread deletes itself after it has finished, so the caller only borrows this pointer and
    // must not delete it.
    return thread;
}

bool MessageTh::waitAll(int ms)
{
    QDeadlineTimer deadline(ms);
    // The count is checked before the deadline, so with nothing running the result is true even
    // for 0 ms. On a timeout the sends are left running, not ended.
    while (running() > 0) {
        if (deadline.hasExpired())
            return false;
        // A worker may wait in its blocking activity entry: serve it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

int MessageTh::running()
{
    QMutexLocker lock(&g_sendsLock);
    return g_sends.size();
}

QString MessageTh::completeText(const QString &typed, const QVariantMap &conversation, const QVariantMap &ad,
                                const QString &signature, Dbfunc *db)
{
    // Without an ad, as when send() finds no row for it, only the conversation's columns are
    // expanded. A blank signature adds nothing, not even a line break.
    QString t = typed;
    if (!ad.isEmpty())
        expandTextShortcuts(ad, t, db);
    QVariantMap own;
    for (const char *column : kConversationColumns)
        own.insert(QLatin1String(column), conversation.value(QLatin1String(column)));
    expandTextShortcuts(own, t, db);
    // After the expansion: placeholders in the signature stay as written.
    if (!signature.trimmed().isEmpty())
        t += QStringLiteral("\r\n") + signature;
    return t;
}

void MessageTh::fail(Dbfunc *db, const QString &error)
{
    if (db)
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET lasterror = ? WHERE id = ?"),
                               { error, conversationId.toLongLong() });
    // Emitted after the error is stored, so a window that reloads the conversation on done()
    // already finds it.
    emit done(false, error, conversationId);
}

void MessageTh::doWork()
{
    // The closing waits for a send to record what the platform did: its
    // requests are not ended when the program goes down.
    ReplyWait::setKeptAtQuit(true);
    {
        // The block closes db before finished() lets the thread end. The returned error needs no
        // handling here, because send() has already reported it through done().
        Dbfunc db(QStringLiteral("messageObjectTh"));
        const QString error = send(db);
        Q_UNUSED(error)
    }
    emit finished();
}

QString MessageTh::send(Dbfunc &db)
{
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &db, QStringLiteral("SELECT id, adtitle, adid, cid, cidlong, account, buyername, sellername, role, jsontextdata "
                            "FROM conversationsx WHERE id = ?"),
        { conversationId.toLongLong() });
    if (rows.isEmpty()) {
        // There is no row that could hold the error, so done() is emitted directly instead of
        // through fail().
        const QString error = tr("Message with ID %1 not found").arg(conversationId);
        emit done(false, error, conversationId);
        return error;
    }
    const QVariantMap conversation = rows.first();
    auto column = [&conversation](const char *name) { return conversation.value(QLatin1String(name)).toString(); };
    const QJsonDocument doc = QJsonDocument::fromJson(column("jsontextdata").toUtf8());
    // Checked before anything goes out: a reply cannot be called back, and without "messages" the
    // record has no list to add it to.
    if (!doc.isObject() || !doc.object().contains(QStringLiteral("messages"))) {
        const QString error = tr("Unbekannter Fehler beim Senden der Nachricht");
        emit done(false, error, conversationId);
        return error;
    }

    const QList<QVariantMap> accounts =
        FolderSql::selectBound(&db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { column("account").toLongLong() });
    if (accounts.isEmpty()) {
        const QString error = tr("Das Konto mit der ID %1 wurde nicht gefunden").arg(column("account"));
        fail(&db, error);
        return error;
    }
    const AccountItem account = AccountDatabase::fromRow(accounts.first());

    // The ad is optional: a reply still goes out when its ad is no longer stored, only without the
    // ad's values for the placeholders.
    const QList<QVariantMap> ads =
        FolderSql::selectBound(&db, QStringLiteral("SELECT * FROM items WHERE itemid = ?"), { column("adid") });
    const QString t = completeText(text, conversation, ads.isEmpty() ? QVariantMap() : ads.first(),
                                   accounts.first().value(QStringLiteral("signtext")).toString(), &db);

    const PlatformMatch::Platform platform = PlatformMatch::ofConversation(account.platform);
    const bool known = platform == PlatformMatch::Platform::EbayKleinanzeigen || platform == PlatformMatch::Platform::MarktDe
        || platform == PlatformMatch::Platform::Kalaydo || platform == PlatformMatch::Platform::Quoka || platform == PlatformMatch::Platform::Shpock
        || platform == PlatformMatch::Platform::Willhaben;
    QString factoryError;
    std::unique_ptr<IApi> api;
    if (known) // the eBay Kleinanzeigen adapter opens a connection of its own
        api = ApiFactory::create(account, platform == PlatformMatch::Platform::EbayKleinanzeigen ? nullptr : &db, &factoryError);
    // A platform outside the list above and an adapter the factory could not create both end here
    // with the same message.
    if (!api) {
        const QString error = tr("Es wurde keine Nachrichtenfunktion für die Plattform %1 gefunden").arg(account.platform);
        fail(&db, error);
        return error;
    }

    // willhaben: a fresh id per message, so that a peer that drops repeated
    // ids never drops this one; it is kept in the record.
    QString firstId = column("cid");
    QString clientMessageId;
    if (platform == PlatformMatch::Platform::Willhaben) {
        clientMessageId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        firstId = clientMessageId;
    }
    // The turning point: once this returns true the partner may have the message, so nothing below
    // calls fail(), which would invite a second send.
    if (!api->sendMessage(firstId, column("cidlong"), t, attachments)) {
        // Fetched before the reset below destroys the adapter that holds the text.
        QString error = api->lastError();
        if (error.trimmed().isEmpty())
            error = tr("Die Nachricht konnte nicht gesendet werden");
        api.reset();
        fail(&db, error);
        return error;
    }

    // One time for the record, the attachment names, the work log and the history, so that the
    // entries of one reply match.
    const QString now = FolderSql::nowText();
    // MessageBubbles::build() reads these four keys; with "OUTBOUND" and "MESSAGE" the reply is
    // drawn as an own ordinary bubble.
    QJsonObject entry{ { QStringLiteral("boundness"), QStringLiteral("OUTBOUND") },
                       { QStringLiteral("receivedDate"), now },
                       { QStringLiteral("textShort"), t },
                       { QStringLiteral("type"), QStringLiteral("MESSAGE") } };
    if (!clientMessageId.isEmpty())
        entry.insert(QStringLiteral("clientMessageId"), clientMessageId);
    if (!attachments.isEmpty()) {
        QJsonArray stored;
        const QString folder = db.messagesImagesPath();
        for (int i = 0; i < attachments.size(); ++i) {
            // The index keeps the attachments of one reply apart: two files hash the same ids and
            // time with 0 and 1 at the end.
            const QString name = md5Hex(column("cid") + column("cidlong") + now + QString::number(i)) + QLatin1Char('.')
                + AttachmentFiles::suffixOf(attachments.at(i));
            if (!folder.isEmpty())
                QFile::copy(attachments.at(i), QDir(folder).filePath(name));
            // The record keeps the bare file name, not a path, so it must be looked up in the
            // images folder.
            stored.append(QJsonObject{ { QStringLiteral("url"), name }, { QStringLiteral("title"), name } });
        }
        entry.insert(QStringLiteral("attachments"), stored);
    }
    const ConversationRecord::Result written = ConversationRecord::append(
        &db, conversationId, entry,
        { { QStringLiteral("lasterror"), QStringLiteral("") }, // the column takes no NULL
          { QStringLiteral("receiveddate"), now },
          { QStringLiteral("textshort"), t },
          { QStringLiteral("boundness"), QStringLiteral("OUTBOUND") } });
    // A record that could not be written is only logged; done() still reports success, because the
    // message has been sent.
    if (written != ConversationRecord::Result::Appended)
        qWarning() << "Sent reply could not be recorded for conversation" << conversationId;

    db.logWorkAction(QString::number(account.id), column("adid"), QStringLiteral("answer"), now);
    // Takes the typed text, not the completed one, and the limit includes the prefix: the German
    // "Geantwortet: " uses 13 of the 254 characters and leaves 241.
    const QString info = tr("Geantwortet: %1").arg(text).left(254);
    const int newsId = db.insertRecord({ { QStringLiteral("price"), 0 },
                                         { QStringLiteral("pricetype"), 0 },
                                         { QStringLiteral("indate"), now },
                                         { QStringLiteral("textinfo"), info },
                                         { QStringLiteral("title"), column("adtitle") },
                                         { QStringLiteral("platform"), QStringLiteral("") },
                                         { QStringLiteral("infotype"), QStringLiteral("answer") },
                                         { QStringLiteral("itemid"), conversationId } },
                                       QStringLiteral("itemshistory"));
    if (newsId > 0) {
        // Read back by its new id, so the receiver gets the entry as the database holds it.
        const QList<NewsItem> news = db.loadItemHistory(QStringLiteral("id=?"), { newsId });
        if (!news.isEmpty())
            emit sendaddNewsItem(news.first());
        if (db.isMySql && notSyncWorkstation)
            db.insertRecord({ { QStringLiteral("newsid"), newsId } }, QStringLiteral("clienttoserver"));
    }
    // The adapter may work on db, so it goes first, before done() tells the window that the send
    // is over.
    api.reset();
    emit done(true, QString(), conversationId);
    return QString();
}
