/*
 * Runs as one Qt Test program that checks the conversation list against a real database. A typical
 * test opens a database through DbTestEngine, inserts accounts and conversations with the small
 * helpers, builds a Conversations widget, calls reloadList and compares the rows of its
 * messageList with what was stored. The widget is handed no database, so the tests open one before
 * they construct it. Several tests then change the tables behind the widget's back to tell a fresh
 * read from a kept row. Text size, marker colours and the fixed clock are process-wide state, so a
 * test that changes them can affect the ones after it.
 */
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "messages/ConversationFilter.h"
#include "messages/ConversationListItem.h"
#include "messages/ConversationListQuery.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/Conversations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace ConversationListRole;

// The message centre's list: which conversations it shows, what a row
// carries, refreshing single rows, markers and the reply's text shortcuts.
class TestConversations : public QObject
{
    Q_OBJECT

private:
    // Ties a test engine to the main database opened from it, so that a test needs one local
    // variable. Tests that run on several engines use KV_DB_ENGINE and hold the database
    // themselves.
    struct Env
    {
        // The parameter has the same name as the member and hides it, so this-> is needed to call
        // openMain on the DbTestEngine and not on the string.
        explicit Env(const QString &engine)
            : engine(engine)
            , db(this->engine.openMain())
        {
        }
        // Must stay declared before db. Members are initialised in the order of their declaration
        // and db is opened from engine; on destruction the order is reversed, so the database
        // closes while its engine still exists.
        DbTestEngine engine;
        std::unique_ptr<Dbfunc> db;
    };

