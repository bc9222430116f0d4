// Notes on conversations and the fixed hint of a row.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "ConversationListRole.h"
#include "ConversationNotes.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/InputDialog.h"

#include <QApplication>
#include <QLabel>

using namespace ConversationListRole;

// Stores the text of the reply field as a note on each selected conversation instead of sending
// it. The closing call redraws the pane, which also loads the reply field from the row's Draft
// again.
void Conversations::on_addNote_clicked()
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty())
        return;
    const QString note = ui->messageField->toPlainText();
    for (const QString &id : ids) {
        ConversationNotes::add(db, id, note);
        // The drafts go before the redraw, or renderPane would put the old text back into the
        // field. Clearing the field alone reaches only the first selected row, by way of
        // on_messageField_textChanged.
        if (QListWidgetItem *item = rowById(id))
            item->setData(Draft, QString());
    }
    ui->messageField->clear();
    ui->messageField->setFocus();
    on_messagelist_itemSelectionChanged();
}

void Conversations::editNote(QString noteId)
{
    ConversationNotes::edit(this, db, &paneWidgets, noteId, ui->scrollArea->font().pointSize());
}

void Conversations::on_convActionHinweis_zur_Nachricht_triggered()
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty())
        return;
    qApp->setProperty("windowIsOpen", 1);
    // The dialog opens with the hint of the first selected row. Accepting it gives that one text
    // to the whole selection, so differing hints of the other rows are overwritten.
    auto *dialog = new InputDialog(this, tr("Hinweis zu ausgewählten Nachrichten"), tr("Dein Hinweis"),
                                   rowById(ids.first())->data(FixedNote).toString(), 255, false);
    dialog->setWindowModality(Qt::WindowModal);
    if (dialog->exec() == QDialog::Accepted) {
        const QString hint = dialog->password();
        QAbstractItemModel *model = ui->messagelist->model();
        emit model->layoutAboutToBeChanged();
        for (const QString &id : ids) {
            FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx SET fixednote = ? WHERE id = ?"),
                                   { hint, id.toLongLong() });
            // The event loop ran while the dialog was open, so a row may have left the list by
            // now. Its record is updated all the same.
            if (QListWidgetItem *item = rowById(id))
                item->setData(FixedNote, hint);
        }
        emit model->layoutChanged();
    }
    dialog->deleteLater();
    qApp->setProperty("windowIsOpen", 0);
}
