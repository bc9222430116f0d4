#include "HtmlPlainText.h"

#include "HtmlEntities.h"

#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <QVariant>

namespace {

// How a tag fares before Qt's parser sees the text. Qt knows no end of
// <link> and drops everything after an unclosed <title>, <script>,
// <style>, <head> or comment; an element that ends is left to it.
enum class TagKind { Other, Dropped, Hidden };

TagKind kindOf(const QString &name)
{
    // Carry no text (void elements), or only wrap what follows.
    static const QStringList dropped = { QStringLiteral("link"), QStringLiteral("meta"), QStringLiteral("base"),
                                         QStringLiteral("head") };
    // Their content is no text when they end; unended, it is kept.
    static const QStringList hidden = { QStringLiteral("title"), QStringLiteral("script"), QStringLiteral("style") };
    if (dropped.contains(name))
        return TagKind::Dropped;
    if (hidden.contains(name))
        return TagKind::Hidden;
    return TagKind::Other;
}

// The index of the '>' that ends the tag whose name ends at from (quoted
// attribute values may hold one); -1 when the tag never ends.
int tagEnd(const QString &html, int from)
{
    QChar quote;
    for (int i = from; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return -1;
}

// What stands where markup was taken out: a tag as well, so the text on
// either side never joins into markup or a reference it was not ("<" and
// "li>" around a dropped tag, "&am" and "p;").
const QLatin1String kTakenOut("<span></span>");

// The text with the tags above settled: dropped, or an ended hidden
// element taken out whole, an unended one's opening tag alone; an ended
// comment goes, an unended one's "<!--" alone. Each character is looked
// at a bounded number of times, whatever the markup.
QString settledTags(const QString &html)
{
    QString out;
    out.reserve(html.size());
    QStringList unended;   // hidden elements with no end tag further on
    int i = 0;
    while (i < html.size()) {
        const int open = html.indexOf(QLatin1Char('<'), i);
        if (open < 0) {
            out += html.midRef(i);
            break;
        }
        out += html.midRef(i, open - i);
        if (html.midRef(open, 4) == QLatin1String("<!--")) {
            const int close = html.indexOf(QLatin1String("-->"), open + 4);
            i = close < 0 ? open + 4 : close + 3;
            out += kTakenOut;
            continue;
        }
        int pos = open + 1;
        const bool closing = pos < html.size() && html.at(pos) == QLatin1Char('/');
        if (closing)
            ++pos;
        const int nameStart = pos;
        while (pos < html.size() && html.at(pos).isLetterOrNumber())
            ++pos;
        const QString name = html.mid(nameStart, pos - nameStart).toLower();
        const TagKind kind = kindOf(name);
        if (kind == TagKind::Other) {
            out += QLatin1Char('<');
            i = open + 1;
            continue;
        }
        const int end = tagEnd(html, pos);
        if (end < 0) {
            // A tag that never ends: the rest as it is.
            out += html.midRef(open);
            break;
        }
        i = end + 1;
        out += kTakenOut;
        if (kind == TagKind::Hidden && !closing && !unended.contains(name)) {
            const int close = html.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
            const int closeEnd = close < 0 ? -1 : html.indexOf(QLatin1Char('>'), close);
            if (closeEnd < 0)
                unended << name;
            else
                i = closeEnd + 1;
        }
    }
    return out;
}

// Calls text(from, length) for each stretch of the text outside its
// markup (tags, declarations, processing instructions) and tag(from,
// length) for each piece of markup; a "<" that starts none is text.
template <typename Text, typename Tag>
void walkMarkup(const QString &html, Text text, Tag tag)
{
    int i = 0;
    int from = 0;
    while (i < html.size()) {
        const int open = html.indexOf(QLatin1Char('<'), i);
        if (open < 0)
            break;
        const QChar next = open + 1 < html.size() ? html.at(open + 1) : QChar();
        const QChar after = open + 2 < html.size() ? html.at(open + 2) : QChar();
        const bool markup = (next.isLetter() && next.unicode() < 128) || next == QLatin1Char('!')
            || next == QLatin1Char('?') || (next == QLatin1Char('/') && after.isLetter() && after.unicode() < 128);
        const int end = markup ? html.indexOf(QLatin1Char('>'), open) : -1;
        if (markup && end < 0)
            break;   // no tag can end further on either
        if (!markup) {
            i = open + 1;
            continue;
        }
        text(from, open - from);
        tag(open, end + 1 - open);
        i = from = end + 1;
    }
    text(from, html.size() - from);
}

// The letters and digits of the text outside its markup and its
// character references: what any reading of it shows.
QString shownLetters(const QString &html)
{
    static const QRegularExpression reference(QStringLiteral("&#?[A-Za-z0-9]+;"));
    QString letters;
    walkMarkup(
        html,
        [&](int from, int length) {
            const QString part = html.mid(from, length).remove(reference);
            for (const QChar c : part) {
                if (c.isLetterOrNumber())
                    letters += c;
            }
        },
        [](int, int) {});
    return letters;
}

// True when every letter and digit of wanted stands in text, in order.
bool keepsAll(const QString &wanted, const QString &text)
{
    int at = 0;
    for (const QChar c : text) {
        if (at < wanted.size() && c == wanted.at(at))
            ++at;
    }
    return at == wanted.size();
}

// True for a tag after which a line ends.
bool endsLine(const QStringRef &tag)
{
    static const QRegularExpression block(
        QStringLiteral("^<(?:br|/?(?:p|div|li|tr|table|ul|ol|dl|dt|dd|h[1-6]|pre|blockquote))\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return block.match(tag).hasMatch();
}

// The text without its markup, a line break where a block ends.
QString strippedText(const QString &html)
{
    QString text;
    walkMarkup(
        html, [&](int from, int length) { text += htmlDecodeEntities(html.mid(from, length)); },
        [&](int from, int length) {
            if (endsLine(html.midRef(from, length)))
                text += QLatin1Char('\n');
        });
    static const QRegularExpression blankRun(QStringLiteral("[ \\t\\r]+"));
    static const QRegularExpression breakRun(QStringLiteral(" ?\\n[\\s]*"));
    text.replace(blankRun, QStringLiteral(" ")).replace(breakRun, QStringLiteral("\n"));
    return text.trimmed();
}

} // namespace

HtmlPlainText::HtmlPlainText()
{
    setUndoRedoEnabled(false);
}

QString HtmlPlainText::convert(const QString &html)
{
    const QString settled = settledTags(html);
    setHtml(settled);
    // Each picture stands in the text as an object character.
    const QString text = toPlainText().remove(QChar::ObjectReplacementCharacter);
    // Where Qt's parser still lost text to markup it misreads (text in a
    // table outside its cells, a tag that never ends), the text is taken
    // without the markup instead.
    if (keepsAll(shownLetters(settled), text))
        return text;
    return strippedText(settled);
}

QString HtmlPlainText::of(const QString &html)
{
    HtmlPlainText document;
    return document.convert(html);
}

QVariant HtmlPlainText::loadResource(int, const QUrl &)
{
    // Not an empty variant or a null picture: for those the layout loads
    // the picture by its name itself. A style sheet asked for gets a
    // picture, which is no style sheet, so none is applied.
    static const QImage blank = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
    }();
    return blank;
}
