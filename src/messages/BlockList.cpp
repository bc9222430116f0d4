/*
 * Shows the blocked users and the spam filter text in one dialog and lets the user change both.
 * The constructor fills the tree from blacklist_conversation and the text field from the options,
 * over a connection the dialog owns. Lifting a blockade deletes its table row straight away,
 * whereas the filter text is stored only when the dialog is accepted, so cancelling does not bring
 * a lifted blockade back.
 */
#include "BlockList.h"
#include "ui_BlockList.h"

#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"

#include <QDateTime>
#include <QMenu>

namespace {

// Item data role holding the table id on column 0, out of sight; lift() finds the row to delete by
// it.
constexpr int kIdRole = Qt::UserRole + 100;

} // namespace

BlockList::BlockList(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags())
    , ui(new Ui::BlockList)
    , menu(nullptr)
    , db(new Dbfunc(QStringLiteral("blocklist")))
{
    // setupUi() also connects the on_<object>_<signal> slots by name, so renaming a slot or a
    // widget in the form breaks the link without a compile error.
    ui->setupUi(this);
    ui->treeWidget->setHeaderLabels({ tr("Blockiert am"), tr("Benutzername"), tr("Benutzer ID"), tr("Plattform") });
    for (const DbRow &row : db->selectRows(QStringLiteral("SELECT * FROM blacklist_conversation ORDER BY blacklist_datetime DESC"))) {
        auto *item = new QTreeWidgetItem(ui->treeWidget);
        const QDateTime when = QDateTime::fromString(row.value(QStringLiteral("blacklist_datetime")).toString(),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A date that does not parse leaves the cell empty, but the row is still listed and can be
        // lifted.
        item->setText(0, when.isValid() ? when.toString(QStringLiteral("dd.MM.yyyy")) : QString());
        item->setData(0, kIdRole, row.value(QStringLiteral("id")).toString());
        item->setText(1, row.value(QStringLiteral("blacklist_username")).toString());
        item->setText(2, row.value(QStringLiteral("blacklist_userid")).toString());
        item->setText(3, row.value(QStringLiteral("blacklist_platform")).toString());
    }
    // Rows come newest first, so this selects the oldest blockade.
    if (ui->treeWidget->topLevelItemCount() > 0)
        ui->treeWidget->topLevelItem(ui->treeWidget->topLevelItemCount() - 1)->setSelected(true);
    for (int c = 0; c < ui->treeWidget->columnCount(); ++c)
        ui->treeWidget->resizeColumnToContents(c);
    ui->treeWidget->show();
    menu = new QMenu(this);
    menu->addAction(ui->actionBlockade_aufheben);
    ui->treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tabWidget->setCurrentIndex(0);
    ui->treeWidget->setFocus();
    ui->plainTextEdit->setPlainText(db->getOption(QStringLiteral("spamfilter"), QString()));
    // The size is fixed only after the columns and the text are in place, so the dialog is
    // measured with its content.
    adjustSize();
    setFixedSize(size());
}

BlockList::~BlockList()
{
    delete db;
    delete ui;
}

void BlockList::on_treeWidget_customContextMenuRequested(QPoint pos)
{
    // Set anew at each opening, since the selection may have changed or emptied meanwhile.
    ui->actionBlockade_aufheben->setEnabled(!ui->treeWidget->selectedItems().isEmpty());
    menu->popup(ui->treeWidget->viewport()->mapToGlobal(pos));
}

// Deletes the table row first and the tree row only if that worked, so the list keeps showing
// blockades that still exist. A count of 0, when the entry was already gone, also passes as
// lifted. After true, row is destroyed and must not be used.
bool BlockList::lift(QTreeWidgetItem *row, QStringList *failed)
{
    const int deleted = FolderSql::execCounted(db, QStringLiteral("DELETE FROM blacklist_conversation WHERE id = ?"),
                                               { row->data(0, kIdRole).toLongLong() });
    if (deleted < 0) {
        *failed << row->text(1);
        row->setSelected(false);
        return false;
    }
    delete row;
    return true;
}

void BlockList::on_actionBlockade_aufheben_triggered()
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    QStringList failed;
    if (selected.size() == 1) {
        // The question names the user only when a single row is marked; several rows share a
        // general text.
        const QString name = selected.first()->text(1);
        QString title = tr("Blockade von %1 aufheben");
        QString text = tr("Wenn Du die Blockade von %1 aufhebst, kann der Nutzer Dir wieder Nachrichten schicken. Die "
                          "Blockade wird nur im Programm aufgehoben, fortfahren?");
        title.replace(QStringLiteral("%1"), name);
        text.replace(QStringLiteral("%1"), name);
        if (!askQuestion(this, title, text))
            return;
        lift(selected.first(), &failed);
    } else {
        if (!askQuestion(this, tr("Blockade der markierten Nutzer aufheben"),
                         tr("Wenn Du die Blockade aufhebst, können die Nutzer Dir wieder Nachrichten schicken. Die Blockade "
                            "wird nur im Programm aufgehoben, fortfahren?")))
            return;
        // A row whose deletion failed is deselected, so the walk ends.
        while (!ui->treeWidget->selectedItems().isEmpty())
            lift(ui->treeWidget->selectedItems().first(), &failed);
    }
    // Failures are gathered into one message after the walk; with several of them, the reason
    // shown is the one db->lastError holds last.
    if (!failed.isEmpty())
        showMessage(this,
                    tr("Die Blockade konnte nicht aufgehoben werden: %1\n%2")
                        .arg(failed.join(QStringLiteral(", ")), db->lastError),
                    2);
}

void BlockList::on_buttonBox_accepted()
{
    db->setOption(QStringLiteral("spamfilter"), ui->plainTextEdit->toPlainText());
}
