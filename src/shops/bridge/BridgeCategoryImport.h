#pragma once

#include "BridgeRequest.h"

#include <QCoreApplication>
#include <QString>

class Dbfunc;
class Shopware;

// The categories of a bridge shop as the interface's folders: the root
// folder (uid + "_0", platform "individual") and one folder per category
// (uid + "_" + id, "individualFolder") below its parent's, created,
// renamed and moved back where the shop has it. Folders of categories the
// complete list no longer holds are removed, and with the option
// "catreset" "1" every category folder first; the items of a removed
// folder go to the root folder. A list that could not be read removes
// nothing. Category records with id 0, their own parent or a loop of
// parents make no folder.
class BridgeCategoryImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    BridgeCategoryImport(Shopware &worker, Dbfunc &db, const BridgeAccess &access);

    // False with worker.lastError when the list could not be read.
    bool run();

private:
    // Announces the removal, files the folder's items under the root
    // folder and deletes the folder rows with that external id.
    void removeFolder(const QString &externalId);
    QString folderIdOf(const QString &externalId);

    Shopware &m_worker;
    Dbfunc &m_db;
    BridgeAccess m_access;
    int m_root = 0;
};
