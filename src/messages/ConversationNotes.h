#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class Dbfunc;
class QWidget;

// The private notes of a conversation, shared by the message centre and the
// conversation window: adding one, and editing or removing the note behind
// a bubble (the bubbles carry "myid", "textonly" and "date").
class ConversationNotes
{
    Q_DECLARE_TR_FUNCTIONS(Conversations)

public:
    // Stores the note and tells the other workstations; false when the row
    // could not be written.
    static bool add(Dbfunc *db, const QString &conversationId, const QString &text);
    // "Notiz ändern" for the bubble of noteId among widgets ("windowIsOpen"
    // while it is open): removes or rewrites the note and its bubble in
    // place. Nothing happens when no such bubble is known.
    static void edit(QWidget *parent, Dbfunc *db, QList<QWidget *> *widgets, const QString &noteId, int textSize);
    // The bubble text of a note: escaped, line breaks as "<br>".
    static QString noteHtml(const QString &text);
};
