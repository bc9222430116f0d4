/*
 * Runs rule texts over descriptions and compares the changed text with the expected one. rules()
 * feeds each row to applyTextRules() and replace2() feeds its rows to applyReplace2Rules(); both
 * functions change the description in place. The last two tests look at what a plain result cannot
 * show: how often a broken pattern is warned about, and whether a TextRules object gives the same
 * text as the free function. The warning test swaps the process-wide message handler and counts
 * through the two variables in the unnamed namespace.
 */
#include "common/TextRules.h"

#include <QtTest>

namespace {

int g_ruleWarnings = 0;
QtMessageHandler g_previousHandler = nullptr;

// Takes the place of Qt's message handler during the warning test. A warning about a failing
// pattern is counted and goes no further; everything else passes to the handler that was installed
// before, if there was one.
void countRuleWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QStringLiteral("QRegularExpression fails")))
        ++g_ruleWarnings;
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

class TestTextRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");

        // Lines and their order
        QTest::newRow("CR LF lines") << "REPLACE[a||b]\r\nREPLACE[b||c]\r\n" << "" << "a" << "c";
        QTest::newRow("LF lines") << "REPLACE[a||b]\nREPLACE[b||c]" << "" << "a" << "c";
        QTest::newRow("words around keyword") << "bitte REPLACE[a||b] danke" << "" << "xa" << "xb";
        QTest::newRow("lower-case keyword ignored") << "replace[a||b]" << "" << "a" << "a";
        QTest::newRow("import-only lines pass") << "SKIPDESCRIPTION[]\nADDTOTITLE[x]\nCATEGORY[1]" << "" << "a" << "a";

        // REPLACE[
        QTest::newRow("replace ignores case") << "REPLACE[größe||Size]" << "" << "Größe: M" << "Size: M";
        QTest::newRow("replace keeps blanks") << "REPLACE[ a || b ]" << "" << "x a y" << "x b y";
        QTest::newRow("replace for the article") << "REPLACE[x||y||4711]" << "4711" << "xx" << "yy";
        // A rule for another article stops its whole line: number 1 is not 4711, so ADD[z] does
        // not run either and no z is appended.
        QTest::newRow("replace for another article") << "REPLACE[x||y||4711] ADD[z]" << "1" << "xx" << "xx";
        QTest::newRow("empty article matches empty number") << "REPLACE[x||y||]" << "" << "x" << "y";
        // An empty search text matches at every position, the end included: before a, before b and
        // after b, which makes three x.
        QTest::newRow("empty search text") << "REPLACE[||x]" << "" << "ab" << "xaxbx";
        QTest::newRow("escapes in replacement") << "REPLACE[;||\\r\\n]" << "" << "a;b" << "a\r\nb";
        QTest::newRow("needs the separator") << "REPLACE[a]" << "" << "a" << "a";
        // Once a line holds REPLACE, its MAXLENGTH[5] is not run: all eight letters are replaced
        // and none is cut off.
        QTest::newRow("after replace only brackets searched") << "REPLACE[a||b] MAXLENGTH[5]" << "" << "aaaaaaaa" << "bbbbbbbb";
        QTest::newRow("replace2 ignored here") << "REPLACE2[a||b]" << "" << "a" << "a";

        // REGULAREXP[
        QTest::newRow("regexp with group") << "REGULAREXP[(\\d+) cm||\\1cm]" << "" << "12 cm, 3 cm" << "12cm, 3cm";
        // The rule ends at the first "]", which leaves "[0-9" without a "||", so the line does
        // nothing.
        QTest::newRow("regexp ends at first bracket") << "REGULAREXP[[0-9]+||#]" << "" << "a1" << "a1";
        QTest::newRow("regexp dot stops at line") << "REGULAREXP[a.b||X]" << "" << "a\nb axb" << "a\nb X";
        QTest::newRow("regexp case-sensitive") << "REGULAREXP[abc||X]" << "" << "ABC abc" << "ABC X";

        // REMOVE[
        QTest::newRow("remove same passage everywhere") << "REMOVE[<b>||</b>]" << "" << "a<b>1</b>c<b>1</b>d" << "acd";
        QTest::newRow("remove first passage only") << "REMOVE[<b>||</b>]" << "" << "a<b>1</b>c<b>2</b>d" << "ac<b>2</b>d";
        QTest::newRow("remove nothing between") << "REMOVE[<b>||</b>]" << "" << "a<b></b>c" << "a<b></b>c";
        QTest::newRow("remove to the end") << "REMOVE[Versand||]" << "" << "Sofa Versand 5 EUR" << "Sofa ";
        QTest::newRow("remove from the start") << "REMOVE[||---]" << "" << "Kopf---Text" << "Text";
        QTest::newRow("remove nothing before marker") << "REMOVE[||---]" << "" << "---Text" << "---Text";
        QTest::newRow("remove case-sensitive") << "REMOVE[<B>||</B>]" << "" << "a<b>1</b>" << "a<b>1</b>";

        // ADD[
        QTest::newRow("add to last bracket") << "ADD[Gruß]x]" << "" << "T" << "T\rGruß]x";
        QTest::newRow("add keeps separator") << "ADD[a||b]" << "" << "T" << "T\ra||b";
        QTest::newRow("add with escapes") << "ADD[a\\nb]" << "" << "T" << "T\ra\nb";

        // INSERT[
        QTest::newRow("insert before line 2") << "INSERT[2||Neu]" << "" << "A\nB\nC" << "A\nB\nNeu\nC";
        QTest::newRow("insert beyond the end") << "INSERT[3||Neu]" << "" << "A\nB\nC" << "A\nB\nC";
        QTest::newRow("insert in front") << "INSERT[Neu]" << "" << "A\nB" << "Neu\rA\nB";
        QTest::newRow("insert line 0") << "INSERT[0||Neu]" << "" << "A" << "Neu\rA";
        QTest::newRow("insert cuts at CR") << "INSERT[1||Neu]" << "" << "A\rB\rC" << "A\rNeu\rB\rC";
        QTest::newRow("insert single line") << "INSERT[1||Neu]" << "" << "A" << "A";
        QTest::newRow("insert negative") << "INSERT[-1||Neu]" << "" << "A\nB" << "Neu\nA\nB";
        QTest::newRow("other article ends the line") << "INSERT[1||Neu||9] MAXLENGTH[1]" << "8" << "A\nB" << "A\nB";
        // The insertion gives "A\nNeu\nB", and MAXLENGTH[3] on the same line then cuts this to A,
        // the break and N.
        QTest::newRow("own article runs the line") << "INSERT[1||Neu||9] MAXLENGTH[3]" << "9" << "A\nB" << "A\nN";

        // MAXLENGTH[
        QTest::newRow("maxlength cuts") << "MAXLENGTH[10]" << "" << "Hallo schöne Welt" << "Hallo schö";
        // A length that cannot be read works like 0 and empties the text, while the negative one
        // in the next row leaves it whole.
        QTest::newRow("maxlength not a number") << "MAXLENGTH[abc]" << "" << "Hallo" << "";
        QTest::newRow("maxlength negative") << "MAXLENGTH[-5]" << "" << "Hallo" << "Hallo";
        QTest::newRow("maxlength other article") << "MAXLENGTH[2||A1]" << "B2" << "Hallo" << "Hallo";

        // HTML
        QTest::newRow("fixtable row")
            << "FIXTABLE[]" << "" << "<tr class='k'><td width='50'>Farbe</td><td>rot</td></tr>" << "Farbe rot \n";
        QTest::newRow("fixtable unclosed cell ends") << "FIXTABLE[]" << "" << "a<td b" << "a<td b";
        QTest::newRow("removehtml then replace")
            << "REMOVEHTML[] REPLACE[a||b]" << "" << "<p>a &amp; c</p><p>x</p>" << "b & c\n\n\nx\n\n";
        QTest::newRow("removehtml turns marker word into break")
            << "REMOVEHTML[]" << "" << "aMAKEBREAKb" << "a\nb";
    }

    void rules()
    {
        QFETCH(QString, rules);
        QFETCH(QString, sku);
        QFETCH(QString, description);
        QFETCH(QString, expected);
        applyTextRules(description, sku, rules);
        QCOMPARE(description, expected);
    }

    void replace2_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("expected");
        QTest::newRow("replace2 runs") << "REPLACE2[Farbe||Color]" << "" << "Color: rot";
        // applyReplace2Rules() acts on the REPLACE2 line alone, so rot stays and no x is added;
        // the search ignores case, as farbe finds Farbe.
        QTest::newRow("other lines do nothing") << "REPLACE[rot||blau]\nADD[x]\nREPLACE2[farbe||Color]" << "" << "Color: rot";
        QTest::newRow("article restriction") << "REPLACE2[rot||grün||77]" << "78" << "Farbe: rot";
    }

    void replace2()
    {
        QFETCH(QString, rules);
        QFETCH(QString, sku);
        QFETCH(QString, expected);
        QString description = QStringLiteral("Farbe: rot");
        applyReplace2Rules(description, sku, rules);
        QCOMPARE(description, expected);
    }

    void badPatternWarnsOncePerRuleText()
    {
        g_ruleWarnings = 0;
        g_previousHandler = qInstallMessageHandler(countRuleWarnings);
        // The group in "(a" is not closed, so the pattern is invalid. Three runs over the same
        // rule text must give one warning in total, which asks for a memory that outlasts a single
        // applyTextRules() call.
        const QString rules = QStringLiteral("REGULAREXP[(a||b]\nADD[z]");
        for (int i = 0; i < 3; ++i) {
            QString description = QStringLiteral("ax");
            applyTextRules(description, QString(), rules);
            // The broken pattern changes nothing; the later lines still run.
            QCOMPARE(description, QStringLiteral("ax\rz"));
        }
        qInstallMessageHandler(g_previousHandler);
        QCOMPARE(g_ruleWarnings, 1);
    }

    void compiledRulesMatchFreeFunction()
    {
        // The lines run in order: "aaaa" becomes "bbbb", then is cut to "bbb".
        const QString rules = QStringLiteral("REPLACE[a||b]\nMAXLENGTH[3]");
        const TextRules compiled(rules);
        QString viaClass = QStringLiteral("aaaa");
        QString viaFunction = viaClass;
        compiled.apply(viaClass, QString());
        applyTextRules(viaFunction, QString(), rules);
        QCOMPARE(viaClass, QStringLiteral("bbb"));
        QCOMPARE(viaFunction, viaClass);
    }
};

QTEST_MAIN(TestTextRules)
#include "tst_textrules.moc"
