/*
 * Checks how Dbfunc turns its data directory into folder paths, using real temporary directories.
 * Each test builds its own Dbfunc, sets dataDir directly, then compares the returned path with one
 * assembled by hand and, in places, looks on disk for the folder. Besides dataDir, the application
 * property mysqlimagepath steers some of the picture folders, so tests share state through qApp.
 * The paths of TestDataDir end in a slash, which is why folder names are appended to them without
 * one.
 */
#include "TestDataDir.h"

#include "db/Dbfunc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

class TestDataFolders : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and data row. Setting an invalid QVariant removes the dynamic
    // property, so a shared folder set by one test cannot redirect the picture paths of the next,
    // even when that test stopped at a failed check.
    void cleanup() { qApp->setProperty("mysqlimagepath", QVariant()); }

    void dataPathIsNormalisedInPlace()
    {
        Dbfunc db(QStringLiteral("folders"));
        // The getter also writes its result back: C:\Daten becomes C:/Daten/ both as the return
        // value and in dataDir itself.
        db.dataDir = QStringLiteral("C:\\Daten");
        QCOMPARE(db.dataPath(), QStringLiteral("C:/Daten/"));
        QCOMPARE(db.dataDir, QStringLiteral("C:/Daten/"));
        QCOMPARE(Dbfunc::databaseFileName(), QStringLiteral("kalventov2.sqlite"));
    }

    void foldersOfTheDataDirectory_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("thumbnails") << QStringLiteral("thumbnails");
        QTest::newRow("logs") << QStringLiteral("logs");
        QTest::newRow("pdf") << QStringLiteral("pdf");
        QTest::newRow("profil_images") << QStringLiteral("profil_images");
        QTest::newRow("tmpimages") << QStringLiteral("tmpimages");
        QTest::newRow("droppedimages") << QStringLiteral("droppedimages");
        QTest::newRow("adimages") << QStringLiteral("adimages");
        QTest::newRow("agentimages") << QStringLiteral("agentimages");
        QTest::newRow("messagesimages") << QStringLiteral("messagesimages");
    }
    void foldersOfTheDataDirectory()
    {
        QFETCH(QString, folder);
        TestDataDir dir;
        Dbfunc db(QStringLiteral("folders"));
        db.dataDir = dir.path();
        // The table is const, so looking up a name it lacks yields an empty std::function, and
        // calling that throws. Every row added to the data function therefore needs an entry here
        // with the same spelling.
        const QHash<QString, std::function<QString(bool *)>> ops = {
            { QStringLiteral("thumbnails"), [&](bool *ok) { return db.thumbnailsPath(ok); } },
            { QStringLiteral("logs"), [&](bool *ok) { return db.logsPath(ok); } },
            { QStringLiteral("pdf"), [&](bool *ok) { return db.pdfPath(ok); } },
            { QStringLiteral("profil_images"), [&](bool *ok) { return db.profileImagesPath(ok); } },
            { QStringLiteral("tmpimages"), [&](bool *ok) { return db.tmpImagesPath(ok); } },
            { QStringLiteral("droppedimages"), [&](bool *ok) { return db.droppedImagesPath(ok); } },
            { QStringLiteral("adimages"), [&](bool *ok) { return db.adImagesPath(ok); } },
            { QStringLiteral("agentimages"), [&](bool *ok) { return db.agentImagesPath(ok); } },
            { QStringLiteral("messagesimages"), [&](bool *ok) { return db.messagesImagesPath(ok); } },
        };
        bool ok = false;
        QCOMPARE(ops[folder](&ok), dir.path() + folder + QLatin1Char('/'));
        QVERIFY(ok);
        QVERIFY(QDir(dir.path() + folder).exists());
        // Found the second time, nothing created.
        QCOMPARE(ops[folder](&ok), dir.path() + folder + QLatin1Char('/'));
        QVERIFY(ok);

        // A folder that cannot be created is a failure with the full path,
        // never an empty (working-directory relative) one.
        Dbfunc blocked(QStringLiteral("blocked"));
        // The parent of the requested folders will be a regular file, so no directory can be made
        // beneath it.
        blocked.dataDir = dir.path() + QLatin1String("file/");
        {
            QFile file(dir.path() + QLatin1String("file"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QHash<QString, std::function<QString(bool *)>> blockedOps = {
            { QStringLiteral("thumbnails"), [&](bool *o) { return blocked.thumbnailsPath(o); } },
            { QStringLiteral("adimages"), [&](bool *o) { return blocked.adImagesPath(o); } },
        };
        // Rows without an entry in blockedOps end here, having tested only the successful case.
        if (blockedOps.contains(folder)) {
            // Starts as true so that the check below passes only if the call itself reports the
            // failure.
            ok = true;
            const QString path = blockedOps[folder](&ok);
            QVERIFY(!ok);
            QCOMPARE(path, dir.path() + QLatin1String("file/") + folder + QLatin1Char('/'));
        }
    }

    void sharedPictureFolder()
    {
        TestDataDir local;
        TestDataDir shared;
        Dbfunc db(QStringLiteral("folders"));
        db.dataDir = local.path();
        QString sharedPath = shared.path();
        // Hands over the shared folder without its final slash and with backslashes, so D:/pics/
        // would arrive as D:\pics. The expected paths below still use forward slashes, so the
        // getter has to normalise the property too.
        sharedPath.chop(1);
        qApp->setProperty("mysqlimagepath", sharedPath.replace(QLatin1Char('/'), QLatin1Char('\\')));
        QCOMPARE(db.adImagesPath(), shared.path() + QLatin1String("adimages/"));
        QVERIFY(QDir(shared.path() + QLatin1String("adimages")).exists());
        QCOMPARE(db.messagesImagesPath(), shared.path() + QLatin1String("messagesimages/"));
        // Thumbnails stay on this workstation.
        QCOMPARE(db.thumbnailsPath(), local.path() + QLatin1String("thumbnails/"));

        // A shared folder that is not reachable is passed over.
        qApp->setProperty("mysqlimagepath", shared.path() + QLatin1String("missing"));
        QCOMPARE(db.adImagesPath(), local.path() + QLatin1String("adimages/"));
    }

    void emptyDataDirectoryUsesApplicationData()
    {
        // Test mode must be on before base is computed, since it changes what writableLocation
        // returns. It also keeps the logs folder requested below out of the user's real
        // application data.
        QStandardPaths::setTestModeEnabled(true);
        Dbfunc db(QStringLiteral("folders"));
        db.dataDir.clear();
        const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
        QCOMPARE(db.dataPath(), base);
        // Unlike a directory that was set, the fallback is not stored, so dataDir stays empty
        // after the call.
        QVERIFY(db.dataDir.isEmpty());
        QCOMPARE(db.logsPath(), base + QLatin1String("logs/"));
        QStandardPaths::setTestModeEnabled(false);
    }
};

QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_datafolders.moc"
