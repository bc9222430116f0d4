/*
 * Lets the user create, edit, delete and sort the markers of one module. The list entries mirror
 * the marker rows: each carries its row's id and colour, and its position is what saveSortOrder()
 * stores as markersort. Changes to existing rows run in transactions. When a write to an existing
 * marker or the order fails, reportFailure() reloads the list, so that it shows the stored state
 * again.
 */
#include "MarkerEdit.h"
#include "ui_MarkerEdit.h"

#include "MarkerEditEdit.h"
#include "common/MarkerColourText.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QListWidgetItem>
#include <QSqlQuery>

namespace {

// The entry's text is the marker's name; the row's id and the colour name hang on it under these
// roles.
constexpr int MarkerIdRole = Qt::UserRole + 100;
constexpr int MarkerColourRole = Qt::UserRole + 1;

QVariantMap markerRecord(const MarkerEditEdit &editor)
{
    return { { QStringLiteral("markername"), editor.markerName() },
             { QStringLiteral("markercolor"), editor.markerColor().name() } };
}

} // namespace

MarkerEdit::MarkerEdit(QWidget *parent, Dbfunc *db, int module)
    : QDialog(parent)
    , ui(new Ui::MarkerEdit)
    , m_db(db)
    , m_module(module)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    loadList();
}

void MarkerEdit::loadList()
{
    ui->listWidget->clear();
    const DbRows rows =
        m_db->selectRows(QStringLiteral("SELECT * FROM marker WHERE markermodul = ? ORDER BY markersort ASC"), { m_module });
    for (const DbRow &row : rows) {
        auto *item = new QListWidgetItem(ui->listWidget);
        showMarker(item, row.value(QStringLiteral("id")).toInt(), row.value(QStringLiteral("markername")).toString(),
                   row.value(QStringLiteral("markercolor")).toString());
    }
    ui->listWidget->clearSelection();
    // Called directly, because clearing a selection that is already empty sends no signal and the
    // buttons would keep their old state.
    on_listWidget_itemSelectionChanged();
}

// Callers roll back their transaction first, so that the reload reads what is really stored.
void MarkerEdit::reportFailure()
{
    showMessage(this, tr("Der Marker konnte nicht gespeichert werden."), 2);
    loadList();
}

MarkerEdit::~MarkerEdit()
{
    delete ui;
}

void MarkerEdit::showMarker(QListWidgetItem *item, int id, const QString &name, const QString &colour)
{
    item->setText(name);
    item->setData(MarkerIdRole, id);
    item->setData(MarkerColourRole, colour);
    const QColor background(colour);
    item->setBackground(background);
    // The text colour is chosen against the marker's own background, with the palette's colour
    // handed in as well.
    item->setForeground(MarkerColourText::textOn(background, palette().color(QPalette::Text)));
}

void MarkerEdit::on_listWidget_itemSelectionChanged()
{
    // A cleared selection can leave a current row behind, so moving needs both. With three
    // entries, row 0 cannot go up and row 2 cannot go down.
    const bool selected = !ui->listWidget->selectedItems().isEmpty();
    const int row = ui->listWidget->currentRow();
    ui->DelMarker->setEnabled(selected);
    ui->EditMarker->setEnabled(selected);
    ui->MoveUpButton->setEnabled(selected && row > 0);
    ui->MoveDownButton->setEnabled(selected && row >= 0 && row < ui->listWidget->count() - 1);
}

void MarkerEdit::on_NewMarker_clicked()
{
    auto *editor = new MarkerEditEdit(this, QString(), QColor(0, 0, 0));
    editor->setWindowModality(Qt::WindowModal);
    if (editor->exec() == QDialog::Accepted) {
        QVariantMap record = markerRecord(*editor);
        // Set for new markers alone; an edit writes just name and colour and leaves the module as
        // it is.
        record.insert(QStringLiteral("markermodul"), m_module);
        const int id = m_db->insertRecord(record, QStringLiteral("marker"));
        if (id <= 0) {
            // An entry without a row would vanish at the next opening.
            showMessage(this, tr("Der Marker konnte nicht gespeichert werden."), 2);
            editor->deleteLater();
            return;
        }
        // The new entry goes to the end of the list, and saving the order then gives its row the
        // matching last markersort.
        auto *item = new QListWidgetItem(ui->listWidget);
        showMarker(item, id, editor->markerName(), editor->markerColor().name());
        ui->listWidget->clearSelection();
        if (!saveSortOrder())
            reportFailure();
    }
    editor->deleteLater();
}

