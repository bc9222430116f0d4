#include "HtmlCell.h"

#include "common/HtmlPlainText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

namespace {

// The names of a blank-separated list.
QSet<QString> nameSet(const char *list)
{
    const QStringList names = QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(names.begin(), names.end());
}

const QSet<QString> &elements()
{
    static const QSet<QString> names = nameSet(
        "a abbr address article aside b big blockquote body br caption center cite code col "
        "colgroup dd del dfn div dl dt em figcaption figure font footer h1 h2 h3 h4 h5 h6 head "
        "header hr html i img ins kbd li link main mark meta nav nobr ol p pre q qt s samp script "
        "section small span strike strong style sub sup table tbody td tfoot th thead title tr tt u "
        "ul var wbr");
    return names;
}

// Elements written without a closing tag as often as with one.
const QSet<QString> &standalone()
{
    static const QSet<QString> names = nameSet(
        "br hr img p li dt dd tr td th meta link col wbr");
    return names;
}

// Elements that begin or end a block: a line break beside their tags is
// layout of the source, not of the text.
const QSet<QString> &blocks()
{
    static const QSet<QString> names = nameSet(
        "address article aside blockquote body br caption center dd div dl dt figcaption figure "
        "footer h1 h2 h3 h4 h5 h6 head header hr html li main meta link nav ol p pre script section "
        "style table tbody td tfoot th thead title tr ul");
    return names;
}

struct Piece
{
    bool tag = false;
    QString text;   // the tag as written, or the text
    QString name;   // the element, lower case (tags only)
    bool closing = false;
};

// The text cut into tags and the text between them; a comment or a
// declaration ("<!…>") passes as a tag of no element.
QVector<Piece> pieces(const QString &text)
{
    static const QRegularExpression bracket(
        QStringLiteral("<!--.*?-->|<![^<>]*>|<\\s*(/)?\\s*([A-Za-z][A-Za-z0-9]*)(\\s[^<>]*)?(/)?\\s*>"),
        QRegularExpression::DotMatchesEverythingOption);
    struct Bracket
    {
        QRegularExpressionMatch match;
        QString name;
        bool closing = false;
        bool paired = false;
    };
    QVector<Bracket> brackets;
    for (auto it = bracket.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        brackets.append(Bracket{ m, m.captured(2).toLower(), !m.captured(1).isEmpty(), false });
    }
    // A closing tag closes the nearest open tag of its element before it,
    // first one written in its own letter case: in "<s>Größe <S> alt</s>"
    // the "</s>" closes "<s>", and "<S>" stays text. An opening tag without
    // a closing one after it ("Größe <S>" behind "<s>…</s>") is text.
    QHash<QString, QVector<int>> unclosed;
    for (int i = 0; i < brackets.size(); ++i) {
        Bracket &b = brackets[i];
        if (b.name.isEmpty() || !elements().contains(b.name) || !b.match.captured(4).isEmpty())
            continue;
        QVector<int> &stack = unclosed[b.name];
        if (!b.closing) {
            stack.append(i);
            continue;
        }
        if (stack.isEmpty())
            continue;
        const QString written = b.match.captured(2);
        int opener = stack.size() - 1;
        for (int k = stack.size() - 1; k >= 0; --k) {
            if (brackets.at(stack.at(k)).match.captured(2) == written) {
                opener = k;
                break;
            }
        }
        brackets[stack.at(opener)].paired = true;
        stack.remove(opener);
    }

    QVector<Piece> out;
    const auto addText = [&out](const QString &part) {
        if (part.isEmpty())
            return;
        if (!out.isEmpty() && !out.last().tag)
            out.last().text += part;
        else
            out.append(Piece{ false, part, QString(), false });
    };
    int at = 0;
    for (const Bracket &b : qAsConst(brackets)) {
        const QRegularExpressionMatch &m = b.match;
        addText(text.mid(at, m.capturedStart() - at));
        at = m.capturedEnd();
        bool isTag = b.name.isEmpty();   // comment or declaration
        if (!isTag && elements().contains(b.name)) {
            const bool attributes = !m.captured(3).trimmed().isEmpty();
            const bool selfClosing = !m.captured(4).isEmpty();
            isTag = b.closing || attributes || selfClosing || standalone().contains(b.name) || b.paired;
        }
        if (isTag)
            out.append(Piece{ true, m.captured(0), b.name, b.closing });
        else
            addText(m.captured(0));
    }
    addText(text.mid(at));
    return out;
}

bool onlySpace(const QStringRef &text)
{
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// A run of text for the document: its brackets as characters, each line
// break kept unless it stands beside a block's tag.
QString textRun(QString text, const Piece *before, const Piece *after, bool inPre)
{
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    if (inPre)
        return text;
    const bool blockBefore = !before || blocks().contains(before->name);
    const bool blockAfter = !after || blocks().contains(after->name);
    QString out;
    int from = 0;
    for (int i = text.indexOf(QLatin1Char('\n')); i >= 0; i = text.indexOf(QLatin1Char('\n'), i + 1)) {
        const bool layout = (blockBefore && onlySpace(text.midRef(0, i)))
            || (blockAfter && onlySpace(text.midRef(i + 1)));
        out += text.midRef(from, i - from);
        if (!layout)
            out += QStringLiteral("<br>");
        from = i + 1;
    }
    out += text.midRef(from);
    return out;
}

} // namespace

bool HtmlCell::holdsMarkup(const QString &text)
{
    if (!text.contains(QLatin1Char('<')))
        return false;
    for (const Piece &piece : pieces(text))
        if (piece.tag && !piece.name.isEmpty())
            return true;
    return false;
}

QString HtmlCell::toPlainText(const QString &html, HtmlPlainText &document)
{
    QString text = html;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QVector<Piece> list = pieces(text);
    QString prepared;
    prepared.reserve(text.size() + text.size() / 8);
    int pre = 0;
    for (int i = 0; i < list.size(); ++i) {
        const Piece &piece = list.at(i);
        if (piece.tag) {
            prepared += piece.text;
            if (piece.name == QLatin1String("pre"))
                pre = qMax(0, pre + (piece.closing ? -1 : 1));
            continue;
        }
        const Piece *before = i > 0 ? &list.at(i - 1) : nullptr;
        const Piece *after = i + 1 < list.size() ? &list.at(i + 1) : nullptr;
        prepared += textRun(piece.text, before, after, pre > 0);
    }
    return document.convert(prepared);
}
