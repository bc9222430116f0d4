#include "common/PlentyCallLimits.h"

#include <QtTest>

namespace {

QStringList g_callLog;

void captureCallLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_callLog << message;
}

} // namespace

// The call-limit rule of the plentymarkets interface, shared by the importer
// and the setup dialog.
class TestPlentyCallLimits : public QObject
{
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("shortLeft");   // "-" for a missing header
        QTest::addColumn<QString>("decay");
        QTest::addColumn<QString>("longLeft");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("logLines");

        QTest::newRow("11 short, 5000 long") << "11" << "-" << "5000" << 0 << 0;
        QTest::newRow("10 short, decay 4, 5000 long") << "10" << "4" << "5000" << 60 << 2;
        QTest::newRow("3 short, no decay") << "3" << "-" << "5000" << 60 << 0;
        QTest::newRow("long used up, short plenty") << "50" << "4" << "0" << -1 << 0;
        QTest::newRow("long used up, short low") << "2" << "4" << "0" << -1 << 0;
        QTest::newRow("long missing") << "50" << "4" << "-" << -1 << 0;
        QTest::newRow("long missing, short low, no decay") << "5" << "-" << "-" << -1 << 0;
        QTest::newRow("no headers") << "-" << "-" << "-" << 0 << 0;
        QTest::newRow("only long and decay") << "-" << "4" << "0" << 0 << 0;
        QTest::newRow("short not a number reads 0") << "x" << "-" << "100" << 60 << 0;
        QTest::newRow("long not a number reads 0") << "50" << "-" << "viele" << -1 << 0;
        QTest::newRow("short 0, decay 0") << "0" << "0" << "100" << 60 << 2;
        QTest::newRow("values with blanks") << " 11 " << "-" << " 5000 " << 0 << 0;
    }

    void rule()
    {
        QFETCH(QString, shortLeft);
        QFETCH(QString, decay);
        QFETCH(QString, longLeft);
        QMap<QString, QString> headers;
        if (shortLeft != QLatin1String("-"))
            headers.insert(QLatin1String(PlentyCallLimits::kShortLeft), shortLeft);
        if (decay != QLatin1String("-"))
            headers.insert(QLatin1String(PlentyCallLimits::kShortDecay), decay);
        if (longLeft != QLatin1String("-"))
            headers.insert(QLatin1String(PlentyCallLimits::kLongLeft), longLeft);
        g_callLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureCallLog);
        const int result = waitForPlentyCalls(headers);
        qInstallMessageHandler(previous);
        QTEST(result, "expected");
        QTEST(int(g_callLog.size()), "logLines");
    }

    void logLinesNameTheNumbers()
    {
        g_callLog.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureCallLog);
        waitForPlentyCalls({ { QLatin1String(PlentyCallLimits::kShortLeft), QStringLiteral("10") },
                             { QLatin1String(PlentyCallLimits::kShortDecay), QStringLiteral("4") },
                             { QLatin1String(PlentyCallLimits::kLongLeft), QStringLiteral("5000") } });
        qInstallMessageHandler(previous);
        QCOMPARE(g_callLog, QStringList({ QStringLiteral("Long left 5000"),
                                          QStringLiteral("Sleep 4 to wait for next free calls") }));
    }

    // Header names are compared exactly, as the shop writes them.
    void namesAreExact()
    {
        QCOMPARE(waitForPlentyCalls({ { QStringLiteral("x-plenty-global-short-period-calls-left"), QStringLiteral("1") },
                                      { QLatin1String(PlentyCallLimits::kLongLeft), QStringLiteral("5") } }),
                 0);
    }
};

QTEST_GUILESS_MAIN(TestPlentyCallLimits)
#include "tst_plentycalllimits.moc"
