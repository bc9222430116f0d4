#include "TriggersAside.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

TriggersAside::TriggersAside(QSqlDatabase target)
    : m_target(std::move(target))
{
    const bool mysql = m_target.driverName() == QLatin1String("QMYSQL");
    QSqlQuery list(m_target);
    QStringList names;
    if (list.exec(mysql ? QStringLiteral("SHOW TRIGGERS")
                        : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"))) {
        while (list.next())
            names << list.value(0).toString();
    }
    for (const QString &name : qAsConst(names)) {
        QSqlQuery definition(m_target);
        const QString quoted = QLatin1Char('`') + QString(name).replace(QLatin1Char('`'), QLatin1String("``"))
            + QLatin1Char('`');
        bool read = false;
        if (mysql) {
            read = definition.exec(QStringLiteral("SHOW CREATE TRIGGER ") + quoted) && definition.next();
        } else {
            definition.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"));
            definition.addBindValue(name);
            read = definition.exec() && definition.next();
        }
        const QString statement = read ? definition.value(mysql ? 2 : 0).toString() : QString();
        if (statement.isEmpty())
            continue;
        QSqlQuery drop(m_target);
        if (drop.exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + quoted))
            m_dropped << statement;
        else
            qWarning() << "Transfer: trigger kept:" << drop.lastError().text();
    }
}

TriggersAside::~TriggersAside()
{
    for (const QString &statement : qAsConst(m_dropped)) {
        QSqlQuery create(m_target);
        if (!create.exec(statement))
            qWarning() << "Transfer: trigger not made again:" << create.lastError().text();
    }
}
