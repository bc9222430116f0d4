#pragma once

#include "common/NewsItem.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

// Sends one reply in one conversation on a thread of its own: completes the
// text (placeholders, text shortcuts, signature), sends it through the
// account's adapter, appends the sent message to the conversation's record
// and writes the activity entry. Ends with done() and finished(), exactly
// once each.
class MessageTh : public QObject
{
    Q_OBJECT

public:
    MessageTh(QString conversationId, QString text, QStringList attachments, bool notSyncWorkstation);
    ~MessageTh() override;

    // Puts the worker on a fresh thread (idle priority) with the
    // connections every sender makes: done() to the window's
    // messageSendDone, sendaddNewsItem() blocking queued to newsReceiver's
    // slot or signal "sendaddNewsItem(NewsItem)" (may be null), finished()
    // ending the worker and its thread. The thread is tracked until it ends.
    static QThread *start(MessageTh *worker, QObject *window, QObject *newsReceiver);
    // Waits up to ms for every running send, serving posted events meanwhile
    // (the blocking activity entry among them); true when all ended.
    static bool waitAll(int ms);
    static int running();
    // How long the program waits for running sends when it closes: a
    // little more than the longest platform call.
    static constexpr int kShutdownWaitMs = 65000;

    // The text the reply is completed to before it is sent.
    static QString completeText(const QString &text, const QVariantMap &conversation, const QVariantMap &ad,
                                const QString &signature, class Dbfunc *db);

signals:
    void done(bool wasSuccess, QString errorResult, QString cid);
    void sendaddNewsItem(NewsItem data);
    void finished();

public slots:
    void doWork();

private:
    QString send(class Dbfunc &db);
    void fail(class Dbfunc *db, const QString &error);

    const QString conversationId;
    const QString text;
    const QStringList attachments;
    const bool notSyncWorkstation;
};
