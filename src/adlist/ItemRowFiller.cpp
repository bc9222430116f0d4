/*
 * Turns one result record of the ad list into the data roles and column texts of a tree row.
 * Records come from a query through Columns and readRecord or from a map through fromMap, and both
 * end in the same fixed column order, so the filling code does not care about the source. fill
 * writes the ad itself, then fillPlatform merges one platform row at a time into what the row
 * already holds, so fill has to run first. Both read the shared state without a null check, so it
 * must be set before any row is filled. beginBulk and endBulk bracket a run of many rows, in which
 * picture lookups may use folder listings instead of single file checks.
 */
#include "ItemRowFiller.h"

#include "ItemListFilter.h"
#include "ItemListRole.h"
#include "StoredDateTime.h"
#include "ThumbnailQueue.h"
#include "common/Clock.h"
#include "common/PriceHelpers.h"
#include "common/TextBetween.h"
#include "common/Thumbnails.h"
#include "folders/AdListState.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTreeWidgetItem>

namespace {

// Columns read from an ad record, in the order of the names below.
enum Col {
    // The values index both kNames and Record::values, so a new column goes at the same place in
    // both lists and before cColumnCount. cFree01 to cFree05 must stay adjacent, as fill counts up
    // from cFree01.
    cId, cTitle, cDesc, cPostalcode, cNotes, cFeatures, cExternalid, cSku, cQuantity, cCurrency,
    cPrice, cPricetype, cFolder, cFolderold, cFolderactive, cMarker, cPlanning, cCanextend,
    cLasterror, cReadin, cQuestionsenddate, cQuestionsfromac, cHasonline, cHasonlinesince,
    cMessagecount, cMessageunread, cTotalviewcount, cTotalwatchcount, cItemid, cAccount,
    cEbayActive, cState, cStarttime, cEnddate, cViewcount, cSeourl, cMarktdeid, cAccountMarktde,
    cMarktdeActive, cMarktdestate, cMarktdeenddate, cMarktdeviewcount, cQuokaid, cAccountQuoka,
    cQuokaActive, cQuokastate, cQuokaenddate, cQuokaviewcount, cKalaydoid, cAccountKalaydo,
    cKalaydoActive, cKalaydostate, cKalaydoenddate, cKalaydoviewcount, cImage, cImageThumb,
    cSalePrice, cSaleDatetime, cSaleOn, cSalePayDatetime, cSaleShipDatetime, cFree01, cFree02,
    cFree03, cFree04, cFree05, cIpPlatformtype, cIpActive, cIpAccount, cIpState, cIpItemid,
    cIpViewcount, cColumnCount
};

// Too many names fail to compile, but too few leave null pointers at the end and a swapped pair
// reads the wrong column, both without an error.
const char *const kNames[cColumnCount] = {
    "id", "title", "desc", "postalcode", "notes", "features", "externalid", "sku", "quantity", "currency",
    "price", "pricetype", "folder", "folderold", "folderactive", "marker", "planning", "canextend",
    "lasterror", "readin", "questionsenddate", "questionsfromac", "hasonline", "hasonlinesince",
    "messagecount", "messageunread", "totalviewcount", "totalwatchcount", "itemid", "account",
    "ebay_active", "state", "starttime", "enddate", "viewcount", "seourl", "marktdeid", "account_marktde",
    "marktde_active", "marktdestate", "marktdeenddate", "marktdeviewcount", "quokaid", "account_quoka",
    "quoka_active", "quokastate", "quokaenddate", "quokaviewcount", "kalaydoid", "account_kalaydo",
    "kalaydo_active", "kalaydostate", "kalaydoenddate", "kalaydoviewcount", "image", "image_thumb",
    "sale_price", "sale_datetime", "sale_on", "sale_pay_datetime", "sale_ship_datetime", "free_01", "free_02",
    "free_03", "free_04", "free_05", "ip_platformtype", "ip_active", "ip_account", "ip_state", "ip_itemid",
    "ip_viewcount",
};

// The path of the picture's thumbnail, made now; the picture itself when no
// thumbnail could be written.
QString thumbnailFor(const QString &picture, const QString &thumbnailsFolder)
{
    // A result other than the picture's own path is taken as a file name inside the thumbnails
    // folder. The two are simply joined, so the folder has to end with a separator.
    const QString made = loadImageWithThumbnail(picture, thumbnailsFolder);
    return made == picture ? picture : thumbnailsFolder + made;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("ItemRowFiller", text);
}

// Line breaks to blanks, then one pass of double blanks to one.
QString flattenLines(QString text)
{
    // The pair goes first so that it becomes one blank. "\r\n\r\n" thus gives two blanks and ends
    // as one; taken character by character it would give four and end as two. Longer runs are only
    // halved by the single pass.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

// Refuses a name that could point outside the folder it is joined to. ".." is refused anywhere, so
// "photo..jpg" fails too; an empty name passes, and picturePath checks for that itself.
bool isBareFileName(const QString &name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QStringLiteral("..")) && name != QLatin1String(".");
}

// Pairs an end date with the flag that makes it count. The order matters: with a start date
// present, the first active platform with a readable end date supplies the end and later ones are
// passed over.
struct EndDate { int date; int active; };
const EndDate kEndDates[] = {{cEnddate, cEbayActive}, {cMarktdeenddate, cMarktdeActive}, {cQuokaenddate, cQuokaActive}};

// Builds for example " (start - end)", with a leading blank so that fill can append it straight to
// the location. With no usable date the result is empty, without brackets.
QString dateText(const ItemRowFiller::Record &r)
{
    QStringList pieces;
    const QString start = r.text(cStarttime);
    if (!start.isEmpty()) {
        const QDate day = StoredDateTime::parseDate(start);
        if (!day.isValid())
            qWarning() << start << " is not valid date string";
        else
            pieces << StoredDateTime::dayMonthYear(day);
    }
    for (const EndDate &end : kEndDates) {
        const QString text = r.text(end.date);
        // An end date counts only while its platform is active. text() gives "1" for a number as
        // well as for a string, so the column's type does not matter.
        if (text.isEmpty() || r.text(end.active) != QLatin1String("1"))
            continue;
        const QDate day = StoredDateTime::parseDate(text);
        if (!day.isValid())
            continue;
        if (pieces.isEmpty())
            pieces << QCoreApplication::translate("ItemRowFiller", "endet am %1").arg(StoredDateTime::dayMonthYear(day));
        else if (pieces.size() == 1)
            pieces << QStringLiteral(" - ") + StoredDateTime::dayMonthYear(day);
    }
    // Here the read-in time follows whatever is there already, so the text can have three parts:
    // start, end and read-in time. An unreadable time adds nothing.
    if (r.integer(cFolderold) == -5) {
        const QDateTime dt = StoredDateTime::parse(r.text(cReadin));
        if (dt.isValid()) {
            if (pieces.isEmpty())
                pieces << QCoreApplication::translate("ItemRowFiller", "eingelesen: %1").arg(StoredDateTime::dayMonthTime(dt));
            else
                pieces << QStringLiteral(" - ") + QCoreApplication::translate("ItemRowFiller", "eingelesen: %1").arg(StoredDateTime::dayMonthTime(dt));
        }
    }
    return pieces.isEmpty() ? QString() : QStringLiteral(" (") + pieces.join(QString()) + QLatin1Char(')');
}

} // namespace

