/*
 * Runs three database jobs over the items table, each on a Dbfunc of its own that lives for one
 * call. A job reads its rows, decides in memory what each ad should carry, and sends the changes
 * through AdWrites. The AdWriteResult of each write is added up, so the closing notification can
 * speak of errors or of ads left alone. Progress and notifications go out as signals of the
 * worker, with title and text joined by "§§§". The jobs share no state but the worker reference.
 */
#include "AdDataJobs.h"

#include "ImageCleaner.h"

#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>
#include <QDebug>

namespace {

// A null or non-numeric column gives 0, as QVariant::toLongLong does.
qlonglong idOf(const DbRow &row, const QString &column)
{
    return row.value(column).toLongLong();
}

} // namespace

AdDataJobs::AdDataJobs(ImageCleaner &worker)
    : m_worker(worker)
{
}

// Works on a copy, so the caller's title keeps its spelling. Only A to Z change: "ÄB" becomes
// "Äb", so titles that differ in the case of an umlaut get different keys.
QString AdDataJobs::titleKey(const QString &title)
{
    QString key = title;
    for (QChar &c : key)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return key;
}

// Clears the marks of an earlier run first, then groups the ads by account and title key, and
// marks every ad of a group with two or more members. Ads without a title or account take no part.
void AdDataJobs::findDuplicates()
{
    emit m_worker.getStatus(tr("Suche Dubletten..."), 100, 0);
    Dbfunc db(QStringLiteral("ImageCleaner"));
    AdWrites writes(&db);
    QList<qlonglong> earlier;
    for (const DbRow &row : db.selectRows(QStringLiteral("SELECT id FROM items WHERE paypal = 5")))
        earlier << idOf(row, QStringLiteral("id"));
    // The condition is repeated on the write, so it applies to the rows as they are then and not
    // only to the list read above.
    AdWriteResult written = writes.setStates(AdSelection::of(earlier).where(QStringLiteral("paypal = 5")),
                                             { { QStringLiteral("paypal"), 0 } });
    const DbRows ads = db.selectRows(QStringLiteral("SELECT id, title, account FROM items WHERE folder = -9 "
                                                    "AND title IS NOT NULL AND account IS NOT NULL ORDER BY id"));
    QHash<QString, QList<qlonglong>> groups;
    // QHash has no defined order of iteration. This list keeps the keys in the order they were
    // first seen, which is by lowest ad id, so the marking runs in the same order each time.
    QStringList order;
    for (int i = 0; i < ads.size(); ++i) {
        if (i % 1000 == 0)
            emit m_worker.getStatus(tr("Suche Dubletten..."), ads.size(), i);
        const DbRow &ad = ads.at(i);
        // The separator keeps account and title apart. Without it, account "1" with title "2x" and
        // account "12" with title "x" would share the key "12x".
        const QString key = ad.value(QStringLiteral("account")).toString() + QChar(0x1f)
                          + titleKey(ad.value(QStringLiteral("title")).toString());
        auto it = groups.find(key);
        if (it == groups.end()) {
            it = groups.insert(key, {});
            order << key;
        }
        it->append(idOf(ad, QStringLiteral("id")));
    }
    QList<qlonglong> marked;
    int count = 0;
    for (const QString &key : qAsConst(order)) {
        const QList<qlonglong> &ids = groups[key];
        if (ids.size() < 2)
            continue;
        // All ids of the group are marked, but the number reported is smaller: groups of 3 and 2
        // ads give 5 marked ids and a count of 3.
        marked << ids;
        count += ids.size() - 1;   // the first ad of a group does not count
    }
    // Must come after the reset above. An ad that is still a duplicate stands in both lists and
    // would lose its new mark if the order were turned round.
    written.add(writes.setStates(AdSelection::of(marked), { { QStringLiteral("paypal"), 5 } }));
    emit m_worker.getStatus(tr("Suche beendet"), 100, 100);
    // Errors come first, because count is worked out before the write and says nothing about
    // whether the marks were stored.
    if (!written.ok())
        emit m_worker.sendNotification(tr("Dubletten-Finder") + QStringLiteral("§§§") + written.error);
    else if (count > 0)
        emit m_worker.sendNotification(
            tr("Dubletten-Finder") + QStringLiteral("§§§")
            + ImageCleaner::withLeftAlone(
                tr("%1 Anzeigen sind mögliche Dubletten, rufe den Filter \"Mögliche Dubletten\" auf und prüfe die Ergebnisse")
                    .arg(count),
                written));
    else
        emit m_worker.sendNotification(
            tr("Dubletten-Finder") + QStringLiteral("§§§")
            + ImageCleaner::withLeftAlone(tr("Es wurden keine Dubletten gefunden, alles in Ordnung!"), written));
}

