// The reply area of the message centre (templates, draft, attachments) and
// the arrival of new messages.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "ConversationListQuery.h"
#include "ConversationListRole.h"
#include "ReplyArea.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "widgets/MessageBoxes.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace ConversationListRole;

// Brings the buttons and the Attachments role of each selected row in line with replyAttachments.
// Callers change the list first and then call this; renderPane later splits the joined string at
// the same "||".
void Conversations::applyAttachments()
{
    const int n = replyAttachments.size();
    ui->toolButton->setText(ReplyArea::attachButtonText(n));
    ui->DelAttachButton->setEnabled(n > 0);
    ui->DelAttachButton->setVisible(n > 0);
    const QString joined = replyAttachments.join(QStringLiteral("||"));
    for (QListWidgetItem *item : ui->messagelist->selectedItems())
        item->setData(Attachments, joined);
}

void Conversations::fillTemplateBox(const QString &accountId)
{
    ReplyArea::fillTemplateBox(ui->templateBox, db, accountId);
}

// Uses the account of the conversation drawn last, as renderPane left it.
void Conversations::refreshTemplates()
{
    fillTemplateBox(QString::number(currentAccountId));
}

// The data of an entry decides what happens: empty does nothing, which also covers index -1,
// "edittemplates" asks for the template settings, and anything else is the template's text.
void Conversations::on_templateBox_currentIndexChanged(int index)
{
    const QString data = ui->templateBox->itemData(index, Qt::UserRole).toString();
    if (data.isEmpty())
        return;
    if (data == QLatin1String("edittemplates")) {
        {
            // Going back to entry 0 would call this slot again. The inner braces lift the block
            // before the signal goes out, so its receivers find the box working normally.
            const QSignalBlocker block(ui->templateBox);
            ui->templateBox->setCurrentIndex(0);
        }
        // Filled anew when the settings close (refreshTemplates).
        emit editTemplatesRequested();
        return;
    }
    QString t = data;
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    // A template is expanded with the data of one conversation. With none or several selected it
    // is inserted unexpanded.
    if (selected.size() == 1)
        t = ReplyArea::expandTemplate(db, selected.first()->data(Id).toString(), t);
    ReplyArea::insertTemplate(ui->messageField, t);
    const QSignalBlocker block(ui->templateBox);
    // Back to the first entry, because currentIndexChanged fires only on a change and the same
    // template could not be chosen twice in a row otherwise.
    ui->templateBox->setCurrentIndex(0);
}

// Keeps the draft on the row while typing, so it is there again when the conversation is next
// selected. It also runs when code sets the text, and with several rows marked only the first one
// gets the draft.
void Conversations::on_messageField_textChanged()
{
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    if (!selected.isEmpty())
        selected.first()->setData(Draft, ui->messageField->toPlainText());
}

void Conversations::on_toolButton_clicked()
{
    const QStringList files = ReplyArea::pickPictures(this);
    if (files.isEmpty())
        return;
    replyAttachments << files;
    applyAttachments();
}

void Conversations::on_DelAttachButton_clicked()
{
    replyAttachments.clear();
    applyAttachments();
}

void Conversations::hasADrop(QString f)
{
    // Folders, missing files and files already attached are passed over silently. The message
    // below is for existing files that are not pictures.
    if (f.isEmpty() || !QFileInfo(f).isFile() || replyAttachments.contains(f))
        return;
    if (ReplyArea::isPictureName(f)) {
        replyAttachments << f;
        applyAttachments();
        return;
    }
    showMessage(this, tr("%1 ist keine Bilddatei, andere Formate können nicht als Anhang gesendet werden").arg(f), 1);
}

void Conversations::handleFileSaveAsBeforeCloseSelected(QStringList fileNames)
{
    if (fileNames.isEmpty())
        return;
    // Replaces the attachments instead of adding to them; an empty list leaves the former ones in
    // place.
    replyAttachments = fileNames;
    applyAttachments();
}

// New messages ----------------------------------------------------------------

void Conversations::messageArrived(const QString &id, bool moveToTop)
{
    int found = -1;
    for (int i = 0; i < ui->messagelist->count(); ++i) {
        if (ui->messagelist->item(i)->data(Id).toString() == id) {
            found = i;
            break;
        }
    }
    QVariantMap row;
    if (found < 0) {
        // A conversation not yet listed is added only in folder 0 or -4 with the archive switched
        // off. It goes to the top whatever moveToTop says.
        if ((currentFolder == 0 || currentFolder == -4) && !ui->ShowArchiv->isChecked() && readRow(id, &row)) {
            auto *item = new QListWidgetItem;
            fillRow(item, row);
            ui->messagelist->insertItem(0, item);
        }
        return;
    }
    if (!readRow(id, &row))
        return;
    QListWidgetItem *item = ui->messagelist->item(found);
    const QList<QListWidgetItem *> selected = ui->messagelist->selectedItems();
    // The shown conversation keeps its place even if moveToTop is set; its row is refreshed and
    // the new bubbles are added to the pane.
    if (!selected.isEmpty() && selected.first()->data(Id).toString() == id) {
        fillRow(selected.first(), row);
        appendArrivedMessages();
    } else if (moveToTop) {
        // The same item moves: its draft, attachments and a send under way
        // (roles the row's columns do not hold) go with it.
        QListWidgetItem *current = ui->messagelist->currentItem();
        // takeItem hands the item over without deleting it, and insertItem gives it back to the
        // list.
        ui->messagelist->takeItem(found);
        fillRow(item, row);
        ui->messagelist->insertItem(0, item);
        // The keyboard goes on from the row it was on.
        if (current && current != item)
            ui->messagelist->setCurrentItem(current, QItemSelectionModel::NoUpdate);
    } else {
        fillRow(item, row);
    }
}
