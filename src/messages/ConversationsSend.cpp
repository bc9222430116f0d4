// Sending a reply: one MessageTh per selected conversation.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "ConversationListRole.h"
#include "MessageTh.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>

using namespace ConversationListRole;

void Conversations::on_pushButton_clicked()
{
    const QString typed = ui->messageField->toPlainText();
    // Trimming serves the test only; the text is sent as typed, with its outer spaces and line
    // breaks.
    if (typed.trimmed().isEmpty()) {
        showMessage(this, tr("Bitte eine Nachricht eingeben, so ganz ohne wird das nichts"), 1);
        return;
    }
    const QStringList ids = selectedIds();
    // Five marked conversations are sent to without a question, six or more need a yes.
    if (ids.size() > 5
        && !askQuestion(this, tr("Mehrfachmarkierung"),
                        tr("Du hast mehrere Nachrichten markiert. Alle erhalten die identische Antwort. Ist das gewollt?")))
        return;
    if (ids.isEmpty())
        return;
    ui->frame_2->setEnabled(false);

    const QVariant syncWorkstation = qApp->property("mysqlsyncworkstation");
    // True only if the property is set and false. A property that was never set is invalid and
    // gives false, the same as one set to true.
    const bool notSyncWorkstation = syncWorkstation.isValid() && !syncWorkstation.toBool();
    const QStringList files = replyAttachments;
    QStringList refused;
    // Looked up by id: the question above may have let the list change.
    for (const QString &id : ids) {
        QListWidgetItem *item = rowById(id);
        if (!item)
            continue;
        // One send per conversation at a time: a second one would race the
        // first for the conversation's record.
        if (!item->data(Sending).toString().isEmpty()) {
            refused << item->data(Title).toString();
            continue;
        }
        // The draft stays until the send succeeds, so a failed reply is still there to repeat. The
        // roles are set before the start, so the mark is in place when messageSendDone comes to
        // clear it.
        item->setData(Draft, typed);
        item->setData(Sending, typed);
        item->setData(LastError, QString());
        MessageTh::start(new MessageTh(id, typed, files, notSyncWorkstation), this, this);
    }
    // Drawn after the loop so that the pane sees the Sending role, shows the sending label and
    // settles whether the reply frame is enabled.
    on_messagelist_itemSelectionChanged();
    if (!refused.isEmpty())
        showMessage(this,
                    tr("Für diese Konversationen wird gerade noch eine Antwort gesendet, sie erhalten diese nicht:\n\n%1")
                        .arg(refused.join(QLatin1Char('\n'))),
                    1);
}

// Ends a send begun in on_pushButton_clicked. The row may have left the list meanwhile, so item
// can be null; on success the other workstations are told and DoMessagesNow goes out all the same.
void Conversations::messageSendDone(bool success, QString errorText, QString conversationId)
{
    QListWidgetItem *item = rowById(conversationId);
    if (success) {
        db->notifyWorkstations(QStringLiteral("convmarker:") + conversationId + QStringLiteral(":0"));
        if (item) {
            item->setData(Sending, QString());
            item->setData(LastError, QString());
            item->setData(Draft, QString());
            item->setData(Attachments, QString());
        }
        refreshRow(conversationId);
    } else if (item) {
        // Draft and Attachments are kept on a failure, and the emptied Sending role lets the
        // conversation be sent to again.
        item->setData(Sending, QString());
        // A failure is never shown as nothing: the worker always names one.
        item->setData(LastError, errorText.isEmpty() ? tr("Die Nachricht konnte nicht gesendet werden") : errorText);
        // Redrawn only if this row is current and selected, so a late failure does not disturb
        // another conversation being read.
        if (ui->messagelist->currentItem() == item && item->isSelected())
            on_messagelist_itemSelectionChanged();
    }
    QListWidgetItem *current = ui->messagelist->currentItem();
    // The focus moves only while the answered conversation is still the current one.
    if (!ui->messagelist->selectedItems().isEmpty() && current && current->data(Id).toString() == conversationId)
        ui->messageField->setFocus();
    if (success)
        emit DoMessagesNow(true);
}