// --- records -----------------------------------------------------------------

ItemRowFiller::Columns::Columns(const QSqlRecord &record) : index(cColumnCount, -1)
{
    // Lets readRecord fetch by position instead of searching names for each row. indexOf ignores
    // case and gives -1 for a column the statement does not have; the second loop compares
    // exactly. With "id" at positions 0 and 7, index ends up as 7.
    for (int c = 0; c < cColumnCount; ++c)
        index[c] = record.indexOf(QLatin1String(kNames[c]));
    // A name that occurs twice is the later column, as in Dbfunc's rows.
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        for (int c = 0; c < cColumnCount; ++c) {
            if (name == QLatin1String(kNames[c]))
                index[c] = i;
        }
    }
}

QString ItemRowFiller::Record::text(int column) const
{
    // Flags, counts and account numbers are mostly small: their texts are
    // made once and shared by every row.
    static const QVector<QString> small = [] {
        // Holds "0" to "1023". QString shares its data, so handing one out allocates nothing.
        QVector<QString> texts;
        for (int n = 0; n < 1024; ++n)
            texts.append(QString::number(n));
        return texts;
    }();
    const QVariant &v = values.at(column);
    const int type = v.userType();
    if (type == QMetaType::LongLong || type == QMetaType::Int) {
        // Only integer values take the shortcut: 5 gives the shared "5", while -5 or 5000 go on to
        // toString. A string such as "007" also passes through unchanged.
        const qlonglong n = v.toLongLong();
        if (n >= 0 && n < small.size())
            return small.at(int(n));
    }
    return v.toString();
}

