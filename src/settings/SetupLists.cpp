// The settings' reply templates and text shortcuts.
#include "Setup.h"

#include "ui_Setup.h"

#include "SetupMessageTemplate.h"
#include "SetupShortCuts.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {

// Puts a multi-line text on one list row. Each line feed and each carriage return becomes a space,
// so "a\r\nb" ends up with two spaces between a and b.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// Fills a two-column list from rows (id, name, text); the selected id
// survives, with none the first row is selected.
void fillList(QTreeWidget *list, const DbRows &rows, const QString &nameColumn, const QString &textColumn)
{
    // The id must be read before clear(), which deletes the items holding it.
    QString selectedId;
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    if (!selected.isEmpty())
        selectedId = selected.first()->text(2);
    list->clear();
    for (const DbRow &row : rows) {
        const QString id = row.value(QStringLiteral("id")).toString();
        // Without a former selection the first row's id is adopted here, and the later rows then
        // no longer match it. A former id that is not among the new rows, such as that of an entry
        // just deleted, matches nothing and leaves the list unselected.
        if (selectedId.isEmpty())
            selectedId = id;
        // The third string carries the database id; selectedId() and the next refill read it back
        // from there.
        auto *item = new QTreeWidgetItem(
            QStringList { row.value(nameColumn).toString(), oneLine(row.value(textColumn).toString()), id });
        list->addTopLevelItem(item);
        if (id == selectedId)
            item->setSelected(true);
    }
    for (int c = 0; c < list->columnCount(); ++c)
        list->resizeColumnToContents(c);
    // Narrows the text column when both columns and a margin of 25 do not fit. With a list 400
    // wide and columns of 120 and 300, 400 is less than 445, so the text column becomes 255. qMax
    // keeps the width from going negative when the name column alone is too wide.
    if (list->width() < list->columnWidth(0) + list->columnWidth(1) + 25)
        list->setColumnWidth(1, qMax(0, list->width() - list->columnWidth(0) - 25));
    list->show();
}

// Returns 0 when nothing is selected. The callers must stop on 0, because the editors take an id
// of 0 as a new entry.
int selectedId(QTreeWidget *list)
{
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->text(2).toInt();
}

// The application property "helpurl" takes precedence; the service endpoint is asked only when the
// property is unset or empty.
QString helpPage(const QString &path)
{
    QString base = qApp->property("helpurl").toString();
    if (base.isEmpty())
        base = ServiceEndpoints::instance().url(QStringLiteral("helpurl"));
    return FolderSql::joinUrl(base, path);
}

} // namespace

// Rereads the list through m_db, although the template editor writes over its own connection.
void Setup::loadTemplateList()
{
    fillList(ui->messageList,
             m_db->selectRows(QStringLiteral("SELECT id, messagename, messagetext FROM messagetemplates ORDER BY "
                                             "messagename ASC")),
             QStringLiteral("messagename"), QStringLiteral("messagetext"));
}

void Setup::loadShortcutList()
{
    fillList(ui->MakroList,
             m_db->selectRows(QStringLiteral("SELECT id, shortcut, mtext FROM textshortcuts ORDER BY shortcut ASC")),
             QStringLiteral("shortcut"), QStringLiteral("mtext"));
}

void Setup::on_messageButtonNew_clicked()
{
    // The id 0 makes the editor create a template. exec() blocks until the editor closes, so it
    // can live on the stack. A cancelled editor has stored nothing, hence the reload only after
    // Accepted.
    SetupMessageTemplate editor(this, 0);
    editor.setWindowModality(Qt::WindowModal);
    if (editor.exec() == QDialog::Accepted)
        loadTemplateList();
}

void Setup::on_messageButtonEdit_clicked()
{
    const int id = selectedId(ui->messageList);
    if (id == 0)
        return;
    SetupMessageTemplate editor(this, id);
    editor.setWindowModality(Qt::WindowModal);
    if (editor.exec() == QDialog::Accepted)
        loadTemplateList();
}

void Setup::on_messageList_doubleClicked(const QModelIndex &)
{
    // Takes the same path as the button, including its check for a missing selection.
    on_messageButtonEdit_clicked();
}

void Setup::on_messageButtonDelete_clicked()
{
    const int id = selectedId(ui->messageList);
    if (id == 0)
        return;
    if (!askQuestion(window(), tr("Löschen bestätigen"), tr("Soll die ausgewählte Vorlage endgültig gelöscht werden?")))
        return;
    // Runs only after the question was confirmed. If the statement fails, the list keeps its rows
    // and the database error is shown.
    if (m_db->execSql(QStringLiteral("DELETE FROM messagetemplates WHERE id=?"), { id }))
        loadTemplateList();
    else
        showMessage(this, tr("Die ausgewählte Vorlage konnte nicht gelöscht werden, Fehlermeldung:")
                              + QLatin1Char(' ') + m_db->lastError,
                    0);
}

void Setup::on_messageList_itemSelectionChanged()
{
    // Editing and deleting need a selected row. A selection made by fillList() arrives here too,
    // so the buttons also follow a reload.
    const bool any = !ui->messageList->selectedItems().isEmpty();
    ui->messageButtonEdit->setEnabled(any);
    ui->messageButtonDelete->setEnabled(any);
}

void Setup::on_MakroNewButton_clicked()
{
    auto *editor = new SetupShortCuts(this, m_db, 0);
    editor->setWindowModality(Qt::WindowModal);
    // With this attribute Qt deletes the editor by the time exec() returns. Only the returned
    // result may be used afterwards, not the pointer.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (editor->exec() == QDialog::Accepted)
        loadShortcutList();
}

void Setup::on_MakroEditButton_clicked()
{
    const int id = selectedId(ui->MakroList);
    if (id == 0)
        return;
    // This editor works on the settings' own connection m_db, unlike the template editor, which
    // opens one itself.
    auto *editor = new SetupShortCuts(this, m_db, id);
    editor->setWindowModality(Qt::WindowModal);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (editor->exec() == QDialog::Accepted)
        loadShortcutList();
}

void Setup::on_MakroList_itemDoubleClicked(QTreeWidgetItem *, int)
{
    on_MakroEditButton_clicked();
}

void Setup::on_MakroDeleteButton_clicked()
{
    const int id = selectedId(ui->MakroList);
    if (id == 0)
        return;
    if (!askQuestion(window(), tr("Löschen bestätigen"), tr("Soll das ausgewählte Makros endgültig gelöscht werden?")))
        return;
    // The id is bound to the placeholder, and the list is reread only when the deletion succeeded.
    if (m_db->execSql(QStringLiteral("DELETE FROM textshortcuts WHERE id=?"), { id }))
        loadShortcutList();
    else
        showMessage(this, tr("Das ausgewählten Makros konnte nicht gelöscht werden, Fehlermeldung: %1").arg(m_db->lastError),
                    0);
}

void Setup::on_MakroList_itemSelectionChanged()
{
    const bool any = !ui->MakroList->selectedItems().isEmpty();
    ui->MakroEditButton->setEnabled(any);
    ui->MakroDeleteButton->setEnabled(any);
}

void Setup::on_HelpButton_clicked()
{
    // The address comes from configuration, so it is handed to the desktop only if isWebUrl()
    // accepts it.
    const QUrl url(helpPage(QStringLiteral("/help-makros")));
    if (isWebUrl(url))
        QDesktopServices::openUrl(url);
}
