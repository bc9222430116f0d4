#include "ItemListReader.h"

#include "db/DbErrorText.h"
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
        // A connection closed by an earlier loss comes back here; while the
        // server stays away the reopen's reason is the failure.
        if (db.isMySql && !db.database.isOpen() && !db.ensureOpen()) {
            if (db.lastError.isEmpty())
                db.lastError = tr("Die Verbindung zum Datenbankserver ist nicht offen.");
            break;
        }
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
            db.lastError = failureText(q.lastError());
            db.noteFailure(q.lastError());
            break;
        }
        const QSqlError error = q.lastError();
        db.lastError = failureText(error);
        if (error.text().contains(QLatin1String("database is locked"))) {
            qWarning() << "Database is locked, wait 200ms and try again";
            QThread::msleep(200);
            continue;
        }
        db.noteFailure(error);
        if (!reconnected && db.isMySql
            && DbErrorText::isConnectionLoss(error.nativeErrorCode().toInt(), error.text())) {
            // A read is safe to send again: once, on a reopened connection.
            reconnected = true;
            continue;
        }
        break;
    }
    qDebug() << "SQL Error: " << db.lastError << " from query: " << sql;
    return false;
}

QString ItemListReader::failureText(const QSqlError &error)
{
    const QString text = error.text().trimmed();
    if (!text.isEmpty())
        return text;
    // The driver may fail without words (a statement prepared on a
    // connection that is not open): the failure is told all the same.
    return error.nativeErrorCode().isEmpty()
        ? tr("Die Datenbank hat die Abfrage ohne Meldung abgelehnt.")
        : tr("Die Datenbank hat die Abfrage abgelehnt (Fehler %1).").arg(error.nativeErrorCode());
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
