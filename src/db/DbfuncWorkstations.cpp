/*
 * Lets workstations that share one MySQL database see and message each other, and records ads
 * removed for re-reading as news. touchWorkstation keeps a station's row in clients current;
 * notifyWorkstations leaves a clients_info row for each other running station, which that station
 * reads with workstationMessages and can then delete. The news goes into itemshistory, and a
 * station whose syncStation() is Other also queues the ids in clienttoserver. Apart from the two
 * name accessors, the methods do nothing on SQLite.
 */
#include "Dbfunc.h"

#include "ActiveWorkstations.h"

#include "common/AppFlags.h"
#include "common/Clock.h"

#include <QCoreApplication>
#include <QHostInfo>

// An empty override means the host name, so setWorkstationName with an empty string goes back to
// it. The name is the key in clients and clients_info: after a change, messages left under the old
// name are no longer found.
QString Dbfunc::workstationName() const
{
    return workstationNameOverride.isEmpty() ? QHostInfo::localHostName() : workstationNameOverride;
}

void Dbfunc::setWorkstationName(const QString &name)
{
    workstationNameOverride = name;
}

void Dbfunc::notifyWorkstations(const QString &message)
{
    if (!isMySql)
        return;
    const DbRows running = selectRows(QStringLiteral("SELECT pcname FROM clients WHERE ") + ActiveWorkstations::runningCondition()
                                          + QStringLiteral(" AND pcname <> ?"),
                                      { workstationName() });
    for (const DbRow &row : running) {
        execSql(QStringLiteral("INSERT INTO clients_info SET pcname = ?, action = ?"),
                { row.value(QStringLiteral("pcname")).toString(), message });
    }
}

void Dbfunc::addRemovedItemNews(int folderId, const QString &adId)
{
    if (!isMySql)
        return;
    const QString text = QCoreApplication::translate("Dbfunc", "Anzeige wurde zur Neueinlesung gelöscht (%1,%2)")
                             .arg(folderId)
                             .arg(adId);
    const QString title = QCoreApplication::translate("Dbfunc", "Gelöscht");
    const int newsId = insertRecord({ { QStringLiteral("price"), 0 },
                                      { QStringLiteral("pricetype"), 0 },
                                      { QStringLiteral("indate"), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) },
                                      { QStringLiteral("textinfo"), text },
                                      { QStringLiteral("title"), title },
                                      { QStringLiteral("platform"), QString() },
                                      { QStringLiteral("infotype"), QStringLiteral("removeitem") },
                                      { QStringLiteral("itemid"), QStringLiteral("0") } },
                                    QStringLiteral("itemshistory"));
    // Only the other workstations hand the entry to the sync workstation.
    if (newsId > 0 && AppFlags::syncStation() == AppFlags::SyncStation::Other)
        execInsert(QStringLiteral("INSERT INTO clienttoserver SET newsid = ?"), { newsId });
}

void Dbfunc::addRemovedItemsNews(int folderId, const QStringList &adIds)
{
    if (!isMySql || adIds.isEmpty())
        return;
    const QString title = QCoreApplication::translate("Dbfunc", "Gelöscht");
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const bool handOn = AppFlags::syncStation() == AppFlags::SyncStation::Other;
    // Each row binds three values, so a full batch has 1 500 of them; 1 200 ads make batches of
    // 500, 500 and 200.
    constexpr int kRows = 500;
    const QString note = QCoreApplication::translate("Dbfunc", "Anzeige wurde zur Neueinlesung gelöscht (%1,%2)");
    for (int start = 0; start < adIds.size(); start += kRows) {
        QStringList rows;
        QVariantList bound;
        QStringList texts;
        for (const QString &adId : adIds.mid(start, kRows)) {
            // The folder number fills %1 and the ad id %2, so folder 12 and ad 345 end in
            // (12,345). The same text later finds the row again for the hand-on.
            const QString text = note.arg(folderId).arg(adId);
            rows << QStringLiteral("(0, 0, ?, ?, ?, '', 'removeitem', '0')");
            bound << now << text << title;
            texts << text;
        }
        // A failed batch ends the call, hand-on included; batches written before it are not taken
        // back here.
        if (!execSql(QStringLiteral("INSERT INTO itemshistory (price, pricetype, indate, textinfo, title, platform, "
                                    "infotype, itemid) VALUES ")
                         + rows.join(QLatin1Char(',')),
                     bound))
            return;
        if (!handOn)
            continue;
        // Only the other workstations hand the entries to the sync
        // workstation: the rows just written, by their texts.
        const QString first = selectValue(QStringLiteral("SELECT LAST_INSERT_ID()"));
        QVariantList textValues;
        QStringList marks;
        for (const QString &text : qAsConst(texts)) {
            textValues << text;
            marks << QStringLiteral("?");
        }
        execSql(QStringLiteral("INSERT INTO clienttoserver (newsid) SELECT id FROM itemshistory WHERE id >= ? "
                               "AND infotype = 'removeitem' AND textinfo IN (")
                    + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                QVariantList { first.toLongLong() } + textValues);
    }
}

void Dbfunc::touchWorkstation()
{
    if (!isMySql)
        return;
    const QString name = workstationName();
    // The server's clock stamps the rows, so stations with differing clocks still write comparable
    // times.
    const QString now = QStringLiteral("DATE_FORMAT(NOW(), '%Y-%m-%d %H:%i:%s')");
    if (selectRows(QStringLiteral("SELECT id FROM clients WHERE pcname = ?"), { name }).isEmpty())
        execSql(QStringLiteral("INSERT INTO clients SET lastupdate = ") + now + QStringLiteral(", pcname = ?"), { name });
    else
        execSql(QStringLiteral("UPDATE clients SET lastupdate = ") + now + QStringLiteral(" WHERE pcname = ?"), { name });
}

DbRows Dbfunc::workstationMessages()
{
    if (!isMySql)
        return {};
    return selectRows(QStringLiteral("SELECT id, action FROM clients_info WHERE pcname = ? ORDER BY id"),
                      { workstationName() });
}

// The id alone picks the row, without a check of pcname, so it should come from this station's
// workstationMessages().
bool Dbfunc::deleteWorkstationMessage(int id)
{
    if (!isMySql)
        return false;
    return execSql(QStringLiteral("DELETE FROM clients_info WHERE id = ?"), { id });
}

void Dbfunc::clearWorkstationMessages()
{
    if (!isMySql)
        return;
    execSql(QStringLiteral("DELETE FROM clients_info WHERE pcname = ?"), { workstationName() });
}
