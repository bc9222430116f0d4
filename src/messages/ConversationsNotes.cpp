// Notes on conversations and the fixed hint of a row.
#include "Conversations.h"
#include "ui_Conversations.h"

#include "ConversationListRole.h"
#include "MessageBubbles.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/InputDialog.h"
#include "widgets/InputTextDialog.h"

#include <QApplication>
#include <QLabel>

using namespace ConversationListRole;

void Conversations::on_addNote_clicked()
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty())
        return;
    const QString note = ui->messageField->toPlainText();
    const QString now = FolderSql::nowText();
    for (const QString &id : ids) {
        db->insertRecord({ { QStringLiteral("parentid"), id }, { QStringLiteral("note"), note }, { QStringLiteral("created"), now } },
                         QStringLiteral("conversationsx_notes"));
        db->notifyWorkstations(QStringLiteral("convmarker:") + id + QStringLiteral(":0"));
        if (QListWidgetItem *item = rowById(id))
            item->setData(Draft, QString());
    }
    ui->messageField->clear();
    ui->messageField->setFocus();
    on_messagelist_itemSelectionChanged();
}

namespace {

QWidget *noteBubble(const QList<QWidget *> &widgets, const QString &noteId)
{
    for (QWidget *w : widgets) {
        const QVariant id = w->property("myid");
        if (id.isValid() && id.toString() == noteId)
            return w;
    }
    return nullptr;
}

} // namespace

void Conversations::editNote(QString noteId)
{
    QWidget *bubble = noteBubble(paneWidgets, noteId);
    if (!bubble || !bubble->property("textonly").isValid() || !bubble->property("date").isValid())
        return;
    qApp->setProperty("windowIsOpen", 1);
    auto *dialog = new InputTextDialog(this, bubble->property("textonly").toString(), true, true);
    dialog->setWindowTitle(tr("Notiz ändern"));
    dialog->setWindowModality(Qt::WindowModal);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The pane may have been drawn anew while the dialog was open: the
    // bubble is found again by its note id.
    bubble = noteBubble(paneWidgets, noteId);
    if (accepted && dialog->isRemoveChecked()) {
        FolderSql::execCounted(db, QStringLiteral("DELETE FROM conversationsx_notes WHERE id = ?"), { noteId.toLongLong() });
        if (bubble) {
            paneWidgets.removeAll(bubble);
            bubble->hide();
            bubble->deleteLater();
        }
    } else if (accepted) {
        const QString text = dialog->text();
        FolderSql::execCounted(db, QStringLiteral("UPDATE conversationsx_notes SET note = ? WHERE id = ?"),
                               { text, noteId.toLongLong() });
        if (auto *label = qobject_cast<QLabel *>(bubble)) {
            QString html = text.toHtmlEscaped();
            html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            label->setText(MessageBubbles::layout(ui->scrollArea->font().pointSize(), tr("Deine Notiz"), html,
                                                  label->property("date").toString()));
            label->setProperty("textonly", text);
        }
    }
    dialog->deleteLater();
    qApp->setProperty("windowIsOpen", 0);
}

void Conversations::on_convActionHinweis_zur_Nachricht_triggered()
{
    const QStringList ids = selectedIds();
    if (ids.isEmpty())
        return;
    qApp->setProperty("windowIsOpen", 1);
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
            if (QListWidgetItem *item = rowById(id))
                item->setData(FixedNote, hint);
        }
        emit model->layoutChanged();
    }
    dialog->deleteLater();
    qApp->setProperty("windowIsOpen", 0);
}
