/*
 * Brings the items of a bridge shop in line with its article list. run() loads the interface row,
 * fetches the list page by page and hands each record to takeNew() or takeKnown(), depending on
 * whether a matching item exists, while it collects the external ids it met. Only when the paging
 * ended without a failure does removeVanished() compare these ids with the stored ones and deal
 * with the leftovers. run() fills m_uid, m_row, m_root and m_catReset, and the other methods read
 * them, so they work only within a run. Changes of folder counts are signalled through the worker
 * by count().
 */
#include "BridgeArticleImport.h"

#include "BridgeArticle.h"
#include "BridgeReplies.h"

#include "shops/InterfaceFolders.h"
#include "shops/ShopNotice.h"
#include "shops/ShopPaging.h"
#include "shops/StockAction.h"
#include "shops/Shopware.h"

#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSqlQuery>

BridgeArticleImport::BridgeArticleImport(Shopware &worker, Dbfunc &db)
    : m_worker(worker)
    , m_db(db)
{
}

QString BridgeArticleImport::folderIdOf(const QString &externalId)
{
    return InterfaceFolders::folderIdOf(m_db, externalId);
}

void BridgeArticleImport::count(int folder, int change)
{
    emit m_worker.ChangeFolderCount(folder, change, false);
}

bool BridgeArticleImport::run()
{
    m_uid = m_worker.current.interfaceUid;
    const DbRows rows = m_db.selectRows(QStringLiteral("SELECT * FROM extapis WHERE extapis_uid=?"), { m_uid });
    if (m_uid.isEmpty() || rows.isEmpty())
        return false;
    // Options, accounts and credentials from the row as it stands now.
    m_row = ShopInterface::fromRow(rows.first());
    const BridgeAccess access{ m_row.field(1), m_row.field(2), m_row.field(3), m_row.fixText };
    const bool shopify = BridgeRequest::kindOf(access.address, BridgeRequest::Modul::Articles)
        == BridgeRequest::Kind::Shopify;
    // Read once per run; takeKnown() then refiles every known article. The category import deletes
    // the link rows of the folders it resets under the same option, and refiling writes them
    // again.
    m_catReset = m_db.getOption(QStringLiteral("catreset")) == QLatin1String("1");
    // Created on first use and kept on the worker, which owns it as its Qt parent; later requests
    // reuse it.
    if (!m_worker.networkManager)
        m_worker.networkManager = new QNetworkAccessManager(&m_worker);
    const QString logs = m_db.logsPath();
    const bool preferLong = m_row.field(9).trimmed().toInt() == 1;

    // Gives the early exits of the paging loop one shape: store the message, set the progress to
    // its end and return false. Leaving run() this way skips removeVanished(), so an incomplete
    // list removes nothing.
    auto fail = [this](const QString &text) {
        m_worker.lastError = text;
        emit m_worker.getStatus(tr("Schnittstellenabgleich"), 100, 100);
        return false;
    };
    const QString stopped = tr("Der Abgleich wurde beim Beenden des Programms abgebrochen; es wurde nichts entfernt.");

    QSet<QString> seen;
    QString cursor = QStringLiteral("0");
    m_requests = 0;
    ShopPaging paging;
    while (paging.next()) {
        if (isAppDown())
            return fail(stopped);
        emit m_worker.getStatus(tr("Schnittstellenabgleich Seite %1").arg(paging.page()), paging.page() * 2,
                                paging.page());
        // Kept for the check at the end of the page: the records move the cursor on, and an
        // unchanged one would request the same page again.
        const QString sentCursor = cursor;
        // Shopify is paged by the cursor, starting at "0"; the other kinds get the page number.
        const BridgeRequest::Call call = BridgeRequest::build(
            access, BridgeRequest::Modul::Articles, shopify ? cursor : QString::number(paging.page()));
        ++m_requests;
        const BridgeRequest::Result reply = BridgeRequest::send(*m_worker.networkManager, call, logs);
        if (!reply.ok)
            return fail(tr("Artikel können nicht eingelesen werden: %1").arg(reply.error));
        QJsonArray records;
        QString error;
        if (!BridgeReplies::parseArticlePage(reply.body, &records, &error))
            return fail(error);
        // A refused page ends the loop before its records are used. Whether that was the regular
        // end of the list or an error is decided by paging.failed() after the loop.
        if (!paging.accept(reply.body, records.isEmpty()))
            break;
        // Looked up only after a page was accepted, and created if it is not there yet. It has to
        // be set before the records are taken, as fileCategories() falls back to it when the main
        // category has no folder.
        m_root = folderIdOf(InterfaceFolders::rootExternalId(m_uid));
        if (m_root.isEmpty())
            m_root = QString::number(m_worker.ensureRootFolder(m_db, QStringLiteral("individual")));
        for (const QJsonValue &value : qAsConst(records)) {
            // Shutdown waits at most for the article being written.
            if (isAppDown())
                return fail(stopped);
            const QJsonObject record = value.toObject();
            const BridgeArticle article(record, m_uid, m_row.fixText, preferLong);
            // The last record of the page that carries an "org_id" decides where the next Shopify
            // page starts.
            if (record.contains(QStringLiteral("org_id")))
                cursor = record.value(QStringLiteral("org_id")).toString();
            // Noted before anything is decided about the article: one that takeNew() declines, for
            // its status or price say, is still listed by the shop and must not count as vanished.
            seen.insert(article.externalId());
            // Only whether a row comes back matters here. An item in the outbox (-2) that came
            // from folder 12 makes the article known; one that came from -9 does not, so the
            // article gets a new item.
            const QList<QVariantMap> known = FolderSql::selectBound(
                &m_db,
                QStringLiteral("SELECT id, price, external_change, folder FROM items WHERE externalid=? AND "
                               "(folder>0 OR folder=-3 OR (folder=-2 AND folderold<>-9 AND folderold<>-7)) ORDER BY id"),
                { article.externalId() });
            if (known.isEmpty())
                takeNew(article);
            else
                takeKnown(article);
        }
        // A Shopify page read through a cursor that did not move would come
        // again: the rest of the list cannot be reached.
        if (shopify && cursor == sentCursor)
            return fail(tr("Die Artikelliste des Shops konnte nicht vollständig gelesen werden (die Seite %1 "
                           "nennt keine weitere); es wurde nichts entfernt.")
                            .arg(paging.page() - 1));
    }
    if (paging.failed())
        return fail(paging.error());
    emit m_worker.getStatus(tr("Schnittstellenabgleich"), 100, 100);
    return removeVanished(seen);
}

