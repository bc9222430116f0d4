#include "RestoredPublications.h"

#include "PublicationClaim.h"
#include "PublicationJournal.h"

#include "common/Clock.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"

#include <QDateTime>
#include <QDebug>
#include <QSet>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

RestoredPublications::Held failed(RestoredPublications::Held held, const QString &error)
{
    held.ok = false;
    held.error = error;
    return held;
}

} // namespace

QString RestoredPublications::checkText()
{
    return tr("Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon online gegangen. Das "
              "wird geprüft; gesendet wird sie erst, wenn sie dort fehlt.");
}

QString RestoredPublications::sellerText(const QString &platforms)
{
    return tr("Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon auf %1 online gegangen, "
              "und das kann hier nicht geprüft werden. Prüfe das dort und gib die Anzeige dann mit \"Erneut "
              "probieren\" oder \"Inserieren abbrechen\" frei.")
        .arg(platforms);
}

RestoredPublications::Held RestoredPublications::hold(Dbfunc *db)
{
    Held held;
    PublicationJournal journal(db->dataPath() + PublicationJournal::fileName());
    bool unreadable = false;
    QSet<qint64> claimed;
    for (const QJsonObject &entry : journal.entries(QStringLiteral("claim"), nullptr, &unreadable)) {
        PublicationClaim claim;
        if (PublicationClaim::fromJson(entry, &claim))
            claimed.insert(claim.itemId);
    }
    if (unreadable)
        return failed(held, tr("die Vormerkungen der Veröffentlichungen in %1 sind nicht lesbar").arg(journal.filePath()));

    // Everything the program published before the backup left an activity
    // entry no younger than the backup.
    db->lastError.clear();
    const DbRows newest = db->selectRows(QStringLiteral("SELECT MAX(indate) AS newest FROM itemshistory"));
    if (newest.isEmpty() && !db->lastError.isEmpty())
        return failed(held, db->lastError);
    const QDateTime backupTime = newest.isEmpty()
        ? QDateTime()
        : QDateTime::fromString(newest.first().value(QStringLiteral("newest")).toString(), kDateFormat);

    // What the worker would send: the outbox, planned ads (once due), and
    // every ad a publication holds.
    const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM items WHERE (folder = -2 AND is_edit = 0) OR "
                                                      "folder = -3 OR is_edit IN (?, ?, ?) ORDER BY id"),
                                       { AdHold::kBeingChecked, AdHold::kPublishing, AdHold::kCheckRefused });
    if (rows.isEmpty() && !db->lastError.isEmpty())
        return failed(held, db->lastError);
    const QString workstation = db->workstationName();
    const QDateTime now = Clock::now();
    for (const DbRow &row : rows) {
        const QVariantMap item = row.toMap();
        const qint64 id = item.value(QStringLiteral("id")).toLongLong();
        const int folder = item.value(QStringLiteral("folder")).toInt();
        const bool isHeld = AdHold::kindOf(item.value(QStringLiteral("is_edit")).toInt()) != AdHold::Kind::None;
        if (folder == -3 && !isHeld) {
            const QDateTime planned = QDateTime::fromString(item.value(QStringLiteral("planning")).toString(), kDateFormat);
            if (!planned.isValid() || planned >= now)
                continue;   // not due: nothing of it went out since the backup
        }
        const QList<PublicationClaim::Target> targets = PublicationClaim::firstPublications(db, item);
        if (targets.isEmpty())
            continue;   // online everywhere it goes, with its ids: only updated
        // Planned ads go to the outbox of the workstation that moves them.
        const bool own = folder == -3 || item.value(QStringLiteral("pcname")).toString() == workstation;
        int changed = 0;
        if (own && backupTime.isValid()) {
            if (!claimed.contains(id)) {
                PublicationClaim claim;
                claim.itemId = id;
                claim.at = backupTime.toString(kDateFormat);
                claim.targets = targets;
                if (!journal.append(claim.toJson()))
                    return failed(held, tr("die Vormerkungen der Veröffentlichungen in %1 können nicht geschrieben "
                                           "werden")
                                            .arg(journal.filePath()));
            }
            changed = AdHold::holdRestored(db, id, workstation, checkText());
            if (changed == 1)
                ++held.checked;
        } else {
            QStringList platforms;
            for (const PublicationClaim::Target &t : targets)
                if (!platforms.contains(t.platform))
                    platforms << t.platform;
            changed = AdHold::holdRestored(db, id, QString(), sellerText(platforms.join(QStringLiteral(", "))));
            if (changed == 1)
                ++held.forSeller;
        }
        if (changed < 0)
            return failed(held, db->lastError);
    }
    qInfo() << "restored ads held:" << held.checked << "for the check," << held.forSeller << "for the seller";
    return held;
}
