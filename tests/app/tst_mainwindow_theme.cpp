/*
 * Checks how the program chooses between the dark and the light look, and what the dark one sets
 * on the application. The choice combines the "darkmode" value of local.setup with the answer of a
 * ThemeProbe. A fixed probe stands in for the desktop, either passed to applyThemeChoice or
 * installed as the current one. Palette, style sheet and current probe belong to the whole
 * process, so cleanup puts them back after each test method.
 */
#include "DarkTheme.h"
#include "MainWindow.h"
#include "ThemeProbe.h"

#include "TestDataDir.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStyle>
#include <QtTest>

namespace {

class FixedProbe : public ThemeProbe
{
public:
    // Takes 0 for a dark desktop and 1 for a light one; an invalid QVariant stands for a desktop
    // that gives no answer.
    explicit FixedProbe(QVariant value) : m_value(std::move(value)) {}
    QVariant appsUseLightTheme() const override { return m_value; }

private:
    QVariant m_value;
};

} // namespace

class TestMainWindowTheme : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // An installed probe lives on the stack of its test method and is already gone here, so
        // the pointer to it must not stay behind.
        ThemeProbe::setCurrent(nullptr);
        qApp->setStyleSheet(QString());
        QApplication::setPalette(QPalette());
    }

    void decision_data()
    {
        QTest::addColumn<int>("darkmode");
        QTest::addColumn<QVariant>("registry");
        QTest::addColumn<bool>("dark");
        QTest::newRow("forced dark, light desktop") << 1 << QVariant(1) << true;
        QTest::newRow("forced light, dark desktop") << 0 << QVariant(0) << false;
        QTest::newRow("follow, dark desktop") << -1 << QVariant(0) << true;
        QTest::newRow("follow, light desktop") << -1 << QVariant(1) << false;
        // Without an answer from the desktop the light look is the fallback.
        QTest::newRow("follow, no value") << -1 << QVariant() << false;
        // Only -1 follows the desktop: 5 gives the light look although the registry value says
        // dark.
        QTest::newRow("unknown setting") << 5 << QVariant(0) << false;
    }

    void decision()
    {
        QFETCH(int, darkmode);
        QFETCH(QVariant, registry);
        QFETCH(bool, dark);
        QCOMPARE(DarkTheme::isWanted(darkmode, registry), dark);
    }

    void localSetupIsRead()
    {
        TestDataDir dir;
        // The new directory has no local.setup yet, and a missing file reads as -1, follow the
        // desktop.
        QCOMPARE(DarkTheme::darkModeSetting(dir.path()), -1);
        {
            // The block ends the life of the QSettings object, whose destructor writes the file
            // before it is read again below.
            QSettings local(dir.filePath(QStringLiteral("local.setup")), QSettings::IniFormat);
            local.setValue(QStringLiteral("darkmode"), 0);
        }
        QCOMPARE(DarkTheme::darkModeSetting(dir.path()), 0);

        // "darkmode" 0 keeps the light look although the desktop is dark.
        FixedProbe darkDesktop(0);
        QVERIFY(!MainWindow::applyThemeChoice(dir.path(), &darkDesktop));
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    void missingLocalSetupFollowsDesktop()
    {
        TestDataDir dir;
        FixedProbe darkDesktop(0);
        ThemeProbe::setCurrent(&darkDesktop);
        // Called without a probe, so the one installed above has to answer.
        QVERIFY(MainWindow::applyThemeChoice(dir.path()));

        const QPalette p = QApplication::palette();
        QCOMPARE(p.color(QPalette::Active, QPalette::Window), QColor(53, 53, 53));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::WindowText), QColor(127, 127, 127));
        QCOMPARE(p.color(QPalette::Inactive, QPalette::Highlight), QColor(0, 86, 149));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::Highlight), QColor(80, 80, 80));
        QCOMPARE(p.color(QPalette::Active, QPalette::Link), QColor(42, 130, 218));
        QCOMPARE(qApp->styleSheet(), DarkTheme::menuStyleSheet());
    }

    void menuStyleSheetText()
    {
        const QString sheet = DarkTheme::menuStyleSheet();
        QVERIFY(sheet.startsWith(QStringLiteral(
            "QMenu::separator { background-color: #424242; height: 1px; color: #F0F0F0;}"
            "QMenu::item {background-color: #2a2a2a;}"
            "QMenu::item:selected {color: #e9e9e9; background-color: #0a6095;}")));
        const QStringList images = {QStringLiteral(":/styleimg/styleimg/checkbox_unchecked.png"),
                                    QStringLiteral(":/styleimg/styleimg/checkbox_unchecked_disabled.png"),
                                    QStringLiteral(":/styleimg/styleimg/radio_unchecked.png"),
                                    QStringLiteral(":/styleimg/styleimg/radio_unchecked_disabled.png")};
        // No MainWindow is built in this method, so the resources are registered by hand before
        // QFile::exists looks for the images.
        MainWindow::initResources();
        for (const QString &image : images) {
            QVERIFY(sheet.contains(QStringLiteral("image: url(\"") + image + QStringLiteral("\");}")));
            QVERIFY2(QFile::exists(image), qPrintable(image));
        }
        QVERIFY(sheet.contains(QStringLiteral(
            "QMenu::indicator:exclusive:unchecked:selected {  image: url(\":/styleimg/styleimg/radio_unchecked_disabled.png\");}")));
    }

    void systemProbeAnswersFromPalette()
    {
        // cleanup has removed any fixed probe, so current() gives the program's own one, whose
        // answer must change with the palette.
        QApplication::setPalette(DarkTheme::palette());
        QCOMPARE(ThemeProbe::current()->appsUseLightTheme(), QVariant(0));
        QApplication::setPalette(QPalette(QColor(240, 240, 240)));
        QCOMPARE(ThemeProbe::current()->appsUseLightTheme(), QVariant(1));
    }
};

QTEST_MAIN(TestMainWindowTheme)
#include "tst_mainwindow_theme.moc"
