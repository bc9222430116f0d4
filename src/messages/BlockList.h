#pragma once

#include <QDialog>

class Dbfunc;
class QMenu;

namespace Ui {
class BlockList;
}

// The blocked conversation partners (newest first, blocks lifted in the
// program only) and the spam-filter phrases, on a connection of its own.
class BlockList : public QDialog
{
    Q_OBJECT

public:
    explicit BlockList(QWidget *parent);
    ~BlockList() override;

private slots:
    void on_actionBlockade_aufheben_triggered();
    void on_treeWidget_customContextMenuRequested(QPoint pos);
    void on_buttonBox_accepted();

private:
    // Deletes the block of one tree row; the row leaves the tree only when
    // that worked, so a block that stays is never shown as lifted.
    bool lift(class QTreeWidgetItem *row, QStringList *failed);

    Ui::BlockList *ui;
    QMenu *menu;
    Dbfunc *db;
};
