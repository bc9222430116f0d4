/*
 * Brings changed stock figures from plentymarkets into the items in three steps. readChanges()
 * pages through the stock list and notes which variations of which articles moved, countStock()
 * asks for the current stock of each such article and sums it per item key, and run() writes the
 * sums in one transaction. The first two steps only fill maps, so a failure or a program end
 * during the requests comes before the first quantity is written.
 */
#include "PlentyStockPass.h"

#include "PlentyClient.h"
#include "PlentyReplies.h"

#include "shops/ShopItems.h"
#include "shops/ShopPaging.h"
#include "shops/Shopware.h"

#include "common/JsonNumbers.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>

PlentyStockPass::PlentyStockPass(Shopware &worker, Dbfunc &db, PlentyClient &client)
    : m_worker(worker)
    , m_db(db)
    , m_client(client)
{
}

// Keys are article ids, values the variation ids seen for them, so an article listed several times
// is asked for only once later on. The quantities in the list itself are not used.
bool PlentyStockPass::readChanges(QMap<QString, QSet<QString>> &changed)
{
    const CurrentShopInterface &c = m_worker.current;
    ShopPaging paging;
    int seen = 0;
    while (paging.next()) {
        if (isAppDown()) {
            m_worker.lastError = tr("Der Abgleich wurde beim Beenden des Programms abgebrochen");
            return false;
        }
        const int page = paging.page();
        QString path = QStringLiteral("/rest/stockmanagement/stock?lang=de&itemsPerPage=100&page=") + QString::number(page);
        // An empty lastRefresh leaves the filter out and the list is read without a start date.
        // The encoded tail is T00:00:00%2B00:00, as a bare plus in a query can be read as a blank.
        if (!c.lastRefresh.isEmpty())
            path += QStringLiteral("&updatedAtFrom=")
                + PlentyClient::queryValue(c.lastRefresh + QStringLiteral("T00:00:00+00:00"));
        PlentyClient::Headers headers;
        const QString reply = m_client.getPage(m_db, path, PlentyClient::requestTimeoutMs(), &headers,
                                               QStringLiteral("plentymarkets_stock_%1.json").arg(page));
        PlentyReplies::Page parsed;
        if (!m_client.checkCalls(headers) || !m_client.readPage(reply, parsed))
            return false;
        // A JSON error body parses well and getPage() does not tell its status; the missing mark
        // is what stops it here.
        if (!parsed.hasLastPageMark) {
            qWarning().noquote() << "Stock Page " << page << " is corrupt";
            m_worker.lastError = tr("Die Bestandsseite %1 von plentymarkets ist unvollständig").arg(page);
            return false;
        }
        if (!parsed.hasEntries) {
            qWarning().noquote() << "Page " << page << " is corrupt";
        } else {
            for (const QJsonValue &value : parsed.entries) {
                const QJsonObject entry = value.toObject();
                const QString article = JsonNumbers::idText(entry.value(QStringLiteral("itemId")));
                if (article.isEmpty())
                    continue;
                const qint64 variation = JsonNumbers::toInt64OrText(entry.value(QStringLiteral("variationId")), 0);
                QSet<QString> &variations = changed[article];
                // An entry without a variation stands for the whole article.
                variations.insert(variation > 0 ? QString::number(variation) : QString());
                ++seen;
            }
            emit m_worker.getStatus(
                tr("%1 Mengen (%2/%3)").arg(c.interfaceName, QString::number(seen), QString::number(parsed.totalsCount)),
                parsed.totalsCount, seen);
        }
        // accept() is not asked about the last page, and an empty page is not announced to it as
        // the category import does: here the shop's mark ends the list.
        if (parsed.isLastPage || !paging.accept(reply.toUtf8(), false))
            break;
    }
    if (paging.failed()) {
        m_worker.lastError = paging.error();
        return false;
    }
    return true;
}

bool PlentyStockPass::countStock(const QMap<QString, QSet<QString>> &changed, QMap<QString, int> &sums)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (isAppDown()) {
            m_worker.lastError = tr("Der Abgleich wurde beim Beenden des Programms abgebrochen");
            return false;
        }
        PlentyClient::Headers headers;
        bool accepted = false;
        const QString reply = m_client.get(
            QStringLiteral("/rest/items/variations?with=stock&lang=de&itemId=") + PlentyClient::queryValue(it.key()),
            PlentyClient::requestTimeoutMs(), &headers, &accepted);
        if (!m_client.checkCalls(headers))
            return false;
        const QJsonObject object = m_worker.parseJsonObject(reply);
        // Only the parser gives a reason of its own; a refused status or a missing entries array
        // gets the article's text instead. Stopping here keeps the sums gathered so far from being
        // written.
        if (!m_worker.lastError.isEmpty() || !accepted || !object.value(QStringLiteral("entries")).isArray()) {
            if (m_worker.lastError.isEmpty())
                m_worker.lastError = tr("Der Bestand des Artikels %1 konnte nicht gelesen werden").arg(it.key());
            return false;
        }
        // An empty id among the changes outweighs the others: a set of "" and "34" takes in all
        // variations, "34" alone just that one.
        const bool whole = it.value().contains(QString());
        for (const QJsonValue &value : object.value(QStringLiteral("entries")).toArray()) {
            const QJsonObject variation = value.toObject();
            const QString id = JsonNumbers::idText(variation.value(QStringLiteral("id")));
            if (!whole && !it.value().contains(id))
                continue;
            // A figure that cannot be read writes nothing for its key.
            if (const std::optional<int> quantity = PlentyReplies::variationQuantity(variation))
                sums.insert(PlentyReplies::variationKey(it.key(), variation), *quantity);
        }
    }
    return true;
}

bool PlentyStockPass::run()
{
    const CurrentShopInterface &c = m_worker.current;
    QMap<QString, QSet<QString>> changed;
    QMap<QString, int> sums;
    if (!readChanges(changed) || !countStock(changed, sums))
        return false;
    int index = 0;
    // Opened only after the last request, so no network wait or call pause falls inside it.
    FolderTransaction transaction(&m_db);
    for (auto it = sums.cbegin(); it != sums.cend(); ++it, ++index) {
        emit m_worker.getStatus(tr("%1 Mengen aktualisieren (%2/%3)")
                                    .arg(c.interfaceName, QString::number(index), QString::number(sums.size())),
                                sums.size(), index);
        // Interface 7, article 12 and variation 34 give the key "7_12_34"; the main variation
        // gives "7_12".
        ShopItems::writeQuantity(m_db, c.interfaceUid + QLatin1Char('_') + it.key(), it.value());
    }
    if (transaction.isOpen() && !transaction.commit()) {
        m_worker.lastError = transaction.error();
        return false;
    }
    return true;
}
