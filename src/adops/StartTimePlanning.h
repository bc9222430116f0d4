#pragma once

#include <QDialog>
#include <QStringList>

class Dbfunc;

namespace Ui {
class StartTimePlanning;
}

// "Startzeit planen": a start time for the first ad and minutes between two
// ads; on OK the ads are filed in the planned folder -3 as new listings.
// Ads that are still online (active or paused) are not planned: their
// marketplace ids must stay until they are ended.
class StartTimePlanning : public QDialog
{
    Q_OBJECT

public:
    StartTimePlanning(const QStringList &itemIds, Dbfunc *db, QWidget *parent = nullptr);
    ~StartTimePlanning() override;

    // The ads planned by accept(), in the order given.
    QStringList plannedIds() const { return m_planned; }
    // Ads left out because they are online.
    int liveCount() const { return m_live; }

    Ui::StartTimePlanning *form() const { return ui; }

public slots:
    void accept() override;
    void on_buttonBox_helpRequested();

private:
    Ui::StartTimePlanning *ui;
    QStringList m_ids;
    QStringList m_planned;
    int m_live = 0;
    Dbfunc *m_db;
};
