/*
 * Checks that HtmlPlainText gets the readable text out of foreign HTML, including broken markup,
 * and opens none of the files the markup refers to. The first test compares texts, once through
 * the static call and once through a reused object. The second points style sheets and pictures at
 * the files of a BaitFiles object and asks it afterwards what was opened, also for the REMOVEHTML
 * text rule.
 */
#include "BaitFiles.h"

#include "common/HtmlPlainText.h"
#include "common/TextRules.h"

#include <QUrl>
#include <QtTest>

// Outside HTML turned into plain text: the text comes out, and nothing the
// markup names is opened (a style sheet on the drive, a named pipe that
// would hold the conversion for ever).
class TestHtmlPlainText : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("paragraphs") << "<p>Eins</p><p>Zwei &amp; drei</p>" << "Eins\nZwei & drei";
        QTest::newRow("list") << "<ul><li>rot</li><li>blau</li></ul>" << "rot\nblau";
        QTest::newRow("style block") << "<style>p { color: red }</style><p>Text</p>" << "Text";
        QTest::newRow("script") << "<script>alert(1)</script>Text" << "Text";
        // Markup Qt's parser misreads loses no text.
        QTest::newRow("unended link") << "<link rel=stylesheet href=x.css><p>Gut erhalten</p><p>Kratzer</p>"
                                      << "Gut erhalten\nKratzer";
        // The closing bracket inside the quoted address does not end the tag; if it did, the rest
        // of the address would show up in the text.
        QTest::newRow("unended link, upper case, quoted >")
            << "<LINK REL=\"stylesheet\" HREF=\"a>b.css\">Gut erhalten" << "Gut erhalten";
        QTest::newRow("link in an unended head") << "<head><link rel=stylesheet href=x.css><p>Gut erhalten</p>"
                                                 << "Gut erhalten";
        QTest::newRow("head that ends, title") << "<head><title>Shop</title></head>Gut erhalten" << "Gut erhalten";
        // A title, script or style that is closed is dropped with its content. Without an end tag
        // the content stays as text, because all the rest of the page would otherwise be lost with
        // it.
        QTest::newRow("unended title") << "<title>Shop<p>Gut erhalten</p>" << "Shop\nGut erhalten";
        QTest::newRow("unended script") << "<script>var a;<p>Gut erhalten</p>" << "var a;\nGut erhalten";
        QTest::newRow("unended style") << "<style>p {}<p>Gut erhalten</p>" << "p {}\nGut erhalten";
        // The closed script disappears, while the letters of the unended one stay. No line break
        // is put between them, hence the joined word.
        QTest::newRow("script that ends, then an unended one")
            << "<script>x()</script>Gut<script>erhalten" << "Guterhalten";
        QTest::newRow("comment that ends") << "<!-- Vorlage --><p>Gut erhalten</p>" << "Gut erhalten";
        QTest::newRow("unended comment") << "<!--Vorlage<p>Gut erhalten</p>" << "Vorlage\nGut erhalten";
        // If the removed tags simply closed their gaps, the remains would form a new bold tag and
        // a complete ampersand entity, and the result would read "Preis 5 & mehr". The expected
        // text keeps both as plain letters.
        QTest::newRow("a dropped tag joins nothing") << "Preis <<meta charset=utf-8>b>5</b> &am<link>p; mehr"
                                                    << "Preis b>5 &amp; mehr";
        QTest::newRow("textarea") << "<textarea>Gut erhalten" << "Gut erhalten";
        QTest::newRow("xmp") << "<xmp>Gut erhalten" << "Gut erhalten";
        QTest::newRow("noscript") << "<noscript>Gut erhalten" << "Gut erhalten";
        QTest::newRow("text in a table outside its cells")
            << "<table>Maße<tr><td>40 cm</td></tr></table>" << "Maße\n40 cm";
        // The quote is never closed, so the last tag runs to the end of the input. Its remaining
        // letters are still kept, on a line of their own.
        QTest::newRow("tag that never ends") << "<p>Gut erhalten</p><p class=\"x>Kratzer" << "Gut erhalten\nKratzer";
        QTest::newRow("pictures leave nothing") << "<p>Vorne<img src=\"a.png\"> hinten</p><img src=\"b.png\">"
                                                << "Vorne hinten";
    }
    void text()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(HtmlPlainText::of(html), text);
        // A document used before converts the next text alone.
        HtmlPlainText document;
        document.convert(QStringLiteral("<p>vorher</p>"));
        QCOMPARE(document.convert(html), text);
    }

    void namesNothingOpened_data()
    {
        QTest::addColumn<QString>("markup");   // %1: the file's address
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<bool>("rule");        // through the shops' REMOVEHTML rule
        const struct {
            const char *name;
            const char *markup;
        } kinds[] = {
            { "@import of a path", "<style>@import \"%1\";</style>" },
            { "@import url()", "<style>@import url(%1);</style>" },
            { "link rel=stylesheet", "<head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>" },
            { "link rel=stylesheet, closed", "<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/>" },
            { "picture", "<img src=\"%1\">" },
        };
        // Five kinds of reference, each with a file and with a named pipe, give ten rows; the two
        // after the loop send similar markup through the rule.
        for (const auto &kind : kinds) {
            for (bool pipe : { false, true }) {
                const QByteArray name = QByteArray(kind.name) + (pipe ? " of a named pipe" : " of a file");
                QTest::newRow(name.constData()) << QString::fromLatin1(kind.markup) << pipe << false;
            }
        }
        QTest::newRow("REMOVEHTML rule, @import of a named pipe")
            << "<style>@import \"%1\";</style>" << true << true;
        QTest::newRow("REMOVEHTML rule, link of a file")
            << "<head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>" << false << true;
    }
    void namesNothingOpened()
    {
        QFETCH(QString, markup);
        QFETCH(bool, pipe);
        QFETCH(bool, rule);
        BaitFiles bait;
        QVERIFY(bait.isValid());
        const QString path = pipe ? bait.pipe() : bait.file();
        // The target is named once as a plain path and once as a file address, since a loader may
        // accept either form.
        for (const QString &target : { path, QUrl::fromLocalFile(path).toString() }) {
            // The paragraph after the reference shows that the conversion went on past it.
            QString text = markup.arg(target) + QStringLiteral("<p>Gut erhalten</p>");
            if (rule)
                applyTextRules(text, QString(), QStringLiteral("REMOVEHTML[]"));
            else
                text = HtmlPlainText::of(text);
            // Checked before the list of opened files, because a conversion that returned nothing
            // would open nothing either and prove little.
            QVERIFY2(text.contains(QStringLiteral("Gut erhalten")), qPrintable(text));
            QCOMPARE(bait.opened(), QStringList());
        }
    }
};

QTEST_MAIN(TestHtmlPlainText)
#include "tst_htmlplaintext.moc"
