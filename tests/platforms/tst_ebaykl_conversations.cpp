/*
 * Drives the conversation calls of the eBay Kleinanzeigen adapter and checks both ends: the
 * request the fake relay recorded, and the text, error or files the adapter left behind. init
 * gives each test a new data directory with a Dbfunc opened on it. The adapters here get that
 * Dbfunc through ApiFactory::createAs, and attachments are looked for in the folder it names.
 * Conversations and attachment data must be registered with the relay before the call that asks
 * for them.
 */
#include "EbayKlFixture.h"
#include "TestDataDir.h"

#include "common/AttachmentFiles.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"

#include <QJsonDocument>
#include <QtTest>

// Conversations against the fake relay: list, text with attachments,
// answers with pictures, block, delete, rating, enquiry; and the shared
// attachment names.
class TestEbayKlConversations : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDataDir> dir;
    // Declared after dir, so that plain member destruction also takes the database down before its
    // directory.
    std::unique_ptr<Dbfunc> db;

    // Gives one conversation three kinds of attachment: a usual picture name, a title with path
    // parts and a semicolon, and a URL for which pagesAndText registers no data, so that its
    // download fails.
    static FakeRelay::Conversation withAttachments(const QString &id)
    {
        FakeRelay::Conversation c;
        c.id = id;
        c.entry = QJsonObject{ { "adTitle", "Sofa" } };
        const QJsonArray attachments{
            QJsonObject{ { "url", "https://att.example/x?id=a1" }, { "title", "foto.v2.JPG" } },
            QJsonObject{ { "url", "https://att.example/x?id=a2" }, { "title", "../../evil.sh;rm" } },
            QJsonObject{ { "url", "https://att.example/x?id=gone" }, { "title", "weg.png" } },
        };
        c.messages = QJsonArray{ QJsonObject{ { "textShort", "Hallo" }, { "attachments", attachments } } };
        return c;
    }

