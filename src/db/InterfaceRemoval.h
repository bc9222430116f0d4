#pragma once

#include <QString>
#include <QVariantList>

class AdWriteResult;
class Dbfunc;

// Deleting a shop interface with its imported articles, folders and folder
// links, in one transaction. Articles of an interface carry an external id
// of its uid, "_" and their own id; the uid is matched literally (LIKE
// wildcards in it are escaped), so the interface "k7" never takes the
// articles of "k70".
namespace InterfaceRemoval {

enum class Step { None, Articles, Folders, Links, Other };

// Failed step and the database's text in error; nothing changed then. The
// articles and ads go through AdWrites: one a publishing run holds stays
// and is named in written (when given).
bool remove(Dbfunc &db, int interfaceId, const QString &uid, Step *failed, QString *error,
            AdWriteResult *written = nullptr);

// "<column> = ? OR <column> LIKE ? ESCAPE '!'": the uid itself or followed
// by "_", its values appended to values.
QString matchesUid(const QString &column, const QString &uid, bool includeExact, QVariantList *values);

// The external id of the interface's root folder (parent -33): the uid
// itself (eBay) or the uid followed by "_"; empty when there is none.
QString rootFolderExternalId(Dbfunc &db, const QString &uid);

} // namespace InterfaceRemoval
