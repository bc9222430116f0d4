/*
 * Checks the helper functions around stored ads: counting down deletion states, writing the action
 * history, filling placeholders in texts and finding picture files. The first three tests take
 * their rows from DbTestEngine::addRows and open the database through the env of that row. The
 * picture test needs real folders instead and builds a Dbfunc on a temporary data directory. Most
 * helpers report through what they change, so the tests read the database back or look at the
 * string they passed in.
 */
#include "DbTestEngine.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "db/ItemHelpers.h"

#include <QFile>
#include <QTest>

class TestItemHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. It undoes the fixed time set
    // by actionHistory, which would otherwise stay in force for the tests after it.
    void init() { Clock::reset(); }

    void stateCountDown_data() { DbTestEngine::addRows(); }
    void stateCountDown()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));

        // A number after the single underscore goes down by one, and 1 drops the suffix
        // altogether. A suffix that is no number, as in DELETED_x, is dropped too. A_B_2 has two
        // underscores and stays unchanged. The state with an apostrophe shows that the value
        // reaches the SQL statement intact.
        const struct { const char *state; const char *expected; } cases[] = {
            { "DELETED_3", "DELETED_2" },
            { "DELETED_1", "DELETED" },
            { "DELETED_x", "DELETED" },
            { "DELETED", "DELETED" },
            { "A_B_2", "A_B_2" },
            { "it's_2", "it's_1" },
        };
        for (const auto &c : cases) {
            const QString state = QString::fromUtf8(c.state);
            const QString expected = QString::fromUtf8(c.expected);
            // The ad and its platform row start with the same state, so one expected value serves
            // for both helpers.
            const int item = db->insertRecord({ { "title", "Sofa" }, { "state", state } }, QStringLiteral("items"));
            QVERIFY2(item > 0, qPrintable(db->lastError));
            const int platformRow = db->insertRecord({ { "ip_parentid", item }, { "ip_state", state } },
                                                     QStringLiteral("ip_items_platforms"));
            QVERIFY2(platformRow > 0, qPrintable(db->lastError));

            // The helpers get the state as it is stored now, not the wanted one: passing DELETED_3
            // leaves DELETED_2 in the column.
            setItemColumn(db.get(), QStringLiteral("state"), state, QString::number(item));
            setPlatformRowColumn(db.get(), QStringLiteral("ip_state"), state, QString::number(platformRow));

            QCOMPARE(db->selectValue(QStringLiteral("SELECT state FROM items WHERE id = %1").arg(item)), expected);
            QCOMPARE(db->selectValue(QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_id = %1")
                                         .arg(platformRow)),
                     expected);
        }

        // A held ad keeps its states: the round after its hold counts down.
        const int held = db->insertRecord({ { "title", "Sofa" }, { "state", "DELETED_3" }, { "is_edit", 3 } },
                                          QStringLiteral("items"));
        const int heldRow = db->insertRecord({ { "ip_parentid", held }, { "ip_state", "DELETED_3" } },
                                             QStringLiteral("ip_items_platforms"));
        // For a platform row the held list names the ad it belongs to, not the row's own id. The
        // caller learns from it which ads were passed over.
        QCOMPARE(setPlatformRowColumn(db.get(), QStringLiteral("ip_state"), QStringLiteral("DELETED_3"),
                                      QString::number(heldRow))
                     .held,
                 QList<qlonglong>{ held });
        QCOMPARE(setItemColumn(db.get(), QStringLiteral("state"), QStringLiteral("DELETED_3"), QString::number(held)).held,
                 QList<qlonglong>{ held });
        QCOMPARE(db->selectValue(QStringLiteral("SELECT ip_state FROM ip_items_platforms WHERE ip_id = %1").arg(heldRow)),
                 QStringLiteral("DELETED_3"));

        // The id enters the statement as a number only.
        const int item = db->insertRecord({ { "title", "Sofa" }, { "state", "DELETED_3" } }, QStringLiteral("items"));
        // Besides hiding the expected warning, this makes the test fail if the warning does not
        // come, so the call cannot be skipped silently.
        QTest::ignoreMessage(QtWarningMsg, "state count-down skipped for \"items\" \"state\"");
        // Pasted into the WHERE clause as it is, this text would match every row. The helper has
        // to leave out the update altogether, and the state of the new ad stays DELETED_3.
        setItemColumn(db.get(), QStringLiteral("state"), QStringLiteral("DELETED_3"), QStringLiteral("0 OR 1=1"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT state FROM items WHERE id = %1").arg(item)),
                 QStringLiteral("DELETED_3"));
    }

    void actionHistory_data() { DbTestEngine::addRows(); }
    void actionHistory()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // A fixed clock makes the stored time predictable.
        Clock::setFixed(QDateTime(QDate(2024, 2, 29), QTime(13, 14, 15)));
        // The id is passed as text but must arrive as the number 17. The dash and the quotes in
        // the message check that it is stored character for character.
        logItemAction(db.get(), QStringLiteral("17"), QStringLiteral("Anzeige pausiert – \"Sofa\""));
        // There is no WHERE clause, so the check of the row count also proves that a single entry
        // was written.
        const DbRows rows = db->selectRows(QStringLiteral("SELECT dbid, infotext, indate FROM whatwedo"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("dbid").toInt(), 17);
        QCOMPARE(rows.first().value("infotext").toString(), QStringLiteral("Anzeige pausiert – \"Sofa\""));
        QCOMPARE(rows.first().value("indate").toString(), QStringLiteral("2024-02-29 13:14:15"));
    }

    void textShortcuts_data() { DbTestEngine::addRows(); }
    void textShortcuts()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY(db->insertRecord({ { "shortcut", "gruss" }, { "mtext", "Viele Grüße" } },
                                 QStringLiteral("textshortcuts")) > 0);

        const QVariantMap row{ { "title", "Sofa" }, { "price", 50 }, { "empty", QVariant() } };
        // Placeholders match column names regardless of case, and one name may occur several
        // times. $Empty$ belongs to a column that exists but is NULL, which gives an empty text,
        // unlike an unknown name, which stays in place.
        QString text = QStringLiteral("$TITLE$ für $price$ €, $title$.$Empty$ $Gruss$ $unbekannt$");
        // Without a database only the row's columns are filled in. $Gruss$ remains, so a later
        // call can still resolve it.
        expandTextShortcuts(row, text, nullptr);
        QCOMPARE(text, QStringLiteral("Sofa für 50 €, Sofa. $Gruss$ $unbekannt$"));
        // The second call works on the result of the first. With an empty row it takes its values
        // from the textshortcuts table only, again ignoring case, and still leaves the unknown
        // name as it is.
        expandTextShortcuts({}, text, db.get());
        QCOMPARE(text, QStringLiteral("Sofa für 50 €, Sofa. Viele Grüße $unbekannt$"));

        // Log-in columns never fill a placeholder.
        const QVariantMap account{ { "password", "geheim" }, { "Token", "t" }, { "username", "a@b.de" },
                                   { "shoppasswort", "p" }, { "myname", "Erika" } };
        // The four log-in names stay as visible placeholders, whatever the case in the row or in
        // the text: the column is Token, the text has $token$. $myname$ shows that other columns
        // of the same row are still filled.
        QString imported = QStringLiteral("$password$ $token$ $USERNAME$ $shoppasswort$ $myname$");
        expandTextShortcuts(account, imported, nullptr);
        QCOMPARE(imported, QStringLiteral("$password$ $token$ $USERNAME$ $shoppasswort$ Erika"));
    }

    void imagePaths()
    {
        // Declared before db and therefore destroyed after it, so the folder object outlives the
        // database that works in it.
        TestDataDir dataDir;
        qApp->setProperty("datadir", dataDir.path());
        Dbfunc db(dataDir.path(), nullptr);
        QVERIFY2(db.lastError.isEmpty(), qPrintable(db.lastError));

        const QString adFile = db.adImagesPath() + QStringLiteral("S_123.jpg");
        const QString chatFile = db.messagesImagesPath() + QStringLiteral("M_1.jpg");
        const QString agentFile = db.agentImagesPath() + QStringLiteral("A_1.jpg");
        // The files stay empty, since only their existence matters for finding them. Each has a
        // name of its own, so a hit in the wrong folder cannot pass for the right one.
        for (const QString &path : { adFile, chatFile, agentFile }) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        // Only the file name counts, whether the old folder was written with backslashes or
        // slashes. The two flags pick the folder: none for ads, conversation for messages, both
        // for the search agent. S_123.jpg exists but not in the messages folder, so it gives an
        // empty string, as do a missing file and "..". A name of blanks only is returned
        // untouched.
        const struct { QString name; bool conversation; bool agent; QString expected; } cases[] = {
            { QStringLiteral("C:\\Bilder\\S_123.jpg"), false, false, adFile },
            { QStringLiteral("/old/place/S_123.jpg"), false, false, adFile },
            { QStringLiteral("S_999.jpg"), false, false, QString() },
            { QStringLiteral("M_1.jpg"), true, false, chatFile },
            { QStringLiteral("A_1.jpg"), true, true, agentFile },
            { QStringLiteral("S_123.jpg"), true, false, QString() },
            { QStringLiteral(".."), false, false, QString() },
            { QStringLiteral("  "), false, false, QStringLiteral("  ") },
        };
        for (const auto &c : cases) {
            QString name = c.name;
            // The function overwrites its first argument with the result, so it works on a copy
            // and c.name stays available for the failure text.
            resolveImagePath(name, &db, c.conversation, c.agent);
            QVERIFY2(name == c.expected, qPrintable(c.name + QStringLiteral(" -> ") + name));
        }
    }
};

QTEST_MAIN(TestItemHelpers)
#include "tst_itemhelpers.moc"
