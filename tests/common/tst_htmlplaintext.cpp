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
        for (const QString &target : { path, QUrl::fromLocalFile(path).toString() }) {
            QString text = markup.arg(target) + QStringLiteral("<p>Gut erhalten</p>");
            if (rule)
                applyTextRules(text, QString(), QStringLiteral("REMOVEHTML[]"));
            else
                text = HtmlPlainText::of(text);
            QVERIFY2(text.contains(QStringLiteral("Gut erhalten")), qPrintable(text));
            QCOMPARE(bait.opened(), QStringList());
        }
    }
};

QTEST_MAIN(TestHtmlPlainText)
#include "tst_htmlplaintext.moc"
