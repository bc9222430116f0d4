#pragma once

#include <QString>
#include <QStringList>

class Dbfunc;

// The steps that end a round of the conversation worker.
namespace ConversationRound {

// Recounts the stored conversations of every ad that carries one of the
// ids (once per distinct id): active and paused ads by their own platform
// columns, and every ad that has the id as a platform row.
void updateMessageCounts(Dbfunc *db, const QStringList &adIds);
// Its look-up of the active and paused ads that carry an id (the id bound
// four times): read through the indexes of the id columns, never by folder.
QString ownAdsStatement();

// The one notification of a round: the entry itself for one message, a
// summary for several; with the sound file of option "MessageSound" when
// it exists in the data directory. Empty without entries.
QString notification(Dbfunc *db, const QStringList &entries);

// Unread conversations in the inbox of existing accounts; -1 when they could not be read.
int inboxUnread(Dbfunc *db);

} // namespace ConversationRound
