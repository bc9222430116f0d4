#pragma once

#include "AfterbuyReplies.h"

#include "shops/InterfaceFolders.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class Dbfunc;
class Shopware;

// The catalogs of one Afterbuy account as the interface's folders: the
// root folder (written before the request, so it stands even when Afterbuy
// fails), the folder for products without a catalog (uid + "_xxx") and one
// folder per catalog below its parent's. Folders are inserted and renamed,
// never moved or deleted.
class AfterbuyCatalogImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    AfterbuyCatalogImport(Shopware &worker, Dbfunc &db);

    // False with lastError (Afterbuy's error texts) when the reply failed.
    bool run();

    static QString noCatalogExternalId(const QString &uid) { return uid + QStringLiteral("_xxx"); }

    // The catalogs as tree records: a catalog id that is no number above
    // 0, or a catalog that is its own parent, is left out (id 0 would be
    // the root folder's); a repeated id keeps its first place and the later
    // name; a catalog whose parent is not listed hangs below the root
    // folder. A loop of parents is never reached from the root, so its
    // catalogs are left out by the walk.
    static QList<ShopCategory> treeRecords(const QList<AfterbuyCatalog> &catalogs);

private:
    void ensureNoCatalogFolder();

    Shopware &m_worker;
    Dbfunc &m_db;
};
