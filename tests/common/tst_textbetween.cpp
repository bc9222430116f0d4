/*
 * Table-driven checks of textBetween(), which returns the part of a text between a start and an
 * end marker. Qt Test calls cases() once for each row of cases_data(), and the four columns are
 * fetched by name.
 */
#include "common/TextBetween.h"

#include <QtTest>

class TestTextBetween : public QObject
{
    Q_OBJECT

private slots:
    void cases_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both markers") << "a|b|c" << "|" << "|" << "b";
        QTest::newRow("start missing") << "a|b|c" << "x" << "|" << "";
        QTest::newRow("end missing") << "a|b|c" << "|" << "x" << "";
        QTest::newRow("empty end") << "a|b|c" << "|" << "" << "b|c";
        QTest::newRow("empty start") << "a|b|c" << "" << "|" << "a";
        QTest::newRow("both empty") << "a|b|c" << "" << "" << "a|b|c";
        QTest::newRow("nothing between") << "ab" << "a" << "b" << "";
        // The end marker is looked for behind the start match: "<a" covers indexes 0 and 1, so the
        // "a>" at 1 is passed over and the one at 6 ends the result, indexes 2 to 5.
        QTest::newRow("end not overlapping start") << "<a>x</a>" << "<a" << "a>" << ">x</";
        QTest::newRow("case-sensitive") << "Key=1;" << "key=" << ";" << "";
        QTest::newRow("empty source") << "" << "" << "" << "";
        QTest::newRow("json value") << "{\"id\" : \"17\"}" << "\"id\" : \"" << "\"" << "17";
    }

    void cases()
    {
        QFETCH(QString, source);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, expected);
        QCOMPARE(textBetween(source, start, end), expected);
    }
};

QTEST_GUILESS_MAIN(TestTextBetween)
#include "tst_textbetween.moc"
