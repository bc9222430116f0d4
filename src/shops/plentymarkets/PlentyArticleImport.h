#pragma once

#include "PlentyClient.h"
#include "PlentyVariationContent.h"

#include "db/ShopInterface.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QString>

class Dbfunc;
class Shopware;

// The article import of one plentymarkets interface: token refresh, stock
// pass (when stock matters and the interface was not reset), every article
// page (100 a page) with each article's variations, and the closing step.
// Only a run that read every page to the shop's last-page mark, stored every
// new item and was not interrupted moves extapis_lastrefresh (to the date the
// run started) and sweeps the interface's ads by stock.
class PlentyArticleImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    PlentyArticleImport(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets);

    bool run();

private:
    // False when the import has to stop (lastError set).
    bool readPages();
    bool takeArticle(const QJsonObject &article);
    // A 4xx status other than a refused token (401), a time-out (408) or
    // the call limit (429): the shop will not give this article.
    static bool refusedForGood(int httpStatus);
    bool passesFlag(const QJsonObject &article, const char *member, const QString &filter) const;
    void mainTexts(const QJsonObject &article, PlentyVariationContent::Article &out) const;
    bool names(const QString &key, const QString &path, QString *reply);
    void sweep();

    Shopware &m_worker;
    Dbfunc &m_db;
    ShopTargetAccounts m_targets;
    PlentyClient m_client;
    QHash<QString, QString> m_names;
    PlentyClient::Headers *m_headers = nullptr;
    bool m_sawArticle = false;
    bool m_leftAlone = false;   // a changed item kept its old texts
    QString m_failure;          // a failure no later reply may clear
    int m_count = 0;
    int m_total = 0;
};
