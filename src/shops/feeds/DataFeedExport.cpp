/*
 * Writes the items of each configured folder into an XML file and publishes it. run() fetches the
 * installation identifier first, since every feed name is built from it, and calls writeFeed()
 * once per folder entry. writeFeed() streams the rows into a FeedFile while a FeedUpload supplies
 * the picture elements, then passes both to publishFeed() and finally stamps the items whose
 * change mark was empty. A stop request is checked before each feed and before each item.
 */
#include "DataFeedExport.h"

#include "FeedFile.h"
#include "FeedPublish.h"
#include "FeedRows.h"
#include "FeedText.h"
#include "FeedUpload.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"
#include "shops/Shopware.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const char *const kFeedIdOption = "feedinstallationid";

// At most 18 digits, so the later toLongLong() cannot overflow. "-9" and "12" pass; an empty entry
// or " 12" with a leading space does not.
bool isFeedFolderId(const QString &entry)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,18}$"));
    return number.match(entry).hasMatch();
}

// Only the value goes through feedCdata(); the name is written as it stands and has to be a valid
// element name.
void dataFeedElement(QTextStream &out, const char *name, const QString &value)
{
    out << "\t\t<" << name << '>' << feedCdata(value) << "</" << name << ">\n";
}

} // namespace

DataFeedExport::DataFeedExport(Shopware &worker, Dbfunc &db)
    : m_worker(worker)
    , m_db(db)
{
}

QString DataFeedExport::installationId(Dbfunc &db)
{
    QString id = db.getOption(QLatin1String(kFeedIdOption));
    if (!id.isEmpty())
        return id;
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    // Each word becomes exactly eight hex digits, padded with zeros (255 gives "000000ff"), so the
    // identifier always has 32 characters.
    for (quint32 w : words)
        id += QStringLiteral("%1").arg(w, 8, 16, QLatin1Char('0'));
    // An identifier that could not be stored is not used: the next run would make a different one
    // and so change the feed names. The empty result makes run() stop with an error entry.
    if (!db.setOption(QLatin1String(kFeedIdOption), id))
        return QString();
    // Another workstation may have stored its value first: take the stored one.
    const QString stored = db.getOption(QLatin1String(kFeedIdOption));
    return stored.isEmpty() ? id : stored;
}

QString DataFeedExport::fileName(const QString &feedName)
{
    return feedName + QStringLiteral(".xml");
}

void DataFeedExport::run()
{
    const QStringList entries =
        m_db.getOption(QStringLiteral("createfeed_folder"), QStringLiteral("-9")).split(QLatin1Char(','));
    const QString id = installationId(m_db);
    if (id.isEmpty()) {
        feedErrorEntry(m_worker, m_db, Shopware::tr("Datenfeed"),
                       Shopware::tr("Die Kennung dieser Installation konnte nicht gespeichert werden; "
                                    "es wurde kein Datenfeed erstellt."));
        return;
    }
    for (const QString &entry : entries) {
        if (isAppDown())
            return;
        // The number of listed entries decides, not the number of usable ones: "5,x" has two
        // entries, so folder 5 is published under the identifier plus "_5" although "x" gives no
        // feed.
        writeFeed(entry, entries.size() < 2 ? id : id + QLatin1Char('_') + entry);
    }
}

