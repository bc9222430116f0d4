#pragma once

#include "ItemListQuery.h"

#include <QList>
#include <QString>
#include <functional>

struct AdListState;
struct ItemListFilter;
class Dbfunc;

// Folder ids the query needs from the folder tree.
struct FolderIdLookup
{
    // Ids below the folder's node, depth first, each node before its
    // children; empty when the node is not in the tree.
    std::function<QList<int>(int folderId)> descendants;
    // Ids of the node's direct children in tree order.
    std::function<QList<int>(int folderId)> children;
};

// Builds the one SELECT statement that reads the whole ad list for the
// current folder, filters, search text, sort order and row limit.
class ItemListQueryBuilder
{
public:
    static QString itemListColumns(bool mySql, bool detailedView);
    // The columns of ip_items_platforms a row shows (ip_parentid first).
    static QString platformColumns();

    // Statements of a batch of ads read by id after a bulk action (the ids
    // are numbers, written as digits): the ads with the reload's columns,
    // and apart from them their platform rows, by ad and platform. Apart,
    // an ad's columns come once, not once per platform row.
    static ItemListQuery adsById(const QList<qlonglong> &ids, bool mySql, bool detailedView);
    static ItemListQuery platformRowsById(const QList<qlonglong> &ids);
    // A statement of the list (as build() makes it, or one handed to the
    // list) with the ad's id as its only column: the same rows in the same
    // order. Empty when the statement reads no "FROM items".
    static ItemListQuery idsOnly(const ItemListQuery &listQuery);

    // Sort clause of a sort way (empty for an unknown way). Every clause ends
    // with items.id, so the rows of one ad always stand together.
    static QString sortClause(int way, int folder, int kind);
    // The option that keeps the sort way of the folder's group, and its default.
    static QString sortOptionName(int folder, int kind);
    static QString sortOptionDefault(int folder, int kind);

    // The statement for the state. Side effects on the state: sortWay comes
    // from the folder group's option, parentAdFilter is emptied, a current
    // node of kind -9 makes currentFolder -9.
    static ItemListQuery build(AdListState &state, const ItemListFilter &filter, Dbfunc &db,
                               const FolderIdLookup &folders);

private:
    static QString folderCondition(AdListState &state, Dbfunc &db, const FolderIdLookup &folders,
                                   QVariantList &values);
    static QString accountCondition(const ItemListFilter &filter, Dbfunc &db);
    static QString viewFilterCondition(const AdListState &state, const ItemListFilter &filter);
    static QString searchCondition(const ItemListFilter &filter, QVariantList &values);
};
