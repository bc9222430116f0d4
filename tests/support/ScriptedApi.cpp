/*
 * Plays a platform's web API from a script, so that tests decide how each operation ends and can
 * read afterwards what was called. The operations of ScriptedApi pass their name and arguments to
 * run(), which records the call, refuses it if the operation is marked unsupported, and otherwise
 * takes an outcome from ApiScript. The operation then turns that outcome into its own return value
 * and output parameters. One ApiScript is shared by its adapters and the test, and a mutex guards
 * its state. Outcomes have to be set before the call they are meant for.
 */
#include "ScriptedApi.h"

#include "common/JsonNumbers.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QTimer>

// Platform names match whatever their case and outer spaces, operation names only exactly: " Shop
// " and "endAd" give "shop\nendAd". An empty platform gives "\nendAd", the key take() falls back
// to for every platform.
QString ApiScript::key(const QString &platform, const QString &operation)
{
    return platform.trimmed().toLower() + QLatin1Char('\n') + operation;
}

// A standing outcome serves any number of calls until it is replaced. The operation may carry a
// first argument after a colon: "endAd:123" applies only to calls whose first argument is 123.
void ApiScript::setOutcome(const QString &operation, const Outcome &outcome, const QString &platform)
{
    QMutexLocker lock(&m_mutex);
    m_standing.insert(key(platform, operation), outcome);
}

void ApiScript::succeed(const QString &operation, const QString &out, const QString &platform)
{
    Outcome o;
    o.out = out;
    setOutcome(operation, o, platform);
}

void ApiScript::fail(const QString &operation, const QString &error, const QString &platform)
{
    Outcome o;
    o.ok = false;
    o.error = error;
    setOutcome(operation, o, platform);
}

// Queued outcomes are used once each, in the order they were added, and before a standing outcome
// of the same operation.
void ApiScript::queueOutcome(const QString &operation, const Outcome &outcome, const QString &platform)
{
    QMutexLocker lock(&m_mutex);
    m_queued[key(platform, operation)].append(outcome);
}

void ApiScript::refusePlatform(const QString &platform)
{
    QMutexLocker lock(&m_mutex);
    m_refused.append(platform.trimmed().toLower());
}

static QString unsupportedKey(const QString &platform, ApiOperation operation)
{
    return platform.trimmed().toLower() + QLatin1Char('\n') + QString::number(int(operation));
}

void ApiScript::setUnsupported(ApiOperation operation, const QString &platform)
{
    QMutexLocker lock(&m_mutex);
    m_unsupported.append(unsupportedKey(platform, operation));
}

bool ApiScript::isUnsupported(const QString &platform, ApiOperation operation) const
{
    QMutexLocker lock(&m_mutex);
    // An entry with an empty platform marks the operation as unsupported on every platform.
    return m_unsupported.contains(unsupportedKey(platform, operation))
        || m_unsupported.contains(unsupportedKey(QString(), operation));
}

// The name is compared as given, so it has to come trimmed and in lower case, the form
// refusePlatform() stores.
bool ApiScript::refuses(const QString &platform) const
{
    QMutexLocker lock(&m_mutex);
    return m_refused.contains(platform);
}

// The most specific entry wins: first those for operation and first argument, then those for the
// operation alone. Within each step queued outcomes come before standing ones, and the platform's
// own before those for all platforms. So with "endAd:123" standing and "endAd" queued, a call for
// 123 gets the standing outcome and the queued one stays for another call.
ApiScript::Outcome ApiScript::take(const QString &platform, const QString &operation, const QString &detail)
{
    QMutexLocker lock(&m_mutex);
    QStringList keys;
    if (!detail.isEmpty()) {
        const QString specific = operation + QLatin1Char(':') + detail;
        for (const QString &k : { key(platform, specific), key(QString(), specific) }) {
            auto it = m_queued.find(k);
            // A queue that has been used up stays in the hash as an empty list, so finding the key
            // is not enough.
            if (it != m_queued.end() && !it->isEmpty())
                return it->takeFirst();
        }
        for (const QString &k : { key(platform, specific), key(QString(), specific) }) {
            auto it = m_standing.constFind(k);
            if (it != m_standing.constEnd())
                return *it;
        }
    }
    for (const QString &k : { key(platform, operation), key(QString(), operation) }) {
        auto it = m_queued.find(k);
        if (it != m_queued.end() && !it->isEmpty())
            return it->takeFirst();
    }
    for (const QString &k : { key(platform, operation), key(QString(), operation) }) {
        auto it = m_standing.constFind(k);
        if (it != m_standing.constEnd())
            return *it;
    }
    Outcome o;
    // Without a script a posted ad still gets an id of its own: 2000000001, then 2000000002. Posts
    // with a scripted outcome do not move the counter.
    if (operation == QLatin1String("postAd"))
        o.out = QString::number(2000000000LL + (++m_posted));
    return o;
}

