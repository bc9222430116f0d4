/*
 * Takes one batch of search results to stored items in a fixed order: look up, download, write,
 * announce. file() sorts each result into skipped, already filed or new, and collects the work in
 * two local lists, fresh and updates. Picture requests gather in m_pictures with callbacks that
 * write back into those lists by index, so fetchPictures() has to run while both lists still stand
 * unshifted. write() then stores both lists in one transaction and returns the entries that file()
 * announces. What must outlast a call, such as the known trashed ids and the pending notification
 * lines, sits in the shared FilingState.
 */
#include "SearchResultFiler.h"

#include "AgentSites.h"
#include "ResultText.h"

#include "common/Clock.h"
#include "common/FileDownloads.h"
#include "common/FileReplace.h"
#include "common/HtmlEntities.h"
#include "common/HttpHelpers.h"
#include "common/PriceHelpers.h"
#include "common/ServiceEndpoints.h"
#include "common/WorkerWait.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "platforms/ApiRequest.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Times stored in this form sort as text in the order of time.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// An invalid time gives a null string, so a result without a date is stored without one.
QString stamp(const QDateTime &time)
{
    return time.isValid() ? time.toString(kStampFormat) : QString();
}

// The id becomes part of a file name. 2987654321 is used as it stands, while 12/34 holds a slash
// that would lead into another directory and is replaced by its hash.
QString safeName(const QString &adId)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(adId).hasMatch() ? adId : md5Hex(adId);
}

// The texts in parts of at most 500, each bound to the marks of an
// "IN (...)".
QList<QVariantList> boundParts(const QStringList &texts)
{
    // 1200 texts give parts of 500, 500 and 200. An empty list gives no part, so the callers'
    // loops run no statement at all.
    QList<QVariantList> parts;
    QVariantList part;
    for (const QString &text : texts) {
        part << text;
        if (part.size() == 500) {
            parts << part;
            part.clear();
        }
    }
    // After exactly 500 texts the open part is empty again; appending it would lead to an "IN ()"
    // without marks.
    if (!part.isEmpty())
        parts << part;
    return parts;
}

// "?,?,…" for a part.
QString marks(const QVariantList &part)
{
    QStringList list;
    for (int i = 0; i < part.size(); ++i)
        list << QStringLiteral("?");
    return list.join(QLatin1Char(','));
}

// Callers read the empty string as "no address" and then leave out the link or the image.
QString webOnly(const QString &address)
{
    return isWebUrl(QUrl(address)) ? address : QString();
}

// The thumbnail is a copy of the picture it can be made from again.
bool copyThumbnail(const QString &picture, const QString &thumb)
{
    // The bytes are copied unscaled. When the picture can't be opened, the && stops before
    // replaceFile, and an existing thumbnail stays as it is.
    QFile source(picture);
    return source.open(QIODevice::ReadOnly) && replaceFile(thumb, source.readAll(), DiskSync::Skip);
}

} // namespace

// Both are kept as references, so the database and the state must outlive the filer.
SearchResultFiler::SearchResultFiler(Dbfunc &db, FilingState &state)
    : m_db(db)
    , m_state(state)
{
}

SearchResultFiler::~SearchResultFiler() = default;

// Agent 7 and ad 123 give S_7_123.jpg. The agent's id keeps the copies of two agents apart, and
// since the name depends on nothing else, a later run finds the picture again on disk.
QString SearchResultFiler::pictureName(int agentId, const QString &adId)
{
    return QStringLiteral("S_%1_").arg(agentId) + safeName(adId) + QStringLiteral(".jpg");
}

QString SearchResultFiler::thumbnailName(int agentId, const QString &adId)
{
    return thumbnailOf(pictureName(agentId, adId));
}

// The item rows hold the plain picture name in image_thumb too; this prefix comes in only where
// the path of the thumbnail file is built.
QString SearchResultFiler::thumbnailOf(const QString &pictureName)
{
    return QStringLiteral("thumb_") + pictureName;
}

