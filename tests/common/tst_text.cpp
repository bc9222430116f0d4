/*
 * Runs the text helpers of the program against tables of input and expected output: entities,
 * emoticons, links in messages, profile links and token fields, and also the check for a dark
 * palette. A slot ending in _data fills the rows that the slot of the same name then fetches one
 * at a time. emoticonsToEmoji and RemoveLinks change their argument in place, so their tests
 * compare the message itself, while the other text helpers return the result. The application
 * palette is shared by the whole process and is put back after its test.
 */
#include "common/HtmlEntities.h"
#include "common/MessageText.h"
#include "common/PaletteHelpers.h"
#include "common/ProfileLinks.h"
#include "common/ServiceEndpoints.h"
#include "common/TokenHelpers.h"

#include <QGuiApplication>
#include <QPalette>

#include <QtTest>

namespace {

// Takes a whole code point, so characters above 0xFFFF, such as the emoji, come out as a surrogate
// pair.
QString ch(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

// Builds the link RemoveLinks is expected to produce. The address goes unchanged into both the
// href and the shown text, so a caller passes it already escaped.
QString anchor(const QString &address)
{
    return QStringLiteral("<a href=\"%1\"><span style=\"color: spancolor\">%1</span></a>").arg(address);
}

} // namespace

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void entities_data()
    {
        QTest::addColumn<int>("function"); // 0 markup, 1 unescape, 2 umlauts, 3 every reference
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // With &amp; replaced first, "&amp;lt;" becomes "&lt;" and then "<": text that was escaped
        // twice is fully undone in one call.
        QTest::newRow("markup: amp first") << 0 << "&amp;lt;b&amp;gt;" << "<b>";
        QTest::newRow("markup: umlauts and nbsp")
            << 0 << "Gr&ouml;&szlig;e&nbsp;&raquo;M&#x2F;L&#039;" << QString("Gr" + ch(0xF6) + ch(0xDF) + "e " + ch(0xBB) + "M/L'");
        QTest::newRow("unescape: amp then quot") << 1 << "&amp;quot;" << "\"";
        // The euro is replaced before &amp;, so the "&euro;" that appears here comes too late and
        // stays. A different order of replacements would change this result.
        QTest::newRow("unescape: euro row comes first") << 1 << "&amp;euro;" << "&euro;";
        QTest::newRow("unescape: keeps lt") << 1 << "&lt;b&gt;" << "&lt;b&gt;";
        QTest::newRow("unescape: decimal reference stays") << 1 << "&#8364;" << "&#8364;";
        // The en dash, 2013, becomes a plain hyphen; the other references give their own
        // character.
        QTest::newRow("unescape: hex forms")
            << 1 << "&#xe9;&#x20ac;&#x2013;&#xb2;&#xfc;" << QString(ch(0xE9) + ch(0x20AC) + "-" + ch(0xB2) + ch(0xFC));
        QTest::newRow("unescape: upper-case hex stays") << 1 << "&#xFC;" << "&#xFC;";
        // Leaves &, < and > as they are, so the result is not escaped for use as HTML.
        QTest::newRow("umlauts")
            << 2 << QString(ch(0x20AC) + ch(0xE4) + ch(0xD6) + ch(0xDF) + "&<>")
            << "&euro;&auml;&Ouml;&szlig;&<>";
        QTest::newRow("every: named, decimal, hex of any case")
            << 3 << "&lt;b&gt;&apos;&#39;&#8364;&#X20AC;&#x1F600;&hellip;&Omega;&nbsp;"
            << QString("<b>''" + ch(0x20AC) + ch(0x20AC) + ch(0x1F600) + ch(0x2026) + ch(0x3A9) + ch(0xA0));
        // Unlike the markup function, this one does not read its own output again: "&amp;lt;" ends
        // as "&lt;".
        QTest::newRow("every: once") << 3 << "&amp;lt;&amp;amp;" << "&lt;&amp;";
        // Zero, a surrogate, a value above 0x10FFFF, a number too long for an integer and
        // references without proper digits all stay as written instead of becoming a wrong
        // character.
        QTest::newRow("every: no character stays")
            << 3 << "&#0;&#xD800;&#x110000;&#99999999999999999999;&#;&#x;&#12a;" << "&#0;&#xD800;&#x110000;&#99999999999999999999;&#;&#x;&#12a;";
        // Names are case-sensitive and need their semicolon, so "&AMP;" and "&amp " stay, and only
        // the last reference is decoded.
        QTest::newRow("every: unknown or unfinished stays")
            << 3 << "&bogus; & &amp &AMP; a&b;c &amp;" << "&bogus; & &amp &AMP; a&b;c &";
    }