void MarkerEdit::on_EditMarker_clicked()
{
    const QList<QListWidgetItem *> selected = ui->listWidget->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem *item = selected.first();
    const int id = item->data(MarkerIdRole).toInt();
    auto *editor = new MarkerEditEdit(this, item->text(), QColor(item->data(MarkerColourRole).toString()));
    editor->setWindowModality(Qt::WindowModal);
    if (editor->exec() == QDialog::Accepted) {
        // Opened only after the editor has closed, so no transaction is held while the user is
        // typing.
        FolderTransaction transaction(m_db);
        // The chain stops at the first failure, so a commit is tried only after the update went
        // through.
        if (!transaction.isOpen()
            || !m_db->updateRecord(markerRecord(*editor), QStringLiteral("marker"),
                                   QStringLiteral("id = ?"), { id })
            || !transaction.commit()) {
            transaction.rollback();
            editor->deleteLater();
            reportFailure();
            return;
        }
        // The modal editor ran an event loop: look the entry up again by id.
        for (int i = 0; i < ui->listWidget->count(); ++i) {
            if (ui->listWidget->item(i)->data(MarkerIdRole).toInt() == id)
                showMarker(ui->listWidget->item(i), id, editor->markerName(), editor->markerColor().name());
        }
        ui->listWidget->clearSelection();
    }
    editor->deleteLater();
}

void MarkerEdit::on_listWidget_itemDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    on_EditMarker_clicked();
}

void MarkerEdit::on_DelMarker_clicked()
{
    const QList<QListWidgetItem *> selected = ui->listWidget->selectedItems();
    if (selected.isEmpty())
        return;
    const int id = selected.first()->data(MarkerIdRole).toInt();
    if (!askQuestion(this, tr("Marker löschen"),
                     tr("Möchtest Du den Marker - %1 - wirklich löschen?").arg(selected.first()->text())))
        return;
    // Clearing the marker from its rows and deleting it go together.
    FolderTransaction transaction(m_db);
    QString leftAlone;
    bool written = transaction.isOpen();
    // Module 1 has its markers on conversationsx rows, the others on items. Both store the
    // marker's id plus 100, so marker 7 is found as 107, and 0 means no marker.
    if (written && m_module == 1) {
        QSqlQuery clear(m_db->database);
        written = FolderSql::execBound(m_db, clear, QStringLiteral("UPDATE conversationsx SET marker = 0 WHERE marker = ?"),
                                       { id + 100 });
        clear.finish();
    } else if (written) {
        // An ad a publishing run holds keeps the marker, and so the marker stays.
        bool read = false;
        QList<qlonglong> ads;
        for (const QVariantMap &row :
             FolderSql::selectBound(m_db, QStringLiteral("SELECT id FROM items WHERE marker = ?"), { id + 100 }, &read))
            ads << row.value(QStringLiteral("id")).toLongLong();
        // The marker condition is repeated for the write, so an ad that got another marker after
        // the ids were read keeps it.
        const AdWriteResult cleared =
            AdWrites(m_db).setStates(AdSelection::of(ads).where(QStringLiteral("marker = ?"), { id + 100 }),
                                     { { QStringLiteral("marker"), 0 } });
        // read tells a failed SELECT from one without hits; both give an empty list, but only the
        // second may lead to the deletion.
        written = read && cleared.ok();
        leftAlone = cleared.leftAloneText();
    }
    if (written && leftAlone.isEmpty()) {
        QSqlQuery remove(m_db->database);
        written = FolderSql::execBound(m_db, remove, QStringLiteral("DELETE FROM marker WHERE id = ?"), { id });
        remove.finish();
    }
    // Asked before the general failure, so the user learns which ads were left alone. The rollback
    // also gives the marker back to ads already cleared.
    if (!leftAlone.isEmpty()) {
        transaction.rollback();
        showMessage(this, tr("Der Marker wurde nicht gelöscht.") + QLatin1Char('\n') + leftAlone);
        return;
    }
    if (!written || !transaction.commit()) {
        transaction.rollback();
        reportFailure();
        return;
    }
    // The list changes only after the commit. Deleting a QListWidgetItem also takes it out of its
    // list. The gap left in markersort does not disturb the order.
    qDeleteAll(ui->listWidget->selectedItems());
    on_listWidget_itemSelectionChanged();
}

void MarkerEdit::moveCurrent(int step)
{
    const int row = ui->listWidget->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= ui->listWidget->count())
        return;
    // takeItem() hands the entry over without deleting it and insertItem() gives it back to the
    // list. The current row shifts meanwhile, so it is set again for the next move.
    QListWidgetItem *item = ui->listWidget->takeItem(row);
    ui->listWidget->insertItem(target, item);
    ui->listWidget->setCurrentRow(target);
    if (!saveSortOrder())
        reportFailure();
}

void MarkerEdit::on_MoveUpButton_clicked()
{
    moveCurrent(-1);
}

void MarkerEdit::on_MoveDownButton_clicked()
{
    moveCurrent(1);
}

// Numbers the rows by list position, so three entries get 0, 1 and 2. All updates share one
// transaction: a failure at any entry leaves the former order complete.
bool MarkerEdit::saveSortOrder()
{
    FolderTransaction transaction(m_db);
    if (!transaction.isOpen())
        return false;
    {
        // The query lives in a block of its own, so it is gone before the commit.
        QSqlQuery update(m_db->database);
        for (int i = 0; i < ui->listWidget->count(); ++i) {
            const int id = ui->listWidget->item(i)->data(MarkerIdRole).toInt();
            if (!FolderSql::execBound(m_db, update, QStringLiteral("UPDATE marker SET markersort = ? WHERE id = ?"),
                                      { i, id })) {
                update.finish();
                transaction.rollback();
                return false;
            }
        }
    }
    return transaction.commit();
}