// Words are separated by commas and found anywhere in the title, also inside a longer word. Line
// breaks are dropped before the split, so a list wrapped after a comma still gives its separate
// words. The first match in list order wins.
QString SearchResultFiler::ignoredBy(const QString &title, const QString &words)
{
    QString list = words;
    list.remove(QLatin1Char('\r'));
    list.remove(QLatin1Char('\n'));
    const QString lowerTitle = title.toLower();
    for (QString word : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        word = word.trimmed();
        // An empty text is contained in every title, so a blank entry between two commas would
        // otherwise drop each result.
        if (word.isEmpty())
            continue;
        // A leading star makes the word ignore case: "*defekt" matches "DEFEKTES Rad", while
        // "defekt" without it does not. The word is returned with its star, so the log shows the
        // entry as it was typed.
        if (word.startsWith(QLatin1Char('*'))) {
            if (lowerTitle.contains(word.mid(1).toLower()))
                return word;
        } else if (title.contains(word)) {
            return word;
        }
    }
    return QString();
}

// Entities are decoded first, so that a line break or outer blank they produce is still caught by
// the steps below.
QString SearchResultFiler::cleanTitle(const QString &text)
{
    QString title = htmlUnescape(text);
    title.replace(QLatin1Char('\r'), QLatin1Char(' '));
    title.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return title.trimmed();
}

// Tags are removed after the decoding, so "&lt;b&gt;neu&lt;/b&gt;" also ends as "neu". A "<" with
// no ">" after it stays in the text.
QString SearchResultFiler::cleanDescription(const QString &text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString description = ResultText::collapseSpaces(cleanTitle(text));
    description.remove(tags);
    return description;
}

// The block shows the picture from its web address, not from the stored file; withPicture only
// tells whether this call managed to download it.
QString SearchResultFiler::mailEntry(const SearchAgentResult &result, bool withPicture)
{
    const QString link = webOnly(AgentSites::linkAddress(result.link)).toHtmlEscaped();
    const QString title = result.title.toHtmlEscaped();
    const QString heading = link.isEmpty() ? title : QStringLiteral("<a href=\"%1\" target=\"_blank\">%2</a>").arg(link, title);
    const QString price = priceTypeSuffix(QString::number(result.priceType), QString::number(result.price)).toHtmlEscaped();
    const QString picture = webOnly(result.imageUrl.trimmed()).toHtmlEscaped();
    QString first;
    if (withPicture && !picture.isEmpty()) {
        const QString image = QStringLiteral("<img border=\"0\" style=\"max-height: 150px; vertical-align: middle; display: table-cell;\" src=\"%1\">")
                                  .arg(picture);
        first = QStringLiteral("<span style=\"min-width: 200px; vertical-align: middle; display: table-cell; padding-right: 12px\">%1</span>")
                    .arg(link.isEmpty() ? image : QStringLiteral("<a href=\"%1\" target=\"_blank\">%2</a>").arg(link, image));
    } else {
        // An empty cell of the same minimum width keeps the texts of all blocks in one column.
        first = QStringLiteral("<span style=\"min-width: 200px; vertical-align: middle; display: table-cell\"></span>");
    }
    // The four texts go in through a single arg() call, which replaces all marks in one pass. With
    // chained calls, a "%2" inside a title would be taken for a mark.
    return QStringLiteral("<div style=\"display: table\">%1<span style=\"vertical-align: middle; display: table-cell\">"
                          "<h3>%2</h3><p>%3</p><br><h4>%4</h4></span></div><hr>")
        .arg(first, heading, result.description.toHtmlEscaped(), price);
}

// Only existence matters, so one row is enough. With anyFolder the folder condition is left out,
// and a copy trashed from another folder counts too.
bool SearchResultFiler::inTrash(const QString &itemId, int folder, bool anyFolder)
{
    QString statement = QStringLiteral("SELECT id FROM items_trash WHERE itemid = ?");
    QVariantList values{ itemId };
    if (!anyFolder) {
        statement += QStringLiteral(" AND folder = ?");
        values << folder;
    }
    return !m_db.selectRows(statement + QStringLiteral(" LIMIT 1"), values).isEmpty();
}

// One number can have several rows, for example when two agents filed the same ad into their own
// folders, so each key holds a list. Numbers without a row have no key, and value() gives an empty
// list for them.
QHash<QString, DbRows> SearchResultFiler::filedRows(const QStringList &itemIds, int folder, bool anyFolder)
{
    QHash<QString, DbRows> rows;
    for (QVariantList part : boundParts(itemIds)) {
        // The marks are counted before the folder is appended to the part below; the other way
        // round the "IN" would have one mark too many.
        QString lookup = QStringLiteral("SELECT id, state, image, itemid FROM items WHERE itemid IN (") + marks(part)
            + QLatin1Char(')');
        if (!anyFolder) {
            lookup += QStringLiteral(" AND folder = ?");
            part << folder;
        }
        for (const DbRow &row : m_db.selectRows(lookup, part))
            rows[row.value(QStringLiteral("itemid")).toString()] << row;
    }
    return rows;
}