// Accepts numbers stored as text, such as " 12 ". Empty, null or non-integer text such as "12.5"
// gives 0, so callers cannot tell a missing value from a zero.
int ItemRowFiller::Record::integer(int column) const
{
    const QVariant &v = values.at(column);
    if (v.userType() == QMetaType::Int || v.userType() == QMetaType::LongLong)
        return v.toInt();
    return v.toString().trimmed().toInt();
}

// The query must be positioned on a record. Columns the statement lacks stay invalid variants,
// which later read as empty text or 0; the full resize keeps every Col a valid index.
ItemRowFiller::Record ItemRowFiller::readRecord(const QSqlQuery &query, const Columns &columns)
{
    Record r;
    r.values.resize(cColumnCount);
    for (int c = 0; c < cColumnCount; ++c) {
        const int i = columns.index.at(c);
        if (i >= 0)
            r.values[c] = query.value(i);
    }
    return r;
}

// A key missing from the map behaves like a column missing from a query: empty text or 0.
ItemRowFiller::Record ItemRowFiller::fromMap(const QVariantMap &map)
{
    Record r;
    r.values.resize(cColumnCount);
    for (int c = 0; c < cColumnCount; ++c)
        r.values[c] = map.value(QLatin1String(kNames[c]));
    return r;
}

// --- filler ------------------------------------------------------------------

ItemRowFiller::ItemRowFiller(const AdListState *state) : state(state) {}

// File names are appended directly, so each folder needs its trailing separator. An empty
// thumbnails folder means no pictures in view style "0"; an empty source folder is skipped.
void ItemRowFiller::setPictureFolders(const QString &thumbnails, const QString &adImages,
                                      const QString &agentImages)
{
    thumbnailsFolder = thumbnails;
    adImagesFolder = adImages;
    agentImagesFolder = agentImages;
}

// Overwrites the roles from the whole record, so the map must carry all columns: a key left out
// blanks the row's old value instead of keeping it.
void ItemRowFiller::fillItemRow(QTreeWidgetItem *row, const QVariantMap &record) const
{
    fill(row, fromMap(record));
}

// Takes the run of records with the same id from start on. For ids 7, 7, 9 and start 0 the first
// two are merged, so an ad's records must be adjacent. A start outside the list does nothing.
void ItemRowFiller::fillItemRowPlatforms(QTreeWidgetItem *row, const QList<QVariantMap> &rows, int start) const
{
    if (start < 0 || start >= rows.size())
        return;
    const QString id = rows.at(start).value(QStringLiteral("id")).toString();
    for (int i = start; i < rows.size(); ++i) {
        if (rows.at(i).value(QStringLiteral("id")).toString() != id)
            break;
        fillPlatform(row, fromMap(rows.at(i)));
    }
}

// Drops old listings, so each bulk run begins with the folders as they are now. Files created
// after a folder was listed are not noticed until the run ends.
void ItemRowFiller::beginBulk()
{
    bulk = true;
    bulkLookups = 0;
    listed.clear();
}

// Without this, later single rows would still be judged by outdated listings.
void ItemRowFiller::endBulk()
{
    bulk = false;
    listed.clear();
}

