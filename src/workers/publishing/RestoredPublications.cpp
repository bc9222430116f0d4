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
#include <QMap>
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

    // Each step for all ads at once: a backup's outbox may hold thousands.
    QList<QVariantMap> waiting;
    for (const DbRow &row : rows)
        if (!linked.contains(row.value(QStringLiteral("id")).toLongLong()))
            waiting << row.toMap();
    const auto targetsOf = PublicationClaim::firstPublications(db, waiting);
    if (!targetsOf)
        return failed(held, db->lastError);

    // An earlier claim's run is the present's past for a linked ad: nothing
    // to check.
    QList<QJsonObject> gone;
    for (qint64 id : linked)
        gone += earlier.value(id);
    QList<QJsonObject> claims;
    QList<qlonglong> forCheck;
    QMap<QString, QList<qlonglong>> forSeller;   // by the text naming the platforms
    for (const QVariantMap &item : qAsConst(waiting)) {
        const qint64 id = item.value(QStringLiteral("id")).toLongLong();
        const QList<PublicationClaim::Target> targets = targetsOf->value(id);
        if (targets.isEmpty())
            continue;   // online everywhere it goes, with its ids: only updated
        // Planned ads go to the outbox of the workstation that moves them.
        const int folder = item.value(QStringLiteral("folder")).toInt();
        const bool own = folder == -3 || item.value(QStringLiteral("pcname")).toString() == workstation;
        // The restored claim stands in for the earlier ones, or the seller
        // decides and no check of an earlier claim releases it.
        gone += earlier.value(id);
        if (own && backupTime.isValid()) {
            PublicationClaim claim;
            claim.itemId = id;
            // A run in flight since before the backup may have listed it
            // then: the earliest claim's time counts.
            claim.at = earliest(backupTime, earlier.value(id)).toString(kDateFormat);
            claim.targets = targets;
            claim.restored = true;
            claim.newestAd = newest.toLongLong();
            claims << claim.toJson();
            forCheck << id;
        } else {
            QStringList platforms;
            for (const PublicationClaim::Target &t : targets)
                if (!platforms.contains(t.platform))
                    platforms << t.platform;
            forSeller[sellerText(platforms.join(QStringLiteral(", ")))] << id;
        }
    }

    // The seller's holds first: one that could not be written leaves the
    // earlier claims to keep the ads from going out.
    for (auto it = forSeller.constBegin(); it != forSeller.constEnd(); ++it) {
        const int changed = AdHold::holdRestored(db, it.value(), QString(), it.key());
        if (changed < 0)
            return failed(held, db->lastError);
        held.forSeller += changed;
    }
    // The restored claims replace the earlier ones in one step, before the
    // ads are held for their check.
    if (!journal.replaceAll(gone, claims))
        return unwritten();
    const int checked = AdHold::holdRestored(db, forCheck, workstation, checkText());
    if (checked < 0)
        return failed(held, db->lastError);
    held.checked = checked;
    qInfo() << "restored ads held:" << held.checked << "for the check," << held.forSeller << "for the seller;"
            << held.linked << "linked";
    return held;
}
