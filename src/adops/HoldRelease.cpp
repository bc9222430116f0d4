/*
 * Collects the seller's consent to end holds on ads and later ends the holds agreed to. ask()
 * looks up the held ads in the database, puts its questions and stores for each ad agreed to the
 * kinds of hold, the workstation and the folder in m_released. The caller then tries its own write
 * and hands the result to releaseHeld(), which repeats the write for an ad left alone as held,
 * under the stored conditions. ask() therefore has to come first; without it releaseHeld() frees
 * nothing.
 */
#include "HoldRelease.h"

#include "AdSql.h"
#include "Outbox.h"

#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QSqlQuery>

HoldRelease::HoldRelease(QWidget *window, Dbfunc *db, Then then)
    : m_window(window)
    , m_db(db)
    , m_then(then)
{
}

// The condition is pasted in as SQL text and only the folder and the workstation are bound, so it
// must bring no marks of its own. If a query fails, the ads found so far are returned; the others
// are not asked about and stay held.
QList<qlonglong> HoldRelease::heldAmong(const QList<qlonglong> &ids, int folder, const QString &condition,
                                        bool ownOnly) const
{
    QList<qlonglong> found;
    QSqlQuery query(m_db->database);
    // Outside the outbox a hold may name no workstation (a restore's hold
    // for the seller).
    const QString own = folder == -2 ? QStringLiteral(" AND pcname = ?")
                                     : QStringLiteral(" AND (pcname = ? OR pcname IS NULL OR pcname = '')");
    // The ids go out in blocks of 500: 1200 ids make three queries with 500, 500 and 200. The
    // result is sorted within a block, not across blocks.
    for (int start = 0; start < ids.size(); start += 500) {
        if (!FolderSql::execBound(m_db, query,
                                  QStringLiteral("SELECT id FROM items WHERE folder = ? AND id IN (")
                                      + FolderSql::idList(ids.mid(start, 500)) + QStringLiteral(") AND ") + condition
                                      + (ownOnly ? own : QString()) + QStringLiteral(" ORDER BY id"),
                                  ownOnly ? QVariantList{ folder, m_db->workstationName() } : QVariantList{ folder }))
            break;
        while (query.next())
            found << query.value(0).toLongLong();
        query.finish();
    }
    return found;
}

// An ad whose hold names no workstation, or this one, is left out. The map is sorted by its key,
// so ask() puts the questions in order of workstation name.
QMap<QString, QList<qlonglong>> HoldRelease::claimedElsewhere(const QList<qlonglong> &ids, int folder) const
{
    QMap<QString, QList<qlonglong>> found;
    QSqlQuery query(m_db->database);
    for (int start = 0; start < ids.size(); start += 500) {
        // The brackets around the three OR conditions are needed: AND binds tighter, so without
        // them the folder and id tests would cover only the first condition and the workstation
        // tests only the last.
        if (!FolderSql::execBound(m_db, query,
                                  QStringLiteral("SELECT id, pcname FROM items WHERE folder = ? AND id IN (")
                                      + FolderSql::idList(ids.mid(start, 500)) + QStringLiteral(") AND (")
                                      + Outbox::heldCondition() + QStringLiteral(" OR ") + Outbox::checkingCondition()
                                      + QStringLiteral(" OR ") + Outbox::refusedCondition()
                                      + QStringLiteral(") AND pcname IS NOT NULL AND pcname <> '' AND pcname <> ? "
                                                       "ORDER BY id"),
                                  { folder, m_db->workstationName() }))
            break;
        while (query.next())
            found[query.value(1).toString()] << query.value(0).toLongLong();
        query.finish();
    }
    return found;
}

QString HoldRelease::elsewhereQuestion(const QString &workstation, const QStringList &titles) const
{
    // Both values go into one arg() call, so a "%2" inside a workstation name is left as it is
    // instead of being filled with the titles.
    if (m_then == Then::BackToFolder)
        return tr("Diese Anzeigen hat der Arbeitsplatz \"%1\" zum Inserieren übernommen und nicht abgeschlossen:\n\n%2"
                  "\n\nBrich nur ab, wenn das Programm dort nicht mehr läuft. Prüfe danach auf der Plattform, ob die "
                  "Anzeige schon online ist, bevor Du sie erneut inserierst. Trotzdem abbrechen?")
            .arg(workstation, titles.join(QLatin1Char('\n')));
    return tr("Diese Anzeigen hat der Arbeitsplatz \"%1\" zum Inserieren übernommen und nicht abgeschlossen:\n\n%2"
              "\n\nGib sie nur frei, wenn das Programm dort nicht mehr läuft. Prüfe auf der Plattform, ob die Anzeige "
              "schon online ist, bevor Du sie erneut inserierst. Trotzdem freigeben?")
        .arg(workstation, titles.join(QLatin1Char('\n')));
}

