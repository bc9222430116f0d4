#pragma once

#include <QDialog>

class Dbfunc;
class QListWidgetItem;

namespace Ui {
class MarkerEdit;
}

// Lists the own markers of one module (0 ads, 1 conversations) and creates,
// edits, orders and deletes them. Every change is written at once on the
// caller's connection; closing stores nothing further.
class MarkerEdit : public QDialog
{
    Q_OBJECT

public:
    MarkerEdit(QWidget *parent, Dbfunc *db, int module);
    ~MarkerEdit() override;

    // Writes the list order into "markersort", from 0 on, in one
    // transaction; false (nothing changed) when a statement failed.
    bool saveSortOrder();

private slots:
    void on_NewMarker_clicked();
    void on_EditMarker_clicked();
    void on_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_DelMarker_clicked();
    void on_MoveUpButton_clicked();
    void on_MoveDownButton_clicked();
    void on_listWidget_itemSelectionChanged();

private:
    void showMarker(QListWidgetItem *item, int id, const QString &name, const QString &colour);
    void moveCurrent(int step);
    // Fills the list from the database, selection cleared.
    void loadList();
    // A change that could not be stored: the message, and the list shows
    // what the database holds.
    void reportFailure();

    Ui::MarkerEdit *ui;
    Dbfunc *m_db;
    int m_module;
};