// A result with known left false sends file() back to inTrash() and filedRows() for each result.
// That is also the way for a single result, where a joint lookup would save nothing.
SearchResultFiler::Lookup SearchResultFiler::lookUp(const SearchAgentResults &results, int folder, bool anyFolder)
{
    Lookup looked;
    // MySQL compares the numbers by its collation (case, trailing blanks),
    // which a set of exact texts would not: there each result is looked up
    // on its own.
    if (m_db.isMySql || results.size() < 2)
        return looked;
    QStringList itemIds;
    // Ids already known as trashed are left out, because file() skips them before it consults the
    // lookup.
    for (const SearchAgentResult &result : results)
        if (!m_state.trashedAdIds.contains(result.adId))
            itemIds << QStringLiteral("S_") + result.adId;
    for (QVariantList part : boundParts(itemIds)) {
        // As in filedRows(), the marks are made while the part holds only item numbers.
        QString statement = QStringLiteral("SELECT itemid FROM items_trash WHERE itemid IN (") + marks(part)
            + QLatin1Char(')');
        if (!anyFolder) {
            statement += QStringLiteral(" AND folder = ?");
            part << folder;
        }
        for (const DbRow &row : m_db.selectRows(statement, part))
            looked.trashed.insert(row.value(QStringLiteral("itemid")).toString());
    }
    looked.filed = filedRows(itemIds, folder, anyFolder);
    looked.known = true;
    return looked;
}

// The itemid of an entry is the id of its row in items, as newsOf() sets it, not the "S_" number
// in the itemid column. Hence the search by id and the id as key.
QHash<QString, DbRow> SearchResultFiler::itemRows(const QList<NewsItem> &entries)
{
    QStringList ids;
    for (const NewsItem &news : entries)
        ids << news.itemid;
    QHash<QString, DbRow> rows;
    for (const QVariantList &part : boundParts(ids)) {
        const QString statement = QStringLiteral("SELECT *, ") + itemStatColumns() + QStringLiteral(" FROM items WHERE id IN (")
            + marks(part) + QLatin1Char(')');
        for (const DbRow &row : m_db.selectRows(statement, part))
            rows.insert(row.value(QStringLiteral("id")).toString(), row);
    }
    return rows;
}

// Requests are joined by file name. If an ad is filed in two folders and both rows lack their
// picture, one download serves both, and each row's done call is run.
void SearchResultFiler::wantPicture(const QString &name, const QString &url, std::function<void()> done)
{
    int index = m_pictureIndex.value(name, -1);
    if (index < 0) {
        index = m_pictures.size();
        m_pictureIndex.insert(name, index);
        // A copy of the marketplace's picture, fetched again when it is
        // missing or empty: it need not wait for the disk.
        m_pictures << PictureJob{ name, FileDownload{ {}, m_pictureDir + name, DiskSync::Skip }, {} };
    }
    // Taken only after a possible append, which may move the list's elements. A repeated address
    // is not tried twice, but its done call is still added.
    PictureJob &job = m_pictures[index];
    if (!job.download.urls.contains(url))
        job.download.urls << url;
    job.done << std::move(done);
}

// downloadFiles() gives one flag per download in the same order, so flag i belongs to job i. A
// failed job runs none of its done calls, which leaves its rows without a new picture name.
void SearchResultFiler::fetchPictures()
{
    QList<FileDownload> downloads;
    for (const PictureJob &job : qAsConst(m_pictures))
        downloads << job.download;
    const QVector<bool> written = downloadFiles(downloads);
    for (int i = 0; i < m_pictures.size(); ++i) {
        if (!written.at(i))
            continue;
        const PictureJob &job = m_pictures.at(i);
        // A failed thumbnail is only logged; the picture itself is there, so the rows still get
        // its name.
        const QString thumb = m_thumbDir + thumbnailOf(job.name);
        if (!copyThumbnail(job.download.target, thumb))
            qWarning() << "Search agent: thumbnail could not be written" << thumb;
        for (const std::function<void()> &done : job.done)
            done();
    }
    // The done calls hold references to lists local to file(). They must be gone before the next
    // call, or they would write into lists that no longer exist.
    m_pictures.clear();
    m_pictureIndex.clear();
}

