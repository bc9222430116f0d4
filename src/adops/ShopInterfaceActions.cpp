#include "ShopInterfaceActions.h"

#include "AdActionFrame.h"
#include "AdSql.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/DbErrorText.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QString kChangedLongAgo = QStringLiteral("2001-01-01 00:00:00");

// Every ad that shares a shop key with one of the chosen: the template and
// all ads made from it. A few hundred chosen ads a statement; *ok false when
// a read failed.
QList<qlonglong> sameArticleIds(Dbfunc *db, const QList<qlonglong> &chosen, bool *ok)
{
    QSet<qlonglong> found;
    *ok = true;
    for (int start = 0; start < chosen.size() && *ok; start += AdWrites::kBatch) {
        const QList<qlonglong> ids = FolderSql::itemIdsWhere(
            db,
            QStringLiteral("externalid IN (SELECT externalid FROM items WHERE id IN (%1) AND externalid <> '')")
                .arg(FolderSql::idList(chosen.mid(start, AdWrites::kBatch))),
            {}, ok);
        found.unite(QSet<qlonglong>(ids.cbegin(), ids.cend()));
    }
    QList<qlonglong> ids(found.cbegin(), found.cend());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A read the action needed failed: nothing of it is written.
QString unreadText(Dbfunc *db)
{
    return DbErrorText::withDriverText(AdWrites::tr("Die Anzeigen konnten nicht gespeichert werden."), db->lastError);
}

} // namespace

QList<qlonglong> ShopInterfaceActions::selectedIds() const
{
    return AdSql::numericIds(AdActionFrame::selectedIds(h.list));
}

void ShopInterfaceActions::syncSelection()
{
    if (!h.db)
        return;
    AdWriteResult result;
    {
        FolderTransaction transaction(h.db);
        if (transaction.isOpen())
            result = AdWrites(h.db).writeTexts(AdSelection::of(selectedIds()),
                                               { { QStringLiteral("external_change"), kChangedLongAgo } });
        if (!result.ok())
            transaction.rollback();
        if (!transaction.commit()) {
            showMessage(h.window, result.ok() ? transaction.error() : result.error, 1);
            return;
        }
    }
    AdActionFrame::tellLeftAlone(h.window, result);
    showMessage(h.window,
                tr("Die ausgewählten Artikel werden mit der nächsten Einlesung über die externe Schnittstelle "
                   "synchronisiert"),
                0);
    if (h.wakeShopImport)
        h.wakeShopImport();
}

void ShopInterfaceActions::resetChangeDates()
{
    if (!h.db)
        return;
    {
        FolderTransaction transaction(h.db);
        if (!transaction.isOpen()) {
            showMessage(h.window, transaction.error(), 1);
            return;
        }
        bool read = false;
        const QList<qlonglong> sameArticles = sameArticleIds(h.db, selectedIds(), &read);
        AdWriteResult written;
        if (!read)
            written.error = unreadText(h.db);
        else if (!sameArticles.isEmpty())
            written = AdWrites(h.db).writeTexts(AdSelection::of(sameArticles),
                                                { { QStringLiteral("external_change"), kChangedLongAgo } });
        if (!written.ok()) {
            transaction.rollback();
            showMessage(h.window, written.error, 1);
            return;
        }
        // Every interface reads all its articles again, whatever was chosen.
        const QString error = resetInterfaces(h.db);
        if (!error.isEmpty()) {
            transaction.rollback();
            showMessage(h.window, error, 1);
            return;
        }
        if (!transaction.commit()) {
            showMessage(h.window, transaction.error(), 1);
            return;
        }
        AdActionFrame::tellLeftAlone(h.window, written);
    }
    if (h.wakeShopImport)
        h.wakeShopImport();
    if (h.sendNotification)
        h.sendNotification(tr("Die Schnittstelle wird nun synchronisiert"));
}

QString ShopInterfaceActions::resetInterfaces(Dbfunc *db)
{
    if (FolderSql::execCounted(db, QStringLiteral("UPDATE extapis SET extapis_lastrefresh = ?"),
                               { QStringLiteral("1981-01-01") })
        >= 0)
        return QString();
    return DbErrorText::withDriverText(tr("Die Schnittstellen konnten nicht zurückgesetzt werden."), db->lastError);
}

int ShopInterfaceActions::takeOverDescriptions()
{
    if (!h.db)
        return 0;
    int updated = 0;
    int held = 0;
    {
        FolderTransaction transaction(h.db);
        if (!transaction.isOpen()) {
            showMessage(h.window, transaction.error(), 1);
            return 0;
        }
        const auto fail = [&](const QString &error) {
            transaction.rollback();
            showMessage(h.window, error, 1);
            return 0;
        };
        // The online, outbox and planned ads with a shop key, by key.
        bool read = false;
        QHash<QString, QList<qlonglong>> adsOfKey;
        QStringList keys;
        for (const QVariantMap &ad : FolderSql::selectBound(
                 h.db,
                 QStringLiteral("SELECT id, externalid FROM items WHERE folder IN (-9, -7, -2, -3) AND "
                                "externalid IS NOT NULL AND externalid <> '' ORDER BY id"),
                 {}, &read)) {
            const QString key = ad.value(QStringLiteral("externalid")).toString();
            if (!adsOfKey.contains(key))
                keys << key;
            adsOfKey[key] << ad.value(QStringLiteral("id")).toLongLong();
        }
        if (!read)
            return fail(unreadText(h.db));
        // A few hundred keys at a time: the first template of each (the
        // lowest id in a folder of the seller's) gives its ads its text.
        for (int start = 0; start < keys.size(); start += AdWrites::kBatch) {
            const QStringList chunk = keys.mid(start, AdWrites::kBatch);
            const QList<QVariantMap> templates = FolderSql::selectBound(
                h.db,
                QStringLiteral("SELECT externalid, `desc` FROM items WHERE id IN (SELECT MIN(id) FROM items WHERE "
                               "folder > 0 AND externalid IN (%1) GROUP BY externalid)")
                    .arg(FolderSql::bindMarks(int(chunk.size()))),
                QVariantList(chunk.cbegin(), chunk.cend()), &read);
            if (!read)
                return fail(unreadText(h.db));
            QList<qlonglong> ids;
            QList<QVariantList> descriptions;
            for (const QVariantMap &found : templates) {
                for (qlonglong id : adsOfKey.value(found.value(QStringLiteral("externalid")).toString())) {
                    ids << id;
                    descriptions << QVariantList{ found.value(QStringLiteral("desc")) };
                }
            }
            if (ids.isEmpty())
                continue;
            // An ad being published or checked keeps its text.
            const AdWriteResult written =
                AdWrites(h.db).writeEach(AdWrites::Gate::Texts, ids, { QStringLiteral("desc") }, descriptions);
            if (!written.ok())
                return fail(written.error);
            updated += int(written.changed.size());
            held += int(written.held.size());
        }
        if (!transaction.commit()) {
            showMessage(h.window, transaction.error(), 1);
            return 0;
        }
    }
    QString message = tr("Der Vorgang wurde erfolgreich abgeschlossen, %n wurden aktualisiert", nullptr, updated);
    if (held > 0)
        message += QLatin1Char('\n') + AdHold::leftAloneMessage(held);
    showMessage(h.window, message, held > 0 ? 1 : 0);
    return updated;
}
