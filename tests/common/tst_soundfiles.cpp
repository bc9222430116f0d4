/*
 * Checks that importing a sound copies a .wav into the data directory, replaces one of the same
 * name, and leaves the directory as it was when the import is turned down. Each test plants files
 * in its own temporary directories and tells by their bytes which one is there afterwards.
 */
#include "common/SoundFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Choosing a notification sound copies it into the data directory.
class TestSoundFiles : public QObject
{
    Q_OBJECT

private:
    // Has to return void, because a failed QVERIFY leaves the function with a plain return.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as empty, so it fails a comparison with the bytes a test
    // planted.
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void copiesAndReplacesOnlyWav()
    {
        QTemporaryDir data;
        QTemporaryDir elsewhere;
        write(data.filePath(QStringLiteral("ding.wav")), "old");
        write(elsewhere.filePath(QStringLiteral("ding.wav")), "new");
        QCOMPARE(SoundFiles::importWav(elsewhere.filePath(QStringLiteral("ding.wav")), data.path()),
                 QStringLiteral("ding.wav"));
        QCOMPARE(read(data.filePath(QStringLiteral("ding.wav"))), QByteArray("new"));
        // Hidden files count too, so a temporary copy left behind would show.
        QVERIFY(QDir(data.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
    }

    void theTargetItselfIsKept()
    {
        QTemporaryDir data;
        write(data.filePath(QStringLiteral("ding.wav")), "keep");
        // Source and target are one file here: clearing the target before copying would destroy
        // the only copy.
        QCOMPARE(SoundFiles::importWav(data.filePath(QStringLiteral("ding.wav")), data.path()),
                 QStringLiteral("ding.wav"));
        QCOMPARE(read(data.filePath(QStringLiteral("ding.wav"))), QByteArray("keep"));
    }

    void refusesWhatIsNoWav_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("database") << "kalventov2.sqlite";
        QTest::newRow("ini") << "mysql.setup";
        QTest::newRow("cookie") << "abc_cookie";
        // Only the last suffix counts, here exe.
        QTest::newRow("wav in the name only") << "x.wav.exe";
    }
    void refusesWhatIsNoWav()
    {
        QFETCH(QString, name);
        QTemporaryDir data;
        QTemporaryDir elsewhere;
        write(data.filePath(name), "precious");
        write(elsewhere.filePath(name), "intruder");
        QString error;
        // A null name means refused; the error text is optional, as the other calls show.
        QVERIFY(SoundFiles::importWav(elsewhere.filePath(name), data.path(), &error).isNull());
        QVERIFY(!error.isEmpty());
        QCOMPARE(read(data.filePath(name)), QByteArray("precious"));
    }

    void missingSourceChangesNothing()
    {
        QTemporaryDir data;
        QVERIFY(SoundFiles::importWav(data.filePath(QStringLiteral("none.wav")), data.path()).isNull());
        QVERIFY(QDir(data.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