// Adds one update per row even when nothing has changed yet, because a picture may fill it later.
// file() throws out those still empty after the downloads.
void SearchResultFiler::refresh(const QVariantMap &row, const SearchAgentResult &result, int agentId,
                                QList<RowUpdate> &updates)
{
    // The callback keeps the index rather than a reference to the element, since later appends can
    // move the list's contents.
    const int index = updates.size();
    updates << RowUpdate{ QString::number(row.value(QStringLiteral("id")).toInt()), {} };
    RowUpdate &update = updates.last();
    // A row still ACTIVE keeps its stored price and dates. Any other state means the ad has shown
    // up again, and the row is reopened with the values of the new result.
    if (row.value(QStringLiteral("state")).toString() != QLatin1String("ACTIVE")) {
        update.values = { { QStringLiteral("state"), QStringLiteral("ACTIVE") },
                          { QStringLiteral("ebay_active"), 1 },
                          { QStringLiteral("marktde_active"), 0 },
                          { QStringLiteral("starttime"), stamp(result.date) },
                          { QStringLiteral("enddate"), stamp(result.endDate) },
                          { QStringLiteral("price"), result.price },
                          { QStringLiteral("pricetype"), result.priceType } };
    }
    const QString image = row.value(QStringLiteral("image")).toString();
    const QString url = result.imageUrl.trimmed();
    if (!url.isEmpty() && (image.isEmpty() || !hasContent(m_pictureDir + image))) {
        // The name is built from the agent running now. If agent 3 filed the row and its
        // S_3_123.jpg is gone, a find by agent 7 switches the row to S_7_123.jpg.
        const QString name = pictureName(agentId, result.adId);
        wantPicture(name, url, [&updates, index, name] {
            updates[index].values.insert(QStringLiteral("image"), name);
            updates[index].values.insert(QStringLiteral("image_thumb"), name);
        });
    }
}

// The name equals that of the first occurrence, so the request joins its job. If the first one had
// no address, the item gets its picture through this one. During the lookups, picture is filled
// only when the file was already on disk.
void SearchResultFiler::refreshNew(QList<NewResult> &fresh, int index, const SearchAgentResult &result, int agentId)
{
    const QString url = result.imageUrl.trimmed();
    const QString name = pictureName(agentId, result.adId);
    const QString picture = fresh.at(index).picture;
    if (url.isEmpty() || (!picture.isEmpty() && hasContent(m_pictureDir + picture)))
        return;
    // Tried after the first one's address, when that fails.
    wantPicture(name, url, [&fresh, index, name] { fresh[index].picture = name; });
}

// The entry points into the caller's results, which must therefore live until write() and the mail
// blocks are done.
void SearchResultFiler::prepareNew(QList<NewResult> &fresh, const SearchAgentResult &result, const SearchAgentRow &agent)
{
    const int index = fresh.size();
    fresh << NewResult{ &result, QString(), false };
    const QString url = result.imageUrl.trimmed();
    if (url.isEmpty())
        return;
    const QString name = pictureName(agent.id, result.adId);
    // A file left by an earlier run is reused without a download. The flag downloaded stays false,
    // so the mail block comes without an image.
    if (hasContent(m_pictureDir + name)) {
        fresh[index].picture = name;
        return;
    }
    wantPicture(name, url, [&fresh, index, name] {
        fresh[index].picture = name;
        fresh[index].downloaded = true;
    });
}

// The entry is not complete here: write() adds the id of the history row, and file() adds the
// item's columns as extra.
NewsItem SearchResultFiler::newsOf(const SearchAgentResult &result, int itemId, const QString &title,
                                   const QString &description)
{
    NewsItem news;
    news.indate = Clock::now();
    news.itemid = QString::number(itemId);
    news.title = title;
    news.price = result.price;
    news.pricetype = result.priceType;
    news.platform = QString();
    news.textinfo = description;
    news.infotype = QStringLiteral("newsearch");
    news.currency = result.currency;
    return news;
}

