#include "JsonNumbers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Numbers from replies: out of range or non-numbers never reach an integer
// conversion, strings are read where the caller asks for it.
class TestJsonNumbers : public QObject
{
    Q_OBJECT

private:
    static QJsonValue parse(const QByteArray &json)
    {
        return QJsonDocument::fromJson("{\"v\":" + json + "}").object().value(QStringLiteral("v"));
    }

private slots:
    void conversions_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("whole");
        QTest::addColumn<qint64>("wholeOrText");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("rounded");
        QTest::addColumn<bool>("exact");      // exactWhole reads it
        QTest::addColumn<int>("wholeInt");
        QTest::addColumn<int>("wholeIntOrText");

        QTest::newRow("plain") << QByteArray("42") << qint64(42) << qint64(42) << "42" << 42 << true << 42 << 42;
        QTest::newRow("fraction") << QByteArray("12.6") << qint64(12) << qint64(12) << "12" << 13 << false << -1 << -1;
        QTest::newRow("negative") << QByteArray("-7.5") << qint64(-7) << qint64(-7) << "-7" << -8 << false << -1 << -1;
        QTest::newRow("ms timestamp") << QByteArray("1700000000000") << qint64(1700000000000) << qint64(1700000000000)
                                      << "1700000000000" << -1 << true << -1 << -1;
        QTest::newRow("far too big") << QByteArray("1222222222222222222222222222101030000") << qint64(-1) << qint64(-1)
                                     << QString() << -1 << false << -1 << -1;
        QTest::newRow("far too small") << QByteArray("-1e300") << qint64(-1) << qint64(-1) << QString() << -1 << false << -1 << -1;
        QTest::newRow("2^63") << QByteArray("9223372036854775808") << qint64(-1) << qint64(-1) << QString() << -1 << false << -1 << -1;
        QTest::newRow("text number") << QByteArray("\" 815 \"") << qint64(-1) << qint64(815) << " 815 " << -1 << false << -1 << 815;
        QTest::newRow("text") << QByteArray("\"abc\"") << qint64(-1) << qint64(-1) << "abc" << -1 << false << -1 << -1;
        QTest::newRow("bool") << QByteArray("true") << qint64(-1) << qint64(-1) << QString() << -1 << false << -1 << -1;
        QTest::newRow("int limit") << QByteArray("2147483648") << qint64(2147483648) << qint64(2147483648)
                                   << "2147483648" << -1 << true << -1 << -1;
        QTest::newRow("2^53 + 2") << QByteArray("9007199254740994") << qint64(9007199254740994)
                                  << qint64(9007199254740994) << "9007199254740994" << -1 << false << -1 << -1;
        QTest::newRow("null") << QByteArray("null") << qint64(-1) << qint64(-1) << QString() << -1 << false << -1 << -1;
    }

    void conversions()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, whole);
        QFETCH(qint64, wholeOrText);
        QFETCH(QString, id);
        QFETCH(int, rounded);
        QFETCH(bool, exact);
        QFETCH(int, wholeInt);
        QFETCH(int, wholeIntOrText);
        const QJsonValue v = parse(json);
        QCOMPARE(JsonNumbers::toInt64(v, -1), whole);
        QCOMPARE(JsonNumbers::toInt64OrText(v, -1), wholeOrText);
        QCOMPARE(JsonNumbers::idText(v), id);
        QCOMPARE(JsonNumbers::roundedInt(v, -1), rounded);
        qint64 read = -1;
        QCOMPARE(JsonNumbers::exactWhole(v, &read), exact);
        QCOMPARE(read, exact ? whole : qint64(-1));
        QCOMPARE(JsonNumbers::wholeInt(v, -1), wholeInt);
        QCOMPARE(JsonNumbers::wholeIntOrText(v, -1), wholeIntOrText);
    }
};

QTEST_APPLESS_MAIN(TestJsonNumbers)
#include "tst_jsonnumbers.moc"
