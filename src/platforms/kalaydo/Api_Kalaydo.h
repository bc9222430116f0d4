#pragma once

#include "platforms/IApi.h"
#include "platforms/marktde/MarktDeConnection.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Dbfunc;

// The kalaydo adapter of one account. kalaydo's web service ("kalaydoapi"
// + "webservice/rest/v3/json/") speaks the markt.de protocol with its own
// partner key ("kalaydo.apikey"); this adapter offers the state changes,
// the account check and the mailbox answers and actions. Publishing is not
// offered (supports(Publish) is false). Cookies live in memory only.
class Api_Kalaydo : public QObject, public IApi
{
    Q_OBJECT
public:
    Api_Kalaydo(const QString &userName, const QString &password, Dbfunc *db);
    ~Api_Kalaydo() override;

    // "validateLogin": true when "result" names a "userId"; reply then holds
    // the body and commercial "result" -> "isCommercial". A service that
    // does not answer is a failure.
    bool checkLogin(QString &reply, bool &commercial, bool fromSetup = false) override;
    bool pauseAd(const QString &adId) override;
    bool resumeAd(const QString &adId) override;
    bool endAd(const QString &adId) override;
    // The reply is judged even when its status was an error.
    bool extendAd(const QString &adId, QString &newEnd) override;
    bool sendMessage(const QString &cid, const QString &cidlong, const QString &message,
                     const QStringList &files) override;
    QString lastError() const override;
    bool postAd(const QVariantMap &item, QString &adId, const QString &locationId = QString(),
                const QString &unused = QString()) override;
    QString postedAdId() const override;
    bool supports(ApiOperation operation) const override;

    bool executeMailboxThreadAction(const QString &threadId, const QString &action);
    QString createTemporaryMailboxMessageImage(const QString &path);

    MarktDeConnection &connection() { return m_connection; }
    static MarktDeSite site();

private:
    QString errorText;
    Dbfunc *db = nullptr;
    MarktDeConnection m_connection;
};
