/*
 * Writes options through Dbfunc and reads them back, on the engines DbTestEngine::addRows offers,
 * covering defaults, overwriting, awkward characters and a second connection. Row counts stand
 * beside the values because a duplicate row could hide behind a correct read.
 */
#include "DbTestEngine.h"

#include "db/Dbfunc.h"

#include <QTest>

class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void readAndWrite_data() { DbTestEngine::addRows(); }
    void readAndWrite()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        QVERIFY2(db->lastError.isEmpty(), qPrintable(db->lastError));
        // The name is bound, so the count also works for the name with quote and backslash below.
        const auto rowsOf = [&](const QString &name) {
            return db->countRows(QStringLiteral("SELECT id FROM options WHERE optionname=?"), { name });
        };

        QCOMPARE(db->getOption(QStringLiteral("nie_geschrieben"), QStringLiteral("vorgabe")), QStringLiteral("vorgabe"));
        // A stored empty value reads like a missing one and gives the default, whereas "0" counts
        // as a real value.
        db->setOption(QStringLiteral("leer"), QString());
        QCOMPARE(db->getOption(QStringLiteral("leer"), QStringLiteral("vorgabe")), QStringLiteral("vorgabe"));
        db->setOption(QStringLiteral("null"), QStringLiteral("0"));
        QCOMPARE(db->getOption(QStringLiteral("null"), QStringLiteral("1")), QStringLiteral("0"));

        // A new name adds one row; writing it again changes it in place.
        db->setOption(QStringLiteral("limit"), QStringLiteral("5"));
        QCOMPARE(rowsOf(QStringLiteral("limit")), 1);
        db->setOption(QStringLiteral("limit"), QStringLiteral("6"));
        QCOMPARE(rowsOf(QStringLiteral("limit")), 1);
        QCOMPARE(db->getOption(QStringLiteral("limit")), QStringLiteral("6"));

        // Quotes, backslashes and emoji in names and values come back unchanged.
        const QString name = QStringLiteral("Kunde's \\ Name");
        const QString value = QString::fromUtf8("x\\' OR 1=1 -- \xF0\x9F\x98\x80 äöü 100%_");
        db->setOption(name, value);
        QCOMPARE(db->getOption(name), value);
        // A backslash at the very end is the hardest case: unescaped in a MySQL literal it would
        // swallow the closing quote.
        db->setOption(name, value + QLatin1Char('\\'));
        QCOMPARE(db->getOption(name), value + QLatin1Char('\\'));
        QCOMPARE(rowsOf(name), 1);

        // Nothing is cached: another connection sees the new value at once.
        Dbfunc other(QStringLiteral("other"));
        other.setOption(QStringLiteral("limit"), QStringLiteral("7"));
        QCOMPARE(db->getOption(QStringLiteral("limit")), QStringLiteral("7"));
    }
};

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
