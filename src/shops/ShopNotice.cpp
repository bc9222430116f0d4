/*
 * Tells the seller, through activity entries, which shop changes did not reach an ad, and keeps
 * the same entry from being repeated within a day. The write helpers pass their AdWriteResult to
 * leftAlone, which logs it, looks up titles and hands finished texts to a callback. For shop
 * imports that callback is held(), which asks writtenToday before it writes.
 */
#include "ShopNotice.h"

#include "Shopware.h"
#include "ShopItems.h"

#include "common/Clock.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QStringList>

bool ShopNotice::writtenToday(Dbfunc &db, const QString &kind, const QString &title, const QString &text)
{
    // The zeros are literal in the format, so this is the start of the current day. The limit is
    // thus per calendar day, not per 24 hours: an entry from 23:50 no longer counts at 00:10.
    const QString today = Clock::now().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    return !FolderSql::selectBound(
                &db, QStringLiteral("SELECT id FROM itemshistory WHERE infotype=? AND title=? AND textinfo=? AND indate>=?"),
                { kind, title, text, today })
                .isEmpty();
}

bool ShopNotice::held(Shopware &worker, Dbfunc &db, const QString &text)
{
    // The title compared is the interface name, so the same text can appear once for each
    // interface. This works only as long as logInterfaceError stores the entry as "xfail" with
    // this title and the text unchanged.
    if (writtenToday(db, QStringLiteral("xfail"), worker.current.interfaceName, text))
        return false;
    worker.logInterfaceError(text, db);
    return true;
}

QString ShopNotice::articleHeld(const QString &name, const QString &articleId, const QString &reason)
{
    // One arg() call with three values fills all places at once, so a "%2" inside an article name
    // is not taken for a placeholder.
    return QCoreApplication::translate("Shopware", "Der Artikel \"%1\" (Nr. %2) wird nicht übernommen: %3")
        .arg(name.simplified().left(200), articleId, reason);
}

bool ShopNotice::queueForUpdate(Shopware &worker, Dbfunc &db, qint64 itemId, const QString &waitingText,
                                const ShopOutbox::CountChange &changeFolderCount, const QVariantMap &extra)
{
    bool leftAlone = false;
    if (ShopOutbox::queueForUpdate(db, itemId, waitingText, changeFolderCount, extra, &leftAlone))
        return true;
    // Only a held item leads to an entry. A missing item or a failed store also returns false, but
    // without telling the seller.
    if (leftAlone) {
        const QList<QVariantMap> rows =
            FolderSql::selectBound(&db, QStringLiteral("SELECT title FROM items WHERE id=?"), { itemId });
        // An item whose title cannot be read is still reported, with an empty title.
        held(worker, db, ShopOutbox::heldNotice(rows.isEmpty() ? QString() : rows.first().value(QStringLiteral("title")).toString()));
    }
    return false;
}

int ShopNotice::writeContents(Shopware &worker, Dbfunc &db, const QVariantMap &columns, const QString &where,
                              const QVariantList &values)
{
    // read tells a failed query (-1) from one that matched nothing (0); the list is empty in both
    // cases.
    bool read = false;
    const QList<QVariantMap> rows = FolderSql::selectBound(
        &db, QStringLiteral("SELECT id FROM items WHERE (") + where + QStringLiteral(") ORDER BY id"), values, &read);
    if (!read)
        return -1;
    QList<qlonglong> ids;
    for (const QVariantMap &row : rows)
        ids << row.value(QStringLiteral("id")).toLongLong();
    const AdValues assignments = ShopItems::valuesOf(columns);
    if (assignments.isEmpty() || ids.isEmpty())
        return 0;
    // The door leaves alone what a hold keeps from its texts.
    const AdWriteResult result = leftAlone(worker, db, AdWrites(&db).writeTexts(AdSelection::of(ids), assignments));
    if (!result.ok())
        return -1;
    // Only held ads are counted. Moved and gone ones were reported by leftAlone above but do not
    // show in this number.
    return result.held.size();
}

AdWriteResult ShopNotice::leftAlone(Shopware &worker, Dbfunc &db, const AdWriteResult &result)
{
    // The lambda holds worker and db by reference, which is enough because tell is called before
    // the other overload returns and is not stored.
    return leftAlone(db, result, [&worker, &db](const QString &text) { held(worker, db, text); });
}

AdWriteResult ShopNotice::leftAlone(Dbfunc &db, const AdWriteResult &result, const std::function<void(const QString &)> &tell)
{
    logLeftAlone(result, "shop import");
    if (result.leftAlone() == 0)
        return result;
    // Gone ads are left out of the title lookup; the closing entry covers them without names.
    const QList<qlonglong> ids = result.held + result.moved;
    QVariantList bound;
    for (qlonglong id : ids)
        bound << id;
    QHash<qlonglong, QString> titles;
    // With only gone ads the list is empty, and "IN ()" would not be valid SQL in MySQL.
    if (!ids.isEmpty()) {
        for (const QVariantMap &row : FolderSql::selectBound(
                 &db, QStringLiteral("SELECT id, title FROM items WHERE id IN (") + FolderSql::bindMarks(int(ids.size()))
                     + QLatin1Char(')'),
                 bound))
            titles.insert(row.value(QStringLiteral("id")).toLongLong(),
                          row.value(QStringLiteral("title")).toString().simplified().left(200));
    }
    // A held ad is told as every shop write tells it, so that one ad held
    // for several writes of one article is told once.
    for (qlonglong id : result.held)
        tell(ShopOutbox::heldNotice(titles.value(id)));
    // rest repeats the result without the held ads, so that its text does not mention again what
    // was just told. With held {4} and moved {7, 9}, ad 4 gets its own notice and one further
    // entry names 7 and 9.
    AdWriteResult rest;
    rest.moved = result.moved;
    rest.gone = result.gone;
    if (rest.leftAlone() == 0)
        return result;
    QStringList named;
    for (qlonglong id : qAsConst(rest.moved))
        named << QStringLiteral("\"%1\"").arg(titles.value(id));
    // When only gone ads remain there is no title to name, so the general text stands alone.
    tell(named.isEmpty() ? rest.leftAloneText()
                         : QCoreApplication::translate("Shopware", "Der Shop-Abgleich hat %1 nicht geändert:")
                                   .arg(named.join(QStringLiteral(", ")))
                               + QLatin1Char('\n') + rest.leftAloneText());
    return result;
}

AdWriteResult ShopNotice::logLeftAlone(const AdWriteResult &result, const char *what)
{
    if (!result.ok())
        qWarning().noquote() << what << "not written:" << result.error;
    else if (result.leftAlone() > 0)
        qInfo().noquote() << what << "left alone: held" << result.held << "moved" << result.moved << "gone"
                          << result.gone;
    return result;
}
