#include "MySqlRestoreJob.h"

#include "MySqlTableRestore.h"

#include "db/Dbfunc.h"

MySqlRestoreJob::MySqlRestoreJob(QString dumpFolder)
    : m_folder(std::move(dumpFolder))
{
}

void MySqlRestoreJob::work()
{
    QString why;
    MySqlTableRestore::Outcome outcome = MySqlTableRestore::Outcome::Unchanged;
    {
        Dbfunc db(QStringLiteral("restore"));
        QList<MySqlTableRestore::Table> tables;
        if (!db.isMySql)
            why = tr("die wiederhergestellten Einstellungen verbinden nicht mit MySQL");
        else if (!db.isOpen())
            why = db.lastError;
        else if (MySqlTableRestore::check(m_folder, MySqlTableRestore::expectedTables(), &tables, &why))
            outcome = MySqlTableRestore::restoreTables(
                db, tables, [this](const QString &text, int total, int value) { emit getStatus(text, total, value); },
                &why);
    }
    emit done(outcome == MySqlTableRestore::Outcome::Restored, why, outcome == MySqlTableRestore::Outcome::Unknown);
    emit finished();
}
