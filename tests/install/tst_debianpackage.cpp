#include "InstalledProgram.h"

#include <QRegularExpression>
#include <QtTest>

// `cpack -G DEB` on the build: a package below /usr whose dependencies are
// the run-time packages of Debian (found by dpkg-shlibdeps for the program
// and its log-in browser's module, the plugins Qt loads named by hand),
// never a development package, each one apt knows.
class TestDebianPackage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_package;

    // The package names of the Depends field, without versions; of a choice
    // ("a | b") the first.
    QStringList depends() const
    {
        QStringList names;
        const QString field = InstalledProgram::runTool(
            QStringLiteral("dpkg-deb"), { QStringLiteral("-f"), m_package, QStringLiteral("Depends") });
        for (const QString &entry : field.split(QLatin1Char(','), Qt::SkipEmptyParts))
            names << entry.section(QLatin1Char('|'), 0, 0).section(QLatin1Char('('), 0, 0).trimmed();
        return names;
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : { "dpkg-deb", "dpkg-shlibdeps" })
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("dpkg-deb and dpkg-shlibdeps are not installed (Debian: dpkg-dev)");
        QVERIFY(m_dir.isValid());
        bool ok = false;
        const QString said = InstalledProgram::runTool(qEnvironmentVariable("KV_CPACK"),
            { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                qEnvironmentVariable("KV_BUILD_DIR") + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"),
                m_dir.path() },
            &ok);
        QVERIFY2(ok, qPrintable(said));
        const QStringList made = QDir(m_dir.path()).entryList({ QStringLiteral("kalvento_*.deb") }, QDir::Files);
        QCOMPARE(made.size(), 1);
        m_package = m_dir.filePath(made.first());
    }

    void holdsTheInstalledLayout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "./usr/bin/kalvento";
        QTest::newRow("module") << "./usr/lib/kalvento/kalvento_webengine.so";
        QTest::newRow("desktop entry") << "./usr/share/applications/de.kalvento.Kalvento.desktop";
        QTest::newRow("metadata") << "./usr/share/metainfo/de.kalvento.Kalvento.metainfo.xml";
        QTest::newRow("icon") << "./usr/share/icons/hicolor/256x256/apps/de.kalvento.Kalvento.png";
    }

    void holdsTheInstalledLayout()
    {
        QFETCH(QString, path);
        const QString contents
            = InstalledProgram::runTool(QStringLiteral("dpkg-deb"), { QStringLiteral("-c"), m_package });
        QVERIFY2(contents.contains(QLatin1Char(' ') + path + QLatin1Char('\n')), qPrintable(contents));
    }

    void dependsOnRunTimePackages_data()
    {
        QTest::addColumn<QString>("name");
        // Linked by the program.
        QTest::newRow("Qt widgets") << "libqt5widgets5";
        QTest::newRow("MySQL client") << "libmariadb3";
        // Linked by the module only.
        QTest::newRow("Qt WebEngine") << "libqt5webenginewidgets5";
        // Loaded by Qt.
        QTest::newRow("SQLite driver") << "libqt5sql5-sqlite";
        QTest::newRow("MySQL driver") << "libqt5sql5-mysql";
        QTest::newRow("ODBC driver") << "libqt5sql5-odbc";
        QTest::newRow("Qt's translations") << "qttranslations5-l10n";
    }

    void dependsOnRunTimePackages()
    {
        QFETCH(QString, name);
        QVERIFY2(depends().contains(name), qPrintable(depends().join(QStringLiteral(", "))));
    }

    void dependsOnNoBuildPackage()
    {
        const QStringList names = depends();
        QVERIFY(!names.isEmpty());
        QCOMPARE(names.filter(QRegularExpression(QStringLiteral("-dev$"))), QStringList());
        if (QStandardPaths::findExecutable(QStringLiteral("apt-cache")).isEmpty())
            QSKIP("apt-cache is not installed");
        // Each name is a package of the system's archive.
        bool ok = false;
        const QString said = InstalledProgram::runTool(QStringLiteral("apt-cache"),
            QStringList { QStringLiteral("show"), QStringLiteral("--no-all-versions") } + names, &ok);
        QVERIFY2(ok, qPrintable(said.right(2000)));
    }
};

QTEST_GUILESS_MAIN(TestDebianPackage)
#include "tst_debianpackage.moc"