// Reads the shop items into a map by SKU, then the ads, and compares each ad with its shop item in
// memory. Ads that need the same columns are collected in one group. The groups and the shop
// items' online marks are then written in one transaction, so a failure in either leaves neither
// behind.
void AdDataJobs::linkSkus()
{
    Dbfunc db(QStringLiteral("ImageCleaner"));
    emit m_worker.getStatus(tr("Stelle Verbindungen her..."), 100, 0);
    struct ShopItem
    {
        qlonglong id = 0;
        QString externalId;
        qlonglong quantity = 0;
    };
    // Filled in order of id, and a SKU already present is not replaced, so the lowest id wins.
    // Keys are compared exactly, so "ab1" and "AB1" are two SKUs.
    QHash<QString, ShopItem> shopBySku;
    bool read = false;
    for (const QVariantMap &row : FolderSql::selectBound(
             &db,
             QStringLiteral("SELECT id, sku, quantity, externalid FROM items WHERE folder > 0 AND externalid IS NOT "
                            "NULL AND externalid <> '' AND sku IS NOT NULL AND sku <> '' ORDER BY id"),
             {}, &read)) {
        const QString sku = row.value(QStringLiteral("sku")).toString();
        if (!shopBySku.contains(sku))
            shopBySku.insert(sku, { row.value(QStringLiteral("id")).toLongLong(), row.value(QStringLiteral("externalid")).toString(),
                                    row.value(QStringLiteral("quantity")).toLongLong() });
    }
    // The ads with a SKU, read by position: tens of thousands of rows.
    struct Ad
    {
        qlonglong id = 0;
        QString sku;
        QString externalId;
        qlonglong parentAd = 0;
        // Kept as QVariant so that a null quantity stays distinct from 0.
        QVariant quantity;
    };
    QVector<Ad> ads;
    {
        QSqlQuery query(db.database);
        // The rows are read once from first to last, so Qt need not cache them for going back.
        query.setForwardOnly(true);
        read = read
            && FolderSql::execBound(&db, query,
                                    QStringLiteral("SELECT id, sku, externalid, parentad, quantity FROM items WHERE "
                                                   "folder IN (-9, -7, -8) AND sku IS NOT NULL AND sku <> '' ORDER BY id"),
                                    {});
        while (read && query.next())
            ads.append({ query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toLongLong(), query.value(4) });
        // next() returns false at the end of the rows and also on an error. Only lastError tells
        // the two apart, and a list cut short must not pass for a full one.
        read = read && query.lastError().type() == QSqlError::NoError;
    }
    // Ads that could not be read are no ads without a link.
    if (!read) {
        emit m_worker.getStatus(tr("Zuordnung beendet"), 100, 100);
        emit m_worker.sendNotification(tr("Zuordnung beendet") + QStringLiteral("§§§")
                                       + tr("Die Anzeigen konnten nicht gelesen werden: %1").arg(db.lastError));
        return;
    }
    // The columns of an ad that differ from its shop item's values: an ad
    // that carries them all already (an earlier run's link) needs no write,
    // and an ad is written only the columns that change (an index kept
    // for parentad and externalid each is work for every row written).
    enum Column { ExternalId = 1, ParentAd = 2, Quantity = 4 };
    // Returns the columns to write as a bit mask, 0 when the ad already matches. An ad with the
    // right parentad but another externalid and quantity gives 1 + 4 = 5.
    const auto changes = [](const Ad &ad, const ShopItem &shop) {
        int mask = 0;
        if (ad.externalId != shop.externalId)
            mask |= ExternalId;
        if (ad.parentAd != shop.id)
            mask |= ParentAd;
        // Null is tested on its own because toLongLong turns it into 0, which would look equal to
        // a shop quantity of 0.
        if (ad.quantity.isNull() || ad.quantity.toLongLong() != shop.quantity)
            mask |= Quantity;
        return mask;
    };
    // The ads to write, grouped by the columns they take: one write (a few
    // statements for many ads) per group.
    struct Group
    {
        QList<qlonglong> ids;
        QList<QVariantList> values;
    };
    // Keyed by the mask. As 0 is skipped below, the keys run from 1 to 7, so there are at most
    // seven groups.
    QMap<int, Group> groups;
    QList<qlonglong> shopIds;
    QSet<qlonglong> shopSeen;
    int count = 0;
    int toWrite = 0;
    for (int j = 0; j < ads.size(); ++j) {
        if (j % 1000 == 0)
            emit m_worker.getStatus(tr("Stelle Verbindungen her..."), ads.size(), j);
        const Ad &ad = ads.at(j);
        const auto it = shopBySku.constFind(ad.sku);
        if (it == shopBySku.constEnd())
            continue;
        // Counts every ad with a matching shop item, including those that need no write.
        ++count;
        // Noted before the mask is tested, so a shop item gets its online mark even when all its
        // ads are linked already. The set keeps its id from being listed twice.
        if (!shopSeen.contains(it->id)) {
            shopSeen.insert(it->id);
            shopIds << it->id;
        }
        const int mask = changes(ad, *it);
        if (mask == 0)
            continue;
        Group &group = groups[mask];
        group.ids << ad.id;
        // The values must follow the same order as the column names built in the write loop:
        // externalid, parentad, quantity. Change both places together.
        QVariantList values;
        if (mask & ExternalId)
            values << it->externalId;
        if (mask & ParentAd)
            values << it->id;
        if (mask & Quantity)
            values << it->quantity;
        group.values << values;
        ++toWrite;
    }
    // Written in one transaction, then the shop items' online marks. The
    // progress counts the matching and the writing.
    const int total = int(ads.size()) + toWrite;
    AdWrites writes(&db);
    AdWriteResult linked;
    AdWriteResult written;
    FolderTransaction transaction(&db, FolderTransaction::Lock::Immediate);
    if (!transaction.isOpen()) {
        // linked stays empty here. The error in written becomes the text of the notification.
        written.error = transaction.error();
    } else {
        constexpr int kStep = 5000;
        int done = 0;
        for (auto group = groups.cbegin(); group != groups.cend() && linked.ok(); ++group) {
            QStringList columns;
            if (group.key() & ExternalId)
                columns << QStringLiteral("externalid");
            if (group.key() & ParentAd)
                columns << QStringLiteral("parentad");
            if (group.key() & Quantity)
                columns << QStringLiteral("quantity");
            // Hides the outer vector of the same name for the rest of this loop: here ads means
            // the group's ids and values.
            const Group &ads = group.value();
            for (int start = 0; start < ads.ids.size() && linked.ok(); start += kStep) {
                // total - toWrite is the number of ads read, so the bar goes on from where
                // matching ended. With 12000 ads and one group of 7000 to write, total is 19000
                // and the second step reports 17000.
                emit m_worker.getStatus(tr("Stelle Verbindungen her..."), total, total - toWrite + done);
                linked.add(writes.writeEach(AdWrites::Gate::Queue, ads.ids.mid(start, kStep), columns,
                                            ads.values.mid(start, kStep)));
                // mid() stops at the end of the list, so 7000 ids make steps of 5000 and 2000, and
                // done grows by the real size.
                done += int(ads.ids.mid(start, kStep).size());
            }
        }
        // From here linked keeps the figures of the ads alone, while written also takes in the
        // shop items' marks. The number in the notification needs the first, its error text the
        // second.
        written = linked;
        if (written.ok())
            written.add(writes.setStates(AdSelection::of(shopIds),
                                         { { QStringLiteral("hasonline"), 1 },
                                           { QStringLiteral("hasonlinesince"),
                                             AdWrites::fromColumn(QStringLiteral("starttime")) } }));
        if (!written.ok())
            transaction.rollback();
        else if (!transaction.commit())
            written.error = transaction.error();
    }
    emit m_worker.getStatus(tr("Zuordnung beendet"), 100, 100);
    // Ads left alone are taken off the matches: 40 matches with 3 left alone are reported as 37.
    const QString text =
        written.ok() ? tr("%1 Anzeige(n) wurden erfolgreich zugeordnet").arg(count - linked.leftAlone()) : written.error;
    emit m_worker.sendNotification(tr("Zuordnung beendet") + QStringLiteral("§§§")
                                   + ImageCleaner::withLeftAlone(text, written));
}