    void entities()
    {
        QFETCH(int, function);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString result = function == 0 ? htmlUnescapeMarkup(text)
                               : function == 1 ? htmlUnescape(text)
                               : function == 2 ? umlautsToEntities(text) : htmlDecodeEntities(text);
        QCOMPARE(result, expected);
    }

    // Checked apart from the table because QString compares null and empty as equal, so a row
    // there could not tell them apart.
    void entitiesOfNullAreEmpty()
    {
        QVERIFY(!htmlUnescapeMarkup(QString()).isNull());
        QVERIFY(!htmlUnescape(QString()).isNull());
        QVERIFY(!umlautsToEntities(QString()).isNull());
        QVERIFY(!htmlDecodeEntities(QString()).isNull());
    }

    void emoticons_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at the start") << ":) hallo" << QString(ch(0x1F603) + " hallo");
        // An emoticon counts only at the start or after white space; here it follows a letter.
        QTest::newRow("glued to a word") << "gut:)" << "gut:)";
        // Only what stands before the emoticon matters, not what follows: ":D" is taken out of
        // ":Donnerstag" and "onnerstag" is left.
        QTest::newRow("inside a word after blank") << "Termin :Donnerstag" << QString("Termin " + ch(0x1F604) + "onnerstag");
        QTest::newRow("trimmed") << "\n  ok ;-) \r\n" << QString("ok " + ch(0x1F609));
        QTest::newRow("nose variants") << ":-( :')" << QString(ch(0x1F614) + " " + ch(0x1F605));
    }

    void emoticons()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        // The fetched message is a local copy, so changing it leaves the row alone.
        emoticonsToEmoji(message);
        QCOMPARE(message, expected);
    }

    void removeLinks_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma ends the link")
            << "Siehe http://host/a, danke" << false << QString("Siehe " + anchor("http://host/a") + ", danke");
        // Unlike the comma above, a full stop does not end an address, so it lands in both the
        // href and the shown text.
        QTest::newRow("full stop stays inside")
            << "Siehe http://host/a." << false << QString("Siehe " + anchor("http://host/a."));
        QTest::newRow("same address twice")
            << "http://h/x und http://h/x" << false << QString(anchor("http://h/x") + " und " + anchor("http://h/x"));
        // The shorter address is linked in both places where it occurs, so the second link ends
        // before "/x", which stays behind as plain text.
        QTest::newRow("prefix of a later address")
            << "http://host und http://host/x" << false
            << QString(anchor("http://host") + " und " + anchor("http://host") + "/x");
        QTest::newRow("https and ftps kept apart")
            << "https://a.de ftps://b.de ftp://c.de" << false
            << QString(anchor("https://a.de") + " " + anchor("ftps://b.de") + " " + anchor("ftp://c.de"));
        QTest::newRow("CR becomes LF") << "a\rb" << false << "a\nb";
        // A blank is put in after ten equal characters: 16 dashes become 10 and 6, and so do the
        // 16 underscores.
        QTest::newRow("long rules broken")
            << "----------------________________" << false << "---------- ------__________ ______";
        // The address arrives with line breaks after its dots; they have to go before the link is
        // made, or it would end at the first one.
        QTest::newRow("contact address joined")
            << "https://www.\nkleinanzeigen.\nde/kontakt.\nhtml?utm_source=x" << false
            << anchor("https://www.kleinanzeigen.de/kontakt.html?utm_source=x");
        // Only the shown text gets hyphens for underscores. The href keeps the real address, so
        // the link still leads to the right page.
        QTest::newRow("narrow: long address without underscores")
            << "http://host.de/a_very_long_path_name_that_goes_on_and_on" << true
            << QStringLiteral("<a href=\"http://host.de/a_very_long_path_name_that_goes_on_and_on\">"
                              "<span style=\"color: spancolor\">http://host.de/a-very-long-path-name-that-goes-on-and-on"
                              "</span></a>");
        QTest::newRow("own placeholder restored") << "fufu://x" << false << "fufu://x";

        // The partner's text is shown as HTML: it must not bring markup or
        // break out of the link's attribute.
        QTest::newRow("markup escaped") << "<b>hi</b> & bye" << false << "&lt;b&gt;hi&lt;/b&gt; &amp; bye";
        QTest::newRow("quote in address escaped")
            << "http://h/\"onmouseover=\"x" << false << anchor("http://h/&quot;onmouseover=&quot;x");
        // A message that already holds an href is only escaped: the carriage return at its end is
        // neither trimmed nor turned into a line feed.
        QTest::newRow("existing href gets no anchors but is escaped")
            << "<a href=\"http://x\">x</a>\r" << false << "&lt;a href=&quot;http://x&quot;&gt;x&lt;/a&gt;\r";
    }

    void removeLinks()
    {
        QFETCH(QString, message);
        QFETCH(bool, narrow);
        QFETCH(QString, expected);
        RemoveLinks(message, narrow);
        QCOMPARE(message, expected);
    }

    void removeLinksGivesUpAfter49()
    {
        QStringList addresses;
        // The "x" keeps one address from being the start of another. Without it, number 1 would
        // also match inside 10 to 19, and the count of links would no longer show the limit.
        for (int i = 0; i < 60; ++i)
            addresses << QStringLiteral("http://host/%1x").arg(i);
        QString message = addresses.join(QLatin1Char(' '));
        // Has to come before the call. It also makes the test fail if the warning is never given.
        QTest::ignoreMessage(QtWarningMsg, "RemoveLinks timed out");
        RemoveLinks(message, false);
        QCOMPARE(message.count(QStringLiteral("<a href=")), 49);
        // Numbers 0 to 48 are linked; from 49 on the text is exactly what went in.
        QVERIFY(message.endsWith(addresses.mid(49).join(QLatin1Char(' '))));
        QVERIFY(message.contains(QStringLiteral(">http://host/48x</span></a> http://host/49x ")));
    }

    void profileLinks_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("buyer");
        QTest::addColumn<QString>("seller");
        QTest::newRow("ebay") << "eBay Kleinanzeigen"
                              << "<a style=\"color: TEXTCOLOR\" href=\"https://www.kleinanzeigen.de/s-bestandsliste.html?userId=11\">Bea</a>"
                              << "<a style=\"color: TEXTCOLOR\" href=\"https://www.kleinanzeigen.de/s-bestandsliste.html?userId=22\">Sam</a>";
        // This platform name has to match in case, while the next row matches in any; a name that
        // is not recognised gives the bare name without a link.
        QTest::newRow("ebay lower case is plain") << "ebay kleinanzeigen" << "Bea" << "Sam";
        QTest::newRow("markt.de any case") << "MARKT.DE"
                                          << "<a style=\"color: TEXTCOLOR\" href=\"https://www.markt.de/x/userId,11/profile.htm\">Bea</a>"
                                          << "<a style=\"color: TEXTCOLOR\" href=\"https://www.markt.de/x/userId,22/profile.htm\">Sam</a>";
        QTest::newRow("gebraucht") << "gebraucht.de"
                                   << "<a style=\"color: TEXTCOLOR\" href=\"https://www.gebraucht.de/user/11\">Bea</a>"
                                   << "<a style=\"color: TEXTCOLOR\" href=\"https://www.gebraucht.de/user/22\">Sam</a>";
        QTest::newRow("shpock") << "Shpock"
                                << "<a style=\"color: TEXTCOLOR\" href=\"https://www.shpock.com/u/11/\">Bea</a>"
                                << "<a style=\"color: TEXTCOLOR\" href=\"https://www.shpock.com/u/22/\">Sam</a>";
        // Both functions give the seller's name here, and neither makes a link.
        QTest::newRow("willhaben shows the seller twice") << "willhaben.at" << "Sam" << "Sam";
        QTest::newRow("other") << "Quoka" << "Bea" << "Sam";
    }

    void profileLinks()
    {
        QFETCH(QString, platform);
        QFETCH(QString, buyer);
        QFETCH(QString, seller);
        // The links name the public web sites, whatever the test endpoints say.
        ServiceEndpoints::instance().setUrl(QStringLiteral("shpockweb"), QStringLiteral("https://www.shpock.com/"));
        // Bea with id 11 is the buyer and Sam with id 22 the seller, so a mix-up of the two shows
        // in the name as well as in the address.
        const QVariantMap row{ { "platform", platform }, { "buyername", "Bea" }, { "useridbuyer", "11" },
                               { "sellername", "Sam" }, { "useridseller", "22" } };
        QCOMPARE(buyerProfileLink(row), buyer);
        QCOMPARE(sellerProfileLink(row), seller);
    }

    void profileLinksEscapePartnerData()
    {
        // Name and id come from the partner and need different treatment: the name is escaped as
        // HTML text, the id percent-encoded for the address, so its quote becomes %22 and cannot
        // end the href.
        const QVariantMap row{ { "platform", "markt.de" },
                               { "buyername", "<img src=x>" },
                               { "useridbuyer", "1\"><script>" } };
        const QString link = buyerProfileLink(row);
        QVERIFY(!link.contains(QStringLiteral("<img")));
        QVERIFY(!link.contains(QStringLiteral("<script")));
        QVERIFY(link.contains(QStringLiteral(">&lt;img src=x&gt;</a>")));
        QVERIFY(link.contains(QStringLiteral("userId,1%22%3E%3Cscript%3E/profile.htm\"")));
        // The name is escaped even where no link is made around it.
        QCOMPARE(buyerProfileLink({ { "platform", "Quoka" }, { "buyername", "A&B" } }), QStringLiteral("A&amp;B"));
        QCOMPARE(buyerProfileLink({}), QString());
    }

    void tokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("userIdToken");
        QTest::addColumn<QString>("id");
        QTest::newRow("spaced") << "{\"userIdToken\" : \"abc\", \"id\" : \"42\"}" << "abc" << "42";
        // The same data without blanks around the colon yields nothing: the fields are found only
        // in the spaced form, and a miss gives an empty string.
        QTest::newRow("compact") << "{\"userIdToken\":\"abc\",\"id\":\"42\"}" << "" << "";
        QTest::newRow("missing") << "{\"other\" : \"x\"}" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void tokens()
    {
        QFETCH(QString, token);
        QFETCH(QString, userIdToken);
        QFETCH(QString, id);
        QCOMPARE(tokenUserIdToken(token), userIdToken);
        QCOMPARE(tokenId(token), id);
    }

    void darkPalette()
    {
        const QPalette original = QGuiApplication::palette();
        QPalette dark;
        // Window and text are set as a pair, 30 against 230 and later 240 against 10, so each
        // palette is clearly dark or clearly light by either colour.
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QGuiApplication::setPalette(dark);
        QVERIFY(isDarkPalette());
        QPalette light;
        light.setColor(QPalette::Window, QColor(240, 240, 240));
        light.setColor(QPalette::WindowText, QColor(10, 10, 10));
        QGuiApplication::setPalette(light);
        QVERIFY(!isDarkPalette());
        QGuiApplication::setPalette(original);
    }
};

// The palette test needs a GUI application object, so the variant without one would not do here.
QTEST_MAIN(TestText)
#include "tst_text.moc"
