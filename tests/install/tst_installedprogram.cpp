#include "SingleInstance.h"

#include "db/Dbfunc.h"

#include <QLibrary>
#include <QProcess>
#include <QSettings>
#include <QtTest>

// The build's program installed with `cmake --install` into a prefix of its
// own, as a seller's system holds it: started from there (offscreen, on a
// home folder of its own), it reaches its main window and takes its log-in
// browser's module from below the prefix, not from the build. The desktop
// entry and the AppStream metadata it installs pass Debian's validators.
class TestInstalledProgram : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_prefix;
    QString m_home;
    const QString m_id = QStringLiteral("de.kalvento.Kalvento");

    QString installed(const QString &path) const { return m_prefix + QLatin1Char('/') + path; }

    // Runs a validator on an installed file; an empty string when it
    // accepted it, else what it said.
    static QString validate(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!p.waitForFinished(60000))
            return program + QStringLiteral(" did not finish");
        const QString said = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString() : program + QLatin1Char(' ') + said;
    }

    // The data folder of a seller who has taken the terms of use, so that the
    // start goes straight to the main window.
    bool prepareHome()
    {
        const QDir home(m_home);
        for (const char *folder : { "share/Kalvento", "config", "cache", "tmp" })
            if (!home.mkpath(QString::fromLatin1(folder)))
                return false;
        bool ok = false;
        {
            Dbfunc db(home.filePath(QStringLiteral("share/Kalvento/")), nullptr);
            db.setOption(QStringLiteral("acceptpriv"), QStringLiteral("1"));
            ok = db.lastError.isEmpty();
        }
        Dbfunc::removeAllConnections();
        return ok;
    }

    // The lines of the program's log of today (the start writes one per day).
    QStringList logLines() const
    {
        const QDir logs(m_home + QStringLiteral("/share/Kalvento/logs"));
        QStringList lines;
        for (const QString &name : logs.entryList({ QStringLiteral("Kalvento_*.log") }, QDir::Files)) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                lines += QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        }
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_prefix = m_dir.filePath(QStringLiteral("prefix"));
        m_home = m_dir.filePath(QStringLiteral("home"));
        const QString cmake = qEnvironmentVariable("KV_CMAKE");
        const QString build = qEnvironmentVariable("KV_BUILD_DIR");
        QVERIFY2(!cmake.isEmpty() && !build.isEmpty(), "KV_CMAKE and KV_BUILD_DIR name CMake and the build");
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(cmake, { QStringLiteral("--install"), build, QStringLiteral("--prefix"), m_prefix });
        QVERIFY(install.waitForFinished(180000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    }

    void installedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << QStringLiteral("bin/kalvento");
        QTest::newRow("log-in browser module") << QStringLiteral("lib/kalvento/kalvento_webengine.so");
        QTest::newRow("desktop entry") << QStringLiteral("share/applications/") + m_id + QStringLiteral(".desktop");
        QTest::newRow("metadata") << QStringLiteral("share/metainfo/") + m_id + QStringLiteral(".metainfo.xml");
        for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(m_id);
        QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/") + m_id + QStringLiteral(".svg");
    }

    void installedFiles()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo::exists(installed(path)), qPrintable(path));
    }

    // Each icon holds the size its folder names.
    void iconSizes()
    {
        for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
            const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(m_id)));
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    // The menu's command and icon are what the prefix holds; the metadata
    // names the entry.
    void desktopEntryNamesInstalledFiles()
    {
        QSettings entry(installed("share/applications/" + m_id + ".desktop"), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + entry.value(QStringLiteral("Exec")).toString())).isExecutable());
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), m_id);
        // The class of the program's windows: its application name.
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")).toString(), QStringLiteral("Kalvento"));
        QFile metadata(installed("share/metainfo/" + m_id + ".metainfo.xml"));
        QVERIFY(metadata.open(QIODevice::ReadOnly));
        QVERIFY(metadata.readAll().contains(
            QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(m_id).toUtf8()));
    }

    void desktopEntryValidates()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (Debian: desktop-file-utils)");
        const QString said = validate(validator, { installed("share/applications/" + m_id + ".desktop") });
        QVERIFY2(said.isEmpty(), qPrintable(said));
    }

    void metadataValidates()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (validator.isEmpty())
            QSKIP("appstreamcli is not installed (Debian: appstream)");
        const QString said = validate(validator, { QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                   installed("share/metainfo/" + m_id + ".metainfo.xml") });
        QVERIFY2(said.isEmpty(), qPrintable(said));
    }

    // Started from the prefix, the program shows its main window and would
    // open its log-in windows with the module installed beside it.
    void startsFromThePrefix()
    {
        QVERIFY(prepareHome());
        const QString trace = m_home + QStringLiteral("/trace");
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Home, data, settings, cache and temporary files (the single-instance
        // lock's key files) all below the test's home.
        const QPair<const char *, const char *> folders[] = { { "HOME", "" },
                                                             { "XDG_DATA_HOME", "/share" },
                                                             { "XDG_CONFIG_HOME", "/config" },
                                                             { "XDG_CACHE_HOME", "/cache" },
                                                             { "TMPDIR", "/tmp" } };
        for (const auto &folder : folders)
            env.insert(QLatin1String(folder.first), m_home + QLatin1String(folder.second));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KALVENTO_STARTUP_TRACE"), trace);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(installed(QStringLiteral("bin/kalvento")), QStringList());
        QVERIFY(program.waitForStarted());
        bool mapped = false;
        QElapsedTimer clock;
        clock.start();
        while (!mapped && clock.elapsed() < 60000 && program.state() == QProcess::Running) {
            QFile file(trace);
            mapped = file.open(QIODevice::ReadOnly) && file.readAll().contains("\nmapped\t");
            if (!mapped)
                program.waitForFinished(50);
        }
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
        program.waitForFinished(5000);
        // The killed program's single-instance lock (its key files lie in
        // its private temporary folder) goes with the next taker, once the
        // system has let go of the ended process's memory.
        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_home + QStringLiteral("/tmp")));
        bool released = false;
        for (int i = 0; i < 100 && !released; ++i) {
            SingleInstance leftover;
            released = leftover.tryLock();
            if (!released)
                QThread::msleep(50);
        }
        qputenv("TMPDIR", tmp);
        QVERIFY(released);
        QVERIFY2(mapped, "the installed program never showed its main window");

        const QStringList lines = logLines().filter(QStringLiteral("Log-in browser module:"));
        QCOMPARE(lines.size(), 1);
        const QString module = installed(QStringLiteral("lib/kalvento/kalvento_webengine.so"));
        QVERIFY2(lines.first().endsWith(QLatin1Char('"') + module + QLatin1Char('"')), qPrintable(lines.first()));
        QLibrary library(module);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QVERIFY(library.resolve("kvCreateLoginBrowser"));
    }
};

QTEST_GUILESS_MAIN(TestInstalledProgram)
#include "tst_installedprogram.moc"
