/*
 * Walks the selected ads and asks the marketplaces to extend those that are about to run out. The
 * joined rows of an ad are split into platform entries, and an entry has to pass several gates in
 * turn: account present, platform known, end near, listing active with an id, adapter available.
 * Only then is the marketplace called, and only a reply with a readable new end is written, logged
 * and announced as an extension. Calls, progress and messages go through one AdActionFrame, opened
 * by begin() and closed by end().
 */
#include "ExtendAction.h"

#include "AdActionFrame.h"

#include "common/Clock.h"
#include "common/TimeHelpers.h"
#include "db/AdWrites.h"
#include "db/ItemHelpers.h"

#include <QDebug>

namespace {

// The column names that differ by platform, so that run() can treat the three alike.
struct ExtendColumns
{
    const char *endDate;
    const char *active;
    const char *adId;
};

// Returns null for a platform that is not extended here, which run() skips silently. The static
// structs outlive the call, so the pointer stays valid.
const ExtendColumns *columnsOf(AdPlatform platform)
{
    static const ExtendColumns ebay = { "enddate", "ebay_active", "itemid" };
    static const ExtendColumns markt = { "marktdeenddate", "marktde_active", "marktdeid" };
    static const ExtendColumns quoka = { "quokaenddate", "quoka_active", "quokaid" };
    switch (platform) {
    case AdPlatform::EbayKleinanzeigen:
        return &ebay;
    case AdPlatform::MarktDe:
        return &markt;
    case AdPlatform::Quoka:
        return &quoka;
    default:
        return nullptr;
    }
}

} // namespace

void ExtendAction::run()
{
    AdActionFrame frame(h);
    if (frame.isRunning())
        return;
    const QList<AdActionFrame::SelectedAd> ads = frame.selection();
    if (ads.isEmpty())
        return;
    Dbfunc *db = frame.db();
    const QSet<AdPlatform> served = { AdPlatform::EbayKleinanzeigen, AdPlatform::MarktDe, AdPlatform::Quoka };
    bool extended = false;
    AdWriteResult leftAlone;
    frame.begin();
    for (int i = 0; i < ads.size() && !frame.callsStopped(); ++i) {
        const AdActionFrame::SelectedAd &ad = ads.at(i);
        frame.callProgress(i, ads.size());
        const DbRows rows = frame.joinedRows(ad.id);
        QStringList handled;
        for (const DbRow &joined : rows) {
            const QMap<int, PlatformEntry> entries = AdActionFrame::collectPlatformEntries(joined, handled);
            for (const PlatformEntry &entry : entries) {
                const DbRow account = frame.accountRow(entry.accountId);
                if (account.isEmpty()) {
                    frame.news(QStringLiteral("xfail"), ad.title, tr("Das Konto zur Anzeige ist nicht mehr vorhanden"),
                               entry.adId);
                    continue;
                }
                const QString platform = account.value(QStringLiteral("platform")).toString();
                const ExtendColumns *columns = columnsOf(AdActionFrame::platformOf(platform));
                if (!columns)
                    continue;
                // The due test needs no adapter: an entry not due costs no request.
                const QDateTime current = Clock::now();
                // An unreadable end falls back to 1000 days from now, far above dueDays, so such
                // an entry counts as not due and costs no call.
                const QDateTime endsAt = isoToSqlTime(joined.value(QLatin1String(columns->endDate)).toString(),
                                                      current.addDays(1000));
                const qint64 days = current.daysTo(endsAt);
                // With dueDays at 8, an end 8 days off is due and one 9 days off is not. An end
                // already past gives a negative number and is due too.
                if (days > dueDays) {
                    qInfo().noquote() << "Läuft noch länger auf " << platform << days;
                    continue;
                }
                const QString adId = joined.value(QLatin1String(columns->adId)).toString();
                if (joined.value(QLatin1String(columns->active)).toInt() != 1 || adId.isEmpty())
                    continue;
                // Quoka gets both its ids in one reference, so 55 and 77 become "55|||77"; the
                // work log further down keeps the plain id.
                const QString reference = columns->adId == QLatin1String("quokaid")
                    ? adId + QStringLiteral("|||") + joined.value(QStringLiteral("quokaidmod")).toString()
                    : adId;
                PlatformTarget target = frame.createPlatformTarget(account, served);
                if (target.platform == AdPlatform::None)
                    continue;
                QString newEnd;
                const CallOutcome outcome =
                    frame.call(target, ApiOperation::Extend, [&](IApi &api) { return api.extendAd(reference, newEnd); });
                const QString title = joined.value(QStringLiteral("title")).toString();
                if (outcome.unknown)
                    frame.noteUnknown(ad.id, title, platform);
                // Without a known result neither an extension nor a failure may be recorded. The
                // break skips only the other entries of this row; callsStopped() decides whether
                // another ad is tried.
                if (outcome.unknown || outcome.notSent)
                    break;
                // A reply without a readable new end is no extension either.
                const bool endReadable = isoToSqlTime(newEnd, QDateTime()).isValid();
                if (!outcome.ok || !endReadable) {
                    if (outcome.ok)
                        qWarning() << "Extension reported without a readable end date:" << newEnd;
                    else
                        qInfo() << "Extension failed:" << outcome.error;
                    frame.news(QStringLiteral("extendfail"), title,
                               tr("Die Anzeige konnte auf %1 nicht verlängert werden").arg(platform), ad.id);
                    continue;
                }
                // Opened only now, after the reply, so that no marketplace call runs inside the
                // batch.
                AdActionFrame::WriteBatch batch(db);
                // A publishing run may have taken the ad during the call: it
                // keeps its columns, and the seller is told.
                leftAlone.add(AdWrites(db).setStates(AdSelection::one(ad.id.toLongLong()),
                                                     { { QStringLiteral("canextend"), 0 },
                                                       { QStringLiteral("lasterror"), QString() },
                                                       { QLatin1String(columns->endDate), newEnd } }));
                frame.refreshRow(ad.id, false);
                // Logged even if the write left the ad alone, because the marketplace has extended
                // it all the same.
                logItemAction(db, ad.id, tr("wurde auf %1 manuell verlängert").arg(platform));
                frame.news(QStringLiteral("extend"), title, tr("Die Anzeige wurde auf %1 verlängert").arg(platform),
                           ad.id);
                db->logWorkAction(QString::number(entry.accountId), adId, QStringLiteral("extend"),
                                  AdActionFrame::now());
                extended = true;
            }
        }
    }
    // A stopped run has not looked at all the ads, so it must not claim that none was due.
    if (!extended && !frame.callsStopped())
        frame.news(QStringLiteral("info"), tr("Anzeige verlängern"),
                   tr("Derzeit muss keine der ausgewählten Anzeigen verlängert werden"), QString());
    // No return stands between begin() and here, and none may be added, or end() would be missed.
    frame.end();
    frame.tellCancelled();
    AdActionFrame::tellLeftAlone(h.window, leftAlone);
}
