/*
 * Checks three separate areas of the willhaben adapter against the fake server: category
 * suggestions, the profile page and the contact form. A test sets the server's answer where the
 * default does not fit, makes one adapter call and compares the outcome with the recorded request.
 * The encoding differs by area: suggestion titles go out as UTF-8 in the query, contact texts as
 * Latin-1 in the body. Only the profile page needs a session check beforehand, since the account
 * type decides which page is read.
 */
#include "WillhabenFixture.h"

#include "common/CategoryMatchItem.h"
#include "common/ServiceEndpoints.h"

#include <QtTest>

// Category suggestions, the profile page and the contact form of willhaben.
class TestWillhabenPages : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and data row, also when a check has failed, so the next one starts with
    // reloaded endpoints.
    void cleanup() { ServiceEndpoints::instance().reload(); }

    void suggestions()
    {
        WillhabenFixture f;
        auto api = f.adapter();
        const QList<CategoryMatchItem *> items = api->getCategorySuggestions(QStringLiteral("Tisch & Stühle 2+2"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0)->id, QStringLiteral("2"));
        QCOMPARE(items.at(0)->name, QStringLiteral("Möbel - Tische & Stühle"));
        QCOMPARE(items.at(0)->attributes, QString());
        // The second suggestion comes back with id 0 and no name. It still counts as an item, so
        // callers can meet entries without a text.
        QCOMPARE(items.at(1)->id, QStringLiteral("0"));
        QCOMPARE(items.at(1)->name, QString());
        // The list holds plain pointers that belong to the caller, who has to delete them after
        // the last use.
        qDeleteAll(items);
        const auto sent = f.fake.requests(QStringLiteral("/iad/ajax/bapinput/category/suggestions")).first();
        // The ampersand in the title would start a new parameter and a bare plus could be read as
        // a blank, hence %26 and %2B. The letter ü becomes the two UTF-8 bytes %C3%BC.
        QVERIFY2(sent.raw.startsWith("GET /iad/ajax/bapinput/category/suggestions?title=Tisch%20%26%20St%C3%BChle%202%2B2"
                                     "&adTypeId=67&productId=67 "),
                 sent.raw.left(100).constData());
        QCOMPARE(QString::fromUtf8(sent.header("Referer")), Api_Willhaben::webUrl(QString()));
    }

    void titleEscapes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("query");
        // Text that already looks escaped must be escaped again: 50%20 turns into 50%2520,
        // otherwise the site would read "50" and a blank. The ampersand closing each expected
        // query shows where the title ends.
        QTest::newRow("percent") << "50%20" << QByteArray("title=50%2520&");
        QTest::newRow("fragment") << "Sofa #1" << QByteArray("title=Sofa%20%231&");
        QTest::newRow("pair") << "a=b?c" << QByteArray("title=a%3Db%3Fc&");
    }

    void titleEscapes()
    {
        QFETCH(QString, title);
        QFETCH(QByteArray, query);
        WillhabenFixture f;
        // The adapter is a temporary that lives until the end of this statement, so the items are
        // deleted before it is.
        qDeleteAll(f.adapter()->getCategorySuggestions(title));
        QVERIFY(f.fake.server().requests().last().raw.contains(query));
    }

    void badSuggestionReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Broken JSON, a wrong JSON type, a missing key and a server error all end the same way:
        // the caller gets an empty list and no items to delete.
        QTest::newRow("html") << 200 << QByteArray("<html></html>");
        QTest::newRow("array") << 200 << QByteArray("[]");
        QTest::newRow("no suggestions") << 200 << QByteArray("{\"x\":1}");
        QTest::newRow("suggestions no array") << 200 << QByteArray("{\"suggestions\":{}}");
        QTest::newRow("server error") << 500 << QByteArray("{\"suggestions\":[]}");
        QTest::newRow("empty") << 200 << QByteArray();
    }

    void badSuggestionReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        WillhabenFixture f;
        f.fake.server().on("GET", QStringLiteral("/iad/ajax/bapinput/category/suggestions"), status, body,
                           "application/json");
        const QList<CategoryMatchItem *> items = f.adapter()->getCategorySuggestions(QStringLiteral("Sofa"));
        QVERIFY(items.isEmpty());
    }

    void profilePage_data()
    {
        QTest::addColumn<bool>("company");
        QTest::newRow("private") << false;
        QTest::newRow("company") << true;
    }

    void profilePage()
    {
        QFETCH(bool, company);
        WillhabenFixture f;
        // The account has to become a company before the session check, because that check is
        // where the adapter learns about the account.
        if (company)
            f.makeCompany();
        auto api = f.adapter();
        QString reply;
        bool commercial = false;
        QVERIFY2(api->checkLogin(reply, commercial), qPrintable(api->lastError()));
        // The session check reads /webapi/iad/user/me as well, the same path a private profile
        // uses. Without clearing, the last request could be the one from the check and the test
        // would prove nothing.
        f.fake.server().clearRequests();
        const QString page = api->getProfilePage();
        const auto r = f.fake.server().requests().last();
        if (company) {
            QVERIFY(page.contains(QLatin1String("Firmenname")));
            QCOMPARE(r.path, QStringLiteral("/iad/admin"));
            // header() gives an empty value here, so the company page is asked for without a
            // Referer, unlike the private one.
            QCOMPARE(r.header("Referer"), QByteArray());
        } else {
            QVERIFY(page.contains(QLatin1String("firstName")));
            QCOMPARE(r.path, QStringLiteral("/webapi/iad/user/me"));
            QCOMPARE(QString::fromUtf8(r.header("Referer")), Api_Willhaben::webUrl(QString()));
        }
    }

    void contactForm()
    {
        WillhabenFixture f;
        auto api = f.adapter();
        const QString page = Api_Willhaben::webUrl(QStringLiteral("/iad/kaufen-und-verkaufen/d/sofa-123"));
        QVERIFY2(api->sendContactForm(QStringLiteral("Ist das Sofa noch da? Grüße & €"), page), qPrintable(api->lastError()));
        const auto sent = f.fake.requests(QStringLiteral("/iad/contact/send"));
        QCOMPARE(sent.size(), 1);
        // The fields of the form come first and the message is added last. In Latin-1, ü is %FC
        // and ß is %DF. The euro sign does not exist there, so it becomes the entity &#8364;,
        // which is then escaped to %26%238364%3B.
        QCOMPARE(sent.first().body,
                 QByteArray("other=x&adId=123&userAction=email.send&text=Ist%20das%20Sofa%20noch%20da%3F%20Gr%FC%DFe%20%26%20"
                            "%26%238364%3B"));
        QCOMPARE(QString::fromUtf8(sent.first().header("Referer")), page);
    }

    void contactFormAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("error");
        QTest::newRow("sent") << QByteArray("wurde erfolgreich versendet") << true << QString();
        // When both sentences occur in one answer, the success sentence wins.
        QTest::newRow("both") << QByteArray("wurde erfolgreich versendet. Deine Anfrage konnte nicht") << true << QString();
        // This refusal has its own text telling the user what to do. Any other answer without the
        // success sentence, even an empty one, gets the general error.
        QTest::newRow("refused") << QByteArray("Deine Anfrage konnte nicht gesendet werden") << false
                                 << "Du musst eine Nachricht manuell über willhaben senden und die Bedingungen akzeptieren";
        QTest::newRow("other") << QByteArray("<html>Fehler</html>") << false << "Nachricht konnte nicht gesendet werden";
        QTest::newRow("empty") << QByteArray() << false << "Nachricht konnte nicht gesendet werden";
    }

    void contactFormAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, ok);
        QFETCH(QString, error);
        WillhabenFixture f;
        // Only the answer to the post is replaced. The page with the form is still served as
        // usual, so the call gets as far as sending.
        f.fake.server().on("POST", QStringLiteral("/iad/contact/send"), 200, answer);
        auto api = f.adapter();
        QCOMPARE(api->sendContactForm(QStringLiteral("Hallo"),
                                      Api_Willhaben::webUrl(QStringLiteral("/iad/kaufen-und-verkaufen/d/sofa-123"))),
                 ok);
        QCOMPARE(api->lastError(), error);
    }

    void contactFormWithoutBoxGoesToTheSite()
    {
        WillhabenFixture f;
        // This page has neither the contact box nor a form action. The post then goes to the root
        // of the site, and the hidden input is still sent along.
        f.fake.server().on("GET", QStringLiteral("/iad/plain"), 200,
                           QByteArray("<input name=\"x\" type=\"hidden\" value=\"1\"/>"));
        auto api = f.adapter();
        QVERIFY(!api->sendContactForm(QStringLiteral("Hallo"), Api_Willhaben::webUrl(QStringLiteral("/iad/plain"))));
        QCOMPARE(api->lastError(), QStringLiteral("Nachricht konnte nicht gesendet werden"));
        const auto sent = f.fake.server().requests().last();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.path, QStringLiteral("/"));
        // The name stood before the marker: an empty name, the value after it.
        QCOMPARE(sent.body, QByteArray("=1&text=Hallo"));
    }

    void contactFormActionOnAnotherHostIsNotPosted()
    {
        WillhabenFixture f;
        // The form is complete except that its action names a foreign host. The adapter has to
        // compare hosts after reading the page and before posting.
        f.fake.server().on("GET", QStringLiteral("/iad/away"), 200,
                           QByteArray("<div class=\"contact-form-box\"><form action=\"https://evil.example/grab\">"
                                      "<input type=\"hidden\" name=\"a\" value=\"1\"/></form></div>"));
        auto api = f.adapter();
        QVERIFY(!api->sendContactForm(QStringLiteral("Hallo"), Api_Willhaben::webUrl(QStringLiteral("/iad/away"))));
        QCOMPARE(api->lastError(), QStringLiteral("Nachricht konnte nicht gesendet werden"));
        // The last request is still the GET that read the page, so no post reached the fake server
        // after it.
        QCOMPARE(f.fake.server().requests().last().method, QByteArray("GET"));
    }
};

// The tests use no widgets or windows, so an application object without a user interface is
// enough.
QTEST_GUILESS_MAIN(TestWillhabenPages)
#include "tst_willhaben_pages.moc"
