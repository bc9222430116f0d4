#include "PresentAds.h"

#include <QSqlError>
#include <QSqlQuery>

#include "Dbfunc.h"
#include "SqliteSession.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

namespace {

PresentAds unknown(const QString &error)
{
    PresentAds present;
    present.error = error;
    qWarning() << "restore: what the replaced database knows of its ads cannot be read:" << error;
    return present;
}

} // namespace

QStringList PresentAds::itemColumns()
{
    return { QStringLiteral("folder"),           QStringLiteral("folderold"),
             QStringLiteral("is_edit"),          QStringLiteral("pcname"),
             QStringLiteral("planning"),         QStringLiteral("lasterror"),
             QStringLiteral("ebay_active"),      QStringLiteral("account"),
             QStringLiteral("itemid"),           QStringLiteral("state"),
             QStringLiteral("enddate"),          QStringLiteral("starttime"),
             QStringLiteral("stockend"),         QStringLiteral("marktde_active"),
             QStringLiteral("account_marktde"),  QStringLiteral("marktdeid"),
             QStringLiteral("marktdestate"),     QStringLiteral("marktdeenddate"),
             QStringLiteral("marktdestarttime"), QStringLiteral("marktde_stockend") };
}

QStringList PresentAds::platformRowColumns()
{
    return { QStringLiteral("ip_active"),   QStringLiteral("ip_account"),  QStringLiteral("ip_itemid"),
             QStringLiteral("ip_itemid_modid"), QStringLiteral("ip_state"), QStringLiteral("ip_enddate"),
             QStringLiteral("ip_starttime"), QStringLiteral("ip_stockend") };
}

PresentAds PresentAds::read(Dbfunc &db, QSqlDatabase connection)
{
    // A marker a restore whose answer was lost left: these may be the
    // backup's tables already, not the present's.
    QSqlQuery marker(connection);
    if (!marker.prepare(QStringLiteral("SELECT id FROM options WHERE optionname = ?")))
        return unknown(marker.lastError().text());
    marker.addBindValue(restoreMarkerName());
    if (!marker.exec())
        return unknown(marker.lastError().text());
    const bool marked = marker.next();
    marker.finish();
    if (marked)
        return unknown(tr("die Tabellen tragen die Marke einer früheren Wiederherstellung"));
    const DbRows items = db.selectRowsOn(
        QStringLiteral("SELECT id, %1 FROM items").arg(itemColumns().join(QStringLiteral(", "))), connection);
    if (!db.lastError.isEmpty())
        return unknown(db.lastError);
    const DbRows rows = db.selectRowsOn(QStringLiteral("SELECT ip_parentid, ip_platformtype, %1 FROM ip_items_platforms "
                                                       "WHERE ip_platformtype IN ('shpock', 'willhaben.at')")
                                            .arg(platformRowColumns().join(QStringLiteral(", "))),
                                        connection);
    if (!db.lastError.isEmpty())
        return unknown(db.lastError);
    PresentAds present;
    present.known = true;
    for (const DbRow &row : items)
        present.items.insert(row.value(QStringLiteral("id")).toLongLong(), row);
    for (const DbRow &row : rows)
        present.platformRows[row.value(QStringLiteral("ip_parentid")).toLongLong()].insert(
            row.value(QStringLiteral("ip_platformtype")).toString(), row);
    qInfo() << "restore: the replaced database knows" << present.items.size() << "ads";
    return present;
}

PresentAds PresentAds::readFile(Dbfunc &db, const QString &file)
{
    const QFileInfo info(file);
    // Nothing was there before: the present knows no ad.
    if (!info.exists() || info.size() == 0) {
        PresentAds present;
        present.known = true;
        return present;
    }
    const QString name = QStringLiteral("present-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    PresentAds present;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        connection.setDatabaseName(file);
        connection.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!connection.open()) {
            present = unknown(connection.lastError().text());
        } else {
            SqliteSession::prepare(connection);
            present = read(db, connection);
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
    return present;
}
