#pragma once

#include "db/AdWrites.h"

#include "JtlArticle.h"

#include "db/DbRow.h"
#include "db/ShopInterface.h"

#include <QHash>
#include <QMap>
#include <QString>

class Dbfunc;
class JtlDatabase;
class Shopware;

// The article import of one JTL-Wawi interface: new articles become items
// in the folder of their main category (the interface's root folder when
// that category has no folder), known articles update their items, and the
// JTL-Wawi stock sets the items' quantities and drives the stock action of
// their ads. The run options "ignorejtl" and "fixjtl" skip the run or only
// repair the items' categories.
//
// A failed stock or article read, or an item that cannot be stored, ends
// the run with false and lastError set; the interface's last refresh date
// then stays, so the next cycle reads the same articles again.
class JtlArticleImport
{
public:
    JtlArticleImport(Shopware &worker, Dbfunc &db, JtlDatabase &jtl, QString pictureFolder, QString thumbFolder);
    bool run(const ShopTargetAccounts &targets);

private:
    bool fullRun(const ShopTargetAccounts &targets);
    bool handle(JtlArticle &a, const ShopTargetAccounts &targets);
    bool insertNew(JtlArticle &a, const QString &description, const QString &externalId, const QString &mainFolder,
                   const ShopTargetAccounts &targets);
    void updateKnown(JtlArticle &a, const QString &description, const QString &externalId, const QString &mainFolder,
                     const DbRows &rows);
    void updateItem(JtlArticle &a, const QString &description, const DbRow &item);
    // The article's pictures into a.pictureFiles; false (the article noted
    // as not read whole) when JTL-Wawi's picture statement failed.
    bool addImages(JtlArticle &a);
    AdValues pictureColumns(const QStringList &files, bool fillUp);
    QList<int> replaceLinks(const QString &externalId, const QList<int> &categories);
    QString folderId(const QString &externalId) const { return m_folderIds.value(externalId); }

    Shopware &m_worker;
    Dbfunc &m_db;
    JtlDatabase &m_jtl;
    QString m_pictures;
    QString m_thumbs;
    QString m_uid;
    QHash<QString, QString> m_folderIds; // external id -> row id of the interface's folders
    QStringList m_pictureFailures;       // articles whose pictures could not be read
    bool m_leftAlone = false;            // a changed item kept its old texts (held)
};
