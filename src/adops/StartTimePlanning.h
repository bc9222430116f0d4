#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>

class Dbfunc;

namespace Ui {
class StartTimePlanning;
}

// "Startzeit planen": a start time for the first ad and minutes between two
// ads; on OK the ads are filed in the planned folder -3 as new listings.
// Ads that are still online (active or paused) are not planned: their
// marketplace ids must stay until they are ended. An ad a publishing run
// holds, or one moved since the list showed it, is left alone and the
// seller told.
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
    // The folders the list showed the ads in (by id): an ad moved since
    // is left alone and the seller told. Without one, the folder read at OK.
    void setSeenFolders(const QHash<QString, int> &folders) { m_seenFolders = folders; }

    Ui::StartTimePlanning *form() const { return ui; }

public slots:
    void accept() override;
    void on_buttonBox_helpRequested();

private:
    Ui::StartTimePlanning *ui;
    QStringList m_ids;
    QStringList m_planned;
    int m_live = 0;
    QHash<QString, int> m_seenFolders;
    Dbfunc *m_db;
};
