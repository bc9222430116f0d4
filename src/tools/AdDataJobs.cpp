#include "AdDataJobs.h"

#include "ImageCleaner.h"

#include "db/AdHold.h"
#include "db/Dbfunc.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString idList(const QStringList &ids, int start)
{
    return ids.mid(start, AdDataJobs::kBatch).join(QLatin1Char(','));
}

QString idText(const DbRow &row, const QString &column)
{
    return QString::number(row.value(column).toLongLong());
}

} // namespace

AdDataJobs::AdDataJobs(ImageCleaner &worker)
    : m_worker(worker)
{
}

QString AdDataJobs::titleKey(const QString &title)
{
    QString key = title;
    for (QChar &c : key)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return key;
}

void AdDataJobs::findDuplicates()
{
    emit m_worker.getStatus(tr("Suche Dubletten..."), 100, 0);
    Dbfunc db(QStringLiteral("ImageCleaner"));
    db.execSql(QStringLiteral("UPDATE items SET paypal = 0 WHERE paypal = 5"));
    const DbRows ads = db.selectRows(QStringLiteral("SELECT id, title, account FROM items WHERE folder = -9 "
                                                    "AND title IS NOT NULL AND account IS NOT NULL ORDER BY id"));
    QHash<QString, QStringList> groups;
    QStringList order;
    for (int i = 0; i < ads.size(); ++i) {
        if (i % 1000 == 0)
            emit m_worker.getStatus(tr("Suche Dubletten..."), ads.size(), i);
        const DbRow &ad = ads.at(i);
        const QString key = ad.value(QStringLiteral("account")).toString() + QChar(0x1f)
                          + titleKey(ad.value(QStringLiteral("title")).toString());
        auto it = groups.find(key);
        if (it == groups.end()) {
            it = groups.insert(key, {});
            order << key;
        }
        it->append(idText(ad, QStringLiteral("id")));
    }
    QStringList marked;
    int count = 0;
    for (const QString &key : qAsConst(order)) {
        const QStringList &ids = groups[key];
        if (ids.size() < 2)
            continue;
        marked << ids;
        count += ids.size() - 1;   // the first ad of a group does not count
    }
    for (int start = 0; start < marked.size(); start += kBatch)
        db.execSql(QStringLiteral("UPDATE items SET paypal = 5 WHERE id IN (") + idList(marked, start)
                   + QLatin1Char(')'));
    emit m_worker.getStatus(tr("Suche beendet"), 100, 100);
    if (count > 0)
        emit m_worker.sendNotification(
            tr("Dubletten-Finder") + QStringLiteral("§§§")
            + tr("%1 Anzeigen sind mögliche Dubletten, rufe den Filter \"Mögliche Dubletten\" auf und prüfe die Ergebnisse")
                  .arg(count));
    else
        emit m_worker.sendNotification(tr("Dubletten-Finder") + QStringLiteral("§§§")
                                       + tr("Es wurden keine Dubletten gefunden, alles in Ordnung!"));
}