void ApiScript::record(const ScriptedCall &call)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(call);
}

QList<ScriptedCall> ApiScript::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

QStringList ApiScript::callLines() const
{
    QStringList lines;
    // calls() takes the lock and hands back a copy, so the mutex is not held here. A line reads
    // like "shop#7 endAd(123)". Operation and arguments are filled in together and last, so a "%1"
    // inside an argument stays as it is.
    for (const ScriptedCall &c : calls())
        lines << QStringLiteral("%1#%2 %3(%4)").arg(c.platform).arg(c.accountId).arg(c.operation,
                                                                                   c.args.join(QStringLiteral(", ")));
    return lines;
}

// Counts over all platforms and accounts, including calls that were refused as unsupported, since
// run() records before it checks.
int ApiScript::count(const QString &operation) const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (const ScriptedCall &c : m_calls)
        n += c.operation == operation ? 1 : 0;
    return n;
}

void ApiScript::clearCalls()
{
    QMutexLocker lock(&m_mutex);
    // Only the record goes; outcomes, queues, the counter for posted ids and the adapter counts
    // stay.
    m_calls.clear();
}

int ApiScript::adaptersCreated() const
{
    QMutexLocker lock(&m_mutex);
    return m_created;
}

int ApiScript::adaptersAlive() const
{
    QMutexLocker lock(&m_mutex);
    // Back at 0 once every adapter made from this script has been deleted, which lets a test check
    // who owns them.
    return m_alive;
}

void ApiScript::adapterCreated()
{
    QMutexLocker lock(&m_mutex);
    ++m_created;
    ++m_alive;
}

void ApiScript::adapterDeleted()
{
    QMutexLocker lock(&m_mutex);
    --m_alive;
}

ScriptedApi::ScriptedApi(std::shared_ptr<ApiScript> script, const AccountItem &account)
    : m_script(std::move(script))
    , m_account(account)
    , m_platform(account.platform.trimmed().toLower())
{
    // The parameter has been moved from by now, so the member has to be used. The destructor makes
    // the matching call, which keeps the count of living adapters right.
    m_script->adapterCreated();
}

ScriptedApi::~ScriptedApi()
{
    m_script->adapterDeleted();
}