// ask() returns before this question for Then::Outbox, so the second text speaks to StayInPlace
// alone.
QString HoldRelease::unstoredQuestion(const QList<qlonglong> &ids) const
{
    if (m_then == Then::BackToFolder)
        return tr("Diese Anzeigen hat die Plattform schon angenommen, ihre Anzeigen-ID konnte aber nicht gespeichert "
                  "werden:\n\n%1\n\nWenn Du abbrichst, werden sie wieder in ihren ursprünglichen Ordner gelegt und "
                  "nicht erneut inseriert. Prüfe danach auf der Plattform, ob die Anzeige dort online ist, und beende "
                  "sie dort, wenn Du sie nicht mehr brauchst. Trotzdem abbrechen?")
            .arg(Outbox::unstoredIdLines(m_db, ids));
    return tr("Diese Anzeigen sind zurückgehalten, denn die Plattform hat sie angenommen, ohne dass ihre Nummer hier "
              "gespeichert werden konnte:\n\n%1\n\nWenn Du sie freigibst, bleiben sie, wo sie sind, mit den hier "
              "gespeicherten Nummern, und es wird nichts gesendet. Prüfe auf der Plattform, welche der genannten "
              "Anzeigen online sind, und beende dort die überzählige. Trotzdem freigeben?")
        .arg(Outbox::unstoredIdLines(m_db, ids));
}

void HoldRelease::ask(const QList<qlonglong> &ids, int folder, const QString &title)
{
    if (!m_db || ids.isEmpty())
        return;
    const QMap<QString, QList<qlonglong>> elsewhere = claimedElsewhere(ids, folder);
    for (auto it = elsewhere.cbegin(); it != elsewhere.cend(); ++it) {
        QStringList titles;
        for (qlonglong id : it.value())
            titles << AdSql::itemRow(m_db, id).value(QStringLiteral("title")).toString();
        // One answer covers all the ads of a workstation. The three kinds the query looked for are
        // stored together, since it does not report which of them an ad had.
        if (askQuestion(m_window, title, elsewhereQuestion(it.key(), titles)))
            for (qlonglong id : it.value())
                m_released.insert(id, { { AdHold::kPublishing, AdHold::kBeingChecked, AdHold::kCheckRefused }, it.key(), folder });
    }
    // A check the marketplace refuses on this workstation (or a restore's
    // hold for the seller): released when the seller says so, knowing the
    // ad may be online there.
    const QList<qlonglong> refused = heldAmong(ids, folder, Outbox::refusedCondition(), true);
    if (!refused.isEmpty() && askQuestion(m_window, title, Outbox::refusedQuestion(m_db, refused)))
        for (qlonglong id : refused)
            m_released.insert(id, { { AdHold::kCheckRefused }, folder == -2 ? m_db->workstationName() : QString(), folder });
    // An ad online with an id the row lacks would be listed anew as a new
    // listing: not offered for the outbox.
    if (m_then == Then::Outbox)
        return;
    const QList<qlonglong> unstored = heldAmong(ids, folder, Outbox::unstoredIdCondition(), false);
    if (!unstored.isEmpty() && askQuestion(m_window, title, unstoredQuestion(unstored)))
        for (qlonglong id : unstored)
            m_released.insert(id, { { AdHold::kIdNotStored }, QString(), folder });
}

bool HoldRelease::releaseHeld(qlonglong id, AdWriteResult &result, const QStringList &columns,
                              const QVariantList &values) const
{
    // The caller's write already went through, so the columns must not be written a second time.
    if (result.changed.contains(id))
        return true;
    if (!result.held.contains(id) || !m_released.contains(id))
        return false;
    const Release release = m_released.value(id);
    // Three results are told apart: below 0 is a database error; 0 means that nothing was freed,
    // so the ad stays in result.held without a new error; above 0 the ad was written.
    const int freed = AdHold::releaseBySeller(m_db, id, release.folder, release.from, release.workstation, columns, values);
    if (freed < 0)
        result.error = tr("Die Anzeige konnte nicht freigegeben werden: %1").arg(m_db->lastError);
    // Taken out so that a later report on the held ads does not name this one.
    if (freed > 0)
        result.held.removeAll(id);
    return freed > 0;
}