// Each failure before the commit returns an empty list, and file() then has no entries to
// announce. Notification lines, sounds and held ids are gathered in local lists and passed on only
// after the commit, so none of them speaks of rows that were not stored.
QList<NewsItem> SearchResultFiler::write(const QList<NewResult> &fresh, const QList<RowUpdate> &updates,
                                         const SearchAgentRow &agent)
{
    if (fresh.isEmpty() && updates.isEmpty())
        return {};
    FolderTransaction transaction(&m_db, FolderTransaction::Lock::Immediate);
    if (!transaction.isOpen()) {
        qWarning().noquote() << "Search agent: results not filed:" << transaction.error();
        return {};
    }
    AdWrites writes(&m_db);
    QList<qlonglong> held;
    for (const RowUpdate &update : updates) {
        AdValues values;
        for (auto it = update.values.cbegin(); it != update.values.cend(); ++it)
            values << qMakePair(it.key(), it.value());
        // Rows under a hold are reported back in held and are no error; the remaining updates go
        // on.
        const AdWriteResult written = writes.setStates(AdSelection::one(update.id.toLongLong()), values);
        if (!written.ok()) {
            qWarning().noquote() << "Search agent: results not filed:" << written.error;
            return {};
        }
        held += written.held;
    }
    // Set only by a call with new results, to the link of the last one in reading order.
    if (!fresh.isEmpty())
        m_db.setOption(QStringLiteral("lastsearchagenturl"), AgentSites::linkAddress(fresh.last().result->link));

    // The items first, then their history rows, each through one statement.
    QList<QVariantMap> rows;
    // Both lists run parallel to fresh, so the loop after the insert can reuse the cleaned texts
    // by index.
    QStringList titles;
    QStringList descriptions;
    // One stamp for the whole call: readin of the items and indate of their history rows are
    // equal.
    const QString now = stamp(Clock::now());
    for (const NewResult &item : fresh) {
        const SearchAgentResult &result = *item.result;
        titles << cleanTitle(result.title);
        descriptions << cleanDescription(result.description);
        rows << QVariantMap{ { QStringLiteral("state"), QStringLiteral("ACTIVE") },
                             { QStringLiteral("readin"), now },
                             { QStringLiteral("messageunread"), 1 },
                             { QStringLiteral("itemid"), QStringLiteral("S_") + result.adId },
                             { QStringLiteral("seourl"), result.link },
                             { QStringLiteral("title"), titles.last() },
                             { QStringLiteral("price"), result.price },
                             { QStringLiteral("pricetype"), result.priceType },
                             { QStringLiteral("desc"), descriptions.last() },
                             { QStringLiteral("categoryid"), QString() },
                             { QStringLiteral("postalcode"), cleanTitle(result.location) },
                             { QStringLiteral("image_thumb"), item.picture },
                             { QStringLiteral("image"), item.picture },
                             { QStringLiteral("currency"), result.currency },
                             { QStringLiteral("starttime"), stamp(result.date) },
                             { QStringLiteral("enddate"), stamp(result.endDate) },
                             { QStringLiteral("folder"), agent.folder() },
                             { QStringLiteral("folderold"), -5 },
                             { QStringLiteral("ebay_active"), 1 },
                             { QStringLiteral("marktde_active"), 0 } };
    }
    // The ids come back in the order of the rows, so itemIds.at(i) belongs to fresh.at(i).
    const QList<int> itemIds = m_db.insertRecords(rows, QStringLiteral("items"));

    QList<NewsItem> entries;
    QList<QVariantMap> histories;
    QStringList lines;
    QStringList sounds;
    for (int i = 0; i < fresh.size(); ++i) {
        // No id means no stored item, and thus no history row, line or sound. Ids 10, 0 and 11
        // leave two entries, so from here on entries and histories match each other by index, but
        // no longer fresh.
        if (itemIds.at(i) <= 0)
            continue;
        const SearchAgentResult &result = *fresh.at(i).result;
        const QString &title = titles.at(i);
        const QString &description = descriptions.at(i);
        if (agent.hasRead == 1)
            lines << tr("%1 für %2").arg(title, priceTypeSuffix(QString::number(result.priceType),
                                                                 QString::number(result.price)));
        if (!agent.soundFile.isEmpty() && !sounds.contains(agent.soundFile))
            sounds << agent.soundFile;
        entries << newsOf(result, itemIds.at(i), title, description);
        histories << QVariantMap{ { QStringLiteral("currency"), result.currency },
                                  { QStringLiteral("price"), result.price },
                                  { QStringLiteral("pricetype"), result.priceType },
                                  { QStringLiteral("indate"), now },
                                  { QStringLiteral("textinfo"), description },
                                  { QStringLiteral("title"), title },
                                  { QStringLiteral("platform"), QString() },
                                  { QStringLiteral("infotype"), entries.last().infotype },
                                  { QStringLiteral("itemid"), entries.last().itemid } };
    }
    const QList<int> historyIds = m_db.insertRecords(histories, QStringLiteral("itemshistory"));
    // The history ids follow histories, which got one row for each entry in the loop above.
    for (int i = 0; i < entries.size(); ++i)
        entries[i].id = historyIds.at(i);
    if (!transaction.commit()) {
        qWarning().noquote() << "Search agent: results not filed:" << transaction.error();
        return {};
    }
    // Comes after the commit because it marks ids as told in memory; a rollback could take back
    // its history row but not those marks.
    tellHeld(held, agent);
    // Announced only once they are stored.
    m_state.notifyLines << lines;
    for (const QString &sound : qAsConst(sounds))
        if (!m_state.notifySounds.contains(sound))
            m_state.notifySounds << sound;
    return entries;
}

