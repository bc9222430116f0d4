#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class JtlDatabase;

// The small read-only queries on a JTL-Wawi database: the choice lists of
// the setup dialog (picture platforms, shops, eBay users, free fields and
// customer groups), the standard language, the stock pages and the category
// numbers and article counts the article import needs.
//
// Where a caller must not mistake a failed statement for an empty answer,
// the operation takes a `failed` flag (set, never cleared) and the text of
// the failure is in lastError.
class JtlLookups
{
    Q_DECLARE_TR_FUNCTIONS(Dbfunc)

public:
    explicit JtlLookups(JtlDatabase &db);

    QMap<int, QString> imagePlatforms();
    QMap<int, QString> shops();
    QMap<int, QString> ebayUsers();
    // 0 when there is none.
    int defaultLanguage();

    // The number of articles with active stock that stockPage() pages over.
    int stockCount(bool *failed = nullptr);
    // The next 50 articles after `last` with their total stock over all
    // active warehouses minus the article's buffer (taken once); `last`
    // becomes the highest article read. Returns the number of articles
    // read, 0 at the end, -1 when the statement failed.
    int stockPage(int &last, QMap<int, int> &stock);

    // The article's category numbers in link order.
    QStringList articleCategories(const QString &article, bool *failed = nullptr);
    // Active articles in the categories (an article in two of them counts
    // twice), 31 categories per statement; restricted to the shop of a
    // "JTLSHOP[n]" tag in options.
    int articleCount(const QList<int> &categories, const QString &options, bool *failed = nullptr);

    // "number!!!label" entries of the free fields (texts of type 12 and 3,
    // or price fields of type 10 followed by the customer groups as
    // 500000 + group number).
    QStringList freeFields(int language, bool priceFields);

    // The shop number of a "JTLSHOP[n]" tag: -1 without the tag, -2 when
    // the tag holds no number (nothing can match).
    static int shopFilter(const QString &options);

    QString lastError;

private:
    QMap<int, QString> numberedNames(const QString &statement, const QString &key, const QString &name);
    int countBatch(const QStringList &batch, int shop, bool *failed);

    JtlDatabase &m_db;
};
