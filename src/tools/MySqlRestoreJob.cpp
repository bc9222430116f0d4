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
    bool ok = false;
    {
        Dbfunc db(QStringLiteral("restore"));
        QList<MySqlTableRestore::Table> tables;
        if (!db.isMySql)
            why = tr("die wiederhergestellten Einstellungen verbinden nicht mit MySQL");
        else if (!db.isOpen())
            why = db.lastError;
        else if (MySqlTableRestore::check(m_folder, MySqlTableRestore::expectedTables(), &tables, &why))
            ok = MySqlTableRestore::restore(
                db, tables, [this](const QString &text, int total, int value) { emit getStatus(text, total, value); },
                &why);
    }
    emit done(ok, why);
    emit finished();
}
