/*
 * Checks PublicationMatch::matches in two forms. One takes a database, a platform name and a raw
 * ad record, and serves where price, place or placeholders matter; the other takes a SentAdText
 * with finished title and description, so its rows turn on the texts. Each table row describes a
 * listing that fills an AdItem, and the slot compares the answer with the row's last column. Slots
 * that need a database open a sqlite one of their own.
 */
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
        // The columns describe the listing only; the local ad is the fixed record in
        // listingAgainstAd. Each row expecting false departs from it in one respect, so a failure
        // names the comparison that broke.
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<bool>("match");
        QTest::newRow("as sent") << "Lampe aus Messing" << 25 << "Messing,\n40 cm" << "10115" << true;
        // The record's line break, this listing's tag and its entity must all come down to a
        // blank: "Messing, 40 cm" on both sides. The empty postal code does not contradict 10115.
        QTest::newRow("case, blanks, entities, tags") << "  lampe  AUS messing " << 25
                                                      << "Messing,<br />40&nbsp;cm" << "" << true;
        QTest::newRow("footer appended") << "Lampe aus Messing" << 25 << "Messing, 40 cm\n\nGruß, Eva" << "10115" << true;
        QTest::newRow("no description listed") << "Lampe aus Messing" << 25 << "" << "" << true;
        QTest::newRow("other price") << "Lampe aus Messing" << 26 << "Messing, 40 cm" << "10115" << false;
        QTest::newRow("other title") << "Lampe aus Kupfer" << 25 << "Messing, 40 cm" << "10115" << false;
        QTest::newRow("other text") << "Lampe aus Messing" << 25 << "Kupfer, 40 cm" << "10115" << false;
        QTest::newRow("other place") << "Lampe aus Messing" << 25 << "Messing, 40 cm" << "20095" << false;
        // The record has "10115 [3331]" with a blank. Together with the plain "10115" of the first
        // row this shows that neither the blank nor a missing id may separate the two.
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

    // The texts as marketplaces return them: markup escaped, entities named
    // or numeric, other line breaks and blanks, a description cut short.
    // A different word still tells another ad.
    void marketplaceForms_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("match");
        // Here the markup itself arrives escaped and the ampersand twice: "&amp;amp;" gives
        // "&amp;" and then "&". A single pass of decoding would leave tags and entities in the
        // text.
        QTest::newRow("escaped markup, numeric entities")
            << "Omas &#39;Lampe&#39; &amp; Schirm"
            << "&lt;p&gt;Messing &amp;amp; Glas&lt;/p&gt;&lt;br /&gt;H&ouml;he:&#160;40&#x20;cm, &apos;wie neu&#x27;" << true;
        QTest::newRow("plain, other white space") << "Omas 'Lampe' & Schirm"
                                                  << "Messing & Glas\r\n\r\nHöhe:40 cm,\t'wie neu'" << true;
        QTest::newRow("cut with an ellipsis") << "Omas 'Lampe' & Schirm" << "Messing & Glas Höhe: 40 c…" << true;
        QTest::newRow("cut with dots") << "Omas 'Lampe' & Schirm" << "Messing &amp; Glas Höhe..." << true;
        // "H&ou" is what remains of "H&ouml;he", so the broken entity must not be compared as
        // text; "Messing & Glas H" is then the beginning of what was sent.
        QTest::newRow("cut inside an entity") << "Omas 'Lampe' & Schirm" << "Messing &amp; Glas H&ou" << true;
        QTest::newRow("cut inside a tag") << "Omas 'Lampe' & Schirm" << "<p>Messing &amp; Glas</p><b" << true;
        QTest::newRow("cut without a mark") << "Omas 'Lampe' & Schirm" << "Messing & Glas" << true;
        QTest::newRow("other text, cut") << "Omas 'Lampe' & Schirm" << "Messing &amp; Holz…" << false;
        // The listing agrees up to "Höhe: " and then goes on with 60 instead of 40, so it is no
        // shortened copy.
        QTest::newRow("other text, entities alike") << "Omas 'Lampe' & Schirm"
                                                    << "&lt;p&gt;Messing &amp;amp; Glas&lt;/p&gt; Höhe: 60 cm" << false;
        QTest::newRow("other title word") << "Omas &#39;Leuchte&#39; &amp; Schirm" << "" << false;
        QTest::newRow("other quotes in the title") << "Omas &quot;Lampe&quot; &amp; Schirm" << "" << false;
    }
    void marketplaceForms()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(bool, match);
        const SentAdText sent{ QStringLiteral("Omas 'Lampe' & Schirm"),
                               QStringLiteral("<p>Messing &amp; Glas</p>\nHöhe: 40 cm, 'wie neu'") };
        AdItem listed;
        listed.title = title;
        listed.price = 25;
        listed.description = description;
        // The record is empty and gives no price or place to compare with; the listing's 25 must
        // not count as another price.
        QCOMPARE(PublicationMatch::matches(sent, QVariantMap(), listed), match);
    }

    // The title is compared as it went out: with its placeholders filled in.
    void placeholdersFilledIn()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        // This row turns "$marke$" into "Ikea", which gives "Lampe Ikea"; the raw title would
        // differ from the listing.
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
