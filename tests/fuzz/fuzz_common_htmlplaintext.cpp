// Outside HTML turned into plain text: no letter or digit that stands
// outside the markup is lost, whatever tag is left open or misplaced
// (texts with a comment, a script, a style block or a title are left out
// of that check: their content is rightly no text once they end), no
// picture leaves its object character.
#include "FuzzSupport.h"
#include "HtmlPlainText.h"

#include <QRegularExpression>

namespace {

// The letters and digits outside anything in angle brackets and outside
// character references.
QString lettersOutsideMarkup(const QString &html)
{
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&#?[A-Za-z0-9]+;"));
    const QString text = QString(html).replace(markup, QStringLiteral(" "));
    QString letters;
    for (const QChar c : text) {
        if (c.isLetterOrNumber())
            letters += c;
    }
    return letters;
}

bool inOrder(const QString &wanted, const QString &text)
{
    int at = 0;
    for (const QChar c : text) {
        if (at < wanted.size() && c == wanted.at(at))
            ++at;
    }
    return at == wanted.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzApplication();
    const QString html = fuzzText(data, size);
    static HtmlPlainText document;
    const QString text = document.convert(html);
    if (text.contains(QChar::ObjectReplacementCharacter))
        __builtin_trap();
    static const QRegularExpression hiding(QStringLiteral("<!--|<\\s*/?\\s*(script|style|title)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A quoted attribute value may hold a ">": where the tag ends is then
    // the parser's to tell, so such texts are left out of the check too.
    const bool quoted = html.contains(QLatin1Char('"')) || html.contains(QLatin1Char('\''));
    if (!quoted && !hiding.match(html).hasMatch() && !inOrder(lettersOutsideMarkup(html), text))
        __builtin_trap();
    return 0;
}
