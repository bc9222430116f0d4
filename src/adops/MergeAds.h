#pragma once

#include <QDialog>
#include <QMap>
#include <QStringList>

class Dbfunc;

namespace Ui {
class MergeAds;
}

// "Zusammenführen": the user picks the main ad; the publications of the
// other ads (the platform columns of items and their active platform rows)
// move into it and the other ads are deleted, all in one transaction.
class MergeAds : public QDialog
{
    Q_OBJECT

public:
    MergeAds(const QStringList &ids, QWidget *parent, Dbfunc *db);
    ~MergeAds() override;

    // The platform on which two of the ads (or two rows of one ad) are
    // active, as named in the warning; empty when there is none. missing
    // is set when one of the ads is gone.
    static QString conflict(Dbfunc *db, const QStringList &ids, bool *missing);

    // Set by accept(): the main ad and the ads merged into it and deleted,
    // with the folder whose count each of them left.
    QString mainId;
    QStringList mergedIds;
    QMap<int, int> folderChanges;

    Ui::MergeAds *form() const { return ui; }

public slots:
    void accept() override;
    void on_buttonBox_helpRequested();

private:
    bool merge(QString &error);

    Ui::MergeAds *ui;
    Dbfunc *db;
};
