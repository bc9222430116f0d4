#pragma once

#include <QObject>
#include <QString>

#include <memory>

class PresentAds;

// Puts the table dumps of a folder back into the MySQL database on a thread
// of its own (JobThread), with a connection of its own: the dumps are read
// through once more (MySqlTableRestore::check, every table of the schema)
// and restored in one transaction (MySqlTableRestore::restore). getStatus
// tells the rows restored so far; done() the outcome, a German text when it
// failed: nothing changed, or, with unknown, the answer to the COMMIT was
// lost and whether the tables are the backup's could not be looked up.
// present, when given, gets what the tables knew of their ads right before
// they are replaced (PresentAds), written before done().
class MySqlRestoreJob : public QObject
{
    Q_OBJECT
public:
    explicit MySqlRestoreJob(QString dumpFolder, std::shared_ptr<PresentAds> present = {});

signals:
    void getStatus(QString text, int total, int value);
    void done(bool ok, QString why, bool unknown);
    void finished();

public slots:
    void work();

private:
    QString m_folder;
    std::shared_ptr<PresentAds> m_present;
};
