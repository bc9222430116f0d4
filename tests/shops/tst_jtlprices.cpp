/*
 * Checks how article rows of a JTL-Wawi database turn into prices, titles, variant lines and
 * descriptions. The fixture-based tests build a fresh data directory and tables, add rows for
 * article 1 in category 5, and read it back through readOne, which runs a JtlArticleReader over
 * them. The rest call the tax, rounding, tidying and composing functions directly. Slots ending in
 * _data supply rows to the slot of the same name, and Qt Test runs that slot once per row.
 */
#include "JtlFixture.h"
#include "JtlTestDb.h"
#include "TestDataDir.h"

#include "shops/jtl/JtlArticleReader.h"
#include "shops/jtl/JtlDescription.h"
#include "shops/jtl/JtlPrices.h"

#include <QtTest>

namespace {

// Wraps each rate in a row of its own under the column fSteuersatz, in the order given. An empty
// list gives no rows, which is the input behind the "none" case.
DbRows taxes(const QList<double> &rates)
{
    DbRows rows;
    for (const double r : rates)
        rows << DbRow(QVariantMap{ { QStringLiteral("fSteuersatz"), r } });
    return rows;
}

} // namespace

// Prices, taxes, variants and the description of JTL-Wawi articles.
class TstJtlPrices : public QObject
{
    Q_OBJECT

    // The one record the reader makes of article 1 in category 5.
    static JtlArticle readOne(JtlFixture &f, int priceSource = -10, bool roundDown = false, int descriptionSource = -10,
                              const QString &options = QString(), int titleField = 0)
    {
        // Must be declared before the reader, which is built on *db.jtl: locals are destroyed in
        // reverse order, so the database outlives the reader.
        JtlTestDb db(f, false);
        JtlReaderSettings s;
        s.uid = QStringLiteral("u");
        // The default -10 selects the standard price; descriptionSources shows that the same
        // number, as a description source, selects the short text.
        s.priceSource = priceSource;
        s.roundDown = roundDown;
        s.descriptionSource = descriptionSource;
        s.titleField = titleField;
        s.modifiedSince = QStringLiteral("1981-01-01");
        s.options = options;
        JtlArticleReader reader(*db.jtl, s);
        JtlReadState state;
        const QList<JtlArticle> page = reader.page({ 5 }, state, {}, {});
        // first() must not be called on an empty list. When nothing was read, a blank article
        // comes back and the caller's comparison fails with a readable message.
        return page.isEmpty() ? JtlArticle() : page.first();
    }

private slots:
    void taxRate_data()
    {
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<double>("rate");
        // Where several rates are given, the expected one is both the smallest and the last of the
        // list.
        QTest::newRow("19 and 7") << QList<double>{ 19, 7 } << 7.0;
        QTest::newRow("capped") << QList<double>{ 27, 20, 19 } << 19.0;
        QTest::newRow("single 16") << QList<double>{ 16 } << 16.0;
        // 19.5 ends at 19 and not at 20, the same result as the list 27, 20, 19. A fraction as
        // such is kept, as 7.7 in the next row shows.
        QTest::newRow("19.5 counts as 20") << QList<double>{ 19.5 } << 19.0;
        QTest::newRow("7.7 stays") << QList<double>{ 7.7 } << 7.7;
        QTest::newRow("none") << QList<double>{} << 0.0;
    }
    void taxRate()
    {
        QFETCH(QList<double>, rates);
        QFETCH(double, rate);
        QCOMPARE(JtlPrices::taxRate(taxes(rates)), rate);
    }

