/*
 * Adds, edits and deletes conversation notes and keeps their bubbles in step. edit() takes the raw
 * text from the bubble's textonly property, runs a modal dialog, writes the change to the database
 * and then mends the bubble through noteHtml() and MessageBubbles. Stored note and bubble are tied
 * together by the note id alone, which the bubble holds as myid.
 */
#include "ConversationNotes.h"

#include "MessageBubbles.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/InputTextDialog.h"

#include <QApplication>
#include <QLabel>

namespace {

QWidget *noteBubble(const QList<QWidget *> &widgets, const QString &noteId)
{
    for (QWidget *w : widgets) {
        const QVariant id = w->property("myid");
        // Widgets without myid must be skipped: their empty text would otherwise match an empty
        // noteId.
        if (id.isValid() && id.toString() == noteId)
            return w;
    }
    return nullptr;
}

} // namespace

bool ConversationNotes::add(Dbfunc *db, const QString &conversationId, const QString &text)
{
    const int id = db->insertRecord({ { QStringLiteral("parentid"), conversationId },
                                       { QStringLiteral("note"), text },
                                       { QStringLiteral("created"), FolderSql::nowText() } },
                                     QStringLiteral("conversationsx_notes"));
    db->notifyWorkstations(QStringLiteral("convmarker:") + conversationId + QStringLiteral(":0"));
    return id > 0;
}

// Escaping comes first; the other way round the inserted breaks would be escaped as well and shown
// as text.
QString ConversationNotes::noteHtml(const QString &text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    return html;
}

void ConversationNotes::edit(QWidget *parent, Dbfunc *db, QList<QWidget *> *widgets, const QString &noteId, int textSize)
{
    QWidget *bubble = noteBubble(*widgets, noteId);
    if (!bubble || !bubble->property("textonly").isValid() || !bubble->property("date").isValid())
        return;
    // Set after the early return, so the reset at the end is reached whenever it was set.
    qApp->setProperty("windowIsOpen", 1);
    auto *dialog = new InputTextDialog(parent, bubble->property("textonly").toString(), true, true);
    dialog->setWindowTitle(tr("Notiz ändern"));
    dialog->setWindowModality(Qt::WindowModal);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The conversation may have been drawn anew while the dialog was open:
    // the bubble is found again by its note id.
    bubble = noteBubble(*widgets, noteId);
    // A checked removal wins over a changed text. The stored note is deleted even when its bubble
    // is no longer found.
    if (accepted && dialog->isRemoveChecked()) {
        FolderSql::execCounted(db, QStringLiteral("DELETE FROM conversationsx_notes WHERE id = ?"), { noteId.toLongLong() });
        if (bubble) {
            // Taken out of the caller's list before it is deleted, or the list would keep a
            // dangling pointer.
            widgets->removeAll(bubble);
            bubble->hide();
            bubble->deleteLater();
        }
    } else if (accepted) {
        const QString text = dialog->text();
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx_notes SET note = ? WHERE id = ?"), { text, noteId.toLongLong() });
        // The cast also gives null for a bubble that is gone; then only the stored note changes.
        if (auto *label = qobject_cast<QLabel *>(bubble)) {
            label->setText(MessageBubbles::layout(textSize, tr("Deine Notiz"), noteHtml(text), label->property("date").toString()));
            // Kept unescaped, because the next edit starts from this property.
            label->setProperty("textonly", text);
        }
    }
    dialog->deleteLater();
    qApp->setProperty("windowIsOpen", 0);
}
