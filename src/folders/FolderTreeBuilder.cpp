/*
 * Turns the stored folders, search agents and ad counts into a flat list of text lines, one per
 * tree node, in which leading spaces give the depth and tabs separate the fields. buildLines reads
 * the counts, writes the fixed nodes in display order and lets a recursion add the user folders
 * below them. Search agents come last, because each is placed by finding the line of its folder.
 * Two caches spare repeated work: folderRows keeps the folders per module, and countIndex keeps an
 * index per count table, found by the table's address, so a table changed after its first lookup
 * needs its index dropped.
 */
#include "FolderTreeBuilder.h"

#include "common/TextBetween.h"
#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FolderTreeBuilder", text);
}

const QLatin1Char kTab('\t');

} // namespace

FolderTreeBuilder::FolderTreeBuilder(Dbfunc *db_)
    : db(db_)
{
}

// Scans the rows and takes the first match. A grouped count has no row for a folder without ads,
// so a missing row means 0. As countIndex is not used here, changes to the table show at once.
int FolderTreeBuilder::countForFolder(int folder, const CountRows &counts)
{
    for (const QVariantMap &row : counts)
        if (row.value(QStringLiteral("folder")).toInt() == folder)
            return row.value(QStringLiteral("M")).toInt();
    return 0;
}

QString FolderTreeBuilder::iconForPlatform(const QString &platform, const QString &fallback)
{
    // The first four names must match exactly, the others in any case: "WooCommerce" and
    // "WOOCOMMERCE" find their icon, while "shopware" gets the fallback.
    const QString lower = platform.toLower();
    if (platform == QLatin1String("Shopware"))
        return QStringLiteral("sw-icon_blue32");
    if (platform == QLatin1String("eBay"))
        return QStringLiteral("ebaybag");
    if (platform == QLatin1String("JTL"))
        return QStringLiteral("jtl");
    if (platform == QLatin1String("plentymarkets"))
        return QStringLiteral("plentymarkets_logo_400x400");
    if (lower == QLatin1String("afterbuy"))
        return QStringLiteral("AB_okay");
    if (lower == QLatin1String("magento"))
        return QStringLiteral("magento-logo-png");
    if (lower == QLatin1String("woocommerce"))
        return QStringLiteral("woocommerce.png");
    if (lower == QLatin1String("individual"))
        return QStringLiteral(":/image32/images32/box.png");
    return fallback;
}

// Line breaks and tabs would damage the line format: a tab inside a name would push the id out of
// the third field, where appendSearchAgents looks for it.
QString FolderTreeBuilder::cleanName(QString name)
{
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    name.remove(kTab);
    return name;
}

// For depth 2, id -6, kind -20 and count 3 the line is two spaces, the icon, the name, -6, -20 and
// 3, with a tab between the fields. User folders start with the same five fields and add nine
// more.
QString FolderTreeBuilder::systemLine(int depth, const QString &icon, const QString &name, int id,
                                      int kind, int count)
{
    return QString(depth, QLatin1Char(' ')) + icon + kTab + name + kTab + QString::number(id) + kTab
           + QString::number(kind) + kTab + QString::number(count);
}

void FolderTreeBuilder::appendUserFolders(QStringList &lines, int parentId, int depth, int module,
                                          const CountRows &counts)
{
    // The starting parent is on the path from the outset, so a folder that leads back to it is
    // recognised as well.
    QList<int> path{parentId};
    appendUserFoldersRec(lines, parentId, depth, module, counts, path);
}

