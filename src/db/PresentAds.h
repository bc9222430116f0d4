#pragma once

#include "DbRow.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class Dbfunc;

// What the database a restore replaces knows of the publications of its
// ads, read before it is replaced (the SQLite file of the data folder the
// restore moved aside; on MySQL the tables before their restore): for
// every ad, by its own id, where it lies and, on eBay Kleinanzeigen,
// markt.de and in its Shpock and willhaben platform rows, its marketplace
// id, account, state, dates and who ended it. The restored database
// descends from it, so an ad of the same id is the same ad, whatever
// happened to it since (listed, moved to another account, ended, sold).
//
// Unknown (known false) when there is nothing to ask: no database there (a
// restore onto an empty data folder), one that cannot be read, or MySQL
// tables that a restore whose outcome was lost may already have replaced.
class PresentAds
{
    Q_DECLARE_TR_FUNCTIONS(PresentAds)

public:
    bool known = false;
    QString error;   // why it is unknown, when a read failed

    // The ad's row (itemColumns()), by id; its platform rows
    // (platformRowColumns(), keyed by ip_platformtype).
    QHash<qint64, DbRow> items;
    QHash<qint64, QHash<QString, DbRow>> platformRows;

    bool knows(qint64 id) const { return known && items.contains(id); }

    // The columns of items and ip_items_platforms a restored ad takes over
    // from the present (placement, ids, accounts, states, dates, ends).
    static QStringList itemColumns();
    static QStringList platformRowColumns();

    // The option row a restore of MySQL tables marks its transaction with:
    // tables that carry one may be a restore's own.
    static QString restoreMarkerName() { return QStringLiteral("RESTORECOMMIT"); }

    // Reads the present from the connection (its tables as they stand).
    static PresentAds read(Dbfunc &db, QSqlDatabase connection);
    // Reads the SQLite database file, opened for reading only; a missing
    // or empty file is a present that knows no ad.
    static PresentAds readFile(Dbfunc &db, const QString &file);
};