// State left by the previous call is cleared first, so lastError() always speaks of the latest
// operation. The call is recorded before anything can refuse it, and a refused call takes no
// outcome from the queue.
ApiScript::Outcome ScriptedApi::run(const QString &operation, const QStringList &args, const QVariantMap &item)
{
    m_lastError.clear();
    m_authRefused = false;
    ScriptedCall call;
    call.platform = m_platform;
    call.accountId = m_account.id;
    call.userName = m_account.username;
    call.operation = operation;
    call.args = args;
    call.item = item;
    m_script->record(call);
    ApiOperation op;
    // Operations without an ApiOperation of their own, such as login or downloadFile, are not
    // found by operationOf() and so cannot be refused here.
    if (operationOf(operation, op) && !supports(op)) {
        ApiScript::Outcome refused;
        refused.ok = false;
        refused.error = IApi::notSupportedText(op);
        m_lastError = refused.error;
        return refused;
    }
    // The first argument serves as the detail for entries like "endAd:123"; without arguments it
    // is empty and only the general entries are looked at.
    ApiScript::Outcome o = m_script->take(m_platform, operation, args.value(0));
    if (o.delayMs > 0) {
        // The delay runs an event loop instead of sleeping, so timers and queued calls of this
        // thread are served meanwhile, as during a real request. The script's mutex is already
        // free again, so other threads can go on using it.
        QEventLoop wait;
        QTimer::singleShot(o.delayMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (!o.ok)
        m_lastError = o.error;
    m_authRefused = !o.ok && o.authRefused;
    return o;
}

bool ScriptedApi::checkLogin(QString &reply, bool &commercial, bool fromSetup)
{
    const ApiScript::Outcome o = run(QStringLiteral("checkLogin"),
                                     { fromSetup ? QStringLiteral("1") : QStringLiteral("0") });
    reply = o.out;
    commercial = o.commercial;
    return o.ok;
}

bool ScriptedApi::pauseAd(const QString &adId)
{
    return run(QStringLiteral("pauseAd"), { adId }).ok;
}

bool ScriptedApi::resumeAd(const QString &adId)
{
    return run(QStringLiteral("resumeAd"), { adId }).ok;
}

bool ScriptedApi::endAd(const QString &adId)
{
    return run(QStringLiteral("endAd"), { adId }).ok;
}

bool ScriptedApi::extendAd(const QString &adId, QString &newEnd)
{
    // newEnd goes in as the wanted end, which is what gets recorded, and comes back changed only
    // if the script names another one.
    const ApiScript::Outcome o = run(QStringLiteral("extendAd"), { adId, newEnd });
    if (o.ok && !o.out.isEmpty())
        newEnd = o.out;
    return o.ok;
}

bool ScriptedApi::sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                              const QStringList &files)
{
    // The files become one argument, so the recorded call has four however many there are: two
    // files give "a.jpg|b.jpg", none an empty string.
    return run(QStringLiteral("sendMessage"), { cid, cidlong, message, files.join(QLatin1Char('|')) }).ok;
}

QString ScriptedApi::lastError() const
{
    return m_lastError;
}

bool ScriptedApi::postAd(const QVariantMap &item, QString &adId, const QString &locationId, const QString &unused)
{
    const ApiScript::Outcome o = run(QStringLiteral("postAd"), { adId, locationId, unused }, item);
    m_refusal = o.ok ? PublishRefusal::None : o.refusal;
    // After a failure adId and postedAdId() keep their earlier values; only the refusal changes.
    if (o.ok) {
        m_postedAdId = o.out;
        adId = o.out;
    }
    return o.ok;
}

QString ScriptedApi::postedAdId() const
{
    return m_postedAdId;
}

bool ScriptedApi::getAdList(const QStringList &knownIds, QList<AdItem> &ads)
{
    const ApiScript::Outcome o = run(QStringLiteral("getAdList"), knownIds);
    // The ads come from setAdList(), not from the outcome's text. knownIds is recorded but does
    // not filter them, and a failure empties the caller's list.
    ads = o.ok ? m_script->adList(m_platform) : QList<AdItem>();
    return o.ok;
}

void ApiScript::setAdList(const QList<AdItem> &ads, const QString &platform)
{
    QMutexLocker lock(&m_mutex);
    // Stored under the name as given, while adapters ask with the trimmed lower-case one, so it
    // has to be passed in that form or left empty for all platforms.
    m_adLists.insert(platform, ads);
}

QList<AdItem> ApiScript::adList(const QString &platform) const
{
    QMutexLocker lock(&m_mutex);
    // A platform's own list wins even when it is empty; the list for all platforms serves only
    // those without an entry.
    return m_adLists.value(m_adLists.contains(platform) ? platform : QString());
}

bool ScriptedApi::supports(ApiOperation operation) const
{
    return !m_script->isUnsupported(m_platform, operation);
}

bool ScriptedApi::operationOf(const QString &operation, ApiOperation &op)
{
    static const QHash<QString, ApiOperation> ops = {
        { QStringLiteral("pauseAd"), ApiOperation::Pause },
        { QStringLiteral("resumeAd"), ApiOperation::Resume },
        { QStringLiteral("endAd"), ApiOperation::End },
        { QStringLiteral("extendAd"), ApiOperation::Extend },
        { QStringLiteral("sendMessage"), ApiOperation::SendMessage },
        { QStringLiteral("postAd"), ApiOperation::Publish },
        { QStringLiteral("getAdList"), ApiOperation::ListAds },
    };
    // op is left untouched when the name is not in the table, so callers must look at the result
    // first.
    auto it = ops.constFind(operation);
    if (it == ops.constEnd())
        return false;
    op = *it;
    return true;
}

QString ScriptedApi::getMailboxThreads()
{
    // The scripted text is returned for failed calls too, as in the other plain text getters;
    // lastError() tells the two apart.
    return run(QStringLiteral("getMailboxThreads"), {}).out;
}

QString ScriptedApi::getMailboxThreadMessages(const QString &threadId)
{
    return run(QStringLiteral("getMailboxThreadMessages"), { threadId }).out;
}

QString ScriptedApi::getConversations()
{
    return run(QStringLiteral("getConversations"), {}).out;
}

QString ScriptedApi::getConversationMessages(const QString &conversationId)
{
    return run(QStringLiteral("getConversationMessages"), { conversationId }).out;
}

QString ScriptedApi::getAttachmentUrl(const QString &objectPath, const QString &conversationId)
{
    return run(QStringLiteral("getAttachmentUrl"), { objectPath, conversationId }).out;
}

QString ScriptedApi::getMessagingAdList(const QString &adIds)
{
    return run(QStringLiteral("getMessagingAdList"), { adIds }).out;
}

bool ScriptedApi::downloadFile(const QString &url, const QString &filePath)
{
    const ApiScript::Outcome o = run(QStringLiteral("downloadFile"), { url, filePath });
    if (!o.ok)
        return false;
    // The file is made only after a successful outcome and holds the scripted text as UTF-8,
    // replacing what was there.
    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(o.out.toUtf8());
    return true;
}

bool ScriptedApi::login(QString &reply, bool &commercial)
{
    const ApiScript::Outcome o = run(QStringLiteral("login"), {});
    reply = o.out;
    commercial = o.commercial;
    return o.ok;
}

QString ScriptedApi::getProfileMessages()
{
    return run(QStringLiteral("getProfileMessages"), {}).out;
}

QString ScriptedApi::getSessionUser()
{
    return run(QStringLiteral("getSessionUser"), {}).out;
}

QString ScriptedApi::getItemPage(const QString &itemId)
{
    return run(QStringLiteral("getItemPage"), { itemId }).out;
}

QString ScriptedApi::getActivityGroup(const QString &groupId, const QString &itemId)
{
    return run(QStringLiteral("getActivityGroup"), { groupId, itemId }).out;
}

QString ScriptedApi::authenticate()
{
    return run(QStringLiteral("authenticate"), {}).out;
}

QList<QuokaConversation> ScriptedApi::getConversationList()
{
    const ApiScript::Outcome o = run(QStringLiteral("getConversationList"), {});
    QList<QuokaConversation> list;
    // The outcome's text is read as a JSON array of objects. Text that is not such an array gives
    // an empty list, and missing text fields become empty strings.
    for (const QJsonValue &v : QJsonDocument::fromJson(o.out.toUtf8()).array()) {
        const QJsonObject e = v.toObject();
        QuokaConversation c;
        c.conversationId = e.value(QStringLiteral("conversationId")).toString();
        c.adPic = e.value(QStringLiteral("adPic")).toString();
        c.adTitle = e.value(QStringLiteral("adTitle")).toString();
        c.adState = e.value(QStringLiteral("adState")).toString();
        c.adNo = e.value(QStringLiteral("adNo")).toString();
        c.fromTitle = e.value(QStringLiteral("fromTitle")).toString();
        // Times are seconds since 1970, so 86400 is the start of 2 January 1970 in UTC. A missing
        // key leaves the field's default, where reading it anyway would give a real date.
        if (e.contains(QStringLiteral("created")))
            c.created = QDateTime::fromSecsSinceEpoch(JsonNumbers::toInt64(e.value(QStringLiteral("created"))));
        if (e.contains(QStringLiteral("updated")))
            c.updated = QDateTime::fromSecsSinceEpoch(JsonNumbers::toInt64(e.value(QStringLiteral("updated"))));
        c.latestMessage = e.value(QStringLiteral("latestMessage")).toString();
        if (e.contains(QStringLiteral("direction")))
            c.direction = e.value(QStringLiteral("direction")).toString();
        list << c;
    }
    return list;
}

QString ScriptedApi::getConversationMessages(const QuokaConversation &conversation)
{
    // Recorded under a name of its own, so that a script can tell it from the overload that takes
    // a conversation id.
    return run(QStringLiteral("getQuokaMessages"), { conversation.conversationId }).out;
}

QString ScriptedApi::getMyAdverts(int page)
{
    // The page is the first argument, so "getMyAdverts:2" scripts the second page alone. Unlike
    // the message getters, a failure gives a null string whatever text the outcome holds.
    const ApiScript::Outcome o = run(QStringLiteral("getMyAdverts"), { QString::number(page) });
    return o.ok ? o.out : QString();
}

QString ScriptedApi::getAdvert(const QString &adId)
{
    const ApiScript::Outcome o = run(QStringLiteral("getAdvert"), { adId });
    return o.ok ? o.out : QString();
}