void FolderTreeBuilder::appendUserFoldersRec(QStringList &lines, int parentId, int depth, int module,
                                             const CountRows &counts, QList<int> &path)
{
    const QString indent(depth, QLatin1Char(' '));
    const QList<QVariantMap> rows = childRows(module, parentId);
    for (const QVariantMap &row : rows) {
        const int id = row.value(QStringLiteral("id")).toInt();
        if (path.contains(id)) {
            // Two workstations moving folders at once can make a loop.
            qWarning() << "Folder" << id << "is its own ancestor; left out of the tree";
            continue;
        }
        QString icon;
        if (module == -4)
            icon = QStringLiteral("Open-folder-full_blue");
        else if (module == -9)
            icon = QStringLiteral("folder_green");
        else
            icon = iconForPlatform(row.value(QStringLiteral("platform")).toString());

        QString name = row.value(QStringLiteral("foldername")).toString();
        const QString externalId = row.value(QStringLiteral("externalid")).toString();
        // Only the direct children of -33 stand for an interface, so only they are looked up in
        // extapis. A value that is not a number becomes 0 and marks the folder as inactive.
        if (parentId == -33) {
            QString uid = externalId;
            if (uid.contains(QLatin1Char('_')))
                uid = textBetween(uid, QString(), QStringLiteral("_"));
            const QString active =
                db->selectValue(QStringLiteral("SELECT extapis_active FROM extapis WHERE extapis_uid=?"), { uid });
            if (active.toInt() == 0)
                name += QLatin1Char(' ') + tr("(Inaktiv)");
        }
        const int count = countLookup(id, counts);
        name = cleanName(name);

        // The order is part of the format. The id must stay third, and the seven cat_ columns
        // follow last, in the order in which they are handed to setPresets.
        QStringList fields{icon,
                           name,
                           QString::number(id),
                           QString::number(module),
                           QString::number(count),
                           cleanName(externalId),
                           QString::number(row.value(QStringLiteral("expand")).toInt())};
        for (const char *column : {"cat_ebay", "cat_markt", "cat_quoka", "cat_kalaydo", "cat_gebraucht",
                                   "cat_shpock", "cat_willhaben"})
            fields << cleanName(row.value(QLatin1String(column)).toString());
        lines << indent + fields.join(kTab);

        // path holds just the ancestors of the row being read. Without removeLast, folders already
        // finished would be taken for ancestors of their later siblings.
        path << id;
        appendUserFoldersRec(lines, id, depth + 1, module, counts, path);
        path.removeLast();
    }
}

// The user folders of a module, read once per module with the order of
// "ORDER BY foldername" kept within each parent.
QList<QVariantMap> FolderTreeBuilder::childRows(int module, int parentId)
{
    // A module is queried at its first use, and an empty result is kept too, so the recursion
    // costs one query per module instead of one per folder. A parent without children gets an
    // empty list, which ends the recursion.
    auto moduleIt = folderRows.find(module);
    if (moduleIt == folderRows.end()) {
        QHash<int, QList<QVariantMap>> byParent;
        const DbRows rows = db->selectRows(
            QStringLiteral("SELECT foldername,id,platform,externalid,expand,cat_ebay,cat_markt,cat_quoka,"
                           "cat_kalaydo, cat_gebraucht, cat_shpock, cat_willhaben, folderparentid FROM folders "
                           "WHERE modul = ? ORDER BY foldername ASC"),
            { module });
        for (const QVariantMap &row : rows)
            byParent[row.value(QStringLiteral("folderparentid")).toInt()] << row;
        moduleIt = folderRows.insert(module, byParent);
    }
    return moduleIt->value(parentId);
}

int FolderTreeBuilder::countLookup(int folder, const CountRows &counts)
{
    // The key is the address of the table, not its content. As in countForFolder, the first row of
    // a folder wins and an unknown folder gives 0.
    auto it = countIndex.find(&counts);
    if (it == countIndex.end()) {
        QHash<int, int> index;
        for (const QVariantMap &row : counts) {
            const int f = row.value(QStringLiteral("folder")).toInt();
            if (!index.contains(f))
                index.insert(f, row.value(QStringLiteral("M")).toInt());
        }
        it = countIndex.insert(&counts, index);
    }
    return it->value(folder);
}

const QList<FolderTreeBuilder::AdCount> &FolderTreeBuilder::adCounts()
{
    // A new AdCount value has to be added here as well as to the switch in adCountStatement, or
    // code that walks this list will miss it.
    static const QList<AdCount> all = { AdCount::PerFolder, AdCount::ActivePerUserFolder, AdCount::UnseenPerFolder,
                                        AdCount::UnseenTotal };
    return all;
}

