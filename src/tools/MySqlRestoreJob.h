#pragma once

#include <QObject>
#include <QString>

// Puts the table dumps of a folder back into the MySQL database on a thread
// of its own (JobThread), with a connection of its own: the dumps are read
// through once more (MySqlTableRestore::check, every table of the schema)
// and restored in one transaction (MySqlTableRestore::restore). getStatus
// tells the rows restored so far; done() the outcome, a German text when it
// failed and nothing changed.
class MySqlRestoreJob : public QObject
{
    Q_OBJECT
public:
    explicit MySqlRestoreJob(QString dumpFolder);

signals:
    void getStatus(QString text, int total, int value);
    void done(bool ok, QString why);
    void finished();

public slots:
    void work();

private:
    QString m_folder;
};
