/*
 * Counts down the numbered states of ads, writes the action history, and turns stored picture
 * names and text placeholders into usable values. Both count-downs go through countDown, which
 * works out the new state and the row id, then through AdWrites, and hand its result back by way
 * of logLeftAlone. The two text fillers share isCredentialColumn but take the row and the
 * shortcuts in opposite order, which decides whose text may hold placeholders of the other.
 * Nothing about an ad is kept here between calls.
 */
#include "ItemHelpers.h"

#include "AdWrites.h"
#include "DbErrorText.h"
#include "Dbfunc.h"
#include "FolderSql.h"
#include "common/Clock.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>

namespace {

// The state one count lower, or a null text when the value carries no count.
QString countedDownState(const QString &value)
{
    // "DELETED" gives one piece and "A_B_2" three, so both come back as null and are not written.
    const QStringList pieces = value.split(QLatin1Char('_'));
    if (pieces.size() != 2)
        return QString();
    bool ok = false;
    const int count = pieces.at(1).toInt(&ok);
    // "DELETED_3" gives "DELETED_2". A count of 1 or less, or a second piece that is no number,
    // drops the suffix: "DELETED_1" and "DELETED_x" both give "DELETED".
    if (ok && count > 1)
        return pieces.at(0) + QLatin1Char('_') + QString::number(count - 1);
    // A null first piece is replaced because countDown reads a null text as "nothing to write".
    return pieces.at(0).isNull() ? QString(QLatin1String("")) : pieces.at(0);
}

// SQL can't bind a column name as a value, so its form is checked before the name is handed on.
bool isColumnName(const QString &column)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return name.match(column).hasMatch();
}

// The counted-down state of one row with its id, or false when there is
// nothing to write.
bool countDown(Dbfunc *db, const QString &table, const QString &column, const QString &currentValue,
               const QString &rowId, QString *state, qlonglong *id)
{
    // The checks run from the harmless to the odd: no database or a value without a count ends
    // quietly, a bad id or column name with a warning. state may already be set when false is
    // returned, so callers must look at the return value first.
    if (!db)
        return false;
    *state = countedDownState(currentValue);
    if (state->isNull())
        return false;
    bool ok = false;
    *id = rowId.trimmed().toLongLong(&ok);
    if (!ok || !isColumnName(column)) {
        qWarning() << "state count-down skipped for" << table << column;
        return false;
    }
    return true;
}

// A count-down the door left alone (a held ad) waits for the next round.
AdWriteResult logLeftAlone(const AdWriteResult &result, const QString &column)
{
    // Passes the result through unchanged, so that callers can log and return in one expression.
    if (!result.ok())
        qWarning().noquote() << "state count-down of" << column << "not stored:" << result.error;
    else if (result.leftAlone() > 0)
        qInfo() << "state count-down of" << column << "left alone for held ads" << result.held;
    return result;
}

} // namespace

QString itemStatColumns()
{
    return QStringLiteral("totalviewcount, totalwatchcount");
}

AdWriteResult setItemColumn(Dbfunc *db, const QString &column, const QString &currentValue, const QString &adId)
{
    QString state;
    qlonglong id = 0;
    if (!countDown(db, QStringLiteral("items"), column, currentValue, adId, &state, &id))
        return {};
    return logLeftAlone(AdWrites(db).setStates(AdSelection::one(id), { { column, state } }), column);
}

// AdWrites selects by ad, so the ad that owns the platform row is looked up first and the write is
// then narrowed to that one row.
AdWriteResult setPlatformRowColumn(Dbfunc *db, const QString &column, const QString &currentValue,
                                   const QString &platformRowId)
{
    QString state;
    qlonglong id = 0;
    if (!countDown(db, QStringLiteral("ip_items_platforms"), column, currentValue, platformRowId, &state, &id))
        return {};
    bool ok = false;
    const QList<QVariantMap> rows = FolderSql::selectBound(
        db, QStringLiteral("SELECT ip_parentid FROM ip_items_platforms WHERE ip_id = ?"), { id }, &ok);
    AdWriteResult result;
    // A failed lookup is reported as an error, while a row that no longer exists yields the same
    // empty result as a value with nothing to count down.
    if (!ok) {
        result.error = DbErrorText::withDriverText(AdWrites::tr("Die Anzeigen konnten nicht gespeichert werden."),
                                                   db->lastError);
        return result;
    }
    if (rows.isEmpty())
        return result;
    const qlonglong ad = rows.first().value(QStringLiteral("ip_parentid")).toLongLong();
    return logLeftAlone(AdWrites(db).setStates(AdSelection::one(ad).wherePlatformRows(QStringLiteral("ip_id = ?"), { id }),
                                               {}, { { column, state } }),
                        column);
}