// The folder counts read items_folderactiveidx (folder, folderactive) alone,
// the unseen ones items_unreadidx (messageunread, folder): the rows of items
// themselves are never read.
QString FolderTreeBuilder::adCountStatement(AdCount count)
{
    switch (count) {
    case AdCount::PerFolder:
        // Ads in a sub-folder of "Aktiv" keep folder -9 and are left out here, since the next
        // statement counts them. Of 10 ads in -9 with 4 in sub-folders, "Aktiv" shows 6.
        return QStringLiteral("SELECT folder,count(id) AS M FROM items WHERE (folderactive=0 OR folder <> -9) "
                              "GROUP BY folder");
    case AdCount::ActivePerUserFolder:
        // The alias lets the lookups, which read the column "folder", work with sub-folder ids
        // too.
        return QStringLiteral("SELECT folderactive as folder,count(id) AS M FROM items "
                              "WHERE folderactive > 0 AND folder=-9 GROUP BY folderactive");
    case AdCount::UnseenPerFolder:
        return QStringLiteral("SELECT folder,count(id) AS M FROM items WHERE messageunread=1 GROUP BY folder");
    case AdCount::UnseenTotal:
        // Agent 12 files its results under -987, hence the shift by 999. Unread ads in other
        // folders do not count.
        return QStringLiteral("SELECT count(id) AS M FROM items WHERE folder IN "
                              "(SELECT id-999 FROM searchquery) AND messageunread = 1");
    }
    return QString();
}

int FolderTreeBuilder::unseenSearchResults()
{
    return db->selectValue(adCountStatement(AdCount::UnseenTotal)).toInt();
}

void FolderTreeBuilder::appendSearchAgents(QStringList &lines, const CountRows &unseen)
{
    const DbRows agents =
        db->selectRows(QStringLiteral("SELECT active,id,title,folder FROM searchquery ORDER BY folder,title ASC"));
    // Counts how many agents have already been inserted below each folder.
    QHash<int, int> placed;
    for (const QVariantMap &row : agents) {
        const int n = row.value(QStringLiteral("id")).toInt();
        const int folder = row.value(QStringLiteral("folder")).toInt();
        const int count = countLookup(n - 999, unseen);
        QString name = row.value(QStringLiteral("title")).toString();
        if (row.value(QStringLiteral("active")).toInt() == 0)
            name += QLatin1Char(' ') + tr("(Inaktiv)");
        name = cleanName(name);
        const QString fields = QStringLiteral("Analysis") + kTab + name + kTab + QString::number(n - 999)
                               + kTab + QStringLiteral("-5") + kTab + QString::number(count);
        // Agents without a folder of their own go to the end of the list at depth 2. That puts
        // them under "Suchagent" only because its branch is the last one written.
        if (folder == 0 || folder == -5) {
            lines << QStringLiteral("  ") + fields;
            continue;
        }
        const QString wanted = QString::number(folder);
        int match = -1;
        // The line is searched anew for each agent, since every insertion moves the lines below
        // it. An agent whose folder has no line is left out.
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList parts = lines.at(i).split(kTab);
            if (parts.size() >= 3 && parts.at(2) == wanted) {
                match = i;
                break;
            }
        }
        if (match < 0)
            continue;
        const int k = placed.value(folder);
        placed[folder] = k + 1;
        int depth = 0;
        while (depth < lines.at(match).size() && lines.at(match).at(depth) == QLatin1Char(' '))
            ++depth;
        lines.insert(match + k + 1, QString(depth + 1, QLatin1Char(' ')) + fields);
    }
}

