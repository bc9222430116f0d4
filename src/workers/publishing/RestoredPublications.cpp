#include "RestoredPublications.h"

#include "PresentLinks.h"
#include "PublicationClaim.h"
#include "PublicationJournal.h"

#include "common/Clock.h"
#include "db/AdHold.h"
#include "db/Dbfunc.h"
#include "db/PresentAds.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QJsonObject>
#include <QSet>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

RestoredPublications::Held failed(RestoredPublications::Held held, const QString &error)
{
    held.ok = false;
    held.error = error;
    return held;
}

// The earlier of the backup's time and the times of the claims it brought.
QDateTime earliest(const QDateTime &backupTime, const QList<QJsonObject> &claims)
{
    QDateTime at = backupTime;
    for (const QJsonObject &entry : claims) {
        PublicationClaim claim;
        const QDateTime claimed =
            PublicationClaim::fromJson(entry, &claim) ? QDateTime::fromString(claim.at, kDateFormat) : QDateTime();
        if (claimed.isValid() && claimed < at)
            at = claimed;
    }
    return at;
}

} // namespace

QString RestoredPublications::checkText()
{
    return tr("Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon online gegangen. Das "
              "wird geprüft: hat das Konto dort eine Anzeige, die keiner Anzeige hier gehört, entscheidest Du, außer "
              "sie passt genau zu dieser Anzeige und keiner anderen; gesendet wird sie erst, wenn dort keine solche "
              "ist.");
}

QString RestoredPublications::sellerText(const QString &platforms)
{
    return tr("Aus einer Sicherung wiederhergestellt: die Anzeige ist vielleicht seitdem schon auf %1 online gegangen, "
              "und das kann hier nicht geprüft werden. Prüfe das dort und gib die Anzeige dann mit \"Erneut "
              "probieren\" oder \"Inserieren abbrechen\" frei.")
        .arg(platforms);
}

RestoredPublications::Held RestoredPublications::hold(Dbfunc *db, const QDateTime &snapshotTime,
                                                      const PresentAds &present)
{
    Held held;
    PublicationJournal journal(db->dataPath() + PublicationJournal::fileName());
    bool unreadable = false;
    // The claims the backup brought: each gives way to the restored one.
    QHash<qint64, QList<QJsonObject>> earlier;
    for (const QJsonObject &entry : journal.entries(QStringLiteral("claim"), nullptr, &unreadable)) {
        PublicationClaim claim;
        if (PublicationClaim::fromJson(entry, &claim))
            earlier[claim.itemId] << entry;
    }
    if (unreadable)
        return failed(held, tr("die Vormerkungen der Veröffentlichungen in %1 sind nicht lesbar").arg(journal.filePath()));

    // The backup's own time is a hint only: one ahead of now (a clock that
    // ran ahead when it was made, a forged archive) is unknown, and the
    // seller decides.
    const QDateTime now = Clock::now();
    const QDateTime backupTime = snapshotTime.isValid() && snapshotTime <= now ? snapshotTime : QDateTime();

    db->lastError.clear();
    const QString newest = db->selectValue(QStringLiteral("SELECT MAX(id) FROM items"));
    if (!db->lastError.isEmpty())
        return failed(held, db->lastError);

    // What the worker would send: the outbox, planned ads (due or not:
    // published early since, they are online), and every ad a publication
    // holds.
    const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM items WHERE (folder = -2 AND is_edit = 0) OR "
                                                      "folder = -3 OR is_edit IN (?, ?, ?) ORDER BY id"),
                                       { AdHold::kBeingChecked, AdHold::kPublishing, AdHold::kCheckRefused });
    if (rows.isEmpty() && !db->lastError.isEmpty())
        return failed(held, db->lastError);
    const QString workstation = db->workstationName();
    const auto unwritten = [&] {
        return failed(held, tr("die Vormerkungen der Veröffentlichungen in %1 können nicht geschrieben werden")
                                .arg(journal.filePath()));
    };
    // What the replaced database knew of an ad is its record: it is taken
    // over, no check of the marketplace needed.
    const PresentLinks::Outcome links = PresentLinks::carry(db, rows, present);
    if (!links.ok)
        return failed(held, links.error);
    held.linked = links.published;
    const QSet<qint64> linked(links.linked.cbegin(), links.linked.cend());
    for (qint64 id : linked) {
        // An earlier claim's run is the present's past: nothing to check.
        const QList<QJsonObject> before = earlier.value(id);
        if (!before.isEmpty() && !journal.remove(before))
            return unwritten();
    }
    for (const DbRow &row : rows) {
        const QVariantMap item = row.toMap();
        const qint64 id = item.value(QStringLiteral("id")).toLongLong();
        if (linked.contains(id))
            continue;
        const int folder = item.value(QStringLiteral("folder")).toInt();
        const QList<PublicationClaim::Target> targets = PublicationClaim::firstPublications(db, item);
        if (targets.isEmpty())
            continue;   // online everywhere it goes, with its ids: only updated
        // Planned ads go to the outbox of the workstation that moves them.
        const bool own = folder == -3 || item.value(QStringLiteral("pcname")).toString() == workstation;
        int changed = 0;
        if (own && backupTime.isValid()) {
            const QList<QJsonObject> before = earlier.value(id);
            PublicationClaim claim;
            claim.itemId = id;
            // A run in flight since before the backup may have listed it
            // then: the earliest claim's time counts.
            claim.at = earliest(backupTime, before).toString(kDateFormat);
            claim.targets = targets;
            claim.restored = true;
            claim.newestAd = newest.toLongLong();
            const bool noted = before.isEmpty()
                ? journal.append(claim.toJson())
                : journal.replace(before.first(), claim.toJson()) && (before.size() == 1 || journal.remove(before.mid(1)));
            if (!noted)
                return unwritten();
            changed = AdHold::holdRestored(db, id, workstation, checkText());
            if (changed == 1)
                ++held.checked;
        } else {
            QStringList platforms;
            for (const PublicationClaim::Target &t : targets)
                if (!platforms.contains(t.platform))
                    platforms << t.platform;
            changed = AdHold::holdRestored(db, id, QString(), sellerText(platforms.join(QStringLiteral(", "))));
            // A hold that could not be written leaves the earlier claim to
            // keep the ad from going out.
            if (changed < 0)
                return failed(held, db->lastError);
            // The seller decides: no check of an earlier claim releases it.
            const QList<QJsonObject> before = earlier.value(id);
            if (!before.isEmpty() && !journal.remove(before))
                return unwritten();
            if (changed == 1)
                ++held.forSeller;
        }
        if (changed < 0)
            return failed(held, db->lastError);
    }
    qInfo() << "restored ads held:" << held.checked << "for the check," << held.forSeller << "for the seller;"
            << held.linked << "linked";
    return held;
}
