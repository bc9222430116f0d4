#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

class Dbfunc;
class Shopware;
struct ShopTargetAccounts;

// The articles of one Shopware shop as items: the article list 50 a page,
// and for every active article without an interface item (and with stock
// under the stock rules 1 and 3) a new item in the folder of its first
// category, linked to its further category folders, with the interface's
// target accounts, the folder's category presets, its pictures and a
// history entry.
class ShopwareArticleImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    ShopwareArticleImport(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets);

    // True when the list could be read; false with lastError when its
    // first request failed or was no success.
    bool run();

private:
    void takeArticle(const QJsonObject &entry, int count, int total);
    void createItem(const QJsonObject &entry, const QString &articleId);
    QString folderIdOf(const QString &externalId);

    Shopware &m_worker;
    Dbfunc &m_db;
    const ShopTargetAccounts &m_targets;
    QJsonObject m_manufacturers;
    QJsonObject m_propertyGroups;
};