QStringList FolderTreeBuilder::buildLines()
{
    // Not const like the other tables, because the links of the interfaces are added to it further
    // down.
    CountRows a = db->selectRows(adCountStatement(AdCount::PerFolder));
    const CountRows b = db->selectRows(adCountStatement(AdCount::ActivePerUserFolder));
    const CountRows c = db->selectRows(adCountStatement(AdCount::UnseenPerFolder));
    const CountRows d = db->selectRows(QStringLiteral(
        "SELECT folder,count(id) AS M FROM conversationsx WHERE unread=1 AND archiv=0 AND account IN "
        "(SELECT id FROM accounts) GROUP BY folder"));

    QStringList lines;
    lines << systemLine(0, QStringLiteral("nappicon"), tr("Kleinanzeigen"), 0, -100, 0);
    lines << systemLine(1, QStringLiteral("Continue"), tr("Aktiv"), -9, -100, countForFolder(-9, a));
    appendUserFolders(lines, -9, 2, -9, b);
    lines << systemLine(1, QStringLiteral("Pause"), tr("Reserviert"), -7, -100, countForFolder(-7, a));
    lines << systemLine(1, QStringLiteral("Stop-red.png"), tr("Beendet"), -8, -100, countForFolder(-8, a));
    lines << systemLine(1, QStringLiteral("sale"), tr("Verkauft"), -20, -100, countForFolder(-20, a));
    lines << systemLine(2, QStringLiteral("help-file"), tr("Auf Zahlung warten"), -6, -20, countForFolder(-6, a));
    lines << systemLine(2, QStringLiteral("Portrait.png"), tr("Auf Abholung warten"), -24, -20,
                        countForFolder(-24, a));
    lines << systemLine(2, QStringLiteral("Send-Flat-192"), tr("Bezahlt, versenden"), -21, -20,
                        countForFolder(-21, a));
    lines << systemLine(2, QStringLiteral("Options"), tr("Abgeschlossen"), -22, -20, countForFolder(-22, a));
    lines << systemLine(2, QStringLiteral("delete-file"), tr("Abgebrochen"), -23, -20, countForFolder(-23, a));
    lines << systemLine(1, QStringLiteral("Open-folder-add"), tr("Anzeigenausgang"), -2, -100,
                        countForFolder(-2, a));
    lines << systemLine(1, QStringLiteral("Schedule"), tr("Geplant"), -3, -100, countForFolder(-3, a));
    // The node has id -4, but its count comes from folder 0 of the conversations.
    lines << systemLine(1, QStringLiteral("Mailbox"), tr("Nachrichten"), -4, -4, countForFolder(0, d));
    lines << systemLine(2, QStringLiteral("Flag-red"), tr("Spam"), -50, -4, countForFolder(-50, d));
    appendUserFolders(lines, -4, 2, -4, d);

    // Without any interface, the whole branch and its count query are skipped.
    if (!db->selectRows(QStringLiteral("SELECT * FROM extapis ORDER BY extapis_name ASC")).isEmpty()) {
        const CountRows e = db->selectRows(QStringLiteral(
            "SELECT itf.folder_id, f.id AS folder,count(itf.item_id) AS M FROM itemstofolders itf, folders f "
            "WHERE itf.folder_id=f.externalid GROUP BY itf.folder_id, f.id"));
        // Maps a folder to its row in a, so that each link finds its row without a scan. If a has
        // 3 ads for folder 40 and the links have 2, the row becomes 5; a folder missing from a
        // gets a row of its own.
        QHash<int, int> rowOf;
        for (int i = 0; i < a.size(); ++i)
            if (!rowOf.contains(a.at(i).value(QStringLiteral("folder")).toInt()))
                rowOf.insert(a.at(i).value(QStringLiteral("folder")).toInt(), i);
        for (const QVariantMap &link : e) {
            const int folder = link.value(QStringLiteral("folder")).toInt();
            const int m = link.value(QStringLiteral("M")).toInt();
            const auto it = rowOf.constFind(folder);
            if (it != rowOf.constEnd()) {
                QVariantMap merged;
                merged.insert(QStringLiteral("folder"), folder);
                merged.insert(QStringLiteral("M"), a.at(*it).value(QStringLiteral("M")).toInt() + m);
                a[*it] = merged;
            } else {
                QVariantMap added;
                added.insert(QStringLiteral("folder"), folder);
                added.insert(QStringLiteral("M"), m);
                // The size before the append is the index of the new row, so this line must come
                // first.
                rowOf.insert(folder, a.size());
                a << added;
            }
        }
        // An index built before the merge would still hold the old counts.
        countIndex.remove(&a);
        lines << systemLine(1, QStringLiteral(":/image32/images32/price-tag-2.png"),
                            QStringLiteral("Schnittstellen"), -33, -33, 0);
        appendUserFolders(lines, -33, 2, -33, a);
    }

    lines << systemLine(1, QStringLiteral("Open-folder-full"), tr("Vorlagen"), -10, -10, countForFolder(-10, a));
    appendUserFolders(lines, -10, 2, -10, a);
    lines << systemLine(1, QStringLiteral("Search-Flat-196.png"), tr("Suchagent"), -5, -1, 0);
    appendUserFolders(lines, -5, 2, -1, a);
    // Has to stay last: agents can only be placed below folders whose lines already exist.
    appendSearchAgents(lines, c);
    return lines;
}
