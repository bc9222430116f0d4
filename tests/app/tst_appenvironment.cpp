/*
 * Checks the rules for display scaling, widget style and smallest font size. The decision
 * functions take plain values, so they run from data tables: a slot ending in _data fills the rows
 * and the slot of the same name runs once for each row. Only the stored-scaling case goes through
 * shared state, from a setting in a temporary home to an environment variable and an application
 * attribute.
 */
#include "AppEnvironment.h"

#include <QtTest>

class TestAppEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void scaling_data()
    {
        QTest::addColumn<double>("useScale");
        QTest::addColumn<bool>("highDpi");
        QTest::addColumn<QByteArray>("factor");
        // An empty factor means that no scale text is produced. 0.6 turns high DPI on but is below
        // 0.75 and gives none, 0.75 to 0.9 give the number as text, and 1.0 or more gives none
        // again.
        QTest::newRow("off at 0.5") << 0.5 << false << QByteArray();
        QTest::newRow("on below 0.75") << 0.6 << true << QByteArray();
        QTest::newRow("0.75 sets factor") << 0.75 << true << QByteArray("0.75");
        QTest::newRow("0.85") << 0.85 << true << QByteArray("0.85");
        QTest::newRow("0.9") << 0.9 << true << QByteArray("0.9");
        QTest::newRow("default 1") << 1.0 << true << QByteArray();
        QTest::newRow("above 1") << 1.25 << true << QByteArray();
    }

    void scaling()
    {
        QFETCH(double, useScale);
        const auto s = AppEnvironment::scalingFor(useScale);
        QTEST(s.highDpi, "highDpi");
        QTEST(s.scaleFactor, "factor");
    }

    void storedScalingSetsEnvironment()
    {
        QTemporaryDir home;
        // setPath() affects only QSettings objects created after it, so it has to come before the
        // block below.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        qunsetenv("QT_SCALE_FACTOR");
        {
            // The block destroys this object, which writes the value out before
            // applyStoredScaling() runs.
            QSettings s(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
            s.setValue(QStringLiteral("UseScale"), 0.8);
        }
        AppEnvironment::applyStoredScaling();
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("0.8"));
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps));
        qunsetenv("QT_SCALE_FACTOR");
    }

    void fusionOnDenseScreens()
    {
        QVERIFY(!AppEnvironment::wantsFusionStyle(1.0));
        QVERIFY(AppEnvironment::wantsFusionStyle(1.25));
        QVERIFY(AppEnvironment::wantsFusionStyle(2.0));
    }

    void smallFontsAreRaised_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("changed");
        QTest::newRow("7 pt") << 7 << 0 << true;
        QTest::newRow("9 pt stays") << 9 << 0 << false;
        QTest::newRow("8 pt stays") << 8 << 0 << false;
        QTest::newRow("pixel sized") << 0 << 12 << true;
    }

    void smallFontsAreRaised()
    {
        QFETCH(int, points);
        QFETCH(int, pixels);
        QFont f;
        if (pixels > 0)
            f.setPixelSize(pixels);
        else
            f.setPointSize(points);
        QTEST(AppEnvironment::raiseSmallFont(f), "changed");
        // In the pixel-sized row points is 0, so qMax(8, 0) expects 8 pt; 7 is raised to 8 as
        // well, and 9 stays 9.
        QCOMPARE(f.pointSize(), qMax(8, points));
    }
};

QTEST_MAIN(TestAppEnvironment)
#include "tst_appenvironment.moc"
