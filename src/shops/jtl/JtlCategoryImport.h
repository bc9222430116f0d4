#pragma once

class Dbfunc;
class JtlDatabase;
class Shopware;

// Mirrors the JTL-Wawi category tree as the interface's folders: the root
// folder (uid + "_0", platform "JTL") and below it one folder per category
// (uid + "_" + kKategorie, platform "JTLFolder"), created, renamed and moved
// as in JTL-Wawi; the folders of vanished categories are removed with their
// links, and the items that lay in them go to the interface's root folder.
// When the category table cannot be read nothing is removed or moved: the
// run fails with the driver's text.
class JtlCategoryImport
{
public:
    JtlCategoryImport(Shopware &worker, Dbfunc &db, JtlDatabase &jtl);
    bool run();

private:
    void removeVanished(const QStringList &allIds, int rootId);

    Shopware &m_worker;
    Dbfunc &m_db;
    JtlDatabase &m_jtl;
};
