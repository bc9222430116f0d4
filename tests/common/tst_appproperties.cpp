/*
 * Checks the mirror that AppProperties keeps of selected properties of the application object. The
 * tests change properties through qApp and read them back through AppProperties, first on one
 * thread and then with two Reader threads running against a writing main thread. The application
 * object is shared by all tests, so cleanup must empty it between them.
 */
#include "AppProperties.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <functional>

namespace {

// Reads on its own thread until told to stop; notes every value seen.
class Reader : public QThread
{
public:
    // The function given here runs on the new thread, so it may only use what can be read from
    // there.
    explicit Reader(std::function<QString()> read)
        : m_read(std::move(read))
    {
    }
    void stop() { m_stop.storeRelaxed(1); }
    // Filled without a lock by run, so other threads may look at it only after wait has returned
    // true.
    QSet<QString> seen;

protected:
    void run() override
    {
        while (!m_stop.loadRelaxed())
            seen.insert(m_read());
        // One more read after the loop, because the last read inside it may have come before the
        // writer's final change. The test relies on this to find "Agent/1999".
        seen.insert(m_read());
    }

private:
    std::function<QString()> m_read;
    QAtomicInt m_stop;
};

} // namespace

// The application properties that worker threads read come from a mirror
// that follows every change made on the application object.
class TestAppProperties : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row. An invalid QVariant removes a dynamic property,
    // which is why followsEveryChange can expect no value at its start. A test that sets a further
    // property has to add its name here.
    void cleanup()
    {
        for (const char *name : { "browseragent", "currentDataPath", "shpock_Login", "mysqlhostname", "helpurl" })
            qApp->setProperty(name, QVariant());
    }

    void followsEveryChange_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("browser agent") << QByteArray("browseragent");
        QTest::newRow("data directory") << QByteArray("currentDataPath");
        QTest::newRow("Shpock definition") << QByteArray("shpock_Login");
        QTest::newRow("database setting") << QByteArray("mysqlhostname");
    }
    void followsEveryChange()
    {
        QFETCH(QByteArray, name);
        QVERIFY(AppProperties::isMirrored(name));
        QVERIFY(!AppProperties::value(name.constData()).isValid());
        qApp->setProperty(name.constData(), QStringLiteral("eins"));
        QCOMPARE(AppProperties::text(name.constData()), QStringLiteral("eins"));
        qApp->setProperty(name.constData(), QStringLiteral("zwei"));
        QCOMPARE(AppProperties::text(name.constData()), QStringLiteral("zwei"));
        // Removing the property removes the copy.
        qApp->setProperty(name.constData(), QVariant());
        QVERIFY(!AppProperties::value(name.constData()).isValid());
    }

    void othersAreNotKept()
    {
        QVERIFY(!AppProperties::isMirrored("helpurl"));
        // The property does exist on qApp now; the invalid value below shows that the lookup does
        // not fall back to the application object.
        qApp->setProperty("helpurl", QStringLiteral("https://example.org"));
        QVERIFY(!AppProperties::value("helpurl").isValid());
    }

    void shpockDefinitionByOperation()
    {
        // The operation name is appended to "shpock_", so "Login" finds this property, while
        // "WatchList" has none and gives an empty text.
        qApp->setProperty("shpock_Login", QStringLiteral("{\"query\":\"q\"}"));
        QCOMPARE(AppProperties::shpockDefinition(QStringLiteral("Login")), QStringLiteral("{\"query\":\"q\"}"));
        QCOMPARE(AppProperties::shpockDefinition(QStringLiteral("WatchList")), QString());
    }

    // Readers on another thread while the application thread keeps
    // changing the values (the sanitizer build runs this too): each read
    // gives one of the values written, whole, and the last one at the end.
    void readFromAThreadWhileTheyChange()
    {
        Reader agent([] { return AppProperties::browserAgent(); });
        Reader data([] { return AppProperties::currentDataPath() + AppProperties::text("mysqlhostname"); });
        agent.start();
        data.start();
        // The empty text counts as written, since a reader may start before the first change.
        QSet<QString> written{ QString() };
        for (int i = 0; i < 2000; ++i) {
            const QString agentText = QStringLiteral("Agent/%1").arg(i);
            qApp->setProperty("browseragent", agentText);
            written << agentText;
            qApp->setProperty("currentDataPath", QStringLiteral("/daten/%1/").arg(i));
            // Odd rounds set the host and even rounds remove it, so removal is also exercised
            // under concurrent reads.
            qApp->setProperty("mysqlhostname", i % 2 ? QVariant(QStringLiteral("db")) : QVariant());
        }
        agent.stop();
        data.stop();
        QVERIFY(agent.wait(10000));
        QVERIFY(data.wait(10000));
        QVERIFY(agent.seen.contains(QStringLiteral("Agent/1999")));
        for (const QString &value : qAsConst(agent.seen))
            QVERIFY2(written.contains(value), qPrintable(value));
        // Each value is joined from two separate reads and may mix two rounds: "/daten/4/db" can
        // occur although round 4 removes the host. So only the beginning is checked, not
        // membership in a set.
        for (const QString &value : qAsConst(data.seen))
            QVERIFY2(value.isEmpty() || value.startsWith(QLatin1String("/daten/")), qPrintable(value));
        QCOMPARE(AppProperties::browserAgent(), qApp->property("browseragent").toString());
    }
};

QTEST_MAIN(TestAppProperties)
#include "tst_appproperties.moc"
