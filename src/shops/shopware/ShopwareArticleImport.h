#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

#include <optional>

class Dbfunc;
class Shopware;
struct ShopTargetAccounts;

// The articles of one Shopware shop as items: the article list 50 a page,
// and for every active article without an interface item (and with stock
// under the stock rules 1 and 3) a new item in the folder of its first
// category, linked to its further category folders, with the interface's
// target accounts, the folder's category presets, its pictures and a
// history entry. Every article of the list then passes the refresh of its
// existing items.
class ShopwareArticleImport
{
    Q_DECLARE_TR_FUNCTIONS(Shopware)

public:
    ShopwareArticleImport(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets);

    // True when the list could be read; false with lastError (and an
    // interface error entry) when its first request or one of its pages
    // failed or was no success. A shutdown stops it before the next
    // article; an article whose pictures it cut off, or whose details
    // failed, is left for the next run.
    bool run();

private:
    // One article of the list as the run knows it: the list entry, its
    // details once fetched, and the values the stock rules act on, each
    // unknown until the shop has said it (a list entry without
    // "mainDetail" takes them from the details).
    struct Article
    {
        QString id;
        QJsonObject entry;          // completed with the details' "mainDetail" where it lacks one
        QJsonObject details;        // the "data" of "articles/<id>", empty until fetched
        bool detailsAsked = false;
        bool detailsCame = false;   // a reply came (it may still be no success)
        std::optional<bool> active;
        std::optional<int> stock;
    };

    bool listFailed(const QString &text);
    void takeArticle(const QJsonObject &entry, int count, int total);
    // Fetches the details once per article; true when they are there. A
    // request that failed or was no success gets an entry naming the
    // article (once a day) and leaves it for the next run; the run goes on.
    bool ensureDetails(Article &article);
    // Reads active flag and stock, from the details where the list entry
    // has none.
    void readFacts(Article &article);
    // The new item's id ("0" when its insert failed), or empty when none was
    // made; *leave when the article is to be left without its refresh.
    QString createItem(Article &article, bool *leave);
    // The article's items brought in line with the shop: in the relink run
    // the further folder links; under stock rule 4 an inactive article's
    // ads ended; a row whose change text or stock differs, or whose ads
    // are owed a stock action (StockAction::owed), takes the new
    // address, stock and change text (with field4 "1" also title,
    // description and price), its online copies paused, resumed or ended
    // by the stock rule and queued for update when the article changed.
    void refresh(Article &article, const QString &itemId, bool created);
    void relink(const QJsonObject &details, const QString &externalId);
    QString folderIdOf(const QString &externalId);

    Shopware &m_worker;
    Dbfunc &m_db;
    const ShopTargetAccounts &m_targets;
    QJsonObject m_manufacturers;
    QJsonObject m_propertyGroups;
    bool m_relinkRun = false;
};
