/*
 * Runs an import over one ODBC connection that belongs to the Dbfunc object. open() must succeed
 * first: it wraps the connection in m_jtl together with its SQL dialect, and both import steps
 * work through that wrapper and return false without it. close() ends the run.
 */
#include "JtlImporter.h"

#include "JtlArticleImport.h"
#include "JtlCategoryImport.h"
#include "JtlDatabase.h"
#include "JtlSqlDatabase.h"

#include "db/Dbfunc.h"
#include "db/SqliteSession.h"
#include "shops/JtlConnection.h"
#include "shops/Shopware.h"

JtlImporter::JtlImporter() = default;
// Defined here because the header only forward-declares JtlDatabase, and unique_ptr needs the full
// type to delete it.
JtlImporter::~JtlImporter() = default;

void JtlImporter::install()
{
    ShopImporter::setCreator(QStringLiteral("jtl"), [] { return std::make_unique<JtlImporter>(); });
}

bool JtlImporter::open(Shopware &worker, Dbfunc &db, const ShopInterface &shop)
{
    if (!db.openOdbc(JtlConnection::text(shop))) {
        QString reason = db.odbcError;
        const QString password = shop.field(5);
        // Replacing an empty text would insert the mask between all characters of the message.
        if (!password.isEmpty())
            reason.replace(password, QStringLiteral("***"));
        worker.lastError = reason;
        return false;
    }
    const JtlSqlDatabase::Dialect dialect = JtlSqlDatabase::dialectOf(db.odbcDatabase);
    if (dialect == JtlSqlDatabase::Dialect::Sqlite)
        SqliteSession::prepare(db.odbcDatabase);
    m_jtl = std::make_unique<JtlSqlDatabase>(db.odbcDatabase, dialect);
    return true;
}

bool JtlImporter::importCategories(Shopware &worker, Dbfunc &db)
{
    if (!m_jtl)
        return false;
    return JtlCategoryImport(worker, db, *m_jtl).run();
}

bool JtlImporter::importArticles(Shopware &worker, Dbfunc &db, const ShopTargetAccounts &targets)
{
    if (!m_jtl)
        return false;
    return JtlArticleImport(worker, db, *m_jtl, db.adImagesPath(), db.thumbnailsPath()).run(targets);
}

int JtlImporter::statementCount() const
{
    return m_jtl ? m_jtl->statementCount() : 0;
}

void JtlImporter::close(Shopware &, Dbfunc &db)
{
    // The wrapper goes before the connection it was built on.
    m_jtl.reset();
    db.closeOdbc();
}
