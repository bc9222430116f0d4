/*
 * Reads what a database knows of its ads into three hashes: the ads, their platform rows, and the
 * copies whose template is gone. read() works on a connection already open, readFile() on a
 * private read-only SQLite one; both pass readWith() a callback that runs a statement and reports
 * its error. readWith() looks for the restore marker first, then runs three queries. The first
 * error ends the read with nothing but that error, so a partial result never passes as known.
 */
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

// known keeps its default false and the hashes stay empty, so knows() answers false for every id.
PresentAds unknown(const QString &error)
{
    PresentAds present;
    present.error = error;
    qWarning() << "restore: what the replaced database knows of its ads cannot be read:" << error;
    return present;
}

} // namespace

// Joined as they stand into the SELECT in readWith(), which adds id itself. A name missing from
// the table makes that statement fail, and with it the whole read.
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
    // db is captured by reference, which holds because readWith() uses the callback only before it
    // returns. The error is copied right after the select, before another call on db can change
    // it.
    return readWith(connection, [&db, connection](const QString &statement, QString *error) {
        const DbRows rows = db.selectRowsOn(statement, connection);
        *error = db.lastError;
        return rows;
    });
}

PresentAds PresentAds::readWith(QSqlDatabase connection, const Select &select)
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
    // The tables could still be read here, but their rows might be the backup's, so the answer is
    // unknown rather than wrong.
    if (marked)
        return unknown(tr("die Tabellen tragen die Marke einer früheren Wiederherstellung"));
    QString error;
    const DbRows items =
        select(QStringLiteral("SELECT id, %1 FROM items").arg(itemColumns().join(QStringLiteral(", "))), &error);
    // Only the error text tells a failed read from an empty table; both come back without rows.
    if (!error.isEmpty())
        return unknown(error);
    const DbRows rows = select(QStringLiteral("SELECT ip_parentid, ip_platformtype, %1 FROM ip_items_platforms "
                                              "WHERE ip_platformtype IN ('shpock', 'willhaben.at')")
                                   .arg(platformRowColumns().join(QStringLiteral(", "))),
                               &error);
    if (!error.isEmpty())
        return unknown(error);
    // A copy 12 with parentad 7 is found only if no item 7 exists; it is then filed under 7,
    // together with any other copy of 7.
    const DbRows copies = select(QStringLiteral("SELECT c.id, c.parentad, c.is_edit FROM items c WHERE c.parentad > 0 "
                                                "AND NOT EXISTS (SELECT 1 FROM items p WHERE p.id = c.parentad)"),
                                 &error);
    if (!error.isEmpty())
        return unknown(error);
    PresentAds present;
    present.known = true;
    for (const DbRow &row : items)
        present.items.insert(row.value(QStringLiteral("id")).toLongLong(), row);
    // An ad 5 with a shpock and a willhaben.at row gets two entries under platformRows[5]; a
    // second row of the same type would replace the first.
    for (const DbRow &row : rows)
        present.platformRows[row.value(QStringLiteral("ip_parentid")).toLongLong()].insert(
            row.value(QStringLiteral("ip_platformtype")).toString(), row);
    for (const DbRow &row : copies)
        present.copiesOfGoneTemplates[row.value(QStringLiteral("parentad")).toLongLong()] << row;
    qInfo() << "restore: the replaced database knows" << present.items.size() << "ads and"
            << present.copiesOfGoneTemplates.size() << "templates gone since their copy";
    return present;
}

PresentAds PresentAds::readFile(const QString &file)
{
    // Decided before opening: a read-only open does not create a missing file, so it would fail
    // and give unknown instead of a known present without ads.
    const QFileInfo info(file);
    // Nothing was there before: the present knows no ad.
    if (!info.exists() || info.size() == 0) {
        PresentAds present;
        present.known = true;
        return present;
    }
    // A name of its own for each call, because addDatabase() replaces an existing connection of
    // the same name.
    const QString name = QStringLiteral("present-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    PresentAds present;
    {
        // The connection lives in an inner block because Qt wants no QSqlDatabase or QSqlQuery of
        // that name left when removeDatabase() runs. The copy held by the callback ends with the
        // readWith() call; present is declared outside to outlive the block.
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        connection.setDatabaseName(file);
        connection.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!connection.open()) {
            present = unknown(connection.lastError().text());
        } else {
            SqliteSession::prepare(connection);
            present = readWith(connection, [connection](const QString &statement, QString *error) {
                QSqlQuery query(connection);
                query.setForwardOnly(true);
                if (!query.exec(statement)) {
                    *error = query.lastError().text();
                    return DbRows();
                }
                DbRows rows = DbRows::read(query);
                // A read that stopped in the middle is no record of all the ads.
                if (query.lastError().isValid())
                    *error = query.lastError().text();
                query.finish();
                return rows;
            });
        }
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
    return present;
}
