#include "AfterbuyProductImport.h"

#include "AfterbuyNewItem.h"
#include "AfterbuyRequest.h"

#include "shops/ShopNotice.h"
#include "shops/ShopPaging.h"
#include "shops/Shopware.h"

#include "common/TextFiles.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QDebug>
#include <QStringList>

AfterbuyProductImport::AfterbuyProductImport(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
    : m_worker(worker)
    , m_db(db)
    , m_targets(targets)
{
}

QString AfterbuyProductImport::stockElement(int stockFrom)
{
    if (stockFrom == -10)
        return QStringLiteral("Quantity");
    if (stockFrom == -9)
        return QStringLiteral("AuctionQuantity");
    return QString();
}

bool AfterbuyProductImport::run()
{
    const AfterbuyRequest::Credentials credentials = AfterbuyRequest::credentialsOf(m_worker.current);
    const QString stock = stockElement(m_worker.current.stockFrom);
    auto done = [this] { emit m_worker.getStatus(tr("Afterbuy abgeschlossen"), 100, 100); };
    QStringList broken;
    int total = 1;
    for (int page = 1;; ++page) {
        if (isAppDown())
            return true; // stopped between two products; nothing is removed
        if (page > ShopPaging::kMaxPages) {
            m_worker.lastError = tr("Afterbuy nennt mehr als %1 Seiten; der Abgleich wurde dort beendet.")
                                     .arg(ShopPaging::kMaxPages);
            done();
            return false;
        }
        emit m_worker.getStatus(tr("Ableich Afterbuy (%1/%2)").arg(page).arg(total), total, page);
        QString refusal;
        const QString reply = AfterbuyRequest::send(AfterbuyRequest::productsDocument(credentials, page), true, &refusal);
        if (!AfterbuyReplies::succeeded(reply)) {
            m_worker.lastError = refusal.isEmpty() ? AfterbuyReplies::afterbuyErrorText(reply) : refusal;
            if (m_worker.lastError.isEmpty())
                m_worker.lastError = tr("Afterbuy antwortet nicht (keine Verbindung oder Zeitüberschreitung).");
            qWarning().noquote() << m_worker.lastError << reply;
            done();
            return false;
        }
        const QString logs = m_db.logsPath();
        if (!logs.isEmpty())
            writeTextFile(logs + QStringLiteral("afterbuy_page_%1.xml").arg(page + 1), reply);

        const AfterbuyProductPage read = AfterbuyReplies::readProducts(reply, stock);
        if (read.totalPages >= 0)
            total = read.totalPages;
        for (const AfterbuyProduct &product : read.products) {
            if (isAppDown())
                return true;
            takeProduct(product);
        }
        if (!read.complete) {
            qWarning().noquote() << "Afterbuy page" << page << "broke off:" << read.readError;
            broken << QString::number(page);
        }
        if (page + 1 > total)
            break;
    }
    done();
    if (!broken.isEmpty()) {
        m_worker.lastError = tr("Afterbuy: Die Seite(n) %1 kamen unvollständig an; ihre übrigen Artikel werden "
                                "beim nächsten Abgleich eingelesen.")
                                 .arg(broken.join(QStringLiteral(", ")));
        return false;
    }
    return true;
}

bool AfterbuyProductImport::isImported(const QString &externalId)
{
    return !FolderSql::selectBound(&m_db,
                                   QStringLiteral("SELECT id FROM items WHERE externalid=? AND (folder>0 OR folder=-3 OR "
                                                  "(folder=-2 AND COALESCE(folderold, 0) NOT IN (-9, -7)))"),
                                   { externalId })
                .isEmpty();
}

void AfterbuyProductImport::takeProduct(const AfterbuyProduct &product)
{
    if (product.productId.isEmpty()) {
        qWarning().noquote() << "Afterbuy product without ProductID skipped:" << product.name;
        return;
    }
    const QString externalId = m_worker.current.interfaceUid + QLatin1Char('_') + product.productId;
    if (!isImported(externalId)) {
        // No item at a price the shop did not tell: held with an entry.
        if (AfterbuyNewItem::priceOf(product, m_worker.current.priceSource).isEmpty()) {
            ShopNotice::held(m_worker, m_db,
                             ShopNotice::articleHeld(product.name, product.productId, tr("der Shop nennt keinen Preis")));
            return;
        }
        if (AfterbuyNewItem(m_worker, m_db).create(product, m_targets) == 0)
            return;
    }
    refresh(product, externalId);
}

void AfterbuyProductImport::refresh(const AfterbuyProduct &product, const QString &externalId)
{
    const CurrentShopInterface &c = m_worker.current;
    // A stock that was not sent or is no number is unknown: no quantity and
    // no stock action on a guess.
    bool stockKnown = false;
    const int quantity = product.stock.toInt(&stockKnown);
    const QString price = AfterbuyNewItem::priceOf(product, c.priceSource);
    auto count = [this](int folder, int change) { emit m_worker.ChangeFolderCount(folder, change, false); };
    const QList<QVariantMap> items = FolderSql::selectBound(
        &m_db, QStringLiteral("SELECT id, folder, price, external_change FROM items WHERE externalid=? ORDER BY id"),
        { externalId });
    const StockAction::Rule rule = StockAction::ruleOf(c.stockAction, -9, -8);
    for (const QVariantMap &item : items) {
        const QString id = item.value(QStringLiteral("id")).toString();
        const int folder = item.value(QStringLiteral("folder")).toInt();
        // The stock rule on every listing, whatever the change mark says: a
        // pause or end a marketplace refused is owed until every one has it.
        // Until then the item keeps its price and change mark, so that no
        // update puts a paused or ended ad online; the run that finishes the
        // action takes the change.
        StockAction::Progress progress;
        if (stockKnown)
            progress = m_worker.finishStock(m_db, rule, quantity, id);
        const bool ended = progress.action == StockAction::End;
        if (item.value(QStringLiteral("external_change")).toString() == product.modified || !progress.finished)
            continue;
        // A price the shop did not tell leaves the stored one alone.
        QVariantMap columns{ { QStringLiteral("external_change"), product.modified } };
        if (!price.isEmpty())
            columns.insert(QStringLiteral("price"), price);
        if (stockKnown)
            m_db.updateRecord({ { QStringLiteral("quantity"), quantity } }, QStringLiteral("items"),
                              QStringLiteral("id=") + QString::number(id.toLongLong()));
        // A held item keeps its price and its change mark: the run after
        // the hold takes the change.
        ShopNotice::writeContents(m_worker, m_db, columns, QStringLiteral("id=?"), { id.toLongLong() });

        const bool online = folder == -9 || folder == -7;
        if (ended)
            continue; // an ended ad is not published again
        const bool priceChanged =
            !price.isEmpty() && item.value(QStringLiteral("price")).toString().toDouble() != price.toDouble();
        if (priceChanged && online)
            ShopNotice::queueForUpdate(m_worker, m_db, id.toLongLong(), tr("Wird demnächst inseriert/aktualisiert..."), count);
    }
}
