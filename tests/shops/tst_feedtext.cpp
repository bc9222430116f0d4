/*
 * Pins the text rules of the feeds with fixed inputs and exact expected strings: CDATA and XML
 * escaping, description clean-up, postal codes, country and category names, and the willhaben
 * attribute elements. The larger groups are table driven, so a _data method lists the rows and the
 * method of the same name runs once per row. Nothing is shared between the rows: path() builds the
 * small category tree anew on each call, and a row asks for it or passes an empty array instead.
 */
#include "shops/feeds/FeedText.h"
#include "shops/feeds/WillhabenFeedCategories.h"
#include "shops/feeds/WillhabenFeedWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The text rules of the feeds and the willhaben attribute elements.
class TstFeedText : public QObject
{
    Q_OBJECT

    // A category path: root 69, category 31 with "Zustand", "Größe" and a
    // multi-valued attribute "Ausstattung" (code "EQUIPMENT").
    static QJsonArray path()
    {
        // A syntax slip in this literal raises no error: fromJson then gives a null document and
        // array() an empty array, so the rows with a path would run as if there were no tree.
        return QJsonDocument::fromJson(R"([
            {"treeId": 69, "treeAttributes": []},
            {"treeId": 31, "treeAttributes": [
                {"name": "Zustand", "possibleValues": [{"treeId": 22, "code": "used", "label": "Gebraucht"}]},
                {"name": "Größe", "possibleValues": [{"treeId": 7, "code": "L", "label": "Groß"}]},
                {"name": "Ausstattung", "code": "EQUIPMENT", "possibleValues": [
                    {"treeId": 12, "code": "BALCONY", "label": "Balkon"},
                    {"treeId": 13, "code": "GARDEN", "label": "Garten"}]}
            ]}])")
            .array();
    }