bool DataFeedExport::writeFeed(const QString &folderEntry, const QString &feedName)
{
    if (!isFeedFolderId(folderEntry))
        return false; // selects no items: no file, no request, no entry
    FeedRows rows(m_db, QStringLiteral("SELECT id FROM items WHERE folder=?"),
                  QStringLiteral("SELECT * FROM items WHERE folder=? AND id IN ("), QStringLiteral("id"),
                  { folderEntry.toLongLong() });
    const int total = rows.count();
    // An empty folder ends here, before the feed file is opened.
    if (total == 0)
        return false;

    const QString title = Shopware::tr("Datenfeed");
    FeedFile file(m_db.dataPath() + fileName(feedName));
    QString error;
    if (!file.open(&error)) {
        feedErrorEntry(m_worker, m_db, title, error);
        return false;
    }
    QTextStream &out = file.out();
    out << "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<FEED>\n";

    // The index operator creates an empty set the first time a feed key is used. The sets live as
    // long as this object.
    FeedUpload upload(feedName, m_confirmed[md5Hex(feedName)]);
    const DbRows shortcuts = textShortcutRows(m_db);
    const QString imagesPath = m_db.adImagesPath();
    // Taken once before the first row is read, so all items of this feed get the same time, one
    // that is not later than the reading of their data.
    const QString stamp = Clock::currentUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
    QSet<QString> seen;
    QStringList toStamp;
    DbRow row;
    // i counts the rows read, including duplicates skipped below, so the progress stays in step
    // with total.
    for (int i = 0; rows.next(&row); ++i) {
        if (isAppDown()) {
            file.cancel();
            return false;
        }
        emit m_worker.getStatus(Shopware::tr("Erzeuge XML Feed (%1/%2)").arg(i).arg(total), total, i);
        const QString externalId = row.value(QStringLiteral("externalid")).toString();
        // Items sharing an external id appear once, with the first row read. Items without one are
        // never treated as duplicates: the ids "A", "A", "" and "" give three elements. A skipped
        // row is not stamped either.
        if (!externalId.isEmpty()) {
            if (seen.contains(externalId))
                continue;
            seen.insert(externalId);
        }
        const QVariantMap columns = row.toMap();
        const QString sku = row.value(QStringLiteral("sku")).toString();
        // The row id stands in for a missing sku here, while REFERENCE below stays empty in that
        // case.
        const QString id = sku.isEmpty() ? row.value(QStringLiteral("id")).toString() : sku;
        out << "\t<ITEM>\n";
        out << "\t\t<ID>" << feedCdata(id) << "</ID>\n";
        dataFeedElement(out, "TITLE", row.value(QStringLiteral("title")).toString());
        dataFeedElement(out, "CATEGORY", row.value(QStringLiteral("category")).toString());
        dataFeedElement(out, "CATEGORYID", row.value(QStringLiteral("categoryid")).toString());
        dataFeedElement(out, "DESCRIPTION", feedDescription(columns, shortcuts));
        dataFeedElement(out, "PRICE", row.value(QStringLiteral("price")).toString());
        dataFeedElement(out, "PRICETYPE", row.value(QStringLiteral("pricetype")).toString());
        dataFeedElement(out, "REFERENCE", sku);
        // Element and column share the two-digit number: f = 3 writes FREE03 from the column
        // free_03.
        for (int f = 1; f <= 5; ++f) {
            const QString name = QStringLiteral("FREE%1").arg(f, 2, 10, QLatin1Char('0'));
            dataFeedElement(out, name.toLatin1().constData(),
                    row.value(QStringLiteral("free_%1").arg(f, 2, 10, QLatin1Char('0'))).toString());
        }
        // The picture elements are inserted as finished markup, so they must not go through
        // feedCdata().
        out << "\t\t<PICTURES>\n" << upload.pictureElements(row, imagesPath) << "\t\t</PICTURES>\n";
        dataFeedElement(out, "CONTACTNAME", row.value(QStringLiteral("myname")).toString());
        dataFeedElement(out, "CONTACTPHONE1", row.value(QStringLiteral("myphone")).toString());
        dataFeedElement(out, "CONTACTSTREET", row.value(QStringLiteral("street")).toString());
        dataFeedElement(out, "CONTACTZIP", feedPostalCode(row.value(QStringLiteral("postalcode")).toString()));
        out << "\t</ITEM>\n";
        // Only items with no change mark yet are collected; an existing mark is kept.
        if (row.value(QStringLiteral("external_change")).toString().isEmpty())
            toStamp << row.value(QStringLiteral("id")).toString();
    }
    // The root element has to be closed before publishFeed() takes over the file.
    out << "</FEED>";
    const bool online = publishFeed(m_worker, m_db, file, upload, title);
    stampFeedChanges(m_db, toStamp, stamp);
    emit m_worker.getStatus(Shopware::tr("Fertig"), 0, 0);
    return online;
}
