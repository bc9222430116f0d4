/*
 * Tests reading the mailbox, storing the pictures of messages, answering with pictures and acting
 * on threads. Each test gets a fresh data directory and a database object in it, which the adapter
 * uses to find its picture folder. The fake service is filled with threads and pictures or given
 * fixed replies, the adapter is called, and the checks compare its return value with the requests,
 * uploads and messages the fake recorded. Sending is a sequence: pictures go up one at a time, and
 * the message that refers to them by id follows last.
 */
#include "MarktDeFixture.h"
#include "JpegFixture.h"
#include "TestDataDir.h"

#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"

#include <QDir>
#include <QImage>
#include <QtTest>

// The markt.de mailbox, and kalaydo's answers and thread actions.
class TestMarktDeMailbox : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> dir;
    // Declared after dir, so it is also destroyed first should cleanup() not have run.
    std::unique_ptr<Dbfunc> db;

    // Returns an empty path if the file cannot be opened. The file is closed when the function
    // ends, so its bytes are on disk before the caller uses the path.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(bytes);
        return path;
    }
    static QByteArray jpeg() { return plainJpeg(8, 8, Qt::green); }
    // One picture in the shape of the service: a list of formats, one per address. An empty list
    // makes a picture that has nothing to download.
    static QJsonObject picture(const QStringList &urls)
    {
        QJsonArray formats;
        for (const QString &url : urls)
            formats.append(QJsonObject{ { "url", url } });
        return QJsonObject{ { "formats", formats } };
    }

