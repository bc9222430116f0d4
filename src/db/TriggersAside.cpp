#include "TriggersAside.h"

#include "DbSchema.h"
#include "PendingTriggers.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString quoted(const QString &name)
{
    return QLatin1Char('`') + QString(name).replace(QLatin1Char('`'), QLatin1String("``")) + QLatin1Char('`');
}

} // namespace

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
    } else {
        m_kept << DbSchema::triggerNames(mysql);
        qWarning() << "Transfer: triggers not listed:" << list.lastError().text();
        return;
    }
    QStringList dropped;
    for (const QString &name : qAsConst(names)) {
        QSqlQuery definition(m_target);
        bool read = false;
        if (mysql) {
            read = definition.exec(QStringLiteral("SHOW CREATE TRIGGER ") + quoted(name)) && definition.next();
        } else {
            definition.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"));
            definition.addBindValue(name);
            read = definition.exec() && definition.next();
        }
        const QString statement = read ? definition.value(mysql ? 2 : 0).toString() : QString();
        QSqlQuery drop(m_target);
        if (!statement.isEmpty() && drop.exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + quoted(name))) {
            m_dropped << statement;
            dropped << name;
            continue;
        }
        m_kept << name;
        qWarning() << "Transfer: trigger kept:" << name
                   << (statement.isEmpty() ? definition.lastError().text() : drop.lastError().text());
    }
    // A trigger the user may not see is not listed: one of the schema's that
    // was not set aside counts as kept unless the server says it is absent.
    if (!mysql)
        return;
    for (const QString &name : DbSchema::triggerNames(true)) {
        if (dropped.contains(name) || m_kept.contains(name))
            continue;
        QSqlQuery probe(m_target);
        if (probe.exec(QStringLiteral("SHOW CREATE TRIGGER ") + quoted(name))
            || probe.lastError().nativeErrorCode() != QLatin1String("1360")) {   // 1360: does not exist
            m_kept << name;
            qWarning() << "Transfer: trigger not set aside:" << name << probe.lastError().text();
        }
    }
}

TriggersAside::~TriggersAside()
{
    QStringList failed;
    for (const QString &statement : qAsConst(m_dropped)) {
        // After the first failure of a lost connection the rest would fail too.
        if (!failed.isEmpty() && !m_target.isOpen()) {
            failed << statement;
            continue;
        }
        QSqlQuery create(m_target);
        if (!create.exec(statement)) {
            qWarning() << "Transfer: trigger not made again:" << create.lastError().text();
            failed << statement;
        }
    }
    // A lost connection (the server restarted, the session killed) cannot
    // make them: the next connection that works does.
    if (m_target.driverName() == QLatin1String("QMYSQL"))
        PendingTriggers::add(m_target, failed);
}