private slots:
    void cdata_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cdata");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Sofa 3-Sitzer" << "<![CDATA[Sofa 3-Sitzer]]>" << "Sofa 3-Sitzer";
        QTest::newRow("empty") << "" << "<![CDATA[]]>" << "";
        // A CDATA section ends at its first "]]>", so the mark is split over two sections: the
        // first holds "a]]", the second ">b", and a parser joins them to "a]]>b" again.
        QTest::newRow("end mark") << "a]]>b" << "<![CDATA[a]]]]><![CDATA[>b]]>" << "a]]&gt;b";
        // The plain text form does not recognise entities that are already there: the "&" of
        // "&amp;" is escaped once more, which makes "&amp;amp;".
        QTest::newRow("markup") << "<b>&amp;</b>" << "<![CDATA[<b>&amp;</b>]]>" << "&lt;b&gt;&amp;amp;&lt;/b&gt;";
        QTest::newRow("address") << "https://x.de/a_b.jpg" << "<![CDATA[https://x.de/a_b.jpg]]>"
                                 << "https://x.de/a_b.jpg";
    }
    void cdata()
    {
        QFETCH(QString, value);
        QFETCH(QString, cdata);
        QFETCH(QString, text);
        QCOMPARE(feedCdata(value), cdata);
        QCOMPARE(feedXmlText(value), text);
    }

    void description_data()
    {
        QTest::addColumn<QString>("desc");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QString>("expected");
        // "\r\n" counts as one line end. Replacing "\r" and "\n" one by one would give two breaks
        // between a and b.
        QTest::newRow("line ends") << "a\r\nb\rc\nd" << "" << "a<br/>b<br/>c<br/>d";
        QTest::newRow("names") << "Doveraz:%0d%0a x" << "" << "EIGENSCHAFTEN: x";
        QTest::newRow("style and class") << "<p style=\"color:red\" class=\"k\">x</p>" << "" << "<p>x</p>";
        // Without a closing quote the end of the attribute is unknown, so the text stays as it is.
        QTest::newRow("open style stays") << "<p style=\"color" << "" << "<p style=\"color";
        // The shortcut text holds a placeholder itself: $kurz$ becomes "$TITLE$!" and that becomes
        // "Sofa!". Titles must therefore still be replaced after the shortcuts, and in any letter
        // case.
        QTest::newRow("placeholders twice") << "$title$ $kurz$" << "" << "Sofa Sofa!";
        QTest::newRow("footer") << "Text" << "Gruß $title$" << "Text<br/><br/>Gruß Sofa";
        // A footer that the text already contains is not appended a second time.
        QTest::newRow("footer once") << "Text Gruß" << "Gruß" << "Text Gruß";
    }
    void description()
    {
        QFETCH(QString, desc);
        QFETCH(QString, footer);
        QFETCH(QString, expected);
        DbRows shortcuts;
        shortcuts << DbRow(QVariantMap{ { "shortcut", "kurz" }, { "mtext", "$TITLE$!" } });
        const QVariantMap row{ { "desc", desc }, { "title", "Sofa" } };
        QCOMPARE(feedDescription(row, shortcuts, footer), expected);
    }

    void postalCodeAndCountry()
    {
        // The cut is made right at the bracket, so the blank before it stays in the result.
        QCOMPARE(feedPostalCode(QStringLiteral("12345 [Berlin]")), QStringLiteral("12345 "));
        QCOMPARE(feedPostalCode(QStringLiteral("1010")), QStringLiteral("1010"));
        QCOMPARE(WillhabenFeedWriter::countryName(QStringLiteral("-141")), QStringLiteral("Österreich"));
        // An unknown number and an empty one both fall back to Deutschland instead of giving an
        // empty name.
        QCOMPARE(WillhabenFeedWriter::countryName(QStringLiteral("999")), QStringLiteral("Deutschland"));
        QCOMPARE(WillhabenFeedWriter::countryName(QString()), QStringLiteral("Deutschland"));
    }

    void categoryText()
    {
        // The file as the category picker writes it: "id", then the name,
        // then the sub-categories; a leaf is read up to the next "categ…".
        const QString file = QStringLiteral("{\"category\": {\"value\": [{\"id\": \"3\", \"localized-name\": "
                                            "{\"value\": \"Möbel\"}, \"category\": [{\"id\": \"31\", "
                                            "\"localized-name\": {\"value\": \"Sofas\"}}]}, {\"id\": \"4\", "
                                            "\"localized-name\": {\"value\": \"Autos\"}, \"category\": []}]}}");
        QCOMPARE(WillhabenFeedCategories::categoryText(file, QStringLiteral("31")), QStringLiteral("Sofas"));
        // Category 3 encloses 31, and the result must be its own name, not that of the child.
        QCOMPARE(WillhabenFeedCategories::categoryText(file, QStringLiteral("3")), QStringLiteral("Möbel"));
        QCOMPARE(WillhabenFeedCategories::categoryText(file, QStringLiteral("4")), QStringLiteral("Autos"));
        QCOMPARE(WillhabenFeedCategories::categoryText(file, QStringLiteral("5")), QString());
        QCOMPARE(WillhabenFeedCategories::categoryText(file, QStringLiteral("")), QString());
        QCOMPARE(WillhabenFeedCategories::categoryText(QString(), QStringLiteral("3")), QString());
    }

    void attributes_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("withPath");
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<QString>("lines");
        // Delivery entries go to their own field, joined with a comma, and leave no element in
        // lines.
        QTest::newRow("delivery only") << "2536=1|2537=1" << true << "Selbstabholung, Versand" << QStringList()
                                       << "";
        QTest::newRow("condition by label") << "Zustand=22" << true << "" << QStringList{ "Gebraucht" } << "";
        // An id that the tree does not know is kept as raw text, and a second condition is added
        // to the list instead of replacing the first.
        QTest::newRow("condition unknown id, twice")
            << "Zustand=99|Zustand=22" << true << "" << QStringList{ "99", "Gebraucht" } << "";
        // The tag comes from the attribute name in capitals with ö as OE and ß as SS; the content
        // is the label "Groß", not the code "L".
        QTest::newRow("umlaut name") << "Größe=7" << true << "" << QStringList()
                                     << "\t\t\t<GROESSE><![CDATA[Groß]]></GROESSE>\r\n";
        // Here the number before "=" is the id of a value: 12 is found under "Ausstattung", whose
        // code gives the tag, while the code of the value gives the content.
        QTest::newRow("multi-valued first, digit entry dropped")
            << "12=1|Farbe=rot" << true << "" << QStringList()
            << "\t\t\t<EQUIPMENT><![CDATA[BALCONY]]></EQUIPMENT>\r\n\t\t\t<FARBE><![CDATA[rot]]></FARBE>\r\n";
        QTest::newRow("substring selects 12 by 112=1")
            << "112=1" << true << "" << QStringList() << "\t\t\t<EQUIPMENT><![CDATA[BALCONY]]></EQUIPMENT>\r\n";
        // Without a tree nothing can be looked up: sizes and conditions keep their ids, and 12=1
        // yields no element.
        QTest::newRow("no tree: raw values") << "Größe=7|Zustand=22|12=1" << false << "" << QStringList{ "22" }
                                             << "\t\t\t<GROESSE><![CDATA[7]]></GROESSE>\r\n";
        QTest::newRow("value with end mark") << "Farbe=a]]>b" << false << "" << QStringList()
                                             << "\t\t\t<FARBE><![CDATA[a]]]]><![CDATA[>b]]></FARBE>\r\n";
        // Neither the entry without "=" nor the empty one after the last "|" may produce an
        // element.
        QTest::newRow("entry without =") << "Farbe|" << true << "" << QStringList() << "";
    }
    void attributes()
    {
        QFETCH(QString, attributes);
        QFETCH(bool, withPath);
        QFETCH(QString, delivery);
        QFETCH(QStringList, conditions);
        QFETCH(QString, lines);
        const WillhabenAttributeElements out =
            WillhabenFeedCategories::attributeElements(QStringLiteral("31"), attributes, withPath ? path() : QJsonArray());
        QCOMPARE(out.delivery, delivery);
        QCOMPARE(out.conditions, conditions);
        QCOMPARE(out.lines, lines);
    }
};

// No application object is created, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TstFeedText)
#include "tst_feedtext.moc"