// Puts all ids not yet told into one history row and one entry. With ids 4 and 9 held and 4
// already told, only 9 is named; if nothing is left, no row is written.
void SearchResultFiler::tellHeld(const QList<qlonglong> &held, const SearchAgentRow &agent)
{
    AdWriteResult untold;
    for (qlonglong id : held) {
        if (!m_state.toldHeld.contains(id))
            untold.held << id;
    }
    if (untold.held.isEmpty())
        return;
    qInfo() << "Search agent" << agent.id << "left held results alone:" << untold.held;
    const QVariantMap record{
        { QStringLiteral("price"), 0 },
        { QStringLiteral("pricetype"), 0 },
        { QStringLiteral("indate"), stamp(Clock::now()) },
        { QStringLiteral("textinfo"),
          tr("Gefundene Anzeigen wurden nicht aktualisiert:") + QLatin1Char('\n') + untold.leftAloneText() },
        { QStringLiteral("title"), agent.title },
        { QStringLiteral("platform"), QString() },
        { QStringLiteral("infotype"), QStringLiteral("xfail") },
        { QStringLiteral("itemid"), QStringLiteral("0") },
    };
    const int rowId = m_db.insertRecord(record, QStringLiteral("itemshistory"));
    // Not stored: the next run tells it.
    if (rowId < 1)
        return;
    for (qlonglong id : qAsConst(untold.held))
        m_state.toldHeld.insert(id);
    // Read back from the table, so the entry carries its row id and the values as stored.
    const QList<NewsItem> rows = m_db.loadItemHistory(QStringLiteral("id=?"), { rowId });
    if (!rows.isEmpty() && m_state.addNews)
        m_state.addNews(rows.first(), QString::number(agent.folder()));
}

// A failed request changes nothing here: the reply is only logged, and the mail is not tried
// again.
void SearchResultFiler::sendMail(const SearchAgentRow &agent, const QStringList &entries)
{
    const QString title = agent.title.toHtmlEscaped();
    const QString html = (QStringList{ QStringLiteral("<h2>Kalvento hat neue Ergebnisse für die Suche ") + title
                                       + QStringLiteral(" gefunden</h2>") }
                          + entries)
                             .join(QStringLiteral("\r\n"));
    const QString target = m_db.getOption(QStringLiteral("EmailTarget")).trimmed();
    if (target.isEmpty()) {
        qInfo() << "Search agent mail skipped: no e-mail address set";
        return;
    }
    // Subject and body travel as one text, parted by "||||". The subject takes the agent's title
    // as it is, the body takes it escaped for HTML.
    const QString message = QStringLiteral("Neue Suchergebnisse für ") + agent.title + QStringLiteral("||||") + html;
    qInfo() << "Send Mail";
    const QString reply = httpJsonRequest(
        ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("kvapiurl")), QStringLiteral("emailnotify.php")),
        QString::fromLatin1(message.toUtf8().toBase64()),
        { { QStringLiteral("TARGET"), target } }, 30);
    qInfo().noquote() << reply.left(500);
}

