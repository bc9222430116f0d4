/*
 * Runs the shell script as a child process and compares what the program it launches wrote down.
 * initTestCase() puts a small shell program into a temporary directory; run() points the script at
 * it through environment variables and returns the report's lines. The home folder in that
 * directory outlives the single run, so the expected lines depend on the order of the calls.
 */
#include <QProcess>
#include <QtTest>

// scripts/run.sh starts the program on a home folder that persists between
// runs; "--fresh" empties it first. A stand-in program reports what it saw.
class TestRunScript : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_report;
    QString m_source;

    // Gives an empty list on failure, which no expectation equals, since each starts with the data
    // line.
    QStringList run(const QStringList &args)
    {
        // Otherwise a script that never reached the program would be judged by the report of the
        // run before.
        QFile::remove(m_report);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KALVENTO_RUN_HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("KV_RUN_SKIP_BUILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("KV_RUN_PROGRAM"), m_dir.filePath(QStringLiteral("program.sh")));
        env.insert(QStringLiteral("KV_RUN_REPORT"), m_report);
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
        p.setProcessEnvironment(env);
        p.start(m_source + QStringLiteral("/scripts/run.sh"), args);
        if (!p.waitForFinished(20000) || p.exitCode() != 0) {
            qWarning() << p.readAllStandardError();
            return {};
        }
        QFile f(m_report);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        // The checkout, named by CTest's environment for the test.
        m_source = qEnvironmentVariable("KV_SOURCE_DIR");
        QVERIFY2(!m_source.isEmpty(), "KV_SOURCE_DIR does not name the checkout");
        QVERIFY(m_dir.isValid());
        m_report = m_dir.filePath(QStringLiteral("report.txt"));
        QFile program(m_dir.filePath(QStringLiteral("program.sh")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The look for typed.txt comes before it is written, so "kept" tells of an earlier run,
        // not of this one.
        program.write("#!/bin/sh\n"
                      "echo \"data:$XDG_DATA_HOME\" > \"$KV_RUN_REPORT\"\n"
                      "[ -f \"$XDG_DATA_HOME/Kalvento/typed.txt\" ] && echo kept >> \"$KV_RUN_REPORT\"\n"
                      "mkdir -p \"$XDG_DATA_HOME/Kalvento\" && echo Sofa > \"$XDG_DATA_HOME/Kalvento/typed.txt\"\n"
                      "echo \"args:$*\" >> \"$KV_RUN_REPORT\"\n");
        // Closing flushes the text, and Linux can refuse to run a file still open for writing.
        program.close();
        QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
    }

    void dataPersistsBetweenRuns()
    {
        const QString data = QStringLiteral("data:") + m_dir.filePath(QStringLiteral("home/.local/share"));
        QCOMPARE(run({}), QStringList({data, QStringLiteral("args:")}));
        // What the first run wrote is there at the next.
        QCOMPARE(run({QStringLiteral("-x")}), QStringList({data, QStringLiteral("kept"), QStringLiteral("args:-x")}));
        // --fresh starts empty and is not passed on.
        QCOMPARE(run({QStringLiteral("--fresh"), QStringLiteral("-y")}), QStringList({data, QStringLiteral("args:-y")}));
        // The --fresh run wrote typed.txt again after the emptying, so "kept" is back.
        QCOMPARE(run({}), QStringList({data, QStringLiteral("kept"), QStringLiteral("args:")}));
    }
};

QTEST_GUILESS_MAIN(TestRunScript)
#include "tst_runscript.moc"