// Stores the text at full length, without the cut logItemActions makes, and does not tell the
// caller whether the insert worked.
void logItemAction(Dbfunc *db, const QString &adId, const QString &action)
{
    if (!db)
        return;
    QVariantMap record;
    record.insert(QStringLiteral("dbid"), adId);
    record.insert(QStringLiteral("infotext"), action);
    record.insert(QStringLiteral("indate"), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    db->insertRecord(record, QStringLiteral("whatwedo"));
}

bool logItemActions(Dbfunc *db, const QList<QPair<qlonglong, QString>> &entries)
{
    if (!db)
        return false;
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The n-th entries of the ads that share a text go in together: few
    // texts, many ads, each ad's entries still in their order, and only the
    // text and the time bound.
    QHash<qlonglong, int> rank;
    // A QHash has no order of its own, so this list remembers in which order the keys first
    // appeared.
    QList<QPair<int, QString>> order;
    QHash<QPair<int, QString>, QList<qlonglong>> ads;
    for (const auto &entry : entries) {
        // The rank is how many entries the ad had before this one. It also keeps an ad from
        // standing twice under one key: two equal texts of ad 7 get ranks 0 and 1 and so two rows,
        // where IN (7,7) would insert just one. The text is cut before it becomes part of the key,
        // so texts that differ only after 255 characters share a statement.
        const QPair<int, QString> key(rank[entry.first]++, entry.second.left(255));
        auto found = ads.find(key);
        if (found == ads.end()) {
            order << key;
            found = ads.insert(key, {});
        }
        *found << entry.first;
    }
    // Without the sort an ad's entries could be swapped. For (8,a), (8,b), (7,c), (7,b) the keys
    // appear as (0,a), (1,b), (0,c), and ad 7 would get b before c.
    std::stable_sort(order.begin(), order.end(),
                     [](const QPair<int, QString> &a, const QPair<int, QString> &b) { return a.first < b.first; });
    constexpr int kAds = 500;
    for (const auto &key : qAsConst(order)) {
        const QList<qlonglong> &ids = ads[key];
        for (int start = 0; start < ids.size(); start += kAds) {
            // Selecting from items means an id without an ad adds no row and is no failure; only a
            // negative count is. After a failure the remaining groups are not tried, and the
            // statements before it are not undone here.
            if (FolderSql::execCounted(db,
                                       QStringLiteral("INSERT INTO whatwedo (dbid, infotext, indate) SELECT id, ?, ? "
                                                      "FROM items WHERE id IN (%1) ORDER BY id")
                                           .arg(FolderSql::idList(ids.mid(start, kAds))),
                                       { key.second, now })
                < 0)
                return false;
        }
    }
    return true;
}

// The stored directory is dropped and just the file name is looked up in today's folder:
// "C:\old\a.jpg" becomes "a.jpg". A name ending in a slash leaves no file name and so ends as an
// empty text.
void resolveImagePath(QString &name, Dbfunc *db, bool conversationPicture, bool agentPicture)
{
    if (name.trimmed().isEmpty())
        return;
    if (!db) {
        name.clear();
        return;
    }
    QString fileName = name;
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    fileName = fileName.section(QLatin1Char('/'), -1);

    QString folder;
    // agentPicture wins when both flags are set.
    if (agentPicture)
        folder = db->agentImagesPath();
    else if (conversationPicture)
        folder = db->messagesImagesPath();
    else
        folder = db->adImagesPath();

    // Only a file inside the folder counts: "." and ".." name folders.
    const QString path = folder + fileName;
    name = QFileInfo(path).isFile() ? path : QString(QLatin1String(""));
}

// Passwords, tokens and secrets are found by a part of the name, user names by the whole name:
// "Refresh_Token" counts, "buyer_username" does not.
bool isCredentialColumn(const QString &column)
{
    const QString name = column.toLower();
    return name.contains(QLatin1String("password")) || name.contains(QLatin1String("passwort"))
        || name.contains(QLatin1String("token")) || name.contains(QLatin1String("secret"))
        || name == QLatin1String("username") || name == QLatin1String("user_name");
}

// Because the shortcuts go first, a shortcut's text may itself contain "$column$" and still gets
// the row's value.
void expandEnquiryText(const QVariantMap &row, QString &text, Dbfunc *db)
{
    const QString dollar = QStringLiteral("$");
    if (db) {
        const DbRows shortcuts = textShortcutRows(*db);
        for (const DbRow &shortcut : shortcuts) {
            const QString key = shortcut.value(QStringLiteral("shortcut")).toString();
            // An empty key would turn the search text into "$$" and replace every such pair in the
            // enquiry.
            if (!key.isEmpty())
                text.replace(dollar + key + dollar, shortcut.value(QStringLiteral("mtext")).toString(),
                             Qt::CaseInsensitive);
        }
    }
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        if (!isCredentialColumn(it.key()))
            text.replace(dollar + it.key() + dollar, it.value().toString(), Qt::CaseSensitive);
}

DbRows textShortcutRows(Dbfunc &db)
{
    return db.selectRows(QStringLiteral("SELECT * FROM textshortcuts"));
}

// The row goes first, so a column wins over a shortcut of the same name, and a "$shortcut$" inside
// a column's value is still filled in. A "$column$" inside a shortcut's text stays as it is.
void expandTextShortcuts(const QVariantMap &row, QString &text, const DbRows &shortcuts)
{
    const QString dollar = QStringLiteral("$");
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        if (!isCredentialColumn(it.key()))
            text.replace(dollar + it.key() + dollar, it.value().toString(), Qt::CaseInsensitive);
    for (const DbRow &shortcut : shortcuts) {
        text.replace(dollar + shortcut.value(QStringLiteral("shortcut")).toString() + dollar,
                     shortcut.value(QStringLiteral("mtext")).toString(), Qt::CaseInsensitive);
    }
}

// Without a database the list of shortcuts is empty and just the row's columns are filled in.
void expandTextShortcuts(const QVariantMap &row, QString &text, Dbfunc *db)
{
    expandTextShortcuts(row, text, db ? textShortcutRows(*db) : DbRows());
}
