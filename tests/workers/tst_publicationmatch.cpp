#include "DbTestEngine.h"

#include "workers/PublicationMatch.h"

#include <QtTest>

// Whether a listing the marketplace shows is the publication of a local ad:
// the marketplace's own cleaning of the texts does not hide it, a different
// price, title, text or place does.
class TestPublicationMatch : public QObject
{
    Q_OBJECT
private slots:
    void listingAgainstAd_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<bool>("match");
        QTest::newRow("as sent") << "Lampe aus Messing" << 25 << "Messing,\n40 cm" << "10115" << true;
        QTest::newRow("case, blanks, entities, tags") << "  lampe  AUS messing " << 25
                                                      << "Messing,<br />40&nbsp;cm" << "" << true;
        QTest::newRow("footer appended") << "Lampe aus Messing" << 25 << "Messing, 40 cm\n\nGruß, Eva" << "10115" << true;
        QTest::newRow("no description listed") << "Lampe aus Messing" << 25 << "" << "" << true;
        QTest::newRow("other price") << "Lampe aus Messing" << 26 << "Messing, 40 cm" << "10115" << false;
        QTest::newRow("other title") << "Lampe aus Kupfer" << 25 << "Messing, 40 cm" << "10115" << false;
        QTest::newRow("other text") << "Lampe aus Messing" << 25 << "Kupfer, 40 cm" << "10115" << false;
        QTest::newRow("other place") << "Lampe aus Messing" << 25 << "Messing, 40 cm" << "20095" << false;
        QTest::newRow("place with its id") << "Lampe aus Messing" << 25 << "Messing, 40 cm" << "10115[3331]" << true;
    }
    void listingAgainstAd()
    {
        QFETCH(QString, title);
        QFETCH(int, price);
        QFETCH(QString, description);
        QFETCH(QString, postalCode);
        QFETCH(bool, match);
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const QVariantMap item{ { "title", "Lampe aus Messing" }, { "price", 25 }, { "desc", "Messing,\n40 cm" },
                                { "postalcode", "10115 [3331]" } };
        AdItem listed;
        listed.adid = QStringLiteral("1");
        listed.title = title;
        listed.price = price;
        listed.description = description;
        listed.postalcode = postalCode;
        QCOMPARE(PublicationMatch::matches(db.get(), QStringLiteral("eBay Kleinanzeigen"), item, listed), match);
    }

    // The title is compared as it went out: with its placeholders filled in.
    void placeholdersFilledIn()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO textshortcuts (shortcut, mtext) VALUES ('marke', 'Ikea')")));
        const QVariantMap item{ { "title", "Lampe $marke$" }, { "price", 25 }, { "desc", "" } };
        AdItem listed;
        listed.title = QStringLiteral("Lampe Ikea");
        listed.price = 25;
        QVERIFY(PublicationMatch::matches(db.get(), QStringLiteral("eBay Kleinanzeigen"), item, listed));
    }
};

QTEST_MAIN(TestPublicationMatch)
#include "tst_publicationmatch.moc"
