#include "ScriptedApi.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QTimer>

QString ApiScript::key(const QString &platform, const QString &operation)
{
    return platform.trimmed().toLower() + QLatin1Char('\n') + operation;
}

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
    return m_unsupported.contains(unsupportedKey(platform, operation))
        || m_unsupported.contains(unsupportedKey(QString(), operation));
}

bool ApiScript::refuses(const QString &platform) const
{
    QMutexLocker lock(&m_mutex);
    return m_refused.contains(platform);
}

ApiScript::Outcome ApiScript::take(const QString &platform, const QString &operation)
{
    QMutexLocker lock(&m_mutex);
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
    for (const ScriptedCall &c : calls())
        lines << QStringLiteral("%1#%2 %3(%4)").arg(c.platform).arg(c.accountId).arg(c.operation,
                                                                                   c.args.join(QStringLiteral(", ")));
    return lines;
}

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
    m_script->adapterCreated();
}

ScriptedApi::~ScriptedApi()
{
    m_script->adapterDeleted();
}

ApiScript::Outcome ScriptedApi::run(const QString &operation, const QStringList &args, const QVariantMap &item)
{
    m_lastError.clear();
    ScriptedCall call;
    call.platform = m_platform;
    call.accountId = m_account.id;
    call.userName = m_account.username;
    call.operation = operation;
    call.args = args;
    call.item = item;
    m_script->record(call);
    ApiOperation op;
    if (operationOf(operation, op) && !supports(op)) {
        ApiScript::Outcome refused;
        refused.ok = false;
        refused.error = IApi::notSupportedText(op);
        m_lastError = refused.error;
        return refused;
    }
    ApiScript::Outcome o = m_script->take(m_platform, operation);
    if (o.delayMs > 0) {
        QEventLoop wait;
        QTimer::singleShot(o.delayMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    if (!o.ok)
        m_lastError = o.error;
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
    const ApiScript::Outcome o = run(QStringLiteral("extendAd"), { adId, newEnd });
    if (o.ok && !o.out.isEmpty())
        newEnd = o.out;
    return o.ok;
}

bool ScriptedApi::sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                              const QStringList &files)
{
    return run(QStringLiteral("sendMessage"), { cid, cidlong, message, files.join(QLatin1Char('|')) }).ok;
}

QString ScriptedApi::lastError() const
{
    return m_lastError;
}

bool ScriptedApi::postAd(const QVariantMap &item, QString &adId, const QString &locationId, const QString &unused)
{
    const ApiScript::Outcome o = run(QStringLiteral("postAd"), { adId, locationId, unused }, item);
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
    ads = o.ok ? m_script->adList(m_platform) : QList<AdItem>();
    return o.ok;
}

void ApiScript::setAdList(const QList<AdItem> &ads, const QString &platform)
{
    QMutexLocker lock(&m_mutex);
    m_adLists.insert(platform, ads);
}

QList<AdItem> ApiScript::adList(const QString &platform) const
{
    QMutexLocker lock(&m_mutex);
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
    auto it = ops.constFind(operation);
    if (it == ops.constEnd())
        return false;
    op = *it;
    return true;
}