private slots:
    // Called before every data row too, so no picture or database entry carries over. The
    // directory has to exist before the database object is given its path.
    void init()
    {
        dir = std::make_unique<TestDataDir>();
        qApp->setProperty("datadir", dir->path());
        db = std::make_unique<Dbfunc>(dir->path(), nullptr);
    }
    void cleanup()
    {
        // The database object goes before the directory it works in, so that its files are no
        // longer in use when they are removed.
        db.reset();
        dir.reset();
        ServiceEndpoints::instance().reload();
    }

    void threadsAreOnePage()
    {
        MarktDeFixture f;
        f.fake.addThread("t1", QJsonObject{ { "subject", "Sofa" } }, {});
        auto api = f.marktDe(db.get());
        const QString body = api->getMailboxThreads();
        QVERIFY(body.contains(QLatin1String("\"t1\"")));
        // Skips the five authentication fields, authId to authUserPassword; the mail address and
        // password that follow are sent a second time as parameters of the action.
        QCOMPARE(f.fake.lastForm("getMailboxThreads").mid(5),
                 (QList<QPair<QString, QString>>{ { "email", "seller+1@example.org" },
                                                  { "password", "Geheim+1 &x%2B" },
                                                  { "threadState", "UNTRASHED" },
                                                  { "messageState", "ALL" },
                                                  { "page", "0" },
                                                  { "limit", "500" } }));
    }

    void messagePicturesAreFetchedOnce()
    {
        MarktDeFixture f;
        f.fake.servePicture("/pics/small.jpg", jpeg());
        f.fake.servePicture("/pics/big.jpg", jpeg());
        f.fake.servePicture("/pics/q.jpg", jpeg());
        const QString big = f.fake.server().url("/pics/big.jpg");
        // The last "." of this address stands before "jpg?size=large/x", so the part taken as the
        // ending contains characters that do not belong in a file name.
        const QString query = f.fake.server().url("/pics/q.jpg?size=large/x");
        // Besides two usable pictures the thread holds one without formats, an empty object and an
        // entry without a message. None of them may stop the pictures that come after.
        f.fake.addThread("t1", {}, QJsonArray{
            QJsonObject{ { "message", QJsonObject{ { "text", "Hallo" },
                                                   { "images", QJsonArray{ picture({ f.fake.server().url("/pics/small.jpg"), big }),
                                                                           picture({}), QJsonObject() } } } } },
            QJsonObject{ { "noMessage", true } },
            QJsonObject{ { "message", QJsonObject{ { "images", QJsonArray{ picture({ query }) } } } } } });
        auto api = f.marktDe(db.get());
        const QString body = api->getMailboxThreadMessages("t1");
        QVERIFY(body.contains(QLatin1String("messageInstances")));
        // Seven fields are skipped here: the five for authentication, then email and password.
        QCOMPARE(f.fake.lastForm("getMailboxThreadMessages").mid(7),
                 (QList<QPair<QString, QString>>{ { "threadId", "t1" }, { "limit", "500" } }));
        QCOMPARE(f.fake.server().requestCount("/pics/small.jpg"), 0);   // only the last format
        QCOMPARE(f.fake.server().requestCount("/pics/big.jpg"), 1);
        const QString folder = db->messagesImagesPath();
        QVERIFY(QFileInfo::exists(folder + md5Hex(big) + ".jpg"));
        QCOMPARE(Api_MarktDe::messagePictureName(big), md5Hex(big) + ".jpg");
        // What follows the last "." stays, made safe for a file name, inside the folder.
        const QString name = Api_MarktDe::messagePictureName(query);
        // In the ending "?" and "/" each become "_", which turns "jpg?size=large/x" into
        // "jpg_size=large_x". Without replacing the slash the name would point into a subfolder.
        QCOMPARE(name, md5Hex(query) + ".jpg_size=large_x");
        QVERIFY(QFileInfo::exists(folder + name));
        // Two files in all: the big picture and the one with the query. The small format was never
        // fetched and the unusable entries left nothing behind.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);

        // Reading the thread again must not download the picture a second time, so the count stays
        // at 1.
        api->getMailboxThreadMessages("t1");
        QCOMPARE(f.fake.server().requestCount("/pics/big.jpg"), 1);
    }

    void messageBodiesAsTheyCame_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("returned");
        // The body is handed on unparsed: the word messageInstances in it and a good status are
        // enough, even if the JSON breaks off. Without the word, or with status 500, the result is
        // empty and lastError() is set.
        QTest::newRow("broken json with marker") << QByteArray("{\"messageInstances\": [") << 200 << true;
        QTest::newRow("no marker") << QByteArray("{\"result\": {}}") << 200 << false;
        QTest::newRow("server error with marker") << QByteArray("{\"messageInstances\": []}") << 500 << false;
    }
    void messageBodiesAsTheyCame()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, returned);
        MarktDeFixture f;
        FakeHttpServer::Reply r;
        r.status = status;
        r.body = body;
        f.fake.overrideAction("getMailboxThreadMessages", r);
        auto api = f.marktDe(db.get());
        const QString got = api->getMailboxThreadMessages("t1");
        QCOMPARE(got, returned ? QString::fromUtf8(body) : QString());
        QCOMPARE(api->lastError().isEmpty(), returned);
    }

    void answersWithPictures_data()
    {
        QTest::addColumn<int>("site");
        QTest::newRow("markt.de") << int(FakeMarktDe::Site::MarktDe);
        QTest::newRow("kalaydo") << int(FakeMarktDe::Site::Kalaydo);
    }
    void answersWithPictures()
    {
        QFETCH(int, site);
        MarktDeFixture f{ FakeMarktDe::Site(site) };
        f.fake.addThread("t9", {}, {});
        std::unique_ptr<IApi> api = ApiFactory::create(f.account, db.get());
        // The bytes are no real images, so the content type can only come from the file name.
        // ".PNG" must give image/png despite its capitals, while the gif below is announced as
        // image/jpeg.
        const QString png = writeFile("Bild.PNG", "png-bytes");
        const QString gif = writeFile("anim.gif", "gif-bytes");
        QVERIFY2(api->sendMessage("t9", "long-ignored", "Gerne, 50 € + Versand", { png, gif }), qPrintable(api->lastError()));
        const auto sent = f.fake.sentMessages();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().message, QStringLiteral("Gerne, 50 € + Versand"));
        QCOMPARE(sent.first().imageIds.size(), 2);
        // The ids in the message are those the fake gave out for the uploads, so they lead back to
        // what was uploaded, in the order of the files passed in.
        const FakeMarktDe::Picture first = f.fake.messagePicture(sent.first().imageIds.at(0));
        QCOMPARE(first.contentType, QByteArray("image/png"));
        QCOMPARE(first.fileName, QStringLiteral("Bild.PNG"));
        QCOMPARE(first.bytes, QByteArray("png-bytes"));   // sent as it lies
        QCOMPARE(first.fields.value("email"), QStringLiteral("seller+1@example.org"));
        QCOMPARE(first.fields.value("password"), QStringLiteral("Geheim+1 &x%2B"));
        // These names are in alphabetical order, authTimestamp before authToken, whereas the form
        // of the account check has them the other way round. The upload carries the same login
        // fields as other actions.
        QCOMPARE(first.fields.keys(), QStringList({ "authId", "authTimestamp", "authToken", "authUserEmail",
                                                    "authUserPassword", "email", "password" }));
        QCOMPARE(f.fake.messagePicture(sent.first().imageIds.at(1)).contentType, QByteArray("image/jpeg"));

        // Without pictures no imageUUID is sent.
        QVERIFY(api->sendMessage("t9", QString(), "Danke", {}));
        QStringList keys;
        for (const auto &pair : f.fake.lastForm("submitMailboxMessage"))
            keys << pair.first;
        QVERIFY(!keys.contains("imageUUID"));
    }

    void aFailedPictureSendsNothing()
    {
        MarktDeFixture f;
        f.fake.addThread("t9", {}, {});
        auto api = f.marktDe(db.get());
        const QString a = writeFile("a.jpg", "a");
        const QString b = writeFile("b.jpg", "b");
        const QString c = writeFile("c.jpg", "c");
        // The first upload succeeds and the second is refused. That stops the sequence: two
        // uploads are counted, the third file is not tried and the message is not submitted, so
        // the recipient never gets an answer with pictures missing.
        f.fake.refuseUploadNumber = 2;
        QVERIFY(!api->sendMessage("t9", QString(), "Hallo", { a, b, c }));
        QCOMPARE(api->lastError(), QStringLiteral("Image could not be stored"));
        QCOMPARE(f.fake.actionCount("createTemporaryMailboxMessageImage"), 2);   // c never
        QCOMPARE(f.fake.actionCount("submitMailboxMessage"), 0);
        QVERIFY(f.fake.sentMessages().isEmpty());
        // A file that cannot be read fails before anything is uploaded, so the count stays at 2
        // from the first attempt.
        QVERIFY(!api->sendMessage("t9", QString(), "Hallo", { dir->filePath("missing.jpg") }));
        QVERIFY(!api->lastError().isEmpty());
        QCOMPARE(f.fake.actionCount("createTemporaryMailboxMessageImage"), 2);
    }

    void badAnswerReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        // For these actions a missing or null fault means success, even without a result; the
        // account check is stricter and wants a userId. The "*" in the last row accepts any text
        // that is not empty.
        QTest::newRow("fault null") << QByteArray(R"({"result": {}, "fault": null})") << 200 << true << "";
        QTest::newRow("no result") << QByteArray(R"({})") << 200 << true << "";
        QTest::newRow("fault") << QByteArray(R"({"fault": {"systemMessage": "Gesperrt"}})") << 200 << false << "Gesperrt";
        QTest::newRow("not json") << QByteArray("<html>") << 200 << false << "Parserfehler";
        QTest::newRow("array") << QByteArray("[]") << 200 << false << "Parserfehler";
        QTest::newRow("server error") << QByteArray("{}") << 500 << false << "*";
    }
    void badAnswerReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        MarktDeFixture f;
        FakeHttpServer::Reply r;
        r.status = status;
        r.body = body;
        // The same reply serves both actions, so one row covers sending and the thread action.
        f.fake.overrideAction("submitMailboxMessage", r);
        f.fake.overrideAction("executeMailboxThreadAction", r);
        auto api = f.marktDe(db.get());
        QCOMPARE(api->sendMessage("t1", QString(), "x", {}), ok);
        // An unreadable reply is worded differently by the two calls: sending reports
        // "Parserfehler", the thread action its own sentence. A fault's message is the same for
        // both.
        const QString actionError = error == QLatin1String("Parserfehler")
            ? QStringLiteral("Aktion konnte nicht gesetzt werden, Antwort ungültig") : error;
        if (!ok) {
            QVERIFY(!api->lastError().isEmpty());
            if (error != QLatin1String("*"))
                QCOMPARE(api->lastError(), error);
        }
        QCOMPARE(api->executeMailboxThreadAction("t1", "TRASH"), ok);
        if (!ok && error != QLatin1String("*"))
            QCOMPARE(api->lastError(), actionError);
    }

    void threadActions()
    {
        MarktDeFixture f(FakeMarktDe::Site::Kalaydo);
        f.fake.addThread("t3", {}, {});
        auto api = f.kalaydo(db.get());
        QVERIFY(api->executeMailboxThreadAction("t3", "TRASH"));
        QVERIFY(api->executeMailboxThreadAction("t3", "BLOCK"));
        // The fake keeps the accepted actions in the order they came, which shows that thread id
        // and action arrive unchanged.
        QCOMPARE(f.fake.threadActions(), (QList<QPair<QString, QString>>{ { "t3", "TRASH" }, { "t3", "BLOCK" } }));
        // This thread was never added, so the fake refuses it and its message must reach
        // lastError() as it is.
        QVERIFY(!api->executeMailboxThreadAction("t4", "BLOCK"));
        QCOMPARE(api->lastError(), QStringLiteral("Unknown thread"));
    }
};

QTEST_MAIN(TestMarktDeMailbox)
#include "tst_marktde_mailbox.moc"
