#pragma once

#include <QString>

#include <memory>

class Dbfunc;
class JtlDatabase;
class JtlSqlDatabase;

// One look into the JTL-Wawi database from the setup dialog: opens the ODBC
// connection on the Dbfunc (replacing the one of the same name an earlier
// look left), bounded by the connection test's time, and closes it again
// when it ends.
class JtlSetupSession
{
public:
    JtlSetupSession(Dbfunc &db, const QString &connectionText, const QString &name = QStringLiteral("fromSetup"));
    ~JtlSetupSession();

    JtlSetupSession(const JtlSetupSession &) = delete;
    JtlSetupSession &operator=(const JtlSetupSession &) = delete;

    bool isOpen() const { return m_jtl != nullptr; }
    // The driver's text when the connection did not open.
    QString error() const;
    JtlDatabase &jtl();

private:
    Dbfunc &m_db;
    std::unique_ptr<JtlSqlDatabase> m_jtl;
};