bool ItemRowFiller::pictureExists(const QString &folder, const QString &name) const
{
    // Outside a bulk run each file is checked on disk. Inside one, the first kListAfter - 1
    // lookups still are, because reading a whole folder does not pay for a few rows.
    if (!bulk || ++bulkLookups < kListAfter)
        return QFile::exists(folder + name);
    // Many rows in one reload: each folder is read once instead of asking
    // for every file on its own.
    auto it = listed.find(folder);
    if (it == listed.end()) {
        // Hidden and system files are included because QFile::exists would find them too. A folder
        // that cannot be read yields an empty list, which is kept as well, so it is not tried for
        // every row.
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        it = listed.insert(folder, QSet<QString>(names.begin(), names.end()));
    }
    return it->contains(name);
}

// Looks for a picture in a fixed order: finished thumbnail, ad pictures, agent pictures. An empty
// result means the row has none. Any view style but "0" gets the stored image text unchanged,
// without a file check.
QString ItemRowFiller::picturePath(const Record &r) const
{
    const QString image = r.text(cImage);
    if (state->viewStyle != QLatin1String("0"))
        return image;
    QString name = image.isEmpty() ? r.text(cImageThumb) : image;
    if (name.isEmpty() || !isBareFileName(name) || thumbnailsFolder.isEmpty())
        return QString();
    name = QStringLiteral("thumb_") + name;
    const QString thumbPath = thumbnailsFolder + name;
    if (pictureExists(thumbnailsFolder, name))
        return thumbPath;
    // The name came from image_thumb alone, so there is no source picture from which a missing
    // thumbnail could be made.
    if (image.isEmpty())
        return QString();
    const QString adPicture = adImagesFolder + image;
    if (!adImagesFolder.isEmpty() && pictureExists(adImagesFolder, image)) {
        // With a queue, the returned path may name a file that does not exist yet. Without one,
        // the thumbnail is made here, and the caller waits for it.
        if (thumbs) {
            thumbs->enqueue(adPicture, thumbnailsFolder, thumbPath, false);
            return thumbPath;
        }
        return thumbnailFor(adPicture, thumbnailsFolder);
    }
    const QString agentPicture = agentImagesFolder + image;
    if (!agentImagesFolder.isEmpty() && pictureExists(agentImagesFolder, image)) {
        if (thumbs) {
            thumbs->enqueue(agentPicture, thumbnailsFolder, thumbPath, true);
            return thumbPath;
        }
        // QFile::copy does not overwrite, so it fails if a file has appeared at thumbPath; the row
        // then gets no picture.
        if (!QFile::copy(agentPicture, thumbPath))
            return QString();
        return thumbnailFor(agentPicture, thumbnailsFolder);
    }
    return QString();
}

