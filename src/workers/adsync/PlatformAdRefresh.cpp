/*
 * Carries the steps that do not depend on a platform's reply format. A derived refresh runs its
 * accounts through eachAccount(), loads the known ids, takes out each listed one and finally marks
 * the rest. Writes for one ad go through inTransaction(); addEntry() queues the entries in m_news
 * meanwhile, and they are emitted after the commit. The column names given to the constructor
 * adapt the SQL to the platform.
 */
#include "PlatformAdRefresh.h"

#include "EbayKl_Ads.h"
#include "SyncRound.h"

#include "platforms/IApi.h"

#include <QDebug>

PlatformAdRefresh::PlatformAdRefresh(EbayKl_Ads *worker, Dbfunc *db, const Columns &columns)
    : m_worker(worker)
    , m_sql(db)
    , m_columns(columns)
{
}

bool PlatformAdRefresh::eachAccount(bool &refreshed, const std::function<bool(const DbRow &, int, int)> &turn)
{
    refreshed = false;
    const DbRows accounts = m_sql.rows(QStringLiteral("SELECT * FROM accounts WHERE platform LIKE ? AND active=1"),
                                       { m_columns.platform });
    if (accounts.isEmpty())
        return false;
    m_pictureFolder = m_sql.db()->adImagesPath();
    for (int i = 0; i < accounts.size(); ++i) {
        if (SyncRound::mustStop())
            return false;
        // Set before the turn, so an account whose log-in then fails counts as well.
        refreshed = true;
        if (!turn(accounts.at(i), i, accounts.size()))
            return false;
    }
    return true;
}

void PlatformAdRefresh::announceAccount(const DbRow &account, int position, int total)
{
    emit m_worker->getStatus(tr("Aktualisiere Anzeigen von %1").arg(account.value(QStringLiteral("accountname")).toString()),
                             total, position);
}

void PlatformAdRefresh::accountDone(const DbRow &account, int position, int total)
{
    emit m_worker->getStatus(
        tr("Anzeigen von %1 wurden aktualisiert").arg(account.value(QStringLiteral("accountname")).toString()), total,
        position);
}

void PlatformAdRefresh::databaseFailure()
{
    emit m_worker->getStatus(tr("Datenbankfehler bei %1").arg(m_sql.lastError() + QLatin1Char(' ') + m_sql.lastStatement()),
                             0, 0);
}

void PlatformAdRefresh::loadKnownIds(int accountId)
{
    // Column names cannot be bound as SQL parameters, so they are put into the text; the account
    // id is bound.
    m_known.fill(m_sql.rows(QStringLiteral("SELECT %1 FROM items WHERE (folder=-9 OR folder=-7 OR folder=-2 OR "
                                                  "folder=-8) AND %2=?")
                                       .arg(m_columns.idColumn, m_columns.accountColumn),
                            { accountId }),
                 m_columns.idColumn);
}

void PlatformAdRefresh::markVanished(int accountId)
{
    const QString state = m_columns.stateColumn;
    const QList<qlonglong> ids =
        m_sql.itemIdsOf(m_columns.idColumn, m_known.left(),
                        m_columns.accountColumn + QStringLiteral("=?"), { accountId });
    if (ids.isEmpty())
        return;
    m_sql.begin();
    // In LIKE the underscore stands for exactly one character: "ACTIVE_3" is kept, plain "ACTIVE"
    // is marked. COALESCE matters for rows without a state, as a comparison with NULL would leave
    // them out.
    m_sql.setStates(AdSelection::of(ids).where(
                        QStringLiteral("COALESCE(%1,'') NOT LIKE 'ACTIVE_%' AND COALESCE(%1,'')<>'DELETED'").arg(state)),
                    { { state, QStringLiteral("DELETED") } });
    m_sql.commit();
}

bool PlatformAdRefresh::mayExtend(const DbRow &row, bool offered, const IApi &api)
{
    if (!offered || !api.supports(ApiOperation::Extend))
        return false;
    // An option that was never stored counts as on.
    if (m_sql.db()->getOption(QStringLiteral("ExtendAds"), QStringLiteral("1")) != QLatin1String("1"))
        return false;
    // An empty column reads as 0 and so allows the extension.
    return row.value(QStringLiteral("disableextend")).toInt() == 0;
}

// newEnd is to be used only when this returns true.
bool PlatformAdRefresh::extend(const DbRow &row, bool offered, IApi &api, const QString &key, QString &newEnd)
{
    if (!mayExtend(row, offered, api))
        return false;
    if (api.extendAd(key, newEnd))
        return true;
    qInfo() << m_columns.platform << "Anzeige" << key << row.value(QStringLiteral("title")).toString()
            << "konnte nicht verlängert werden" << api.lastError();
    return false;
}

void PlatformAdRefresh::addEntry(const QString &infotype, const QString &text, const QString &title,
                                 const QString &itemId)
{
    bool shown = false;
    // The entry is written at once, within the open transaction; only the signal waits. Entries
    // that are not to be shown are not queued.
    NewsItem item = SyncRound::writeEntry(m_sql, infotype, text, title, itemId, &shown);
    if (!shown)
        return;
    if (infotype == QLatin1String("visitors") || infotype == QLatin1String("watchers"))
        item.extra = SyncRound::itemRow(m_sql, itemId);
    m_news << item;
}

bool PlatformAdRefresh::inTransaction(const std::function<bool()> &write)
{
    m_news.clear();
    m_sql.begin();
    if (!write()) {
        // The error is saved first and put back after the rollback, which may overwrite it;
        // databaseFailure() reports it to the user later.
        const QString error = m_sql.lastError();
        m_sql.rollback();
        m_sql.db()->lastError = error;
        m_news.clear();
        return false;
    }
    if (!m_sql.commit()) {
        m_news.clear();
        return false;
    }
    // Works on a copy with m_news already empty, so a directly connected receiver that leads back
    // here cannot change the list being walked.
    const QList<NewsItem> news = m_news;
    m_news.clear();
    for (const NewsItem &item : news)
        emit m_worker->sendaddNewsItem(item);
    return true;
}
