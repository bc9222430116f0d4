#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

// Every change of stored ads goes through one door: AdWrites (and the hold's
// own transitions in AdHold). This test reads every source file and names
// each place that writes rows of items, or clears marketplace ids of their
// platform rows, anywhere else.
class TestAdWritesDoor : public QObject
{
    Q_OBJECT

    // The door itself.
    static QStringList door()
    {
        return { QStringLiteral("src/db/AdWrites.cpp"), QStringLiteral("src/db/AdHold.cpp") };
    }

    // Files that write items on purpose outside the door, each with its reason.
    static QMap<QString, QString> allowed()
    {
        return {
            { QStringLiteral("src/db/DbUpgrade.cpp"),
              QStringLiteral("schema upgrades: run at start-up before any worker or window, on the whole table") },
            { QStringLiteral("src/db/DbSchema.cpp"),
              QStringLiteral("the schema: trigger bodies and the first fill of a new database") },
            { QStringLiteral("src/db/TableCopy.cpp"),
              QStringLiteral("copies whole tables into a new database (transfer to MySQL), nothing runs on them") },
            { QStringLiteral("src/db/Dbfunc.cpp"),
              QStringLiteral("updateRecord writes a table by name; a call given items is named at the caller") },
            { QStringLiteral("src/workers/SyncSql.cpp"),
              QStringLiteral("the sync's counted update by table name; a call given items is named at the caller") },
            { QStringLiteral("src/tools/MySqlTableRestore.cpp"),
              QStringLiteral("restores whole tables of a backup while no worker runs") },
        };
    }

public:
    struct Finding
    {
        QString file;
        int line = 0;
        QString text;
    };

    // The places under root/src that write items outside the door.
    static QList<Finding> scan(const QString &root, const QStringList &skip)
    {
        static const QRegularExpression writesItems(
            QStringLiteral("\\b(UPDATE|DELETE\\s+FROM|REPLACE\\s+INTO)\\s+[`\"]?items(?![A-Za-z0-9_])"),
            QRegularExpression::CaseInsensitiveOption);
        // A statement on a table named at run time.
        static const QRegularExpression anyTable(
            QStringLiteral("\\b(UPDATE|DELETE\\s+FROM|REPLACE\\s+INTO)\\s*(%\\d|\"\\)?\\s*\\+)"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression platformRows(QStringLiteral("\\bUPDATE\\s+[`]?ip_items_platforms\\b"),
                                                     QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression clearsId(
            QStringLiteral("\\bip_itemid\\s*=\\s*(''|NULL\\b|\\\\'\\\\')"), QRegularExpression::CaseInsensitiveOption);
        // The general helpers writing a table by name, given items.
        static const QRegularExpression helperOnItems(
            QStringLiteral("\\b(updateRecord|update|setItemColumn)\\s*\\([^;]*\"items\""));

        QList<Finding> found;
        QDirIterator it(root + QStringLiteral("/src"), { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(root).relativeFilePath(path);
            if (skip.contains(relative))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                found << Finding{ relative, 0, QStringLiteral("cannot be read") };
                continue;
            }
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                const QString &line = lines.at(i);
                // The statement may go on over the next lines.
                const QString window = QStringList(lines.mid(i, 5)).join(QLatin1Char(' '));
                const QString joined = QStringList(lines.mid(i, 3)).join(QLatin1Char(' '));
                const QRegularExpressionMatch helper = helperOnItems.match(joined);
                const bool hit = writesItems.match(line).hasMatch() || anyTable.match(line).hasMatch()
                    || (platformRows.match(line).hasMatch() && clearsId.match(window).hasMatch())
                    || (helper.hasMatch() && helper.capturedStart() < line.size());
                if (hit)
                    found << Finding{ relative, i + 1, line.trimmed() };
            }
        }
        return found;
    }

private slots:
    void onlyTheDoorWritesAds()
    {
        const QString root = qEnvironmentVariable("KV_SOURCE_DIR");
        QVERIFY2(!root.isEmpty(), "KV_SOURCE_DIR does not name the checkout");
        const QStringList skip = door() + allowed().keys();
        const QList<Finding> found = scan(root, skip);
        QStringList report;
        for (const Finding &f : found)
            report << QStringLiteral("%1:%2: %3").arg(f.file).arg(f.line).arg(f.text);
        QVERIFY2(report.isEmpty(),
                 qPrintable(QStringLiteral("writes of items outside AdWrites:\n") + report.join(QLatin1Char('\n'))));
        qInfo("only AdWrites and AdHold write items; %d files allowed, each with its reason", int(allowed().size()));
    }

    // Every listed file exists and still needs its place on the list.
    void listsStayTrue()
    {
        const QString root = qEnvironmentVariable("KV_SOURCE_DIR");
        QVERIFY(!root.isEmpty());
        for (const QString &file : allowed().keys() + door())
            QVERIFY2(QFile::exists(root + QLatin1Char('/') + file), qPrintable(file + QStringLiteral(" is gone")));
        const QStringList skipDoor = door();
        const QList<Finding> all = scan(root, skipDoor);
        QSet<QString> writers;
        for (const Finding &f : all)
            writers.insert(f.file);
        for (const QString &file : allowed().keys())
            QVERIFY2(writers.contains(file),
                     qPrintable(file + QStringLiteral(" writes no items any more: take it off the list")));
    }

    void plantedWritesAreCaught_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("caught");
        QTest::newRow("raw update") << "q.exec(\"UPDATE items SET folder = -3 WHERE id = 7\");" << true;
        QTest::newRow("lower case, quoted table") << "QStringLiteral(\"update `items` set is_edit = 0\")" << true;
        QTest::newRow("delete") << "QStringLiteral(\"DELETE FROM items WHERE id IN (%1)\")" << true;
        QTest::newRow("replace") << "\"INSERT OR REPLACE INTO items (id, title) VALUES (?, ?)\"" << true;
        QTest::newRow("table named at run time") << "QStringLiteral(\"UPDATE %1 SET %2 = ?\").arg(table, col)" << true;
        QTest::newRow("table glued on") << "QStringLiteral(\"UPDATE \") + table + QStringLiteral(\" SET a = 1\")"
                                        << true;
        QTest::newRow("platform id cleared")
            << "\"UPDATE ip_items_platforms SET ip_state = '',\"\n  \"ip_itemid = '' WHERE ip_parentid = ?\"" << true;
        QTest::newRow("helper given items") << "db->updateRecord(record, QStringLiteral(\"items\"), condition);"
                                            << true;
        QTest::newRow("other table") << "\"UPDATE items_history SET a = 1\"" << false;
        QTest::newRow("platform state only") << "\"UPDATE ip_items_platforms SET ip_state = ? WHERE ip_id = ?\""
                                             << false;
        QTest::newRow("read") << "\"SELECT id FROM items WHERE folder = -2\"" << false;
        QTest::newRow("insert") << "db->insertRecord(record, QStringLiteral(\"items\"));" << false;
    }
    void plantedWritesAreCaught()
    {
        QFETCH(QString, source);
        QFETCH(bool, caught);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("src/adops")));
        QFile file(dir.filePath(QStringLiteral("src/adops/Planted.cpp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("// planted\n" + source.toUtf8() + "\n");
        file.close();
        const QList<Finding> found = scan(dir.path(), {});
        QCOMPARE(!found.isEmpty(), caught);
        if (caught) {
            QCOMPARE(found.first().file, QStringLiteral("src/adops/Planted.cpp"));
            QCOMPARE(found.first().line, 2);
        }
    }
};

QTEST_GUILESS_MAIN(TestAdWritesDoor)
#include "tst_adwritesdoor.moc"