void SearchResultFiler::file(const SearchAgentResults &results, const SearchAgentRow &agent)
{
    // Set before the loop, since the checks for existing pictures and the download targets are
    // built from both paths.
    m_pictureDir = m_db.agentImagesPath();
    m_thumbDir = m_db.thumbnailsPath();
    const bool anyFolder = m_db.getOption(QStringLiteral("a_noduplicate")) == QLatin1String("1");
    const bool hardLog = m_db.getOption(QStringLiteral("hardlog")) == QLatin1String("1");
    const QString global = m_db.getOption(QStringLiteral("globalignore"));
    // The words of the agent come first: "*defekt" and a global "Suche,Tausch" give
    // "*defekt,Suche,Tausch".
    const QString words = agent.ignoreKeywords.isEmpty() ? global : agent.ignoreKeywords + QLatin1Char(',') + global;
    const int folder = agent.folder();
    // The trash and the folder are looked up for all results at once; a
    // number this call files is a filed copy for the results after it.
    const Lookup looked = lookUp(results, folder, anyFolder);
    QList<NewResult> fresh;
    QHash<QString, int> added;   // item number -> index in fresh
    QList<RowUpdate> updates;
    bool down = false;

    // First the lookups, nothing written.
    for (const SearchAgentResult &result : results) {
        // A shutdown ends only the lookups. What was collected so far is still downloaded and
        // written; the entries, the count and the mail are left out.
        if (isAppDown()) {
            down = true;
            break;
        }
        if (m_state.trashedAdIds.contains(result.adId))
            continue;
        // Ignored results are not remembered, so a changed word list takes effect on the next run.
        const QString word = ignoredBy(result.title, words);
        if (!word.isEmpty()) {
            if (hardLog)
                qInfo().noquote() << result.adId << result.title << "wird ignoriert, da der Begriff" << word << "enthalten ist";
            continue;
        }
        const QString itemId = QStringLiteral("S_") + result.adId;
        // A second occurrence in the same batch is not in the database yet, so only this map can
        // tell that it is already on its way to being filed.
        if (added.contains(itemId)) {
            refreshNew(fresh, added.value(itemId), result, agent.id);
            continue;
        }
        if (looked.known ? looked.trashed.contains(itemId) : inTrash(itemId, folder, anyFolder)) {
            m_state.trashedAdIds.insert(result.adId);
            continue;
        }
        const DbRows filed = looked.known ? looked.filed.value(itemId) : filedRows({ itemId }, folder, anyFolder).value(itemId);
        if (!filed.isEmpty()) {
            for (const DbRow &row : filed)
                refresh(row, result, agent.id, updates);
            continue;
        }
        // The size is taken before prepareNew() appends, which makes it the index of the new
        // entry.
        added.insert(itemId, fresh.size());
        prepareNew(fresh, result, agent);
    }
    // Then the pictures, several at a time.
    fetchPictures();
    // Only now can empty updates go: the picture callbacks address the list by index, and an
    // earlier removal would have shifted the elements under them.
    updates.erase(std::remove_if(updates.begin(), updates.end(), [](const RowUpdate &u) { return u.values.isEmpty(); }),
                  updates.end());
    QStringList mailEntries;
    // Built after the downloads, because downloaded is set by their callbacks.
    for (const NewResult &item : qAsConst(fresh))
        mailEntries << mailEntry(*item.result, item.downloaded);

    // Then one transaction for all of them, and the activity entries.
    const QList<NewsItem> entries = write(fresh, updates, agent);
    if (down)
        return;
    const QHash<QString, DbRow> filedItems = itemRows(entries);
    for (NewsItem news : entries) {
        if (isAppDown())
            return;
        // With 20 new results these pauses add up to at least one second, so the shutdown is
        // checked before each of them.
        pauseMs(50);
        // A row that is no longer found gets no entry.
        const auto row = filedItems.constFind(news.itemid);
        if (row == filedItems.constEnd())
            continue;
        news.extra = *row;
        if (m_state.addNews)
            m_state.addNews(news, QString::number(folder));
    }

    // Counted afresh instead of adding the new results, so unread items from earlier runs are
    // included. A negative number is not passed on, which leaves the shown count unchanged.
    const int unread = m_db.countRows(QStringLiteral("SELECT id FROM items WHERE folder = ? AND messageunread = 1"), { folder });
    if (m_state.changeCount && unread >= 0)
        m_state.changeCount(folder, unread, true);
    // The mail needs new results, the agent's own switch and the general option, which counts as
    // off when it is not set.
    if (!mailEntries.isEmpty() && agent.emailNotify == 1
        && m_db.getOption(QStringLiteral("EmailNotify"), QStringLiteral("0")) == QLatin1String("1"))
        sendMail(agent, mailEntries);
}
