#pragma once

#include "JtlArticle.h"

#include "db/DbRow.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class JtlDatabase;

// What the reader takes of the interface's settings.
struct JtlReaderSettings
{
    QString uid;                // prefix of the seen external ids
    int priceSource = -10;      // see JtlPrices
    int descriptionSource = -10;
    int titleField = 0;         // a text free field replacing the title
    bool roundDown = false;
    bool parentsOnly = false;   // variants are not read as articles of their own
    QString modifiedSince;      // "yyyy-MM-dd": articles changed on or after that day
    QString options;            // option tags (JTLSHOP[, COMBINEDESC[], PROPERTIESONLY[)
};

// The state one import run keeps over all pages.
struct JtlReadState
{
    QMap<QString, int> cursors; // per category part: highest kArtikel read, -1 when done
    QStringList seen;           // external ids of every article row returned
    bool moreRows = false;      // the last page returned rows
    bool failed = false;        // a page statement failed; error holds the text
    QString error;
    // Articles skipped because a statement of theirs failed: nothing of
    // them was delivered, the next run reads them again.
    QStringList failedArticles;
};

// Reads the active JTL-Wawi articles of a set of categories page by page
// (50 rows per part of at most 31 categories) and turns each new or changed
// one into a JtlArticle. Writes nothing anywhere and reads no pictures.
class JtlArticleReader
{
public:
    JtlArticleReader(JtlDatabase &db, JtlReaderSettings settings);

    // One page over all category parts. stamps: kArtikel -> the stored
    // change stamps of its items (dMod directly followed by the quantity,
    // several joined by ","); stock: kArtikel -> quantity.
    QList<JtlArticle> page(const QList<int> &categories, JtlReadState &state, const QMap<QString, QString> &stamps,
                           const QMap<int, int> &stock);

    // The category parts of a list and the key of one part.
    static QList<QList<int>> parts(const QList<int> &categories);
    static QString partKey(const QList<int> &part);

    // The description steps that work on the text alone: breaks unified,
    // line feeds after paragraphs and breaks dropped.
    static QString tidyDescription(QString text);
    static bool hasIgnoreTag(const QString &text);

private:
    void readPart(const QList<int> &part, JtlReadState &state, const QMap<QString, QString> &stamps,
                  const QMap<int, int> &stock, QList<JtlArticle> &out);
    bool convert(const DbRow &row, const QList<int> &part, const QMap<int, int> &stock, JtlArticle &a);
    QString freeFieldText(int field, const QVariant &article);
    DbRow descriptionRow(int platform, const QVariant &article, bool &found);
    QString featureLines(const QVariant &article);

    JtlDatabase &m_db;
    JtlReaderSettings m_settings;
    int m_language = 0;
    DbRows m_shipping;
};