bool BridgeArticleImport::removeVanished(const QSet<QString> &seen)
{
    // An empty list removes nothing: a shop that lists no article is more
    // likely broken than empty.
    if (seen.isEmpty())
        return true;
    // The stored articles, read in one go (a failed read removes nothing).
    QStringList stored;
    {
        // The block ends the query before the writes below begin.
        QSqlQuery query(m_db.database);
        query.setForwardOnly(true);
        if (!FolderSql::execBound(&m_db, query,
                                  QStringLiteral("SELECT externalid FROM items WHERE externalid LIKE ? ORDER BY id"),
                                  { m_uid + QStringLiteral("_%") })) {
            qWarning().noquote() << m_db.lastError << "at individual export";
            m_worker.lastError = m_db.lastError;
            return false;
        }
        while (query.next())
            stored << query.value(0).toString();
    }
    const QString prefix = m_uid + QLatin1Char('_');
    QSet<QString> handled;
    for (const QString &externalId : qAsConst(stored)) {
        // "_" is a wildcard of LIKE: for the uid "ab" the pattern "ab_%" also finds "abc_7" of
        // another interface, which the exact prefix "ab_" drops here. Several items can share an
        // external id, and one pass handles them all.
        if (!externalId.startsWith(prefix) || seen.contains(externalId) || handled.contains(externalId))
            continue;
        handled.insert(externalId);
        // Articles handled before the stop stay handled, so unlike the messages of run() this one
        // does not say that nothing was removed.
        if (isAppDown()) {
            m_worker.lastError = tr("Der Abgleich wurde beim Beenden des Programms abgebrochen.");
            return false;
        }
        // Back from the outbox to where it came from.
        const QList<QVariantMap> queued = FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT id, folderold FROM items WHERE externalid=? AND folder=-2"), { externalId });
        // Has to come first: an item put back into -9 or -7 is then found by the query for online
        // ads, and one put back into a user folder by the removal at the end.
        for (const QVariantMap &item : queued) {
            const int old = item.value(QStringLiteral("folderold")).toInt();
            const qlonglong id = item.value(QStringLiteral("id")).toLongLong();
            if (AdWrites(&m_db).moveToFolder(AdSelection::seenIn({ id }, -2), old).changed.contains(id)) {
                count(-2, -1);
                count(old, 1);
            }
        }
        // Online ads are ended; only an ad that did end is let go.
        const QList<QVariantMap> online = FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT id FROM items WHERE externalid=? AND (folder=-9 OR folder=-7) ORDER BY id"),
            { externalId });
        for (const QVariantMap &item : online) {
            const QString id = item.value(QStringLiteral("id")).toString();
            // The item keeps its external id, so the next complete run finds it again and retries.
            if (!m_worker.applyStockAction(m_db, 3, id))
                continue;
            const QList<QVariantMap> after =
                FolderSql::selectBound(&m_db, QStringLiteral("SELECT folder FROM items WHERE id=?"), { id });
            // Ended means in the ended folder with no ad left online on any
            // marketplace: the first end moves the item, a later one may
            // still fail (markt.de, Quoka and kalaydo live in the item's
            // own columns, Shpock and willhaben in its platform rows).
            if (after.isEmpty() || after.first().value(QStringLiteral("folder")).toInt() != -8
                || StockAction::onlineSomewhere(m_db, id)) {
                qWarning().noquote() << "Item" << id << "of a vanished shop article could not be ended; it stays linked";
                continue;
            }
            // Without the external id the ended item no longer belongs to the article, and later
            // runs pass it by.
            ShopNotice::leftAlone(
                m_worker, m_db,
                AdWrites(&m_db).setStates(AdSelection::one(id.toLongLong()),
                                          { { QStringLiteral("externalid"), QStringLiteral("") }, { QStringLiteral("quantity"), 0 } }));
        }
        // The article's own items go.
        const QList<QVariantMap> own = FolderSql::selectBound(
            &m_db, QStringLiteral("SELECT id, folder FROM items WHERE externalid=? AND (folder>0 OR folder=-3)"),
            { externalId });
        for (const QVariantMap &item : own) {
            const qlonglong id = item.value(QStringLiteral("id")).toLongLong();
            // The folder comes from the row read before the removal; the count drops only if the
            // item is reported as removed.
            if (AdWrites(&m_db).remove(AdSelection::one(id)).changed.contains(id))
                count(item.value(QStringLiteral("folder")).toInt(), -1);
        }
    }
    return true;
}