private slots:
    void init()
    {
        dir = std::make_unique<TestDataDir>();
        qApp->setProperty("datadir", dir->path());
        db = std::make_unique<Dbfunc>(dir->path(), nullptr);
    }
    void cleanup()
    {
        // The database was opened on the directory's path, so it has to go first.
        db.reset();
        dir.reset();
        ServiceEndpoints::instance().reload();
    }

    // The suffix is what follows the last dot, or the whole title if there is none. It becomes
    // "bin" when it is empty, longer than eight characters or holds characters such as a slash,
    // colon or umlaut. So "../../x" yields "/x" and ends as "bin", while "a.abcdefgh" just fits
    // with eight.
    void suffixes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("several dots") << "a.b.JPG" << "JPG";
        QTest::newRow("no dot") << "foto" << "foto";
        QTest::newRow("path") << "../../x" << "bin";
        QTest::newRow("too long") << "a.abcdefghi" << "bin";
        QTest::newRow("eight") << "a.abcdefgh" << "abcdefgh";
        QTest::newRow("empty after dot") << "a." << "bin";
        QTest::newRow("colon") << "a.j:g" << "bin";
        QTest::newRow("umlaut") << "a.jpä" << "bin";
    }
    void suffixes()
    {
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        QCOMPARE(AttachmentFiles::suffixOf(title), suffix);
        // The name is the MD5 of the URL plus the suffix, so the title a sender chose has no
        // influence beyond those few checked characters.
        QCOMPARE(AttachmentFiles::storedName(QStringLiteral("u"), title), md5Hex(QStringLiteral("u")) + "." + suffix);
    }

    void pagesAndText()
    {
        EbayKlFixture f;
        for (int i = 1; i <= 3; ++i)
            f.relay.addConversation({ QStringLiteral("c%1").arg(i), QJsonObject{}, QJsonArray{} });
        f.relay.addConversation(withAttachments(QStringLiteral("c9")));
        f.relay.setAttachment(QStringLiteral("id=a1"), QByteArray("JPEGDATA"));
        f.relay.setAttachment(QStringLiteral("id=a2"), QByteArray("SCRIPT"));
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());

        // Callers count pages from 1 and the relay from 0: page 3 is requested as page=2, and page
        // 1 below as page=0. The blank that ends the expected text keeps size=30 from also
        // matching size=300.
        const QJsonObject page = QJsonDocument::fromJson(api->getConversations(30, 3).toUtf8()).object();
        QVERIFY(f.relay.requests("/conversations.php").last().raw.startsWith("GET /v2/conversations.php?page=2&size=30 "));
        // The three conversations from the loop plus c9.
        QCOMPARE(page.value("_meta").toObject().value("numFound").toInt(), 4);
        api->getConversations(1, 1);
        QVERIFY(f.relay.requests("/conversations.php").last().raw.startsWith("GET /v2/conversations.php?page=0&size=1 "));

        const QString text = api->GetConversationText(QStringLiteral("c9"));
        QVERIFY(text.contains(QLatin1String("messages")));
        const QString folder = db->messagesImagesPath();
        const QString first = folder + AttachmentFiles::storedName("https://att.example/x?id=a1", "foto.v2.JPG");
        QVERIFY(first.endsWith(QLatin1String(".JPG")));
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("JPEGDATA"));
        // In "../../evil.sh;rm" the text after the last dot is "sh;rm". The semicolon rules it
        // out, so the file is stored with the suffix "bin".
        QVERIFY(QFileInfo::exists(folder + md5Hex("https://att.example/x?id=a2") + ".bin"));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);   // the missing one is tried next time
        QCOMPARE(QDir(dir->path()).entryList(QStringList{ "*.sh*" }, QDir::Files).size(), 0);

        // Files on disk are not fetched again; the missing one is.
        const int fetched = f.relay.requests("/attachment.php").size();
        QCOMPARE(api->GetConversationText(QStringLiteral("c9")), text);
        QCOMPARE(f.relay.requests("/attachment.php").size(), fetched + 1);

        QVERIFY(api->GetConversationText(QStringLiteral("unknown")).isEmpty());   // no "id" in the refusal
    }

    void answerWithPictures()
    {
        EbayKlFixture f;
        // The id holds characters with a meaning in URLs, to show that it reaches the relay
        // unchanged inside the JSON body.
        f.relay.addConversation({ QStringLiteral("c:1/2&3"), QJsonObject{}, QJsonArray{} });
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        QImage wide(1600, 400, QImage::Format_RGB32);
        wide.fill(Qt::red);
        const QString widePath = dir->filePath(QStringLiteral("w.png"));
        QVERIFY(wide.save(widePath, "PNG"));
        QImage tall(300, 3000, QImage::Format_RGB32);
        tall.fill(Qt::blue);
        const QString tallPath = dir->filePath(QStringLiteral("t.jpg"));
        QVERIFY(tall.save(tallPath, "JPEG"));

        QVERIFY2(api->sendMessage(QStringLiteral("c:1/2&3"), QString(), QStringLiteral("Preis 5+1 €"),
                                  { widePath, tallPath }), qPrintable(api->lastError()));
        const QJsonObject body = QJsonDocument::fromJson(f.relay.requests("/respond.php").last().body).object();
        QCOMPARE(body.value("message").toString(), QStringLiteral("Preis 5+1 €"));
        QCOMPARE(body.value("cid").toString(), QStringLiteral("c:1/2&3"));
        const QJsonArray images = body.value("images").toArray();
        QCOMPARE(images.size(), 2);
        const QImage first = QImage::fromData(QByteArray::fromBase64(images.at(0).toString().toLatin1()), "JPEG");
        // Only the width is limited: 1600 x 400 shrinks by 0.75 to 1200 x 300, while 300 x 3000
        // keeps its size although it is taller than 1200. Both arrive as Base64 JPEG, even the one
        // saved as PNG.
        QCOMPARE(first.size(), QSize(1200, 300));
        const QImage second = QImage::fromData(QByteArray::fromBase64(images.at(1).toString().toLatin1()), "JPEG");
        QCOMPARE(second.size(), QSize(300, 3000));
        // The folder for temporary pictures must be empty again once the message has gone out.
        QVERIFY(QDir(db->tmpImagesPath()).entryList(QDir::Files).isEmpty());

        // No pictures: an empty array. A missing picture: nothing is sent.
        QVERIFY(api->sendMessage(QStringLiteral("c:1/2&3"), QString(), QStringLiteral("Hallo"), {}));
        QVERIFY(QJsonDocument::fromJson(f.relay.requests("/respond.php").last().body).object().value("images").isArray());
        const int sent = f.relay.requests("/respond.php").size();
        const QString missing = dir->filePath(QStringLiteral("fehlt.jpg"));
        // The missing file stands between two good ones, so the message must be refused as a whole
        // rather than sent with the pictures that could be read. The request count taken above
        // confirms it at the end.
        QVERIFY(!api->sendMessage(QStringLiteral("c:1/2&3"), QString(), QStringLiteral("x"), { widePath, missing, tallPath }));
        QCOMPARE(api->lastError(), QStringLiteral("Das Bild %1 existiert nicht").arg(missing));
        // A database file is no picture. It gets the text for unreadable files, not the one for
        // missing files.
        QVERIFY(!api->sendMessage(QStringLiteral("c:1/2&3"), QString(), QStringLiteral("x"),
                                  { dir->filePath(QStringLiteral("kalventov2.sqlite")) }));
        QVERIFY(api->lastError().contains(QLatin1String("kann nicht gelesen werden")));
        QCOMPARE(f.relay.requests("/respond.php").size(), sent);

        // Without pictures nothing stops this call locally, so the error text is the relay's own
        // refusal, passed on through lastError.
        QVERIFY(!api->sendMessage(QStringLiteral("none"), QString(), QStringLiteral("x"), {}));
        QVERIFY(api->lastError().contains(QLatin1String("Conversation not found")));
    }

    void blockDeleteRateAsk()
    {
        EbayKlFixture f;
        f.relay.addConversation({ QStringLiteral("c1"), QJsonObject{}, QJsonArray{} });
        f.relay.addConversation({ QStringLiteral("c2"), QJsonObject{}, QJsonArray{} });
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(f.account, db.get());
        // The second argument reports spam as well: false sends only the id, true adds spam=1.
        QVERIFY(api->blockConversation(QStringLiteral("c1"), false));
        QCOMPARE(f.relay.requests("/conversation_block.php").last().body, QByteArray("id=c1"));
        QVERIFY(api->blockConversation(QStringLiteral("c2"), true));
        QCOMPARE(f.relay.requests("/conversation_block.php").last().body, QByteArray("id=c2&spam=1"));
        QVERIFY(f.relay.conversation("c2").spam);
        // Needs c1 blocked but not yet deleted; after the deletion below the relay would answer
        // that the conversation is not found.
        QVERIFY(!api->sendMessage(QStringLiteral("c1"), QString(), QStringLiteral("x"), {}));
        QCOMPARE(api->lastError(), QStringLiteral("Conversation is blocked"));

        QVERIFY(api->deleteConversation(QStringLiteral("c1")));
        QVERIFY(!f.relay.hasConversation("c1"));
        // Deleting twice is an error for the caller, not a silent success.
        QVERIFY(!api->deleteConversation(QStringLiteral("c1")));
        QVERIFY(api->lastError().contains(QLatin1String("Conversation not found")));

        // feedbackValue turns the enum value into the text the relay expects, here 0.5 in the how
        // parameter.
        QVERIFY(api->sendFeedback(Api_Ebay_Kleinanzeigen::feedbackValue(Api_Ebay_Kleinanzeigen::FeedbackMittelmaessig),
                                  QStringLiteral("77"), QStringLiteral("buyer"), QStringLiteral("me")));
        QVERIFY(f.relay.requests("/feedback.php").last().raw.startsWith(
            "GET /v2/feedback.php?id=77&other=buyer&myuserid=me&how=0.5 "));
        // The empty name of the other party makes the call fail, and the reason is available as
        // text.
        QVERIFY(!api->sendFeedback(QStringLiteral("1.0"), QStringLiteral("77"), QString(), QStringLiteral("me")));
        QCOMPARE(api->lastError(), QStringLiteral("Missing other"));

        QVERIFY(api->sendQuestion(QStringLiteral("Noch da? 5+5 & mehr"), QStringLiteral("Erika"), QStringLiteral("+49 30"),
                                  QStringLiteral("88"), QStringLiteral("10115"), QStringLiteral("Weg 1")));
        // Form fields are percent-encoded one by one: a blank becomes %20, and a literal plus
        // becomes %2B, since a bare plus in a form body is read as a blank and would damage "5+5"
        // and the phone number. The ampersand in the message would otherwise start a new field.
        QCOMPARE(f.relay.requests("/sendquestion.php").last().body,
                 QByteArray("message=Noch%20da%3F%205%2B5%20%26%20mehr&adid=88&contactname=Erika&contactphone=%2B49%2030"
                            "&postalcode=10115&street=Weg%201"));
    }
};

// A core application is enough here, since QImage can load, scale and save without a GUI
// application.
QTEST_GUILESS_MAIN(TestEbayKlConversations)
#include "tst_ebaykl_conversations.moc"
