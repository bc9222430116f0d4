#include "InstalledProgram.h"

#include <QImage>
#include <QLibrary>
#include <QLibraryInfo>
#include <QSettings>
#include <QtTest>

// The build's program installed into a prefix of its own: the files a
// desktop needs are there and pass Debian's validators, and the program
// started from the prefix (offscreen) reaches its main window and takes its
// log-in browser's module from below the prefix, not from the build.
class TestInstalledProgram : public QObject
{
    Q_OBJECT

private:
    InstalledProgram m_program;
    const QString m_id = QStringLiteral("de.kalvento.Kalvento");

    QString desktopEntry() const
    {
        return m_program.file(QStringLiteral("share/applications/") + m_id + QStringLiteral(".desktop"));
    }
    QString metadata() const
    {
        return m_program.file(QStringLiteral("share/metainfo/") + m_id + QStringLiteral(".metainfo.xml"));
    }
    QString icon(int size) const
    {
        return m_program.file(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(m_id));
    }

    // Runs a validator; empty when it accepted the file, else what it said.
    static QString validate(const QString &program, const QStringList &args)
    {
        bool ok = false;
        const QString said = InstalledProgram::runTool(program, args, &ok);
        return ok ? QString() : program + QLatin1Char(' ') + said;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_program.install(&error), qPrintable(error));
    }

    void installedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("program") << m_program.file(QStringLiteral("bin/kalvento"));
        QTest::newRow("log-in browser module") << m_program.file(QStringLiteral("lib/kalvento/kalvento_webengine.so"));
        QTest::newRow("desktop entry") << desktopEntry();
        QTest::newRow("metadata") << metadata();
        for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size))) << icon(size);
        QTest::newRow("scalable icon") << m_program.file(
            QStringLiteral("share/icons/hicolor/scalable/apps/") + m_id + QStringLiteral(".svg"));
    }

    void installedFiles()
    {
        QFETCH(QString, file);
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    }

    // Each icon holds the size its folder names.
    void iconSizes()
    {
        for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
            QCOMPARE(QImage(icon(size)).size(), QSize(size, size));
    }

    // The menu's command and icon are what the prefix holds; the metadata
    // names the entry.
    void desktopEntryNamesInstalledFiles()
    {
        QSettings entry(desktopEntry(), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QVERIFY(QFileInfo(m_program.file(QStringLiteral("bin/") + entry.value(QStringLiteral("Exec")).toString()))
                    .isExecutable());
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), m_id);
        QFile file(metadata());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(
            QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(m_id).toUtf8()));
    }

    void desktopEntryValidates()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (Debian: desktop-file-utils)");
        const QString said = validate(validator, { desktopEntry() });
        QVERIFY2(said.isEmpty(), qPrintable(said));
    }

    void metadataValidates()
    {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (validator.isEmpty())
            QSKIP("appstreamcli is not installed (Debian: appstream)");
        const QString said
            = validate(validator, { QStringLiteral("validate"), QStringLiteral("--no-net"), metadata() });
        QVERIFY2(said.isEmpty(), qPrintable(said));
    }

    // Started from the prefix, the program shows its main window and would
    // open its log-in windows with the module installed below the prefix.
    void startsFromThePrefix()
    {
        QString error;
        QVERIFY2(m_program.runUntilMapped(QStringLiteral("offscreen"), {}, &error), qPrintable(error));
        const QStringList lines = m_program.logLines().filter(QStringLiteral("Log-in browser module:"));
        QCOMPARE(lines.size(), 1);
        const QString module = m_program.file(QStringLiteral("lib/kalvento/kalvento_webengine.so"));
        QVERIFY2(lines.first().endsWith(QLatin1Char('"') + module + QLatin1Char('"')), qPrintable(lines.first()));
        // Qt's own texts in the program's language, from Qt's folder as the
        // build's program has them from beside it.
        QVERIFY(!m_program.logLines().filter(
            QRegularExpression(QStringLiteral("Load base translation from \"%1/\"$")
                                   .arg(QRegularExpression::escape(
                                       QLibraryInfo::location(QLibraryInfo::TranslationsPath))))).isEmpty());
        QLibrary library(module);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QVERIFY(library.resolve("kvCreateLoginBrowser"));
    }
};

QTEST_GUILESS_MAIN(TestInstalledProgram)
#include "tst_installedprogram.moc"
