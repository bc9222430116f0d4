#include "JtlSetupSession.h"

#include "ShopSetupSupport.h"

#include "db/Dbfunc.h"
#include "shops/jtl/JtlSqlDatabase.h"

JtlSetupSession::JtlSetupSession(Dbfunc &db, const QString &connectionText, const QString &name)
    : m_db(db)
{
    // A server that does not answer must not hold the dialog longer than
    // any other connection test.
    const QString options = QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(ShopSetup::kTestSeconds);
    if (m_db.openOdbc(connectionText, name, options))
        m_jtl = std::make_unique<JtlSqlDatabase>(m_db.odbcDatabase, JtlSqlDatabase::dialectOf(m_db.odbcDatabase));
}

JtlSetupSession::~JtlSetupSession()
{
    m_jtl.reset();
    m_db.closeOdbc();
}

QString JtlSetupSession::error() const
{
    return m_db.odbcError;
}

JtlDatabase &JtlSetupSession::jtl()
{
    return *m_jtl;
}
