#include "ItemListReader.h"

#include "db/Dbfunc.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {
constexpr int kLockRetries = 25;
}

bool ItemListReader::run(Dbfunc &db, const ItemListQuery &query, const HeaderFn &onHeader, const RowFn &onRow,
                         const std::atomic_bool *stop)
{
    db.lastError.clear();
    const QString sql = db.isMySql
                            ? Dbfunc::rewriteDatetime(query.sql, {QStringLiteral("starttime"), QStringLiteral("planning")})
                            : query.sql;
    bool reconnected = false;
    for (int attempt = 0; attempt <= kLockRetries; ++attempt) {
        QSqlQuery q(db.database);
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        if (ok) {
            for (const QVariant &value : query.values)
                q.addBindValue(value);
            ok = q.exec();
        }
        if (ok) {
            if (onHeader)
                onHeader(q.record());
            while ((!stop || !*stop) && q.next()) {
                if (onRow)
                    onRow(q);
            }
            // A read that breaks off (a damaged page, a lost connection)
            // ends the loop like the last row: the rows so far are not all.
            const bool stopped = stop && *stop;
            if (stopped || !q.lastError().isValid()) {
                q.finish();
                return true;
            }
            db.lastError = q.lastError().text();
            break;
        }
        const QSqlError error = q.lastError();
        db.lastError = error.text();
        if (error.text().contains(QLatin1String("database is locked"))) {
            qWarning() << "Database is locked, wait 200ms and try again";
            QThread::msleep(200);
            continue;
        }
        if (!reconnected && db.isMySql
            && (error.nativeErrorCode() == QLatin1String("2006")
                || error.text().contains(QLatin1String("Lost connection to MySQL")))) {
            // Let the query layer reopen the connection with its session setup.
            reconnected = true;
            db.selectValue(QStringLiteral("SELECT 1"));
            continue;
        }
        break;
    }
    qDebug() << "SQL Error: " << db.lastError << " from query: " << sql;
    return false;
}

QList<QVariantMap> ItemListReader::selectRows(Dbfunc &db, const ItemListQuery &query)
{
    QList<QVariantMap> rows;
    QStringList names;
    run(
        db, query,
        [&](const QSqlRecord &record) {
            for (int i = 0; i < record.count(); ++i)
                names << record.fieldName(i);
        },
        [&](const QSqlQuery &q) {
            QVariantMap row;
            for (int i = 0; i < names.size(); ++i) {
                if (!names.at(i).isNull())
                    row.insert(names.at(i), q.value(i));
            }
            rows << row;
        });
    return rows;
}
