/*
 * Finishes a feed: the file is committed, read back from disk and sent to the server, and the
 * outcome goes into the history and is announced. Each step runs only if the one before it
 * succeeded, and one error text is passed through them all. Separately, the ads of a feed can be
 * given its change stamp in the database.
 */
#include "FeedPublish.h"

#include "FeedFile.h"
#include "FeedUpload.h"

#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "shops/ShopNotice.h"
#include "shops/Shopware.h"

#include <QDebug>

namespace {

void feedEntry(Shopware &worker, Dbfunc &db, const QString &kind, const QString &title, const QString &text)
{
    // The entry is stored first because announceHistory takes what storeHistory returns.
    worker.announceHistory(db, worker.storeHistory(db, kind, title, text, QString(), QStringLiteral("0")));
}

} // namespace

bool publishFeed(Shopware &worker, Dbfunc &db, FeedFile &file, FeedUpload &upload, const QString &title)
{
    QString error;
    QByteArray content;
    bool stored = file.commit(&error);
    if (stored) {
        // The bytes alone cannot tell a failed read from an empty file, so the error text decides.
        // That works because commit leaves error empty when it succeeds.
        content = file.content(&error);
        stored = error.isEmpty();
    }
    if (!stored) {
        qWarning().noquote() << "Feed not uploaded:" << error;
        feedEntry(worker, db, QStringLiteral("xfail"), title, error);
        return false;
    }
    if (!upload.uploadFeed(content, &error)) {
        qWarning().noquote() << "Feed upload failed:" << error;
        feedEntry(worker, db, QStringLiteral("xfail"), title,
              Shopware::tr("Der Datenfeed konnte nicht hochgeladen werden: %1").arg(error));
        return false;
    }
    feedEntry(worker, db, QStringLiteral("info"), title,
          Shopware::tr("Ein neuer Datenfeed wurde erstellt und steht online zum Abruf bereit"));
    return true;
}

void stampFeedChanges(Dbfunc &db, const QStringList &ids, const QString &stamp)
{
    if (ids.isEmpty())
        return;
    // The lock is taken before the ads are selected by their empty stamp, so the test and the
    // write belong together. An ad that already has a stamp keeps it.
    FolderTransaction transaction(&db, FolderTransaction::Lock::Immediate);
    QList<qlonglong> items;
    for (const QString &id : ids)
        items << id.toLongLong();
    // The stamp goes with the contents: an ad a hold keeps from its texts
    // is stamped by a later feed.
    ShopNotice::logLeftAlone(
        AdWrites(&db).writeTexts(AdSelection::of(items).where(QStringLiteral("external_change IS NULL OR external_change=''")),
                                 { { QStringLiteral("external_change"), stamp } }),
        "Feed change stamps");
    if (!transaction.commit())
        qWarning().noquote() << "Feed change stamps not stored:" << transaction.error();
}

void feedErrorEntry(Shopware &worker, Dbfunc &db, const QString &title, const QString &text)
{
    feedEntry(worker, db, QStringLiteral("xfail"), title, text);
}
