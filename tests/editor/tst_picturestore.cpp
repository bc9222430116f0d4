/*
 * Checks PictureStore against real files in a temporary directory: how names are cleaned, when a
 * picture is copied, what the copy is called and when copies vanish again. init() makes fresh
 * folders before each test, one for ad pictures and one for pictures from elsewhere, and write()
 * and read() fill and inspect them. The stores are built with one fixed time, so copy names are
 * predictable and can be made to collide. A store removes its copies when it is destroyed unless
 * keepCopies() was called before.
 */
#include "editor/PictureStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Picture copies of a save: cleaned, unique names in the ad-picture
// folder, never over another file, removed again when the save fails.
class TestPictureStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleansNames_data();
    void cleansNames();
    void picturesInTheFolderAreNotCopied();
    void copiesGetFreeNames();
    void oneSourceIsCopiedOnce();
    void discardRemovesOnlyItsOwnCopies();
    void failedCopyReportsFailure();

private:
    QString write(const QString &path, const QByteArray &content = "pic");
    QByteArray read(const QString &path);

    // Replaced in init(); the old QTemporaryDir deletes its files as it goes, so no test sees
    // pictures of an earlier one.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder; // ad-picture folder
    QString m_outside;
    // Copy names start with this time, here 20240307140509, as the expected names below spell out.
    const QDateTime m_now = QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9));
};

void TestPictureStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Both paths end in a slash because the tests join folder and file name by plain
    // concatenation.
    m_folder = m_dir->filePath(QStringLiteral("adimages/"));
    m_outside = m_dir->filePath(QStringLiteral("camera/"));
    QDir().mkpath(m_folder);
    QDir().mkpath(m_outside);
}

QString TestPictureStore::write(const QString &path, const QByteArray &content)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

// A file that can't be opened reads as empty, so compare with non-empty content to prove that it
// exists.
QByteArray TestPictureStore::read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestPictureStore::cleansNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");
    QTest::newRow("blanks and brackets") << "Mein Foto (1).JPG" << "MeinFoto1.JPG";
    QTest::newRow("umlaut") << "Bär.jpg" << "Br.jpg";
    QTest::newRow("dots stay") << "a.b.c.png" << "a.b.c.png";
    QTest::newRow("hyphen underscore") << "x-y_z.jpg" << "xyz.jpg";
    QTest::newRow("tab") << "a\tb.jpg" << "ab.jpg";
    QTest::newRow("four A stay") << "AAAAbild.jpg" << "AAAAbild.jpg";
    QTest::newRow("empty stem") << "ä ö.jpg" << "Bild.jpg";
    QTest::newRow("only dots") << "...jpg" << "Bild.jpg";
    QTest::newRow("nothing left") << "äöü" << "Bild";
    // Dropping just the backslashes would leave ....x.jpg. The leading dots have to go too, while
    // the inner dots of a.b.c.png stay.
    QTest::newRow("path signs") << "..\\..\\x.jpg" << "x.jpg";
}

void TestPictureStore::cleansNames()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
    QCOMPARE(PictureStore::cleanName(name), clean);
}

void TestPictureStore::picturesInTheFolderAreNotCopied()
{
    const QString own = write(m_folder + QStringLiteral("schon da.jpg"));
    PictureStore store(m_folder, m_now);
    QString name;
    QVERIFY(store.store(own, &name));
    // The name comes back uncleaned, blank included, since it has to match the file already in the
    // folder.
    QCOMPARE(name, QStringLiteral("schon da.jpg"));
    QVERIFY(store.copies().isEmpty());
    QCOMPARE(QDir(m_folder).entryList(QDir::Files).size(), 1);
}

void TestPictureStore::copiesGetFreeNames()
{
    // The plain name and the one with _1 are both taken, so the search for a free name has to go
    // on to _2.
    write(m_folder + QStringLiteral("20240307140509_Foto.jpg"), "other ad");
    write(m_folder + QStringLiteral("20240307140509_Foto_1.jpg"), "other ad 2");
    const QString a = write(m_outside + QStringLiteral("Foto.jpg"), "mine");
    PictureStore store(m_folder, m_now);
    QString name;
    QVERIFY(store.store(a, &name));
    QCOMPARE(name, QStringLiteral("20240307140509_Foto_2.jpg"));
    QCOMPARE(read(m_folder + name), QByteArray("mine"));
    QCOMPARE(read(m_folder + QStringLiteral("20240307140509_Foto.jpg")), QByteArray("other ad"));
    QCOMPARE(read(m_folder + QStringLiteral("20240307140509_Foto_1.jpg")), QByteArray("other ad 2"));

    // Another picture that cleans to the same name gets the next one.
    QDir().mkpath(m_outside + QStringLiteral("b"));
    const QString b = write(m_outside + QStringLiteral("b/Fo to.jpg"), "second");
    QVERIFY(store.store(b, &name));
    QCOMPARE(name, QStringLiteral("20240307140509_Foto_3.jpg"));

    const QString empty = write(m_outside + QStringLiteral("äü.png"), "empty stem");
    QVERIFY(store.store(empty, &name));
    QCOMPARE(name, QStringLiteral("20240307140509_Bild.png"));
    store.keepCopies();
}

void TestPictureStore::oneSourceIsCopiedOnce()
{
    const QString a = write(m_outside + QStringLiteral("x.jpg"));
    PictureStore store(m_folder, m_now);
    QString first, second;
    QVERIFY(store.store(a, &first));
    QVERIFY(store.store(a, &second));
    // The second call hands back the name of the first copy instead of making another one with _1.
    QCOMPARE(first, second);
    QCOMPARE(store.copies().size(), 1);
    store.keepCopies();
}

void TestPictureStore::discardRemovesOnlyItsOwnCopies()
{
    const QString other = write(m_folder + QStringLiteral("fremd.jpg"));
    const QString source = write(m_outside + QStringLiteral("neu.jpg"));
    QString name;
    {
        PictureStore store(m_folder, m_now);
        // This picture already lies in the folder, so the store must not take it for its own copy
        // and delete it at the end of the scope.
        QVERIFY(store.store(other, &name));
        QVERIFY(store.store(source, &name));
        QVERIFY(QFile::exists(m_folder + name));
        // going out of scope without keepCopies(): the save failed
    }
    QVERIFY(!QFile::exists(m_folder + name));
    QVERIFY(QFile::exists(other));
    QVERIFY(QFile::exists(source));

    PictureStore kept(m_folder, m_now);
    QVERIFY(kept.store(source, &name));
    kept.keepCopies();
    // After keepCopies() the store has given up its claim, so discarding must find nothing to
    // delete.
    kept.discardCopies();
    QVERIFY(QFile::exists(m_folder + name));
}

void TestPictureStore::failedCopyReportsFailure()
{
    PictureStore missing(m_folder, m_now);
    QString name = QStringLiteral("unchanged");
    QVERIFY(!missing.store(m_outside + QStringLiteral("gibtsnicht.jpg"), &name));
    QCOMPARE(name, QStringLiteral("unchanged"));

    const QString source = write(m_outside + QStringLiteral("a.jpg"));
    // This target folder was never created. store() has to fail and must not list a copy that
    // wasn't made.
    PictureStore noFolder(m_dir->filePath(QStringLiteral("fehlt/")), m_now);
    QVERIFY(!noFolder.store(source, &name));
    QVERIFY(noFolder.copies().isEmpty());
}

QTEST_MAIN(TestPictureStore)
#include "tst_picturestore.moc"
