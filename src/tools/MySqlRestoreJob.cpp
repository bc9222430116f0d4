/*
 * Checks the dumps, notes the present ads and restores the tables in one run of work(), then
 * reports through done() and last through finished(), the signal on which JobThread deletes the
 * worker.
 */
#include "MySqlRestoreJob.h"

#include "MySqlTableRestore.h"

#include "db/Dbfunc.h"
#include "db/PresentAds.h"

MySqlRestoreJob::MySqlRestoreJob(QString dumpFolder, std::shared_ptr<PresentAds> present)
    : m_folder(std::move(dumpFolder))
    , m_present(std::move(present))
{
}

void MySqlRestoreJob::work()
{
    QString why;
    // Stands for every way out before restoreTables: done() then gets false for both ok and
    // unknown, with the cause in why.
    MySqlTableRestore::Outcome outcome = MySqlTableRestore::Outcome::Unchanged;
    {
        // This object lives only in the block and is gone before done() is emitted.
        Dbfunc db(QStringLiteral("restore"));
        QList<MySqlTableRestore::Table> tables;
        if (!db.isMySql)
            why = tr("die wiederhergestellten Einstellungen verbinden nicht mit MySQL");
        else if (!db.isOpen())
            why = db.lastError;
        else if (MySqlTableRestore::check(m_folder, MySqlTableRestore::expectedTables(), &tables, &why)) {
            // The tables' record of their ads, for the restored ads to take over.
            if (m_present)
                *m_present = PresentAds::read(db, db.database);
            outcome = MySqlTableRestore::restoreTables(
                db, tables, [this](const QString &text, int total, int value) { emit getStatus(text, total, value); },
                &why);
        }
    }
    emit done(outcome == MySqlTableRestore::Outcome::Restored, why, outcome == MySqlTableRestore::Outcome::Unknown);
    emit finished();
}
