/*
 * Compares the rows Dbfunc::selectRows returns with maps filled straight from QSqlQuery, then
 * checks that rows can be changed like maps. The comparison runs the same SELECT twice on one
 * connection, once through each path, and walks both results by index. The tests with a _data
 * function repeat for the rows DbTestEngine adds, while changesTurnIntoAMap needs no database.
 */
#include "DbTestEngine.h"

#include "db/Dbfunc.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

// Rows of selectRows keep their values packed; they must read exactly as the
// map that the driver's own values make (type, null state, content).
class TestDbRow : public QObject
{
    Q_OBJECT

private:
    // The reference: what a QVariantMap per row holds.
    static QList<QVariantMap> driverRows(Dbfunc &db, const QString &select)
    {
        // A failed query gives an empty list, which the caller notices when it compares the row
        // counts.
        QList<QVariantMap> rows;
        QSqlQuery q(db.database);
        // Has to be set before exec to take effect for this result.
        q.setForwardOnly(true);
        if (!q.exec(select))
            return rows;
        while (q.next()) {
            QVariantMap row;
            // Columns are inserted from left to right, so a repeated name overwrites the earlier
            // value. This defines which duplicate the packed row must return.
            for (int i = 0; i < q.record().count(); ++i)
                row.insert(q.record().fieldName(i), q.value(i));
            rows << row;
        }
        return rows;
    }

    static void compareValue(const QVariant &got, const QVariant &want)
    {
        // Type and null state are checked separately because QVariant equality can convert: an int
        // 1 equals a 64-bit 1. A failed QCOMPARE leaves only this helper; the test is marked as
        // failed, but the calling loop goes on.
        QCOMPARE(got.userType(), want.userType());
        QCOMPARE(got.isNull(), want.isNull());
        QCOMPARE(got, want);
    }

private slots:
    void readsAsTheDriversValues_data() { DbTestEngine::addRows(); }
    void readsAsTheDriversValues()
    {
        KV_DB_ENGINE(env);
        auto db = env.open();
        // On MySQL the column is a real date type, so a value that is not plain text is compared
        // as well.
        const QString stamp = db->isMySql ? QStringLiteral("DATETIME") : QStringLiteral("TEXT");
        QVERIFY2(db->execSql(QStringLiteral("CREATE TABLE r (id INTEGER, n BIGINT, x DOUBLE, t TEXT, e TEXT, z TEXT, "
                                            "b BLOB, d %1)%2")
                                 .arg(stamp, db->isMySql ? QStringLiteral(" DEFAULT CHARSET=utf8mb4") : QString())),
                 qPrintable(db->lastError));
        // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so a
        // detour through floating point would show. The emoji needs four bytes in UTF-8, hence
        // utf8mb4 above, and columns e and z set an empty text against NULL.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO r VALUES (1, 9007199254740993, 2.5, 'Köln 😀 ''x''', '', NULL, "
                                           "'bytes', '2024-03-01 10:00:00')")));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO r VALUES (-2, NULL, NULL, NULL, NULL, NULL, NULL, NULL)")));
        const QString longText(5000, QLatin1Char('a'));
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO r (id, t) VALUES (3, '%1')").arg(longText)));

        // The result has ten columns but nine names, as id occurs twice. Sorting by n puts the two
        // rows where it is NULL first.
        const QString select = QStringLiteral("SELECT *, t AS alias, 7 AS id FROM r ORDER BY n");
        const DbRows rows = db->selectRows(select);
        const QList<QVariantMap> want = driverRows(*db, select);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.size(), want.size());
        for (int r = 0; r < rows.size(); ++r) {
            const DbRow &row = rows.at(r);
            QCOMPARE(row.keys(), want.at(r).keys());
            QCOMPARE(row.size(), want.at(r).size());
            for (const QString &key : want.at(r).keys()) {
                QVERIFY(row.contains(key));
                compareValue(row.value(key), want.at(r).value(key));
                compareValue(row[key], want.at(r).value(key));
            }
            // Iteration runs in name order, as a map's does.
            QStringList seen;
            for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
                seen << it.key();
                compareValue(it.value(), want.at(r).value(it.key()));
            }
            QCOMPARE(seen, want.at(r).keys());
            QCOMPARE(row.toMap(), want.at(r));
            QVERIFY(!row.contains(QStringLiteral("missing")));
            QCOMPARE(row.value(QStringLiteral("missing"), 5).toInt(), 5);
        }
        // A later column of the same name wins.
        QCOMPARE(rows.at(0).value(QStringLiteral("id")).toInt(), 7);
        // The implicit conversion to a list of maps has to give the same content as reading row by
        // row.
        const QList<QVariantMap> maps = rows;
        QCOMPARE(maps, want);
    }

    void changesTurnIntoAMap()
    {
        QVariantMap map{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("x")}};
        DbRow row = map;
        QCOMPARE(row.toMap(), map);
        // Indexing a missing name adds it, while insert on the existing a replaces 1 with 2. With
        // b removed, a and c remain.
        row[QStringLiteral("c")] = 3;
        row.insert(QStringLiteral("a"), 2);
        QCOMPARE(row.remove(QStringLiteral("b")), 1);
        QCOMPARE(row.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
        QCOMPARE(row.value(QStringLiteral("a")).toInt(), 2);
        QCOMPARE(row.value(QStringLiteral("c")).toInt(), 3);
        QVERIFY(DbRow().isEmpty());
        QVERIFY(DbRow().value(QStringLiteral("a")).isNull());
    }

    void packedRowChanged_data() { DbTestEngine::addRows(); }
    void packedRowChanged()
    {
        KV_DB_ENGINE(env);
        auto db = env.open();
        DbRows rows = db->selectRows(QStringLiteral("SELECT 1 AS a, 'x' AS b"));
        QCOMPARE(rows.size(), 1);
        // Taken before the writes, so changing rows[0] must not reach it: a stays 1 here and z is
        // never added.
        DbRow copy = rows.at(0);
        rows[0][QStringLiteral("a")] = 5;
        rows[0].insert(QStringLiteral("z"), QStringLiteral("new"));
        QCOMPARE(rows.at(0).value(QStringLiteral("a")).toInt(), 5);
        // b was not written, so this shows that untouched values survive the change to the row.
        QCOMPARE(rows.at(0).value(QStringLiteral("b")).toString(), QStringLiteral("x"));
        QCOMPARE(rows.at(0).keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("z")}));
        // The copy taken before keeps its values.
        QCOMPARE(copy.value(QStringLiteral("a")).toInt(), 1);
        QCOMPARE(copy.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestDbRow)
#include "tst_dbrow.moc"
