#pragma once

#include "shops/InterfaceFolders.h"

#include <QList>
#include <QSet>
#include <QStringList>

class JtlDatabase;

// The JTL-Wawi category tree below a start category, as a flat list in
// depth-first order (siblings by name), each record naming its parent;
// names in the database's standard language (shop 0). A category that is
// its own ancestor is listed once, so the descent always ends.
class JtlCategoryTree
{
public:
    explicit JtlCategoryTree(JtlDatabase &db);

    // start 0: the whole tree. allIds receives every kKategorie of
    // tkategorie as text. failed is set when the category table could not
    // be read (the lists are then empty and must not be taken as "no
    // categories").
    QList<ShopCategory> read(int start, QStringList &allIds, bool *failed = nullptr);

private:
    void descend(QList<ShopCategory> &out, qint64 parent, int language);

    JtlDatabase &m_db;
    QSet<qint64> m_listed;
};
