#pragma once

#include <QString>

class Dbfunc;
class FeedFile;
class FeedUpload;
class Shopware;

// The end of one feed, the same for data feeds and willhaben feeds: the
// file is stored, read back and uploaded; "… steht online zum Abruf
// bereit" follows only a 2xx reply. A file that cannot be stored uploads
// nothing (an empty upload would empty the feed on the server), and every
// failure is an interface error entry under the feed's title. True when
// the feed is online.
bool publishFeed(Shopware &worker, Dbfunc &db, FeedFile &file, FeedUpload &upload, const QString &title);

#include <QStringList>

// Gives the ads (ids) whose change stamp is empty the stamp of this
// export; one transaction.
void stampFeedChanges(Dbfunc &db, const QStringList &ids, const QString &stamp);

// An interface error entry ("xfail") of a feed.
void feedErrorEntry(Shopware &worker, Dbfunc &db, const QString &title, const QString &text);