// Writes the ad's own values and works on new rows and on rows shown already. Fields without a
// value are therefore written as empty rather than skipped, or a refilled row would show old data.
void ItemRowFiller::fill(QTreeWidgetItem *row, const Record &r) const
{
    const int shownFolder = state->currentFolder;
    const int adFolder = r.integer(cFolder);

    QString dates;
    // An exception from the date code costs the row only its dates; everything else is still
    // filled.
    try {
        dates = dateText(r);
    } catch (const std::exception &e) {
        qWarning() << "Exception datetime!!! " << e.what();
    }

    QString title = r.text(cTitle);
    title.remove(QLatin1Char('\r'));
    title.remove(QLatin1Char('\n'));
    row->setData(0, Qt::DisplayRole, title);
    row->setData(0, Qt::DecorationRole, picturePath(r));

    QString excerpt = flattenLines(r.text(cDesc));
    excerpt.remove(QStringLiteral("<p class=\"text-module-end\">"));
    excerpt = excerpt.trimmed();
    // Cut last, so the 130 characters are not spent on the removed tag or on outer blanks.
    if (excerpt.size() > 130)
        excerpt.truncate(130);
    row->setData(0, DescExcerptRole, excerpt);

    row->setData(0, TotalViewCountRole, r.integer(cTotalviewcount));
    row->setData(0, TotalWatchCountRole, r.integer(cTotalwatchcount));
    row->setData(0, PriceRole, r.text(cPrice));
    row->setData(0, PriceTypeRole, r.text(cPricetype));

    QString location = r.text(cPostalcode);
    location.remove(QLatin1Char('\r'));
    location.remove(QLatin1Char('\n'));
    if (location.contains(QLatin1Char('[')))
        location = textBetween(location, QString(), QStringLiteral("[")).trimmed();
    // No separator is needed, as dates is either empty or starts with a blank.
    row->setData(0, LocationDatesRole, location + dates);
    row->setData(0, LocationRole, location);

    row->setData(0, ItemIdRole, r.text(cItemid));
    row->setData(0, AccountRole, r.text(cAccount));
    row->setData(0, FolderRole, r.text(cFolder));
    row->setData(0, EbayActiveRole, r.text(cEbayActive));
    row->setData(0, SeoUrlRole, r.text(cSeourl));
    const QString notes = flattenLines(r.text(cNotes));
    row->setData(0, NotesRole, notes);
    row->setData(0, IdRole, r.text(cId));
    row->setData(0, AltPictureRole, QString());
    row->setData(0, MarkerRole, r.integer(cMarker));

    QString planning = r.text(cPlanning);
    if (!planning.isEmpty()) {
        const QDateTime dt = StoredDateTime::parse(planning);
        // Only a time still ahead is reformatted. A past or unreadable one stays in the row as it
        // was stored.
        if (dt.isValid() && Clock::now() < dt)
            planning = StoredDateTime::dayMonthYearTime(dt);
    }
    row->setData(0, PlanningRole, planning);

    row->setData(0, MarktdeActiveRole, r.text(cMarktdeActive));
    row->setData(0, MessageUnreadRole, r.integer(cMessageunread));
    row->setData(0, FolderOldRole, r.integer(cFolderold));
    // True for -11 and below and for -8 to -1. In -9, -10, 0 and positive folders, both the error
    // role and the tooltip are emptied.
    const bool showsError = shownFolder <= -11 || (shownFolder >= -8 && shownFolder <= -1);
    row->setData(0, LastErrorRole, showsError ? r.text(cLasterror) : QString());
    // The status line cuts the error to its width: the whole text on hover,
    // escaped (it may carry a marketplace's words) and wrapped.
    QString error = showsError ? r.text(cLasterror) : QString();
    // The marker words are taken out of the tooltip only; LastErrorRole keeps the full text. An
    // error made up of nothing but markers leaves no tooltip.
    for (const char *marker : { "WILLSEND", "WILLUPDATE", "PROGRESS" })
        error.remove(QLatin1String(marker));
    error = error.trimmed();
    // The paragraph tag makes Qt treat the tooltip as rich text, which it wraps; the escaping
    // keeps characters like < in the error from being read as markup.
    row->setToolTip(0, error.isEmpty() ? QString() : QStringLiteral("<p>") + error.toHtmlEscaped() + QStringLiteral("</p>"));
    row->setData(0, ShownFolderKindRole, state->currentFolderKind);
    row->setData(0, ShownFolderRole, shownFolder);

    QString question = r.text(cQuestionsenddate);
    if (!question.isEmpty()) {
        const QDateTime dt = StoredDateTime::parse(question);
        // If the stored time cannot be read, the raw text stays as the question info.
        if (dt.isValid()) {
            question = tr("Angefragt am %1 vom Konto %2");
            question.replace(QStringLiteral("%1"), StoredDateTime::dayMonthTime(dt));
            question.replace(QStringLiteral("%2"), r.text(cQuestionsfromac));
        }
    }
    row->setData(0, QuestionInfoRole, question);

    row->setData(0, CanExtendRole, r.integer(cCanextend));
    row->setData(0, StateRole, r.text(cState));
    row->setData(0, AccountMarktdeRole, r.text(cAccountMarktde));
    row->setData(0, MarktdeStateRole, r.text(cMarktdestate));
    row->setData(0, MarktdeIdRole, r.text(cMarktdeid));
    row->setData(0, QuokaActiveRole, r.text(cQuokaActive));
    row->setData(0, QuokaStateRole, r.text(cQuokastate));
    row->setData(0, AccountQuokaRole, r.text(cAccountQuoka));
    row->setData(0, MarktdeEndDateRole, r.text(cMarktdeenddate));
    row->setData(0, QuokaEndDateRole, r.text(cQuokaenddate));
    row->setData(0, AccountKalaydoRole, r.text(cAccountKalaydo));
    row->setData(0, KalaydoActiveRole, r.text(cKalaydoActive));
    row->setData(0, KalaydoStateRole, r.text(cKalaydostate));
    row->setData(0, MessageCountRole, r.text(cMessagecount));
    row->setData(0, KalaydoEndDateRole, r.text(cKalaydoenddate));
    row->setData(0, HasOnlineRole, r.integer(cHasonline));

    QString onlineSince = r.text(cHasonlinesince);
    if (!onlineSince.isEmpty()) {
        const QDate day = StoredDateTime::parseDate(onlineSince);
        if (day.isValid())
            onlineSince = StoredDateTime::dayMonthYear(day);
    }
    row->setData(0, HasOnlineSinceRole, onlineSince);
    row->setData(0, ExternalIdRole, r.text(cExternalid));
    row->setData(0, QuantityRole, r.text(cQuantity));
    row->setData(0, SkuRole, r.text(cSku));
    row->setData(0, FolderActiveRole, r.text(cFolderactive));

    QStringList tags;
    const QMap<QString, QString> &names = state->accountNames;
    // With a single account a tag would tell nothing, so the list stays empty. Otherwise a
    // platform gets a tag only while active and when its account is known: account name "Shop"
    // with item 55 gives "eK: Shop (55)".
    if (names.size() > 1) {
        if (r.text(cEbayActive) == QLatin1String("1") && names.contains(r.text(cAccount))) {
            QString name = names.value(r.text(cAccount));
            if (!r.text(cItemid).isEmpty())
                name += QStringLiteral(" (") + r.text(cItemid) + QLatin1Char(')');
            tags << QStringLiteral("eK: %1").arg(name);
        }
        if (r.text(cMarktdeActive) == QLatin1String("1") && names.contains(r.text(cAccountMarktde)))
            tags << QStringLiteral("m: %1").arg(names.value(r.text(cAccountMarktde)));
        if (r.text(cQuokaActive) == QLatin1String("1") && names.contains(r.text(cAccountQuoka)))
            tags << QStringLiteral("Q: %1").arg(names.value(r.text(cAccountQuoka)));
    }
    row->setData(0, AccountTagsRole, tags.join(QStringLiteral(", ")));
    // Must match AccountTagsRole; fillPlatform updates the two together.
    row->setData(0, AccountTagCountRole, tags.size());

    row->setData(0, FeaturesRole, r.text(cFeatures));
    row->setData(0, CurrencyRole, r.text(cCurrency));
    row->setData(0, KalaydoIdRole, r.text(cKalaydoid));
    row->setData(0, QuokaIdRole, r.text(cQuokaid));
    row->setData(0, ViewCountRole, r.integer(cViewcount));
    row->setData(0, MarktdeViewCountRole, r.integer(cMarktdeviewcount));
    row->setData(0, KalaydoViewCountRole, r.integer(cKalaydoviewcount));
    row->setData(0, QuokaViewCountRole, r.integer(cQuokaviewcount));
    row->setData(0, SalePriceRole, r.integer(cSalePrice));
    row->setData(0, SaleDateTimeRole, r.text(cSaleDatetime));
    row->setData(0, SaleOnRole, r.text(cSaleOn));
    row->setData(0, SalePayDateTimeRole, r.text(cSalePayDatetime));
    row->setData(0, SaleShipDateTimeRole, r.text(cSaleShipDatetime));

    // Columns of the detailed view.
    const bool sold = ItemListFilter::isSaleStageFolder(adFolder);
    row->setText(1, r.text(cSku));
    // The ad's own folder decides, not the one being shown, so a sold ad listed elsewhere still
    // shows its sale price.
    row->setText(2, priceTypeSuffix(r.text(cPricetype), sold ? r.text(cSalePrice) : r.text(cPrice)));
    row->setText(3, QString::number(r.integer(cTotalviewcount)));
    row->setText(4, QString::number(r.integer(cTotalwatchcount)));
    row->setText(5, QStringLiteral("OOOOOOOOOOO"));
    row->setText(6, r.text(cItemid));
    QString period = dates;
    // Reuses the text made for the location: " (a - b)" becomes "a - b".
    period.remove(QLatin1Char('('));
    period.remove(QLatin1Char(')'));
    row->setText(7, period.trimmed());
    // Columns 8 to 12 take the five free fields through their adjacent enum values.
    for (int i = 0; i < 5; ++i)
        row->setText(8 + i, r.text(cFree01 + i));
    row->setText(13, notes);
    row->setText(14, r.text(cQuantity));
    row->setText(15, r.text(cMessagecount));
}

