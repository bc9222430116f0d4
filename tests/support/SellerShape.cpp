#include "SellerShape.h"

#include "db/Dbfunc.h"

#include <QDateTime>
#include <QStringList>

namespace {

constexpr int kRowsPerStatement = 1000;

// Copies are spread over the masters unevenly: one in ten masters has no
// copy (new, unpublished), the others take them in turn.
int parentOf(int copy, const SellerShape::Counts &counts)
{
    const int published = qMax(1, counts.masters - counts.masters / 10);
    return 1 + counts.masters / 10 + copy % published;
}

int folderOfCopy(int copy)
{
    const int r = (copy * 7919) % 10;
    return r < 7 ? -9 : (r < 8 ? -7 : -8);
}

QString startOf(int row)
{
    // Start times over a year, not in id order.
    static const QDateTime first(QDate(2024, 1, 1), QTime(8, 0));
    return first.addSecs(qint64((row * 104729LL) % (365 * 24 * 60)) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool run(Dbfunc &db, const QString &head, const QStringList &rows, QString *error)
{
    for (int at = 0; at < rows.size(); at += kRowsPerStatement) {
        const QString statement = head + rows.mid(at, kRowsPerStatement).join(QLatin1Char(','));
        if (!db.execSql(statement)) {
            if (error)
                *error = db.lastError;
            return false;
        }
    }
    return true;
}

} // namespace

namespace SellerShape {

int folderOf(int master, const Counts &counts)
{
    return firstUserFolder + master % qMax(1, counts.userFolders);
}

QString idColumn(int copy)
{
    switch (copy % 6) {
    case 3: return QStringLiteral("marktdeid");
    case 4: return QStringLiteral("quokaid");
    case 5: return QStringLiteral("kalaydoid");
    default: return QStringLiteral("itemid");
    }
}

QString copyId(int copy)
{
    return QString::number(2000000000LL + copy);
}

bool fill(Dbfunc &db, const Counts &counts, QString *error)
{
    const bool transaction = db.beginTransaction();
    QStringList folders;
    for (int f = 0; f < counts.userFolders; ++f)
        folders << QStringLiteral("(%1, 'Ordner %2', 0, 0)").arg(firstUserFolder + f).arg(f + 1);
    QStringList masters;
    for (int m = 1; m <= counts.masters; ++m)
        masters << QStringLiteral("(%1, %2, 0, 'Vorlage %1 Fahrrad', 'Gut erhalten, Abholung.', 'SKU-%1', %3, 1, 0)")
                       .arg(m).arg(folderOf(m, counts)).arg(10 + m % 500);
    QStringList copies;
    QStringList platformRows;
    const int firstCopy = counts.masters + 1;
    for (int c = 0; c < counts.copies; ++c) {
        const int id = firstCopy + c;
        const QString column = idColumn(c);
        const auto idOf = [&](const char *name) {
            return column == QLatin1String(name) ? copyId(c) : QString();
        };
        copies << QStringLiteral("(%1, %2, %3, 'Kopie %1 Fahrrad', 'Gut erhalten, Abholung.', '', %4, 1, '%5', "
                                 "'%6', '%7', '%8', '%9', 1)")
                      .arg(id).arg(folderOfCopy(c)).arg(parentOf(c, counts)).arg(10 + c % 500)
                      .arg(startOf(c), idOf("itemid"), idOf("marktdeid"), idOf("quokaid"), idOf("kalaydoid"));
        platformRows << QStringLiteral("(%1, 2, 'shpock', 1, 'p%2', '161', 'ACTIVE', '%3')")
                            .arg(id).arg(copyId(c), startOf(c));
        if (c % 7 != 0)
            platformRows << QStringLiteral("(%1, 3, 'willhaben.at', 1, 'w%2', '300', 'ACTIVE', '%3')")
                                .arg(id).arg(copyId(c), startOf(c));
    }
    QStringList outbox;
    const int firstOutbox = firstCopy + counts.copies;
    for (int o = 0; o < counts.outbox; ++o)
        outbox << QStringLiteral("(%1, -2, %2, 'Warteschlange %1', '', '', 10, 1, '', '', '', '', '', 0)")
                      .arg(firstOutbox + o).arg(1 + o % qMax(1, counts.masters));
    // Platform rows before their ads: the insert trigger finds no ad to mark.
    const bool ok = run(db, QStringLiteral("INSERT INTO folders (id, foldername, folderparentid, modul) VALUES "), folders, error)
        && run(db, QStringLiteral("INSERT INTO ip_items_platforms (ip_parentid, ip_account, ip_platformtype, ip_active, "
                                  "ip_itemid, ip_catid, ip_state, ip_starttime) VALUES "),
               platformRows, error)
        && run(db, QStringLiteral("INSERT INTO items (id, folder, parentad, title, `desc`, sku, price, account, "
                                  "hasonline) VALUES "),
               masters, error)
        && run(db, QStringLiteral("INSERT INTO items (id, folder, parentad, title, `desc`, sku, price, account, "
                                  "starttime, itemid, marktdeid, quokaid, kalaydoid, account_marktde) VALUES "),
               copies, error)
        && run(db, QStringLiteral("INSERT INTO items (id, folder, parentad, title, `desc`, sku, price, account, "
                                  "starttime, itemid, marktdeid, quokaid, kalaydoid, is_edit) VALUES "),
               outbox, error);
    if (!ok) {
        if (transaction)
            db.rollbackTransaction();
        return false;
    }
    if (transaction && !db.commitTransaction()) {
        if (error)
            *error = db.lastError;
        return false;
    }
    // The statistics a running server keeps of its tables (SQLite keeps
    // none unless asked, and the program never asks).
    if (db.isMySql)
        db.selectRows(QStringLiteral("ANALYZE TABLE items, ip_items_platforms"));
    return true;
}

} // namespace SellerShape
