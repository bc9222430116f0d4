#pragma once

// Small helpers of the save tests: rows read back, failing statements on
// both engines, picture files. Header-only.

#include "AnswerDropRelay.h"
#include "EditorFixture.h"

#include "editor/AddItem.h"
#include "db/MySqlSettings.h"
#include "editor/EditorSql.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <memory>

namespace SaveHelpers {

inline QVariantMap item(Dbfunc *db, int id)
{
    const QList<QVariantMap> rows = EditorSql::select(db, QStringLiteral("SELECT * FROM items WHERE id = ?"), { id });
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

inline QStringList history(Dbfunc *db, int id)
{
    QStringList out;
    for (const QVariantMap &row : EditorSql::select(
             db, QStringLiteral("SELECT infotext FROM whatwedo WHERE dbid = ? ORDER BY id"), { id }))
        out << row.value(QStringLiteral("infotext")).toString();
    return out;
}

inline QVariantMap platformRow(Dbfunc *db, int id, const QString &type)
{
    const QList<QVariantMap> rows = EditorSql::select(
        db, QStringLiteral("SELECT * FROM ip_items_platforms WHERE ip_parentid = ? AND ip_platformtype = ?"),
        { id, type });
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

inline int count(Dbfunc *db, const QString &table)
{
    return db->countRows(QStringLiteral("SELECT * FROM %1").arg(table));
}

// A trigger that refuses the statement on the table (only for the row
// whose id is given, when one is): the database's own failure, as a full
// disk or a lost connection would give.
inline bool refuse(Dbfunc *db, const QString &when, const QString &table, const QString &condition = QString())
{
    const QString name = QStringLiteral("test_refuse_%1_%2").arg(when.toLower(), table);
    if (db->isMySql) {
        const QString body = condition.isEmpty()
            ? QStringLiteral("SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Festplatte voll'")
            : QStringLiteral("BEGIN IF %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Festplatte voll'; END IF; END")
                  .arg(condition);
        return db->execSql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4")
                               .arg(name, when, table, body));
    }
    return db->execSql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4 BEGIN SELECT "
                                      "RAISE(ABORT, 'Festplatte voll'); END")
                           .arg(name, when, table,
                                condition.isEmpty() ? QString() : QStringLiteral("WHEN ") + condition));
}

inline bool allow(Dbfunc *db, const QString &when, const QString &table)
{
    return db->execSql(QStringLiteral("DROP TRIGGER test_refuse_%1_%2").arg(when.toLower(), table));
}

inline QString writePicture(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(path, "JPEG");
    return path;
}

inline QStringList files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A connection of the editor's to the fixture's server through relay.
inline std::unique_ptr<Dbfunc> relayedConnection(EditorFixture &f, const AnswerDropRelay &relay)
{
    MySqlSettings relayed = f.env.mysqlSettings();
    relayed.port = relay.port();
    relayed.publish();
    return std::make_unique<Dbfunc>(QStringLiteral("relayed"));
}

// OK with the answer to the save's COMMIT lost on the way back. With
// serverAway the look-up right after cannot reach the server either: what
// the window shows then is kept, and OK (with "Ja" to a question) is
// pressed again, once the reconnect's wait has passed, until the window
// closes.
struct LostCommit
{
    bool dropped = false;   // exactly the COMMIT's answer was lost
    bool stayed = false;    // the window stayed after the first OK
    int shown = 0;          // messages shown up to then
    QString text;           // the last of them
};

// With withheld the COMMIT never reaches the server (it rolls back), the
// client reads the same lost connection; OK is pressed once more.
inline LostCommit acceptWithCommitLost(AddItem &editor, AnswerDropRelay &relay, bool serverAway,
                                       MessageBoxRecorder &messages, bool withheld = false)
{
    LostCommit lost;
    if (withheld)
        relay.withholdNextCommit();
    else
        relay.dropNextCommit();
    relay.refuseNewClients(serverAway);
    editor.accept();
    lost.dropped = relay.dropped() == 1;
    if (withheld) {
        lost.stayed = editor.result() != int(QDialog::Accepted);
        lost.shown = messages.count();
        lost.text = lost.shown > 0 ? messages.last().text : QString();
        editor.accept();
        return lost;
    }
    if (!serverAway)
        return lost;
    lost.stayed = editor.result() != int(QDialog::Accepted);
    lost.shown = messages.count();
    lost.text = lost.shown > 0 ? messages.last().text : QString();
    relay.refuseNewClients(false);
    for (int i = 0; i < 20 && editor.result() != int(QDialog::Accepted); ++i) {
        QTest::qWait(400);
        messages.answerNext(true);
        editor.accept();
    }
    return lost;
}

} // namespace SaveHelpers