void AdDataJobs::linkSkus()
{
    Dbfunc db(QStringLiteral("ImageCleaner"));
    emit m_worker.getStatus(tr("Stelle Verbindungen her..."), 100, 0);
    struct ShopItem
    {
        QString id, externalId, quantity;
    };
    QHash<QString, ShopItem> shopBySku;
    for (const DbRow &row : db.selectRows(QStringLiteral(
             "SELECT id, sku, quantity, externalid FROM items WHERE folder > 0 AND externalid IS NOT NULL "
             "AND externalid <> '' AND sku IS NOT NULL AND sku <> '' ORDER BY id"))) {
        const QString sku = row.value(QStringLiteral("sku")).toString();
        if (!shopBySku.contains(sku))
            shopBySku.insert(sku, { idText(row, QStringLiteral("id")), row.value(QStringLiteral("externalid")).toString(),
                                    QString::number(row.value(QStringLiteral("quantity")).toLongLong()) });
    }
    const DbRows ads = db.selectRows(QStringLiteral(
        "SELECT id, sku FROM items WHERE folder IN (-9, -7, -8) AND sku IS NOT NULL AND sku <> '' ORDER BY id"));
    QStringList adIds;
    QStringList externalCases, parentCases, quantityCases;
    QStringList shopIds;
    QSet<QString> shopSeen;
    auto flush = [&]() {
        if (adIds.isEmpty())
            return;
        db.execSql(QStringLiteral("UPDATE items SET externalid = CASE id ") + externalCases.join(QLatin1Char(' '))
                   + QStringLiteral(" END, parentad = CASE id ") + parentCases.join(QLatin1Char(' '))
                   + QStringLiteral(" END, quantity = CASE id ") + quantityCases.join(QLatin1Char(' '))
                   + QStringLiteral(" END WHERE id IN (") + adIds.join(QLatin1Char(',')) + QLatin1Char(')'));
        adIds.clear();
        externalCases.clear();
        parentCases.clear();
        quantityCases.clear();
    };
    int count = 0;
    for (int j = 0; j < ads.size(); ++j) {
        if (j % 1000 == 0)
            emit m_worker.getStatus(tr("Stelle Verbindungen her..."), ads.size(), j);
        const auto it = shopBySku.constFind(ads.at(j).value(QStringLiteral("sku")).toString());
        if (it == shopBySku.constEnd())
            continue;
        ++count;
        const QString id = idText(ads.at(j), QStringLiteral("id"));
        adIds << id;
        externalCases << QStringLiteral("WHEN %1 THEN %2").arg(id, Dbfunc::quoteSql(it->externalId));
        parentCases << QStringLiteral("WHEN %1 THEN %2").arg(id, it->id);
        quantityCases << QStringLiteral("WHEN %1 THEN %2").arg(id, it->quantity);
        if (!shopSeen.contains(it->id)) {
            shopSeen.insert(it->id);
            shopIds << it->id;
        }
        if (adIds.size() >= kBatch)
            flush();
    }
    flush();
    for (int start = 0; start < shopIds.size(); start += kBatch)
        db.execSql(QStringLiteral("UPDATE items SET hasonline = 1, hasonlinesince = starttime WHERE id IN (")
                   + idList(shopIds, start) + QLatin1Char(')'));
    emit m_worker.getStatus(tr("Zuordnung beendet"), 100, 100);
    emit m_worker.sendNotification(tr("Zuordnung beendet") + QStringLiteral("§§§")
                                   + tr("%1 Anzeige(n) wurden erfolgreich zugeordnet").arg(count));
}

void AdDataJobs::copyTemplateCategories()
{
    Dbfunc db(QStringLiteral("ImageCleaner"));
    emit m_worker.getStatus(tr("Suche Ordnerzuweisungen..."), 100, 0);
    const DbRows ads = db.selectRows(QStringLiteral(
        "SELECT a.id AS id, a.folder AS folder, p.categoryid AS pcategory, p.attribute AS pattribute "
        "FROM items a JOIN items p ON p.id = a.parentad "
        "WHERE a.folder IN (-9, -7) AND a.parentad IS NOT NULL AND a.parentad > 0 ORDER BY a.id"));
    for (int j = 0; j < ads.size(); ++j) {
        emit m_worker.getStatus(tr("Korrigiere..."), ads.size(), j);
        const DbRow &ad = ads.at(j);
        const QVariant category = ad.value(QStringLiteral("pcategory"));
        QString attribute = ad.value(QStringLiteral("pattribute")).toString();
        if (attribute.isNull())
            attribute = QLatin1String("");
        QSqlQuery update(db.database);
        update.prepare(QStringLiteral("UPDATE items SET categoryid = ?, attribute = ?, do_update_ebay = 1, is_edit = 0, "
                                      "folderold = folder, folder = -2 WHERE id = ? AND ")
                      + AdHold::freeCondition());
        update.addBindValue(category.isNull() ? QVariant(QVariant::String) : QVariant(category.toString()));
        update.addBindValue(attribute);
        update.addBindValue(idText(ad, QStringLiteral("id")));
        if (!update.exec())
            qWarning() << "Template categories not taken over for ad" << idText(ad, QStringLiteral("id"))
                       << update.lastError().text();
    }
    emit m_worker.getStatus(tr("Suche beendet"), 100, 100);
}