// Merges one platform row into a row that fill has written. A record without a platform type, as
// for an ad that has none, changes neither states nor tags.
void ItemRowFiller::fillPlatform(QTreeWidgetItem *row, const Record &r) const
{
    const QString type = r.text(cIpPlatformtype);
    int tagCount = row->data(0, AccountTagCountRole).toInt();
    if (!type.isEmpty()) {
        const bool active = r.integer(cIpActive) == 1;
        // Splitting an empty text gives one empty entry, so the joined text starts with '|' and
        // real entries begin at index 1. A first active entry with state 1, item 77 and 5 views
        // gives "|sh=#45b862=1=77=5".
        QStringList entries = row->data(0, ExtraPlatformStatesRole).toString().split(QLatin1Char('|'));
        // fill leaves this role alone, so the entry with the same code is removed before the new
        // one is added; otherwise a refilled row would list the platform twice. An inactive
        // platform is removed and not added again.
        const auto replaceEntry = [&](const QString &code, const QString &colour) {
            const QString prefix = code + QLatin1Char('=');
            // Runs backwards because removeAt moves the later entries down. The '=' in the prefix
            // keeps one code from matching a longer one that starts with it.
            for (int i = entries.size() - 1; i >= 1; --i) {
                if (entries.at(i).size() >= prefix.size() + 1 && entries.at(i).startsWith(prefix))
                    entries.removeAt(i);
            }
            if (active)
                entries << QStringList{code, colour, r.text(cIpState), r.text(cIpItemid), r.text(cIpViewcount)}.join(QLatin1Char('='));
        };
        if (type == QLatin1String("shpock"))
            replaceEntry(QStringLiteral("sh"), QStringLiteral("#45b862"));
        else if (type == QLatin1String("willhaben.at"))
            replaceEntry(QStringLiteral("w"), QStringLiteral("#00a4e8"));
        row->setData(0, ExtraPlatformStatesRole, entries.join(QLatin1Char('|')));

        // Undoes the join made in fill, so both must use the same separator. Empty parts are
        // skipped, or a row without tags would count one.
        QStringList tags = row->data(0, AccountTagsRole).toString().split(QStringLiteral(", "), Qt::SkipEmptyParts);
        const QMap<QString, QString> &names = state->accountNames;
        const QString account = r.text(cIpAccount);
        if (names.size() >= 2 && active && names.contains(account)) {
            static const char *const codes[][2] = {
                {"gebraucht.de", "g: %1"}, {"shpock", "sh: %1"}, {"willhaben.at", "w: %1"}, {"locanto.de", "L: %1"}};
            const QString lower = type.toLower();
            for (const auto &code : codes) {
                if (lower != QLatin1String(code[0]))
                    continue;
                const QString tag = QString::fromLatin1(code[1]).arg(names.value(account));
                // The same platform and account may come up again in another record; the tag is
                // then kept once, and the count stays right.
                if (!tags.contains(tag))
                    tags << tag;
            }
        }
        row->setData(0, AccountTagsRole, tags.join(QStringLiteral(", ")));
        tagCount = tags.size();
    }
    row->setData(0, AccountTagCountRole, tagCount);
}