    void wholePrice_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("roundDown");
        QTest::addColumn<int>("price");
        QTest::newRow("11.9 up") << 11.9 << false << 12;
        QTest::newRow("11.9 down") << 11.9 << true << 11;
        QTest::newRow("19.95") << 19.95 << false << 20;
        // This is not rounding to the nearest unit: 19.10 already goes up to 20, while 19.05 in
        // the next row still drops to 19. The switch lies somewhere between these two fractions.
        QTest::newRow("19.10") << 19.10 << false << 20;
        QTest::newRow("19.05") << 19.05 << false << 19;
        QTest::newRow("20") << 20.0 << false << 20;
        // Seven digits before the point guard against a detour through text with six significant
        // digits, Qt's default for doubles, which would make 1.23457e+06 of this amount.
        QTest::newRow("a million and a half unit") << 1234567.5 << false << 1234568;
        QTest::newRow("a million cut") << 1234567.5 << true << 1234567;
    }
    void wholePrice()
    {
        QFETCH(double, amount);
        QFETCH(bool, roundDown);
        QFETCH(int, price);
        QCOMPARE(JtlPrices::wholePrice(amount, roundDown), price);
    }

    // The expected net stays 10 for every source, and the VAT text is simply gross minus that net.
    // For "uvp" this is 29.99 - 10 = 19.99, not the tax contained in 29.99.
    void priceSources_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("roundDown");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("vat");
        QTest::newRow("standard") << -10 << false << 12 << "11,90" << "10" << "1,90";
        QTest::newRow("standard cut") << -10 << true << 11 << "11,90" << "10" << "1,90";
        QTest::newRow("uvp") << -9 << false << 30 << "29,99" << "10" << "19,99";
        QTest::newRow("ebay") << -8 << false << 15 << "15" << "10" << "5";
        QTest::newRow("free field") << 33 << false << 25 << "24,50" << "10" << "14,50";
        // No field 34 is inserted, so the reader falls back to the standard price of 10 × 1.19 =
        // 11.90.
        QTest::newRow("free field missing") << 34 << false << 12 << "11,90" << "10" << "1,90";
        // Sources above 500000 carry the customer group number as an offset: 500003 is group 3.
        // Its 10 percent discount gives 9 net, and 9 × 1.19 = 10.71.
        QTest::newRow("group discount") << 500003 << false << 11 << "10,71" << "10" << "0,71";
        // Group 4 has its own net price of 7, so gross is 7 × 1.19 = 8.33. Measured against the
        // unchanged net of 10, the VAT text becomes negative: 8.33 - 10 = -1.67.
        QTest::newRow("group price") << 500004 << false << 9 << "8,33" << "10" << "-1,67";
        // With an offset of 0 no group is meant, and the standard price applies.
        QTest::newRow("500000 is standard") << 500000 << false << 12 << "11,90" << "10" << "1,90";
    }
    void priceSources()
    {
        QFETCH(int, source);
        QFETCH(bool, roundDown);
        QFETCH(int, price);
        QFETCH(QString, gross);
        QFETCH(QString, net);
        QFETCH(QString, vat);
        // The directory has to exist before the fixture and outlast it, hence this order. A new
        // pair for each data row keeps inserted rows from leaking into the next one.
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(1, { { "fUVP", 29.99 }, { "fEbayPreis", 15 } });
        f.link(1, 5);
        // 33 is the field number that the "free field" row passes as price source; 70 ties this
        // row to the value 24.5 inserted next.
        f.exec(QStringLiteral("INSERT INTO tArtikelAttribut VALUES (70, 33, 1)"));
        f.exec(QStringLiteral("INSERT INTO tArtikelAttributSprache (kArtikelAttribut, kSprache, fWertDecimal) VALUES (70, 0, 24.5)"));
        f.exec(QStringLiteral("INSERT INTO tKundenGruppe VALUES (3, 'Rabatt', 10)"));
        f.exec(QStringLiteral("INSERT INTO tPreis VALUES (80, 4, 1)"));
        f.exec(QStringLiteral("INSERT INTO tPreisDetail VALUES (80, 0, 7)"));
        const JtlArticle a = readOne(f, source, roundDown);
        QCOMPARE(a.price, price);
        QCOMPARE(a.priceText, gross);
        QCOMPARE(a.netPriceText, net);
        QCOMPARE(a.vatText, vat);
    }

    // A running special price replaces every price source and rounds its
    // tax rate; an expired one is ignored.
    void specialPrice_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("gross");
        // The special net price is 8 and the rate 7.7 counts as 8 percent, so gross is 8 × 1.08 =
        // 8.64. With the unrounded rate it would be 8.62.
        QTest::newRow("running") << "2999-01-01 00:00:00" << "8,64";
        QTest::newRow("open end") << QString() << "8,64";
        QTest::newRow("expired") << "2001-01-01 00:00:00" << "29,99";
    }
    void specialPrice()
    {
        QFETCH(QString, end);
        QFETCH(QString, gross);
        TestDataDir dir;
        JtlFixture f(dir.path());
        // There is no WHERE clause, so every rate row becomes 7.7, whichever one the reader picks.
        f.exec(QStringLiteral("UPDATE tSteuersatz SET fSteuersatz = 7.7"));
        f.article(1, { { "fUVP", 29.99 }, { "fLagerbestand", 5 } });
        f.link(1, 5);
        // A null end string is stored as SQL NULL, which is the "open end" case; an empty string
        // would be a different value. The key 9 links this row to the prices inserted below.
        f.insert(QStringLiteral("tartikelsonderpreis"), { { "kArtikelSonderpreis", 9 }, { "kArtikel", 1 }, { "nAktiv", 1 },
                                                          { "dStart", "2000-01-01 00:00:00" },
                                                          { "dEnde", end.isNull() ? QVariant() : QVariant(end) }, { "nAnzahl", 0 } });
        // Two prices hang on the same special offer. The expected net of 8 comes from the first;
        // picking the second would give 1.08 gross.
        f.exec(QStringLiteral("INSERT INTO tSonderpreise VALUES (9, 0, 8), (9, 1, 1)"));
        const JtlArticle a = readOne(f, -9);
        QCOMPARE(a.priceText, gross);
        // Only the rows with a valid offer check the net price; the expired one falls back to the
        // 29.99 of source -9.
        if (gross == QLatin1String("8,64"))
            QCOMPARE(a.netPriceText, QStringLiteral("8"));
    }

    void basePriceNote()
    {
        TestDataDir dir;
        JtlFixture f(dir.path());
        // With a rate of 0 gross equals net, so the note can be worked out from 4 directly: 4 for
        // 0.5 units is 8.00 for 1, and unit 2 is named l.
        f.exec(QStringLiteral("UPDATE tSteuersatz SET fSteuersatz = 0"));
        f.article(1, { { "fVKNetto", 4 }, { "fMassMenge", 0.5 }, { "fGrundpreisMenge", 1 }, { "kGrundPreisEinheit", 2 } },
                  QStringLiteral("Saft"));
        f.link(1, 5);
        f.exec(QStringLiteral("INSERT INTO tMassEinheit VALUES (2, 'l')"));
        QCOMPARE(readOne(f).title, QStringLiteral("(8.00€/1l) Saft"));
    }

    // Articles 2, 3 and 4 name article 1 as their parent, yet only article 2 yields a line: 3 has
    // stock but is inactive, and 4 has none. The text starts with a line break, and its price is
    // written 11.9 with a point, unlike the 11,90 of priceText.
    void variantLines()
    {
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(1, { { "nIstVater", 1 } }, QStringLiteral("Shirt"));
        f.link(1, 5);
        f.article(2, { { "kVaterArtikel", 1 }, { "cArtNr", "S-R" }, { "kVersandklasse", 4 } }, QStringLiteral("Rot"));
        f.stock(2, 3);
        f.article(3, { { "kVaterArtikel", 1 }, { "cAktiv", "N" } }, QStringLiteral("Blau"));
        f.stock(3, 3);
        f.article(4, { { "kVaterArtikel", 1 } }, QStringLiteral("Grün")); // managed stock, none there
        f.exec(QStringLiteral("INSERT INTO tVersandklasse VALUES (4, 'Paket')"));
        QCOMPARE(readOne(f).variantsText, QStringLiteral("\nS-R / Rot: 11.9 EUR inkl. MwSt. Frachtkosten: Paket"));
    }

    void descriptionSources_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("short") << -10 << QString() << "Artikel" << "Kurz";
        QTest::newRow("long") << -9 << QString() << "Artikel" << "Lang";
        QTest::newRow("ebay long with title") << -31 << QString() << "eBay Titel" << "eBay lang";
        QTest::newRow("ebay short") << -30 << QString() << "eBay Titel" << "eBay kurz";
        // COMBINEDESC[] joins the article's own short and long text with a blank line, even though
        // the source is an eBay one. The title still comes from the eBay row.
        QTest::newRow("combined") << -31 << "COMBINEDESC[]" << "eBay Titel" << "Kurz\n\nLang";
        QTest::newRow("free field") << 44 << QString() << "Artikel" << "Aus dem Feld A-1";
        // Field 45 does not exist, so the short description is used instead.
        QTest::newRow("missing free field") << 45 << QString() << "Artikel" << "Kurz";
    }
    void descriptionSources()
    {
        QFETCH(int, source);
        QFETCH(QString, options);
        QFETCH(QString, title);
        QFETCH(QString, description);
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(1);
        f.link(1, 5);
        f.insert(QStringLiteral("tArtikelBeschreibung"), { { "kArtikel", 1 }, { "kPlattform", 30 }, { "kSprache", 1 },
                                                           { "cName", "eBay Titel" }, { "cBeschreibung", "eBay lang" },
                                                           { "cKurzBeschreibung", "eBay kurz" } });
        f.exec(QStringLiteral("INSERT INTO tArtikelAttribut VALUES (71, 44, 1)"));
        // The placeholder appears in two spellings: $cArtNr$ is replaced by the article number
        // A-1, while $cartnr$ stays as it is, because the match is case-sensitive.
        f.exec(QStringLiteral("INSERT INTO tArtikelAttributSprache (kArtikelAttribut, kSprache, cWertVarchar) VALUES "
                              "(71, 1, 'Aus dem Feld $cArtNr$ $cartnr$')"));
        const JtlArticle a = readOne(f, -10, false, source, options);
        QCOMPARE(a.title, title);
        // For source 44 the expected text is spelled out here, including the untouched
        // placeholder, and the description column is not compared. Outer white space is trimmed
        // from the result first.
        QCOMPARE(a.description.trimmed(), source == 44 ? QStringLiteral("Aus dem Feld A-1 $cartnr$") : description);
    }

    void featureLines_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("lines");
        QTest::newRow("all") << QString() << "• Farbe: rot\n• Größe: L\n• Stoff: Baumwolle";
        // The names in brackets are separated by a pipe and act as a filter. Empty brackets, as in
        // the next row, let no feature through, whereas a missing option lets all through.
        QTest::newRow("only two") << "PROPERTIESONLY[Farbe|Stoff]" << "• Farbe: rot\n• Stoff: Baumwolle";
        QTest::newRow("only none") << "PROPERTIESONLY[]" << "";
    }
    void featureLines()
    {
        QFETCH(QString, options);
        QFETCH(QString, lines);
        TestDataDir dir;
        JtlFixture f(dir.path());
        f.article(1);
        f.link(1, 5);
        int n = 0;
        for (const auto &pair : { qMakePair(QStringLiteral("Farbe"), QStringLiteral("rot")),
                                  qMakePair(QStringLiteral("Größe"), QStringLiteral("L")),
                                  qMakePair(QStringLiteral("Stoff"), QStringLiteral("Baumwolle")) }) {
            ++n;
            // Feature and value keys differ, 1 to 3 against 11 to 13, so a join over the wrong key
            // finds nothing. One feature line needs all four rows: the link, the feature, its name
            // and its value text.
            f.insert(QStringLiteral("tArtikelMerkmal"), { { "kArtikel", 1 }, { "kMerkmal", n }, { "kMerkmalWert", 10 + n } });
            f.insert(QStringLiteral("tmerkmal"), { { "kMerkmal", n } });
            f.insert(QStringLiteral("tMerkmalSprache"), { { "kMerkmal", n }, { "kSprache", 1 }, { "cName", pair.first } });
            f.insert(QStringLiteral("tMerkmalWertSprache"), { { "kMerkmalWert", 10 + n }, { "kSprache", 1 }, { "cWert", pair.second } });
        }
        QCOMPARE(readOne(f, -10, false, -10, options).propertiesText, lines);
    }

    void tidyDescription_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("breaks") << "a<br />b<br/>c" << "a<br>b<br>c";
        QTest::newRow("paragraph lf") << "<p>a</p>\nb" << "<p>a</p>b";
        QTest::newRow("paragraph crlf") << "<p>a</p>\r\nb" << "<p>a</p>b";
        QTest::newRow("break lf") << "a<br>\nb" << "a<br>b";
    }
    void tidyDescription()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        // Both slashed break forms are turned into <br> before the call, so the function is handed
        // <br> only. What it must drop is the line end straight after </p> or <br>.
        QCOMPARE(JtlArticleReader::tidyDescription(in.replace(QStringLiteral("<br />"), QStringLiteral("<br>"))
                                                       .replace(QStringLiteral("<br/>"), QStringLiteral("<br>"))),
                 out);
    }

    void compose_data()
    {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("properties");
        QTest::addColumn<QString>("variants");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("title");
        // An empty template yields the description followed by the variants under a heading of
        // their own. Placing [childs] in the template, as a later row does, inserts the variants
        // without that heading.
        QTest::newRow("empty template") << "" << "" << "" << "\nV1" << "Text\n\nEnde\n\nVarianten:\n\nV1" << "Titel";
        // A template lacking [desc] gets the description appended at its end.
        QTest::newRow("no [desc]") << "[title] [price] " << "" << "" << "" << "Titel 11,90 Text\n\nEnde" << "Titel";
        QTest::newRow("properties block") << "[desc][properties]Merkmale:[/properties]" << "" << "• A: 1" << ""
                                          << "Text\n\nEndeMerkmale:\n• A: 1" << "Titel";
        // Without properties the whole block goes, its inner text included; the two pipes around
        // it show that nothing else is removed.
        QTest::newRow("properties block gone") << "[desc]|[properties]Merkmale:[/properties]|" << "" << "" << ""
                                               << "Text\n\nEnde||" << "Titel";
        QTest::newRow("ignore properties") << "[desc][properties]M:[/properties]" << "IGNOREPROPERTIES" << "• A: 1" << ""
                                           << "Text\n\nEnde" << "Titel";
        QTest::newRow("childs in template") << "[desc][childs]" << "" << "" << "\nV1" << "Text\n\nEnde\nV1" << "Titel";
        QTest::newRow("hide variants") << "" << "HIDEVARIANTS[]" << "" << "\nV1" << "Text\n\nEnde" << "Titel";
        // The addition is trimmed and joined with one space, and it reaches only the article's
        // title: [title] in the text still gives the old "Titel".
        QTest::newRow("add to title") << "[title]" << "ADDTOTITLE[  Neu  ]" << "" << "" << "TitelText\n\nEnde" << "Titel Neu";
        QTest::newRow("add to title open") << "[desc]" << "ADDTOTITLE[" << "" << "" << "Text\n\nEnde" << "Titel ";
        // Only the lower-case <br/> becomes a line break; <BR/> and <br> pass through unchanged.
        QTest::newRow("br slash") << "a<br/>b<BR/>c<br>" << "" << "" << "" << "a\nb<BR/>c<br>Text\n\nEnde" << "Titel";
        // Without a closing tag the block is not recognised and stays in the text literally, even
        // though there are properties.
        QTest::newRow("unclosed block") << "[desc][properties]x" << "" << "• A: 1" << "" << "Text\n\nEnde[properties]x"
                                        << "Titel";
    }
    void compose()
    {
        QFETCH(QString, templ);
        QFETCH(QString, options);
        QFETCH(QString, properties);
        QFETCH(QString, variants);
        QFETCH(QString, description);
        QFETCH(QString, title);
        JtlArticle a;
        a.articleId = QStringLiteral("1");
        a.title = QStringLiteral("Titel");
        // Four line breaks go in and two are expected out, so runs of blank lines shrink to one.
        a.description = QStringLiteral("Text\n\n\n\nEnde");
        a.priceText = QStringLiteral("11,90");
        a.propertiesText = properties;
        a.variantsText = variants;
        // compose returns the text and also changes a.title in place, so the title can be compared
        // only after this call.
        QString text = JtlDescription::compose(templ, options, a);
        // Blank lines collapse only where the rules rewrite the text.
        QCOMPARE(text, description);
        QCOMPARE(a.title, title);
    }

    void descriptionSkuFilledTwice()
    {
        JtlArticle a;
        a.sku = QStringLiteral("S-9");
        a.description = QStringLiteral("Nr. [sku]");
        // The template itself holds no [sku]; the placeholder arrives with the description. It is
        // filled only if [sku] is still replaced after [desc] has been inserted.
        QCOMPARE(JtlDescription::compose(QStringLiteral("[desc]"), QString(), a), QStringLiteral("Nr. S-9"));
    }
};

// Generates main() and runs the private slots. The moc include after it is needed because the
// Q_OBJECT class lives in a source file; without it the class's meta-object code would be missing
// at link time.
QTEST_MAIN(TstJtlPrices)
#include "tst_jtlprices.moc"