    // Returns what insertRecord gives back, which the tests use as the id of the new account. The
    // user name has a default because few tests look at it; accountLabels covers its use as a
    // fallback.
    static int addAccount(Dbfunc *db, const QString &name, const QString &user = QStringLiteral("u@example.org"))
    {
        return db->insertRecord({ { QStringLiteral("accountname"), name },
                                  { QStringLiteral("username"), user },
                                  { QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen") } },
                                QStringLiteral("accounts"));
    }

    // Takes the values by copy so that defaults can be filled in without touching the caller's
    // map. Columns that the caller leaves out and that get no default here, such as folder, archiv
    // or marker, fall to the table's own defaults.
    static int addConversation(Dbfunc *db, int account, QVariantMap values)
    {
        values.insert(QStringLiteral("account"), account);
        // Rows without a date of their own all share this one, so their order among each other is
        // not something to rely on. Tests that compare the order of rows give at least one of them
        // a different date.
        if (!values.contains(QStringLiteral("receiveddate")))
            values.insert(QStringLiteral("receiveddate"), QStringLiteral("2023-03-04 10:00:00"));
        if (!values.contains(QStringLiteral("platform")))
            values.insert(QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen"));
        return db->insertRecord(values, QStringLiteral("conversationsx"));
    }

    // Collects the row texts from top to bottom, so comparing the result checks order as well as
    // content. Asking for a text also makes a row that was not read yet fetch its data.
    static QStringList titles(Conversations &c)
    {
        QStringList t;
        for (int i = 0; i < c.messageList()->count(); ++i)
            t << c.messageList()->item(i)->text();
        return t;
    }

    // Finds a child widget by type and object name. The result is null when either does not match,
    // and most callers use it straight away, so renaming a widget in the form means changing the
    // name here too.
    template <typename T> static T *child(Conversations &c, const char *name)
    {
        return c.findChild<T *>(QLatin1String(name));
    }

private slots:
    // The search fields' clear buttons fade in and out with animations of
    // their own that delete themselves once stopped; let the last ones run
    // out before the program ends, as the running program's event loop would.
    void cleanupTestCase() { QTest::qWait(400); }
    // Qt Test calls this before every test function and every data row. The property sits on the
    // application object and outlives the widgets, so the -2 set by textSizeAndBackToAd would
    // otherwise carry over.
    void init() { qApp->setProperty("TextSizeSteps", 0); }

    // Proves that a query was skipped by adding a conversation the list does not know about: with
    // unchanged conditions the old single row stays, and with the last argument true the new one
    // appears.
    void sameConditionsRunNoQueryUnlessForced()
    {
        Env env(QStringLiteral("sqlite"));
        const int a = addAccount(env.db.get(), QStringLiteral("Shop"));
        addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Erste") } });
        Conversations c;
        QSignalSpy buttons(&c, &Conversations::UpdateButtons);
        c.reloadList(0, QString(), false);
        QCOMPARE(titles(c), QStringList { "Erste" });
        addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Zweite") },
                                           { QStringLiteral("receiveddate"), QStringLiteral("2023-03-05 10:00:00") } });
        // Drops the signals of the first load, so that the count of 1 below belongs to the second
        // call alone. The buttons are updated even when no query runs.
        buttons.clear();
        c.reloadList(0, QString(), false);
        QCOMPARE(titles(c), QStringList { "Erste" });
        QCOMPARE(buttons.count(), 1);
        c.reloadList(0, QString(), true);
        // The forced read brings both rows, the one of 5 March above the one of 4 March.
        QCOMPARE(titles(c), (QStringList { "Zweite", "Erste" }));
    }

    // Conditions whose query failed must not be remembered as loaded. If they were, the second
    // call with the same arguments would be skipped, as in the test above, and the list would stay
    // empty.
    void aFailedQueryIsTriedAgain()
    {
        Env env(QStringLiteral("sqlite"));
        const int a = addAccount(env.db.get(), QStringLiteral("Shop"));
        addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Da") } });
        Conversations c;
        // The list needs the accounts table, so renaming it makes the query fail without losing
        // any data. Renaming it back lets the same call succeed.
        QVERIFY(env.db->execSql(QStringLiteral("ALTER TABLE accounts RENAME TO accounts_away")));
        c.reloadList(0, QString(), false);
        QCOMPARE(c.messageList()->count(), 0);
        QVERIFY(env.db->execSql(QStringLiteral("ALTER TABLE accounts_away RENAME TO accounts")));
        c.reloadList(0, QString(), false);
        QCOMPARE(titles(c), QStringList { "Da" });
    }

    // The list and its count run on the indexes of the conversations: no
    // scan of the whole table, and the list needs no sorting of its own.
    void listQueryUsesItsIndexes_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("account");
        QTest::addColumn<bool>("archive");
        QTest::newRow("inbox") << 0 << 0 << false;
        QTest::newRow("message folder") << 12 << 0 << false;
        QTest::newRow("inbox of one account") << 0 << 3 << false;
        QTest::newRow("archive") << 0 << 0 << true;
    }
    // Builds the statements for each set of conditions and has SQLite explain them instead of
    // running them, so the tables can stay empty. It is tied to SQLite by the wording of the plan.
    void listQueryUsesItsIndexes()
    {
        QFETCH(int, folder);
        QFETCH(int, account);
        QFETCH(bool, archive);
        Env env(QStringLiteral("sqlite"));
        ConversationListQuery::Conditions conditions;
        conditions.folder = folder;
        conditions.account = account;
        conditions.archive = archive;
        const ConversationListQuery q = ConversationListQuery::build(conditions);
        // The statement for the rows and the one for the ids share a list of bound values, while
        // the count brings its own. A placeholder added to one of the first two therefore has to
        // fit the other as well.
        const QList<QPair<QString, QVariantList>> statements { { q.sql, q.values }, { q.idSql, q.values },
                                                               { q.countSql, q.countValues } };
        for (const auto &statement : statements) {
            QSqlQuery plan(env.db->database);
            QVERIFY(plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + statement.first));
            // Values are bound by position, so their order has to follow the placeholders in the
            // statement.
            for (const QVariant &v : statement.second)
                plan.addBindValue(v);
            QVERIFY2(plan.exec(), qPrintable(plan.lastError().text()));
            QStringList steps;
            // Column 3 of SQLite's query plan holds the readable description of a step; the
            // columns before it are numbers.
            while (plan.next())
                steps << plan.value(3).toString();
            const QString text = steps.join(QLatin1Char('\n'));
            // Either index will do, since the planner may pick by folder or by date depending on
            // the conditions. The whole plan is printed on failure, which shows the step that went
            // wrong.
            QVERIFY2(text.contains(QLatin1String("USING INDEX conversationsx_folderidx"))
                         || text.contains(QLatin1String("USING INDEX conversationsx_dateidx")),
                     qPrintable(text));
            // SQLite reports a separate sorting step as a temporary B-tree. The count is left out
            // because the order of its rows does not matter.
            if (statement.first != q.countSql)
                QVERIFY2(!text.contains(QLatin1String("TEMP B-TREE")), qPrintable(text));
        }
    }

    void foldersArchiveAndRestriction_data() { DbTestEngine::addRows(); }
    void foldersArchiveAndRestriction()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        const int a = addAccount(db.get(), QStringLiteral("Shop"));
        addConversation(db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Eingang") }, { QStringLiteral("adid"), QStringLiteral("11") } });
        // Folder -4 is listed together with folder 0, and the earlier date puts this row below
        // "Eingang".
        addConversation(db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Gezogen") }, { QStringLiteral("folder"), -4 },
                                       { QStringLiteral("receiveddate"), QStringLiteral("2023-03-03 10:00:00") } });
        // Folder -50 shows up only when it is asked for or when a restriction reaches across
        // folders. The id is kept for the "c.id =" restriction further down.
        const int blocked = addConversation(db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Blockiert") },
                                                           { QStringLiteral("folder"), -50 }, { QStringLiteral("adid"), QStringLiteral("11") } });
        addConversation(db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Archiv") }, { QStringLiteral("archiv"), 1 },
                                       { QStringLiteral("adid"), QStringLiteral("12") } });
        // A conversation of a removed account is never listed.
        addConversation(db.get(), a + 50, { { QStringLiteral("adtitle"), QStringLiteral("Waise") }, { QStringLiteral("adid"), QStringLiteral("11") } });

        Conversations c;
        // Of the five conversations two are left: the blocked one is in another folder, the
        // archived one is hidden while the box is off, and the last has no account.
        c.reloadList(0, QString(), false);
        QCOMPARE(titles(c), (QStringList { "Eingang", "Gezogen" }));
        c.reloadList(-50, QString(), false);
        QCOMPARE(titles(c), QStringList { "Blockiert" });
        // A click, unlike setChecked, also sends the clicked signal, and the list follows without
        // another reloadList. It becomes empty because "Blockiert" is not archived and "Archiv" is
        // not in folder -50.
        child<QCheckBox>(c, "ShowArchiv")->click();
        QCOMPARE(titles(c), QStringList());

        // The ad's conversations from every folder, archived or not, whatever the boxes say.
        child<QLineEdit>(c, "SearchByConv")->setText(QStringLiteral("nichts"));
        // Matches "Eingang", "Blockiert" and "Archiv". "Waise" has ad number 11 too, so it is the
        // missing account alone that keeps it out and the size at 3.
        c.reloadList(0, QStringLiteral("'11','12'"), false);
        QCOMPARE(titles(c).size(), 3);
        QVERIFY(!titles(c).contains(QStringLiteral("Waise")));
        c.reloadList(0, QStringLiteral("c.id = %1").arg(blocked), false);
        QCOMPARE(titles(c), QStringList { "Blockiert" });
        // The same kind of restriction given as a structure instead of text. It differs from the
        // previous one, so the list is read again without being forced.
        ConversationFilter filter;
        filter.active = true;
        filter.adIds << QStringLiteral("12");
        c.reloadList(0, filter);
        QCOMPARE(titles(c), QStringList { "Archiv" });
    }

    void restrictionTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QStringList>("adIds");
        QTest::addColumn<qlonglong>("conversation");
        QTest::newRow("none") << QString() << false << QStringList() << 0LL;
        QTest::newRow("ad numbers") << QStringLiteral("'1','2'") << true << QStringList { "1", "2" } << 0LL;
        // Inside the quotes a doubled quote stands for a single one, as in SQL, so 'a''b' is the
        // one ad number a'b.
        QTest::newRow("quoted quote") << QStringLiteral("'a''b'") << true << QStringList { "a'b" } << 0LL;
        QTest::newRow("conversation") << QStringLiteral("c.id = 42") << true << QStringList() << 42LL;
        // Text after the number means that no id is taken from it. The filter still counts as
        // active, so such a text is not mistaken for having no restriction at all.
        QTest::newRow("no id") << QStringLiteral("c.id = 1 OR 1=1") << true << QStringList() << 0LL;
    }
    void restrictionTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, active);
        QFETCH(QStringList, adIds);
        QFETCH(qlonglong, conversation);
        const ConversationFilter f = ConversationFilter::parse(text);
        QCOMPARE(f.active, active);
        QCOMPARE(f.adIds, adIds);
        QCOMPARE(f.conversationId, conversation);
    }

    // Each search runs on both engines, because they differ in how they treat special characters
    // in a pattern; MySQL, for one, also reads a backslash in a string literal as an escape.
    void searchFindsWhatItSays_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("inText");
        QTest::addColumn<QStringList>("found");
        for (const char *engine : { "sqlite", "mysql" }) {
            const QString e = QLatin1String(engine);
            QTest::newRow(qPrintable(e + " quote")) << e << QStringLiteral("O'Neil") << false << QStringList { "Quote" };
            QTest::newRow(qPrintable(e + " backslash")) << e << QStringLiteral("a\\b") << false << QStringList { "Backslash" };
            // The percent sign has to be taken literally. As a wildcard, "50%" would find "500
            // Euro" as well and the result would include "Fifty".
            QTest::newRow(qPrintable(e + " percent")) << e << QStringLiteral("50%") << false << QStringList { "Percent" };
            // The same word is searched twice, without and with the text option. Notes live in a
            // table of their own and count only when the option is on.
            QTest::newRow(qPrintable(e + " note without text search")) << e << QStringLiteral("Notiztext") << false << QStringList();
            QTest::newRow(qPrintable(e + " note in text")) << e << QStringLiteral("Notiztext") << true << QStringList { "Noted" };
            QTest::newRow(qPrintable(e + " message in text")) << e << QStringLiteral("Abholung") << true << QStringList { "Quote" };
        }
    }
    void searchFindsWhatItSays()
    {
        KV_DB_ENGINE(env);
        QFETCH(QString, search);
        QFETCH(bool, inText);
        QFETCH(QStringList, found);
        auto db = env.openMain();
        const int a = addAccount(db.get(), QStringLiteral("Shop"));
        addConversation(db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Quote") }, { QStringLiteral("buyername"), QStringLiteral("Kim O'Neil") },
                                       { QStringLiteral("textshort"), QStringLiteral("Abholung morgen") } });
        addConversation(db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Backslash") }, { QStringLiteral("buyername"), QStringLiteral("x a\\b y") } });
        addConversation(db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Percent") }, { QStringLiteral("sellername"), QStringLiteral("50% Rabatt") } });
        addConversation(db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Fifty") }, { QStringLiteral("sellername"), QStringLiteral("500 Euro") } });
        // The id is kept because the note below refers to its conversation through parentid.
        const int noted = addConversation(db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Noted") } });
        QVERIFY(db->insertRecord({ { QStringLiteral("parentid"), noted }, { QStringLiteral("note"), QStringLiteral("ein Notiztext") } },
                                 QStringLiteral("conversationsx_notes"))
                > 0);
        Conversations c;
        c.reloadList(0, QString(), false);
        // Makes sure that all five rows are visible before the search, so a row missing afterwards
        // was left out by the search and not by the list's other conditions.
        QCOMPARE(c.messageList()->count(), 5);
        if (inText)
            child<QCheckBox>(c, "SearchByConvInText")->setChecked(true);
        child<QLineEdit>(c, "SearchByConv")->setText(search);
        // Setting the text does not send returnPressed. Invoking the signal by name starts the
        // search as the Enter key would, without needing a visible window or the keyboard focus.
        QMetaObject::invokeMethod(child<QLineEdit>(c, "SearchByConv"), "returnPressed");
        QCOMPARE(titles(c), found);
    }

    // Checks both sides of the limit: 150 conversations fit and need no box, while with 151 the
    // list still holds 150 rows and the box appears to offer more.
    void limitBoxShowsFromTheHundredAndFiftyFirst_data()
    {
        QTest::addColumn<int>("conversations");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("150") << 150 << 150 << false;
        QTest::newRow("151") << 151 << 150 << true;
    }
    void limitBoxShowsFromTheHundredAndFiftyFirst()
    {
        QFETCH(int, conversations);
        QFETCH(int, rows);
        QFETCH(bool, boxShown);
        Env env(QStringLiteral("sqlite"));
        const int a = addAccount(env.db.get(), QStringLiteral("Shop"));
        // One transaction around all the inserts; otherwise SQLite would commit each of them on
        // its own, which is much slower.
        QVERIFY(env.db->execSql(QStringLiteral("BEGIN")));
        for (int i = 0; i < conversations; ++i)
            addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QString::number(i) } });
        QVERIFY(env.db->execSql(QStringLiteral("COMMIT")));
        Conversations c;
        // isVisible is true only if the parent widgets are shown too. Without this the box would
        // count as hidden in both cases and the 151 row would fail.
        c.show();
        c.reloadList(0, QString(), false);
        QCOMPARE(c.messageList()->count(), rows);
        QCOMPARE(child<QComboBox>(c, "Limitor")->isVisible(), boxShown);
    }

    // All rows are seen from noon on 10 June 2024. The same day gives the time alone, the day
    // before adds "Gestern", and older dates show the day with a two-digit year.
    void dateTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("today") << QStringLiteral("2024-06-10 09:05:00") << QStringLiteral("09:05 Uhr");
        QTest::newRow("yesterday") << QStringLiteral("2024-06-09 18:30:00") << QStringLiteral("Gestern, 18:30 Uhr");
        QTest::newRow("older") << QStringLiteral("2023-03-04 12:00:00") << QStringLiteral("04.03.23");
        // From here on the stored text is not a valid date in the form yyyy-MM-dd HH:mm:ss. The
        // result is then an empty text, not a guess; even the T of the ISO form is refused.
        QTest::newRow("unreadable") << QStringLiteral("04.03.2023") << QString();
        QTest::newRow("no such day") << QStringLiteral("2023-02-30 10:00:00") << QString();
        QTest::newRow("no such hour") << QStringLiteral("2023-03-04 25:00:00") << QString();
        QTest::newRow("iso form") << QStringLiteral("2023-03-04T10:00:00") << QString();
    }
    void dateTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Without a fixed time, "today" and "yesterday" would depend on the day the test runs.
        Clock::setFixed(QDateTime(QDate(2024, 6, 10), QTime(12, 0)));
        QCOMPARE(Conversations::dateText(stored), shown);
        // The fixed time holds for the whole process, so it is taken back for the tests that
        // follow.
        Clock::reset();
    }

    void accountLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("adId");
        QTest::addColumn<QString>("label");
        // Of an ad number with a bar, only the part behind it goes into the label: "123|456"
        // becomes 456.
        QTest::newRow("split") << QStringLiteral("Shop") << QStringLiteral("u") << QStringLiteral("123|456") << QStringLiteral("Shop - 456");
        QTest::newRow("whole") << QStringLiteral("Shop") << QStringLiteral("u") << QStringLiteral("789") << QStringLiteral("Shop - 789");
        // An empty account name falls back to the user name.
        QTest::newRow("user name") << QString() << QStringLiteral("kim") << QStringLiteral("7") << QStringLiteral("kim - 7");
    }
    void accountLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, user);
        QFETCH(QString, adId);
        QFETCH(QString, label);
        QCOMPARE(Conversations::accountLabel(name, user, adId), label);
    }

    // Stores distinct values in the columns and checks under which role each one arrives in the
    // row. The file named in adimage does not exist, which must not matter for the path.
    void rowCarriesTheConversation()
    {
        Env env(QStringLiteral("sqlite"));
        const int a = addAccount(env.db.get(), QStringLiteral("Shop"));
        const int id = addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Rad") },
                                                          { QStringLiteral("platform"), QStringLiteral("willhaben.at") },
                                                          { QStringLiteral("buyername"), QStringLiteral("Käufer") },
                                                          { QStringLiteral("sellername"), QStringLiteral("Verkäufer") },
                                                          { QStringLiteral("adid"), QStringLiteral("1|2") },
                                                          { QStringLiteral("marker"), 3 },
                                                          { QStringLiteral("adimage"), QStringLiteral("gone.jpg") } });
        Conversations c;
        c.reloadList(0, QString(), false);
        QListWidgetItem *row = c.messageList()->item(0);
        QCOMPARE(row->data(Id).toString(), QString::number(id));
        // For the platform stored here the buyer role carries the seller's name, although "Käufer"
        // is in the buyername column.
        QCOMPARE(row->data(BuyerName).toString(), QStringLiteral("Verkäufer"));
        QCOMPARE(row->data(SellerName).toString(), QStringLiteral("Verkäufer"));
        QCOMPARE(row->data(AccountLabel).toString(), QStringLiteral("Shop - 2"));
        QCOMPARE(row->data(Marker).toInt(), 3);
        // Named without asking the disk; the delegate finds the file gone.
        QCOMPARE(row->data(PicturePath).toString(), env.db->messagesImagesPath() + QStringLiteral("gone.jpg"));
        // Backslashes separate folders here too, and only the last part of the stored name is
        // kept, so the picture is looked for directly in the given folder. A last part of ".." or
        // a blank name gives no path.
        QCOMPARE(Conversations::picturePath(QStringLiteral("C:\\x\\..\\b.jpg"), QStringLiteral("/f/")), QStringLiteral("/f/b.jpg"));
        QCOMPARE(Conversations::picturePath(QStringLiteral("a/.."), QStringLiteral("/f/")), QString());
        QCOMPARE(Conversations::picturePath(QStringLiteral("  "), QStringLiteral("/f/")), QString());
        // The test has selected nothing, so the list itself selects its row after loading. With no
        // selection the id is the text "0", not an empty one.
        QCOMPARE(c.selectedConversationId(), QString::number(id));
        c.messageList()->clearSelection();
        QCOMPARE(c.selectedConversationId(), QStringLiteral("0"));
    }

    // "Alle anzeigen" over more conversations than one read takes: a row
    // far down is read only when asked, and then carries its title,
    // picture, marker, date and account like any row; a draft or a marker
    // given to a row before it is read stays; a row whose conversation was
    // deleted meanwhile stays empty.
    void farRowsAreReadWhenAsked()
    {
        Env env(QStringLiteral("sqlite"));
        const int a = addAccount(env.db.get(), QStringLiteral("Shop"));
        QVERIFY(env.db->execSql(QStringLiteral("BEGIN")));
        // Each conversation is one minute younger than the one before, which fixes the order of
        // the rows. The last is dated 14:09, so all of them stay on 4 March.
        for (int i = 0; i < 250; ++i)
            addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Nr %1").arg(i) },
                                               { QStringLiteral("adimage"), QStringLiteral("p%1.jpg").arg(i) },
                                               { QStringLiteral("marker"), i == 10 ? 4 : 0 },
                                               { QStringLiteral("adid"), QString::number(1000 + i) },
                                               { QStringLiteral("receiveddate"),
                                                 QDateTime(QDate(2023, 3, 4), QTime(10, 0)).addSecs(60 * i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) } });
        QVERIFY(env.db->execSql(QStringLiteral("COMMIT")));
        Conversations c;
        auto *limit = child<QComboBox>(c, "Limitor");
        // The entry with the value 0 lifts the limit. It has to be chosen before loading, as the
        // list would otherwise stop at 150 rows.
        limit->setCurrentIndex(limit->findData(0));
        c.reloadList(0, QString(), false);
        ConversationListWidget *list = c.messageList();
        QCOMPARE(list->count(), 250);
        // Newest first: conversation i stands in row 249 - i.
        auto row = [list](int i) {
            QListWidgetItem *item = list->item(249 - i);
            // The type is checked before the cast, because a static_cast on an ordinary list item
            // would not notice the mistake. A null result is caught by the check below, before the
            // rows are used.
            return item->type() == ConversationListItem::kType ? static_cast<ConversationListItem *>(item) : nullptr;
        };
        QVERIFY(row(10) && row(5) && row(129));
        // The id is known without a read.
        QCOMPARE(row(10)->data(Id).toLongLong(), row(10)->id());
        // Asking for the id above must not have caused a read, or the steps that follow would
        // prove nothing about unread rows.
        QVERIFY(!row(10)->isRead());
        row(10)->setData(Draft, QStringLiteral("Entwurf"));
        // Has to happen before row 10 is asked for its text, because that read fetches row 5 along
        // with it.
        QVERIFY(env.db->execSql(QStringLiteral("DELETE FROM conversationsx WHERE adtitle = 'Nr 5'")));

        // Asking for the text is what triggers the read. The draft set earlier must survive it,
        // while the other values come from the database.
        QCOMPARE(row(10)->text(), QStringLiteral("Nr 10"));
        QVERIFY(row(10)->isRead());
        QCOMPARE(row(10)->data(Marker).toInt(), 4);
        QCOMPARE(row(10)->data(PicturePath).toString(), env.db->messagesImagesPath() + QStringLiteral("p10.jpg"));
        QCOMPARE(row(10)->data(AccountLabel).toString(), QStringLiteral("Shop - 1010"));
        QCOMPARE(row(10)->data(DateText).toString(), QStringLiteral("04.03.23"));
        QCOMPARE(row(10)->data(Draft).toString(), QStringLiteral("Entwurf"));
        // Nothing but its id and type was needed from this row so far, so it was read together
        // with row 10. Its conversation is gone: it counts as read, keeps its id and has no title
        // or picture.
        QVERIFY(row(5)->isRead());
        QVERIFY(row(5)->data(Title).isNull());
        QVERIFY(row(5)->data(PicturePath).isNull());
        QCOMPARE(row(5)->data(Id).toLongLong(), row(5)->id());

        // Between the rows read for the pane and those read above.
        QVERIFY(!row(129)->isRead());
        // The database holds marker 0 for this conversation, so the 2 can only come from here.
        row(129)->setData(Marker, 2);
        QCOMPARE(row(129)->data(Marker).toInt(), 2);
        QCOMPARE(row(129)->text(), QStringLiteral("Nr 129"));
        QVERIFY(row(129)->isRead());
    }

    void refreshKeepsTheDraftAndDropsAnsweredRows()
    {
        Env env(QStringLiteral("sqlite"));
        const int a = addAccount(env.db.get(), QStringLiteral("Shop"));
        const int id = addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QStringLiteral("Alt") },
                                                          { QStringLiteral("boundness"), QStringLiteral("INBOUND") } });
        Conversations c;
        c.reloadList(0, QString(), false);
        const QString key = QString::number(id);
        // The draft exists only in the row and not in the table, so a refresh that rebuilt the row
        // from the database alone would lose it.
        c.messageList()->item(0)->setData(Draft, QStringLiteral("Hallo, ist das noch"));
        QVERIFY(env.db->execSql(QStringLiteral("UPDATE conversationsx SET adtitle = 'Neu', marker = 2 WHERE id = %1").arg(id)));
        c.refreshRow(key);                     // a marker from another workstation
        c.messageArrived(key, true);           // a new message
        // Each of these three calls may touch the row, and after all of them the new title and
        // marker must be there and the draft unchanged.
        c.messageSendDone(false, QStringLiteral("x"), key);
        QCOMPARE(c.messageList()->item(0)->text(), QStringLiteral("Neu"));
        QCOMPARE(c.messageList()->item(0)->data(Marker).toInt(), 2);
        QCOMPARE(c.messageList()->item(0)->data(Draft).toString(), QStringLiteral("Hallo, ist das noch"));

        // Under "Alle unbeantworteten" an answered conversation leaves the list.
        auto *filter = child<QComboBox>(c, "filterbox");
        // The last stored message is INBOUND, so the conversation counts as unanswered and stays.
        filter->setCurrentIndex(filter->findData(1));
        QCOMPARE(c.messageList()->count(), 1);
        QVERIFY(env.db->execSql(QStringLiteral("UPDATE conversationsx SET boundness = 'OUTBOUND' WHERE id = %1").arg(id)));
        // Refreshing a single row also checks it against the current filter. With OUTBOUND stored
        // it no longer fits and is taken out without reloading the list.
        c.refreshRow(key);
        QCOMPARE(c.messageList()->count(), 0);
        // Ids that are not in the list must be accepted quietly; here the list is even empty.
        c.refreshRow(QStringLiteral("999"));
        c.removeRow(QStringLiteral("999"));
    }

    void markersByKeyAndOwnMarkers()
    {
        Env env(QStringLiteral("sqlite"));
        const int a = addAccount(env.db.get(), QStringLiteral("Shop"));
        for (int i = 0; i < 4; ++i)
            addConversation(env.db.get(), a, { { QStringLiteral("adtitle"), QString::number(i) } });
        Conversations c;
        c.show();
        // The keys pressed below need a shown window. Being exposed is enough where the window
        // system does not make it active.
        QVERIFY(QTest::qWaitForWindowActive(&c) || QTest::qWaitForWindowExposed(&c));
        c.reloadList(0, QString(), false);
        ConversationListWidget *list = c.messageList();
        // Removes the selection the list made itself while loading, so that exactly the three rows
        // chosen next are marked.
        list->clearSelection();
        for (int i = 0; i < 3; ++i)
            list->item(i)->setSelected(true);
        list->setFocus();
        // Ctrl with a digit sets that marker on all selected rows. The checks look at the table
        // and at the rows, since both have to change.
        QTest::keyClick(list, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(env.db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE marker = 3")), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list->item(i)->data(Marker).toInt(), 3);
        QCOMPARE(list->item(3)->data(Marker).toInt(), 0);
        QTest::keyClick(list, Qt::Key_0, Qt::ControlModifier);
        // All four count here: three were reset by Ctrl+0, and the fourth was never marked.
        QCOMPARE(env.db->countRows(QStringLiteral("SELECT id FROM conversationsx WHERE marker = 0")), 4);

        // Own markers stand after "Gelb" and before "Keine Markierung".
        const int own = env.db->insertRecord({ { QStringLiteral("markername"), QStringLiteral("Abholer") },
                                               { QStringLiteral("markercolor"), QStringLiteral("#ff8800") },
                                               { QStringLiteral("markermodul"), 1 } },
                                             QStringLiteral("marker"));
        // This one has markermodul 0 and must not appear in the menu of the conversations, which
        // lists the markers with 1.
        env.db->insertRecord({ { QStringLiteral("markername"), QStringLiteral("Anzeige") },
                               { QStringLiteral("markercolor"), QStringLiteral("#008000") },
                               { QStringLiteral("markermodul"), 0 } },
                             QStringLiteral("marker"));
        c.loadMarkerMenu();
        // Loading a second time must replace the own markers and not add them again.
        c.loadMarkerMenu();
        QMenu *menu = nullptr;
        for (QMenu *m : c.findChildren<QMenu *>())
            if (m->title() == QLatin1String("Markierung"))
                menu = m;
        QVERIFY(menu);
        QStringList texts;
        for (QAction *entry : menu->actions())
            texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        QCOMPARE(texts, (QStringList { "Rot", "Blau", "Grün", "Lila", "Gelb", "Abholer", "-", "Keine Markierung", "-", "Marker bearbeiten" }));
        // Own markers are stored as their id plus 100, which keeps them apart from the low numbers
        // of the built-in ones. An id of 1 gives "|101=#ff8800|".
        QCOMPARE(qApp->property("markerColors_1").toString(), QStringLiteral("|%1=#ff8800|").arg(own + 100));
        list->clearSelection();
        // Found by its text, because the four conversations share one date and their order is not
        // fixed.
        list->findItems(QStringLiteral("3"), Qt::MatchExactly).first()->setSelected(true);
        // Entry 5 is "Abholer", behind the five built-in colours at 0 to 4. A change to the
        // built-in entries moves this index.
        menu->actions().at(5)->trigger();
        QCOMPARE(env.db->selectValue(QStringLiteral("SELECT marker FROM conversationsx WHERE adtitle = '3'")),
                 QString::number(own + 100));

        QVERIFY(env.db->execSql(QStringLiteral("DELETE FROM marker")));
        c.loadMarkerMenu();
        // One entry fewer than the ten above. The menu found earlier is used again, so loading has
        // to refill the same object and not create a new one.
        QCOMPARE(menu->actions().size(), 9);
        QCOMPARE(qApp->property("markerColors_1").toString(), QString());
    }

    // Enter after a shortcut replaces it and adds no line break; in the other cases it breaks the
    // line as usual. Upper and lower case do not matter, but the whole word before the cursor must
    // match.
    void textShortcuts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("replaced") << QStringLiteral("Danke MfG") << QStringLiteral("Danke Mit freundlichen Grüßen");
        QTest::newRow("start of block") << QStringLiteral("mfg") << QStringLiteral("Mit freundlichen Grüßen");
        QTest::newRow("leading blank") << QStringLiteral(" mfg") << QStringLiteral(" Mit freundlichen Grüßen");
        QTest::newRow("longer word") << QStringLiteral("xmfg") << QStringLiteral("xmfg\n");
        // The cursor follows a blank, so there is no word directly before it to replace.
        QTest::newRow("blank before cursor") << QStringLiteral("mfg ") << QStringLiteral("mfg \n");
        QTest::newRow("empty line") << QString() << QStringLiteral("\n");
    }
    void textShortcuts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        Env env(QStringLiteral("sqlite"));
        // An older entry for the same shortcut, whose text must lose against the one added next.
        env.db->insertRecord({ { QStringLiteral("shortcut"), QStringLiteral("mfg") }, { QStringLiteral("mtext"), QStringLiteral("Gruß") } },
                             QStringLiteral("textshortcuts"));
        // The row read last gives the text.
        env.db->insertRecord({ { QStringLiteral("shortcut"), QStringLiteral("mfg") },
                               { QStringLiteral("mtext"), QStringLiteral("Mit freundlichen Grüßen") } },
                             QStringLiteral("textshortcuts"));
        Conversations c;
        // The pane enables the reply area when it shows a conversation.
        child<QWidget>(c, "frame_2")->setEnabled(true);
        auto *field = child<QPlainTextEdit>(c, "messageField");
        field->setPlainText(typed);
        // setPlainText leaves the cursor at the start, where no word stands before it, so it is
        // moved behind the typed text.
        field->moveCursor(QTextCursor::End);
        // The event goes straight to the field and is handled before sendEvent returns, so it may
        // live on the stack and the field needs no focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(field, &press);
        QCOMPARE(field->toPlainText(), result);
    }

    void textSizeAndBackToAd()
    {
        Env env(QStringLiteral("sqlite"));
        Conversations c;
        // The size is read before any step is applied and used as the base, since the default font
        // differs between systems.
        const int base = c.messageArea()->font().pointSize();
        qApp->setProperty("TextSizeSteps", -2);
        c.applyTextSize();
        QCOMPARE(c.messageArea()->font().pointSize(), base - 2);
        QCOMPARE(child<QPlainTextEdit>(c, "messageField")->font().pointSize(), base - 2);
        QSignalSpy back(&c, &Conversations::backToAdRequested);
        c.showBackToAd(-9);
        // Calls the slot of the button by its name. The signal must carry the number given to
        // showBackToAd, even a negative one.
        QMetaObject::invokeMethod(&c, "on_BackToAd_clicked");
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.first().first().toInt(), -9);
    }
};

// Supplies main with an application object and runs the private slots as tests. The moc include
// below is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestConversations)
#include "tst_conversations.moc"