// The inner join drops ads whose parentad points to no existing row, so they keep their category.
// Each ad is written by itself, since its values come from its own template.
void AdDataJobs::copyTemplateCategories()
{
    Dbfunc db(QStringLiteral("ImageCleaner"));
    emit m_worker.getStatus(tr("Suche Ordnerzuweisungen..."), 100, 0);
    const DbRows ads = db.selectRows(QStringLiteral(
        "SELECT a.id AS id, a.folder AS folder, p.categoryid AS pcategory, p.attribute AS pattribute "
        "FROM items a JOIN items p ON p.id = a.parentad "
        "WHERE a.folder IN (-9, -7) AND a.parentad IS NOT NULL AND a.parentad > 0 ORDER BY a.id"));
    AdWrites writes(&db);
    AdWriteResult written;
    for (int j = 0; j < ads.size(); ++j) {
        emit m_worker.getStatus(tr("Korrigiere..."), ads.size(), j);
        const DbRow &ad = ads.at(j);
        const QVariant category = ad.value(QStringLiteral("pcategory"));
        QString attribute = ad.value(QStringLiteral("pattribute")).toString();
        // Qt binds a null QString as SQL NULL, so a missing attribute is turned into an empty
        // text. A missing category, by contrast, is written as NULL.
        if (attribute.isNull())
            attribute = QLatin1String("");
        const qlonglong id = idOf(ad, QStringLiteral("id"));
        const AdWriteResult one = writes.queue(
            AdSelection::one(id),
            { { QStringLiteral("categoryid"), category.isNull() ? QVariant() : QVariant(category.toString()) },
              { QStringLiteral("attribute"), attribute },
              { QStringLiteral("do_update_ebay"), 1 },
              { QStringLiteral("folderold"), AdWrites::fromColumn(QStringLiteral("folder")) } });
        // A failed write is logged with the ad's id, and the loop goes on with the next ad.
        if (!one.ok())
            qWarning() << "Template categories not taken over for ad" << id << one.error;
        written.add(one);
    }
    if (written.leftAlone() > 0)
        emit m_worker.sendNotification(tr("Plattformkategorien") + QStringLiteral("§§§") + written.leftAloneText());
    emit m_worker.getStatus(tr("Suche beendet"), 100, 100);
}
