/*
 * Checks isoToSqlTime(), which turns ISO text into a local date and time or gives back a fallback,
 * and randomBetween(). The expected times rely on the Berlin zone that initTestCase() sets, which
 * Qt Test runs once before the other slots.
 */
#include "common/TimeHelpers.h"

#include <QtTest>

#include <ctime>

class TestTimes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A zone away from UTC, so that a zone read as local time shows.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read the changed TZ. The check below proves that it worked: on 4 May
        // summer time turns 10:00 UTC into 12:00.
        tzset();
        QVERIFY(QDateTime(QDate(2023, 5, 4), QTime(10, 0), Qt::UTC).toLocalTime().time() == QTime(12, 0));
    }

    void isoToSqlTime_data()
    {
        const QDate day(2023, 5, 4);
        const QTime time(10, 20, 30);
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("utc with ms") << "2023-05-04T10:20:30.000Z" << QDateTime(day, time, Qt::UTC).toLocalTime();
        QTest::newRow("utc without ms") << "2023-05-04T10:20:30Z" << QDateTime(day, time, Qt::UTC).toLocalTime();
        QTest::newRow("utc real ms")
            << "2023-05-04T10:20:30.123Z" << QDateTime(day, QTime(10, 20, 30, 123), Qt::UTC).toLocalTime();
        // 12:20:30 at +02:00 is 10:20:30 UTC, the same instant as in the row without milliseconds.
        QTest::newRow("offset") << "2023-05-04T12:20:30+02:00" << QDateTime(day, time, Qt::UTC).toLocalTime();
        QTest::newRow("no zone is local") << "2023-05-04T10:20:30" << QDateTime(day, time, Qt::LocalTime);
        QTest::newRow("blank separator") << "2023-05-04 10:20:30" << QDateTime(day, time, Qt::LocalTime);
    }

    void isoToSqlTime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
        const QDateTime result = ::isoToSqlTime(text, fallback);
        QCOMPARE(result, expected);
        // Equal QDateTime values only mean the same instant, so a result left in UTC would pass
        // the comparison above; this line catches it.
        QCOMPARE(result.timeSpec(), Qt::LocalTime);
    }

    void isoToSqlTimeFallback_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("garbage") << "gestern";
        QTest::newRow("bad month") << "2023-13-04T10:20:30Z";
    }

    void isoToSqlTimeFallback()
    {
        QFETCH(QString, text);
        const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
        QCOMPARE(::isoToSqlTime(text, fallback), fallback);
    }

    void randomBetween()
    {
        QCOMPARE(::randomBetween(5, 5), 5);
        bool seenLow = false;
        bool seenHigh = false;
        for (int i = 0; i < 2000; ++i) {
            const int value = ::randomBetween(200, 203);
            QVERIFY(value >= 200 && value <= 203);
            seenLow |= value == 200;
            seenHigh |= value == 203;
        }
        // Both limits must turn up, since the range includes them; with four equally likely
        // values, the chance that 2000 draws miss one is negligible.
        QVERIFY(seenLow && seenHigh);
    }
};

QTEST_GUILESS_MAIN(TestTimes)
#include "tst_times.moc"
