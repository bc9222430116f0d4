#pragma once

// The accounts made unreadable the way the world does it, for a window or
// job that reads them on a connection of its own:
// - MySQL: every connection the test opens after the constructor goes
//   through a relay in front of the server; cutOff() takes the server out of
//   reach (no new connection is let in), restore() brings it back;
// - SQLite: cutOff() damages the accounts table's page in the file (as a
//   failing disk does) and tells every connection the file changed, so
//   none reads it from its cache.
// Header-only: the test executables link kv_db before kv_testsupport.

#include "AnswerDropRelay.h"
#include "DbTestEngine.h"

#include "db/Dbfunc.h"
#include "db/MySqlSettings.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>

#include <memory>

class AccountsOutOfReach
{
public:
    explicit AccountsOutOfReach(const DbTestEngine &env)
        : m_env(env)
    {
        if (!env.isMySql())
            return;
        m_relay = std::make_unique<AnswerDropRelay>(env.mysqlSettings().port);
        MySqlSettings relayed = env.mysqlSettings();
        relayed.port = m_relay->port();
        relayed.publish();
    }
    ~AccountsOutOfReach()
    {
        if (m_relay)
            m_env.publish();
    }
    AccountsOutOfReach(const AccountsOutOfReach &) = delete;
    AccountsOutOfReach &operator=(const AccountsOutOfReach &) = delete;

    bool isReady() const { return !m_env.isMySql() || (m_relay && m_relay->port() > 0); }

    bool cutOff()
    {
        if (m_relay) {
            m_relay->refuseNewClients(true);
            return true;
        }
        return damagePage(m_env.dataDir() + Dbfunc::databaseFileName(), QStringLiteral("accounts"));
    }

    // MySQL only: the server answers new connections again.
    void restore()
    {
        if (m_relay)
            m_relay->refuseNewClients(false);
    }

    // Which page of a table's tree: its first (the root, met by the first
    // step of a read) or its last leaf (met once the rows before it came).
    enum class Page { Root, LastLeaf };

    // That page of table in the SQLite file damaged, the file's change
    // counter raised; false when either could not be done (a last leaf
    // needs a table of more than one page).
    static bool damagePage(const QString &file, const QString &table, Page which = Page::Root)
    {
        const QString name = QStringLiteral("page_damage");
        qint64 page = 0;
        qint64 pageSize = 0;
        {
            QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            probe.setDatabaseName(file);
            if (probe.open()) {
                QSqlQuery q(probe);
                q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type='table' AND name=?"));
                q.addBindValue(table);
                if (q.exec() && q.next())
                    page = q.value(0).toLongLong();
                if (q.exec(QStringLiteral("PRAGMA page_size")) && q.next())
                    pageSize = q.value(0).toLongLong();
            }
            probe.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (page < 2 || pageSize <= 0)
            return false;
        QFile f(file);
        if (!f.open(QIODevice::ReadWrite))
            return false;
        if (which == Page::LastLeaf) {
            // An interior table page (0x05) names its right-most child at
            // offset 8 of its header.
            f.seek((page - 1) * pageSize);
            const QByteArray header = f.read(12);
            if (header.size() < 12 || header.at(0) != 0x05)
                return false;
            page = qFromBigEndian<quint32>(header.constData() + 8);
        }
        // The file change counter (offset 24) goes up, as after any write.
        f.seek(24);
        const quint32 counter = qFromBigEndian<quint32>(f.read(4).constData());
        uchar next[4];
        qToBigEndian<quint32>(counter + 1, next);
        f.seek(24);
        bool ok = f.write(reinterpret_cast<const char *>(next), 4) == 4;
        f.seek((page - 1) * pageSize);
        ok = f.write(QByteArray(int(pageSize), '\xff')) == pageSize && ok;
        return f.flush() && ok;
    }

private:
    const DbTestEngine &m_env;
    std::unique_ptr<AnswerDropRelay> m_relay;
};
