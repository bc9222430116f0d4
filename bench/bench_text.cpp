/*
 * Times the same rule text on 10 000 generated HTML descriptions twice: once through
 * applyTextRules, which takes the text on each call, and once through a TextRules object built
 * anew for each description. Both passes edit a copy of the same input in place, so their times
 * can be compared directly.
 */
#include "BenchRegistry.h"

#include "common/TextRules.h"

#include <QElapsedTimer>
#include <QStringList>

namespace {

// Twenty rules of the kinds shop interfaces use, regular expressions included.
QString ruleText()
{
    // Doubled backslashes reach the rules as a backslash and a letter, so a line break inside a
    // rule is two characters there, while the real CR LF ends each rule's line.
    return QStringLiteral(
        "FIXTABLE[]\r\n"
        "REPLACE[Versandkostenfrei||Kostenloser Versand]\r\n"
        "REPLACE[&nbsp;|| ]\r\n"
        "REPLACE[<br>||\\n]\r\n"
        "REPLACE[<br />||\\n]\r\n"
        "REGULAREXP[\\s{2,}|| ]\r\n"
        "REGULAREXP[(\\d+),(\\d{2}) EUR||\\1,\\2 €]\r\n"
        "REGULAREXP[<(strong|b)>||]\r\n"
        "REGULAREXP[</(strong|b)>||]\r\n"
        "REGULAREXP[Art\\.-Nr\\.: \\w+||]\r\n"
        "REMOVE[<script||</script>]\r\n"
        "REMOVE[<!--||-->]\r\n"
        "REPLACE[Farbe||Farbe]\r\n"
        "REPLACE[ca.||circa]\r\n"
        "REPLACE[x||y||A-4711]\r\n"
        "INSERT[1||Artikelbeschreibung]\r\n"
        "ADD[Bei Fragen einfach melden.]\r\n"
        "ADD[Privatverkauf ist bei Händlern nicht möglich.]\r\n"
        "REGULAREXP[\\n{3,}||\\n\\n]\r\n"
        "MAXLENGTH[4000]\r\n");
}

// The number goes into every %1 at once, and the price repeats after 500 articles: article 1234
// gets SKU1234 and 234,99 EUR.
QStringList descriptions(int count)
{
    QStringList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        list << QStringLiteral("<p><strong>Artikel %1</strong> Versandkostenfrei&nbsp;ab sofort.</p>\n"
                               "<table><tr><td width='30'>Farbe</td><td>rot</td></tr>"
                               "<tr><td>Preis</td><td>%2,99 EUR</td></tr></table>\n"
                               "Art.-Nr.: SKU%1<br>ca. 2 kg<br />  Maße:   40 x 30 cm\n"
                               "<!-- intern %1 -->Zustand: neuwertig, kaum benutzt.\n\n\n\nEnde")
                    .arg(i)
                    .arg(i % 500);
    }
    return list;
}

} // namespace

KV_BENCH("text_rules")
{
    const int count = 10000;
    const QString rules = ruleText();
    const QStringList input = descriptions(count);

    // The first write access detaches work from input, so input keeps the untouched texts for the
    // second pass.
    QStringList work = input;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        applyTextRules(work[i], QStringLiteral("A-%1").arg(i), rules);
    const double cached = timer.nsecsElapsed() / 1e6;

    // The same work compiling the rule text for every article, as a naive
    // interpreter would.
    work = input;
    timer.restart();
    for (int i = 0; i < count; ++i)
        TextRules(rules).apply(work[i], QStringLiteral("A-%1").arg(i));
    const double perArticle = timer.nsecsElapsed() / 1e6;

    // The counts in this label are fixed text and must follow count and ruleText() when those
    // change.
    BenchRegistry::report(QStringLiteral("applyTextRules 10000 descriptions x 20 rules"), cached, QStringLiteral("ms"));
    BenchRegistry::report(QStringLiteral("applyTextRules per description"), cached * 1000.0 / count,
                          QStringLiteral("us"));
    BenchRegistry::report(QStringLiteral("same, compiling rules per description"), perArticle, QStringLiteral("ms"));
}
