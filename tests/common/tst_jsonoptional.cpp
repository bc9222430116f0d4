#include "JsonOptional.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Values an importer acts on: readable ones come through, everything else
// is unknown and kept apart from 0, false and an empty price.
class TestJsonOptional : public QObject
{
    Q_OBJECT

    static QJsonValue parse(const QByteArray &json)
    {
        if (json.isEmpty())
            return QJsonObject().value(QStringLiteral("v")); // missing member
        return QJsonDocument::fromJson("{\"v\":" + json + "}").object().value(QStringLiteral("v"));
    }

    // "-" for unknown, else the value as text.
    template<typename T>
    static QString shown(const std::optional<T> &value)
    {
        if (!value)
            return QStringLiteral("-");
        return QVariant(*value).toString();
    }

private slots:
    void readers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("flag");

        QTest::newRow("missing") << QByteArray() << "-" << "-" << "-";
        QTest::newRow("null") << QByteArray("null") << "-" << "-" << "-";
        QTest::newRow("zero") << QByteArray("0") << "0" << "0" << "-";
        QTest::newRow("one") << QByteArray("1") << "1" << "1" << "-";
        QTest::newRow("stock") << QByteArray("12") << "12" << "12" << "-";
        QTest::newRow("negative stock") << QByteArray("-3") << "-3" << "-3" << "-";
        QTest::newRow("fraction") << QByteArray("2.5") << "-" << "2.5" << "-";
        QTest::newRow("out of int") << QByteArray("3000000000") << "-" << "3e+09" << "-";
        QTest::newRow("huge") << QByteArray("1e300") << "-" << "1e+300" << "-";
        QTest::newRow("text whole") << QByteArray("\" 7 \"") << "7" << "7" << "-";
        QTest::newRow("text zero") << QByteArray("\"0\"") << "0" << "0" << "-";
        QTest::newRow("text fraction") << QByteArray("\"19.00\"") << "-" << "19" << "-";
        QTest::newRow("empty text") << QByteArray("\"\"") << "-" << "-" << "-";
        QTest::newRow("comma and unit") << QByteArray("\"12,50 €\"") << "-" << "-" << "-";
        QTest::newRow("exponent text") << QByteArray("\"1e3\"") << "-" << "-" << "-";
        QTest::newRow("two points") << QByteArray("\"1.2.3\"") << "-" << "-" << "-";
        QTest::newRow("true") << QByteArray("true") << "-" << "-" << "true";
        QTest::newRow("false") << QByteArray("false") << "-" << "-" << "false";
        QTest::newRow("text true") << QByteArray("\" TRUE \"") << "-" << "-" << "-";
        QTest::newRow("text false") << QByteArray("\"false\"") << "-" << "-" << "-";
        QTest::newRow("text yes") << QByteArray("\"yes\"") << "-" << "-" << "-";
        QTest::newRow("parent") << QByteArray("\"parent\"") << "-" << "-" << "-";
        QTest::newRow("two") << QByteArray("2") << "2" << "2" << "-";
        QTest::newRow("object") << QByteArray("{\"a\":1}") << "-" << "-" << "-";
        QTest::newRow("array") << QByteArray("[1]") << "-" << "-" << "-";
    }

    void readers()
    {
        QFETCH(QByteArray, json);
        const QJsonValue value = parse(json);
        QTEST(shown(JsonOptional::wholeNumber(value)), "whole");
        QTEST(shown(JsonOptional::amount(value)), "amount");
        QTEST(shown(JsonOptional::flag(value)), "flag");
        QFETCH(QString, flag);
        QCOMPARE(JsonOptional::isSet(value), flag == QLatin1String("true"));
    }
};

QTEST_APPLESS_MAIN(TestJsonOptional)
#include "tst_jsonoptional.moc"
