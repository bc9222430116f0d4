#pragma once

#include "DbRow.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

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

    // The copies (id, is_edit) whose template is gone, by the template's id
    // (their parentad): a template deleted once its copy was made (the
    // option to delete a template after publishing, or by hand) is listed
    // by them.
    QHash<qint64, DbRows> copiesOfGoneTemplates;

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
    // Reads the SQLite database file, opened for reading only, on a
    // connection of its own: it may run on any thread. A missing or empty
    // file is a present that knows no ad.
    static PresentAds readFile(const QString &file);

private:
    // Runs a statement on the present's connection: its rows, or the
    // error in *error.
    using Select = std::function<DbRows(const QString &statement, QString *error)>;
    static PresentAds readWith(QSqlDatabase connection, const Select &select);
};
