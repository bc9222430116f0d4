#include "SessionTls.h"

#include "DbErrorText.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

bool SessionTls::requested(const QSqlDatabase &connection)
{
    return connection.driverName() == QLatin1String("QMYSQL")
        && connection.connectOptions().contains(QLatin1String("SSL_"));
}

bool SessionTls::check(QSqlDatabase &connection, QString *refusal)
{
    if (!requested(connection) || !connection.isOpen())
        return true;
    QString cipher;
    QString driverText;
    {
        QSqlQuery query(connection);
        if (query.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")) && query.next())
            cipher = query.value(1).toString().trimmed();
        else
            driverText = query.lastError().text();
    }
    if (!cipher.isEmpty())
        return true;
    qWarning() << "MySQL session to" << connection.hostName() << "without TLS, closed";
    connection.close();
    if (refusal)
        *refusal = DbErrorText::withDriverText(
            tr("Die Verbindung zum Datenbankserver %1 wurde getrennt: verlangt ist eine verschlüsselte Verbindung "
               "(tls=true in mysql.setup), der Server hat sie aber unverschlüsselt angenommen. Entweder bietet er "
               "kein TLS an, oder jemand auf dem Weg hat die Verschlüsselung entfernt. Über diese Verbindung wurden "
               "keine Daten gelesen oder geschrieben.")
                .arg(connection.hostName()),
            driverText);
    return false;
}
