#pragma once

#include <QCoreApplication>

class Dbfunc;
class PlentyClient;
class Shopware;

// The item categories of a plentymarkets interface as folders: the root
// folder, then every page of "/rest/categories" (50 a page) and, once the
// list is complete, the category folders through
// Shopware::buildPlentyFolderTree. A page that fails, is refused, cannot be
// read or reports an exception fails the run and no category folder is
// written. The list ends on the shop's last-page mark or after a page
// without entries.
class PlentyCategoryImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    PlentyCategoryImport(Shopware &worker, Dbfunc &db, PlentyClient &client);

    bool run();

private:
    Shopware &m_worker;
    Dbfunc &m_db;
    PlentyClient &m_client;
};
