#pragma once

#include <QString>
#include <QVariantMap>

#include "AdWriteResult.h"
#include "DbRow.h"

class Dbfunc;

// Small helpers on ads and texts that run SQL through the caller's Dbfunc.
// Errors are left to the query layer (logged there); only the state
// count-downs return what they did (the door's result).

// The statistics columns every read of whole ad rows adds to "SELECT *":
// "totalviewcount, totalwatchcount".
QString itemStatColumns();

// Counts down a numbered state ("DELETED_3" -> "DELETED_2", "DELETED_1" ->
// "DELETED") in a state column of "items" (row "id") or
// "ip_items_platforms" (row "ip_id"). Values without exactly one "_" are
// left alone. column is a fixed column name, never user text. Both write
// through AdWrites: a held ad keeps its state (logged), the round after
// its hold counts it down.
AdWriteResult setItemColumn(Dbfunc *db, const QString &column, const QString &currentValue, const QString &adId);
AdWriteResult setPlatformRowColumn(Dbfunc *db, const QString &column, const QString &currentValue,
                                   const QString &platformRowId);

// Adds an entry to the per-ad action history (table "whatwedo").
void logItemAction(Dbfunc *db, const QString &adId, const QString &action);
// Many entries (ad id, text) of ads that exist at once: a statement per
// text and rank among the ad's entries (at most 500 ads each), each ad's
// entries in their order, texts cut to 255 characters; false when a
// statement failed.
bool logItemActions(Dbfunc *db, const QList<QPair<qlonglong, QString>> &entries);

// Turns a stored picture name (a bare file name or an old path) into the path
// of that file in the ad, conversation or search-agent picture folder; an
// empty text when the file is not there. A blank name stays as it is.
void resolveImagePath(QString &name, Dbfunc *db, bool conversationPicture, bool agentPicture);

// Fills "$name$" placeholders (without regard to case) from the row, in
// ascending order of the names, and then, with a database, from the user's
// text shortcuts (table "textshortcuts"). Credential columns of the row
// (isCredentialColumn) are never filled in: their placeholders stay.
void expandTextShortcuts(const QVariantMap &row, QString &text, Dbfunc *db);
// The same with the text shortcuts already read (textShortcutRows), for
// callers that fill many texts in one run.
void expandTextShortcuts(const QVariantMap &row, QString &text, const DbRows &shortcuts);
// The user's text shortcuts (table "textshortcuts").
DbRows textShortcutRows(Dbfunc &db);

// The text of an enquiry: first every "$shortcut$" of the user's text
// shortcuts (without regard to case), then every "$column$" of the row,
// written exactly as the column is named, in ascending order of the names.
// Credential columns are never filled in.
void expandEnquiryText(const QVariantMap &row, QString &text, Dbfunc *db);

// True for the columns that hold a log-in: user name, passwords, tokens, secrets.
bool isCredentialColumn(const QString &column);
