#pragma once

#include "platforms/ApiFactory.h"
#include "platforms/IApi.h"

#include "common/AccountItem.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>

// One call a scripted adapter received.
struct ScriptedCall
{
    QString platform;       // ApiFactory::platformKey of the account's platform
    int accountId = 0;
    QString userName;
    QString operation;      // "checkLogin", "pauseAd", ..., "postAd"
    QStringList args;       // the text arguments in order (files joined by "|")
    QVariantMap item;       // postAd's field map
};

// What the scripted adapters answer and what they were asked. Shared by all
// adapters the factory hands out while a ScriptedApiFactory lives, on any
// thread.
class ApiScript
{
public:
    struct Outcome
    {
        bool ok = true;
        QString error;       // lastError() after the call
        QString out;         // newEnd, checkLogin's reply, postAd's id
        bool commercial = false;
        // Milliseconds the call waits in a local event loop before it
        // answers, as a marketplace reply would (events keep arriving).
        int delayMs = 0;
        // postAd's refusal reason on failure (IApi::publishRefusal).
        PublishRefusal refusal = PublishRefusal::None;
        // The peer refused the session (IApi::authenticationRefused).
        bool authRefused = false;
    };

    // The outcome of every call of the operation (on one platform, or on all
    // when platform is empty). Without one, calls succeed with no out-value.
    void setOutcome(const QString &operation, const Outcome &outcome, const QString &platform = QString());
    void succeed(const QString &operation, const QString &out = QString(), const QString &platform = QString());
    void fail(const QString &operation, const QString &error, const QString &platform = QString());
    // Outcomes used once each, in the order queued, before the standing one.
    void queueOutcome(const QString &operation, const Outcome &outcome, const QString &platform = QString());
    // The ads getAdList() lists on a platform (all when empty), while its
    // outcome succeeds.
    void setAdList(const QList<AdItem> &ads, const QString &platform = QString());
    QList<AdItem> adList(const QString &platform) const;
    // The factory hands out no adapter for this platform.
    void refusePlatform(const QString &platform);
    // The platform (all when empty) cannot do the operation: supports() is
    // false and the call fails with IApi::notSupportedText().
    void setUnsupported(ApiOperation operation, const QString &platform = QString());
    bool isUnsupported(const QString &platform, ApiOperation operation) const;

    QList<ScriptedCall> calls() const;
    // "<platform>#<account id> <operation>(<args joined by ", ">)".
    QStringList callLines() const;
    int count(const QString &operation) const;
    void clearCalls();
    int adaptersCreated() const;
    int adaptersAlive() const;

    // Used by ScriptedApi.
    bool refuses(const QString &platform) const;
    // detail: the call's first argument; an outcome set for
    // "<operation>:<detail>" answers that call before one for the operation.
    Outcome take(const QString &platform, const QString &operation, const QString &detail = QString());
    void record(const ScriptedCall &call);
    void adapterCreated();
    void adapterDeleted();

private:
    static QString key(const QString &platform, const QString &operation);

    mutable QMutex m_mutex;
    QHash<QString, Outcome> m_standing;
    QHash<QString, QList<Outcome>> m_queued;
    QStringList m_refused;
    QHash<QString, QList<AdItem>> m_adLists;
    QStringList m_unsupported;
    QList<ScriptedCall> m_calls;
    int m_created = 0;
    int m_alive = 0;
    int m_posted = 0;
};

// An adapter for any platform that does what its ApiScript says and logs
// every call there.
class ScriptedApi : public QObject, public IApi
{
    Q_OBJECT
public:
    ScriptedApi(std::shared_ptr<ApiScript> script, const AccountItem &account);
    ~ScriptedApi() override;

    bool checkLogin(QString &reply, bool &commercial, bool fromSetup = false) override;
    bool pauseAd(const QString &adId) override;
    bool resumeAd(const QString &adId) override;
    bool endAd(const QString &adId) override;
    bool extendAd(const QString &adId, QString &newEnd) override;
    bool sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                     const QStringList &files) override;
    QString lastError() const override;
    bool postAd(const QVariantMap &item, QString &adId, const QString &locationId = QString(),
                const QString &unused = QString()) override;
    QString postedAdId() const override;
    bool getAdList(const QStringList &knownIds, QList<AdItem> &ads) override;
    bool supports(ApiOperation operation) const override;
    PublishRefusal publishRefusal() const override { return m_refusal; }
    bool authenticationRefused() const override { return m_authRefused; }

    // Conversation reading: the outcome's out is the reply (for
    // getConversationList a JSON array of objects named like the
    // QuokaConversation members, times as seconds; for downloadFile the
    // bytes written into the file). The Quoka messages call is logged as
    // "getQuokaMessages" with the conversation id.
    QString getMailboxThreads() override;
    QString getMailboxThreadMessages(const QString &threadId) override;
    QString getConversations() override;
    QString getConversationMessages(const QString &conversationId) override;
    QString getAttachmentUrl(const QString &objectPath, const QString &conversationId) override;
    QString getMessagingAdList(const QString &adIds) override;
    bool downloadFile(const QString &url, const QString &filePath) override;
    bool login(QString &reply, bool &commercial) override;
    QString getProfileMessages() override;
    QString getSessionUser() override;
    QString getItemPage(const QString &itemId) override;
    QString getActivityGroup(const QString &groupId, const QString &itemId) override;
    QString authenticate() override;
    QList<QuokaConversation> getConversationList() override;
    QString getConversationMessages(const QuokaConversation &conversation) override;
    // The outcome's out-value (empty when it fails).
    QString getMyAdverts(int page) override;
    QString getAdvert(const QString &adId) override;

    const AccountItem &account() const { return m_account; }

private:
    ApiScript::Outcome run(const QString &operation, const QStringList &args,
                           const QVariantMap &item = QVariantMap());
    static bool operationOf(const QString &operation, ApiOperation &op);

    std::shared_ptr<ApiScript> m_script;
    AccountItem m_account;
    QString m_platform;
    QString m_lastError;
    QString m_postedAdId;
    PublishRefusal m_refusal = PublishRefusal::None;
    bool m_authRefused = false;
};

// While it lives, ApiFactory hands out ScriptedApi adapters for every
// platform, all answering from script().
class ScriptedApiFactory
{
public:
    ScriptedApiFactory()
        : m_script(std::make_shared<ApiScript>())
    {
        std::shared_ptr<ApiScript> script = m_script;
        m_previous = ApiFactory::setOverride([script](const AccountItem &account, Dbfunc *) -> IApi * {
            if (script->refuses(ApiFactory::platformKey(account.platform)))
                return nullptr;
            return new ScriptedApi(script, account);
        });
    }
    ~ScriptedApiFactory() { ApiFactory::setOverride(m_previous); }
    ScriptedApiFactory(const ScriptedApiFactory &) = delete;
    ScriptedApiFactory &operator=(const ScriptedApiFactory &) = delete;

    ApiScript &script() { return *m_script; }

private:
    std::shared_ptr<ApiScript> m_script;
    ApiFactory::Creator m_previous;
};
