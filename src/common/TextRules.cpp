/*
 * Turns rule texts into lists of commands and runs them over article descriptions, which are
 * changed in place. The constructor passes each rule line through two parsers, and their results
 * go into two lists: one for the normal pass, one for the REPLACE2 pass. Both passes share the
 * same runner, so article restrictions work alike in both. The free functions at the end take the
 * raw rule text, fetch its compiled form from a per-thread cache and start one of the passes; a
 * caller that wants both calls both.
 */
#include "TextRules.h"

#include "HtmlPlainText.h"
#include "TextBetween.h"

#include <QHash>
#include <QtDebug>

#include <memory>

namespace {

const QString kSeparator = QStringLiteral("||");
const QString kClose = QStringLiteral("]");

// "\r" and "\n" written in a rule stand for carriage return and line feed.
QString unescape(QString text)
{
    text.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return text;
}

// Text that is no whole number, or one beyond the int range, counts as 0. INSERT then puts its
// text at the front and MAXLENGTH empties the description.
int toNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Removes every "<tag ...>" opening whose attribute text is that of the first
// one, until none is left. A fragment without a closing ">" stays in place.
void removeOpeningTags(QString &description, const QString &tag)
{
    while (description.contains(tag)) {
        const QString attributes = textBetween(description, tag, QStringLiteral(">"));
        const int before = description.size();
        description.remove(tag + attributes + QLatin1Char('>'));
        // An unchanged size means the built tag was not found, as when the ">" is missing. Without
        // this exit the loop would never end.
        if (description.size() == before)
            break;
    }
}

// Cell ends become blanks and row ends line feeds, so "<tr><td>a</td><td>b</td></tr>" gives "a b "
// and a line feed. The enclosing table tags stay.
void fixTable(QString &description)
{
    description.remove(QStringLiteral("</caption>"));
    description.remove(QStringLiteral("<caption>"));
    description.remove(QStringLiteral("<tr>"));
    description.remove(QStringLiteral("<td>"));
    description.replace(QStringLiteral("</td>"), QStringLiteral(" "));
    description.replace(QStringLiteral("</tr>"), QStringLiteral("\n"));
    removeOpeningTags(description, QStringLiteral("<td"));
    removeOpeningTags(description, QStringLiteral("<tr"));
}

void removeHtml(QString &description)
{
    // The marker word holds the place of each paragraph end during the conversion and becomes a
    // line feed afterwards.
    description.replace(QStringLiteral("</p>"), QStringLiteral("</p>MAKEBREAK"));
    description = HtmlPlainText::of(description);
    description.replace(QStringLiteral("MAKEBREAK"), QStringLiteral("\n"));
}

// Counts lines from 0: text X at number 1 turns the lines a, b, c into a, X, b, c. A number of 3
// or more leaves these three lines alone, a negative one inserts at the front. A description
// without a line break stays unchanged.
void insertAt(QString &description, int lineNumber, const QString &text)
{
    // The more frequent break character splits the text. On a tie, as with "\r\n" breaks, it is
    // the line feed, and the carriage returns stay at the ends of the pieces.
    const int crPieces = description.count(QLatin1Char('\r')) + 1;
    const int lfPieces = description.count(QLatin1Char('\n')) + 1;
    QChar separator;
    if (crPieces > lfPieces)
        separator = QLatin1Char('\r');
    else if (lfPieces > 1)
        separator = QLatin1Char('\n');
    else
        return;

    QStringList pieces = description.split(separator);
    if (lineNumber >= pieces.size())
        return;
    pieces.insert(qMax(0, lineNumber), text);
    description = pieces.join(separator);
}

} // namespace

TextRules::TextRules(const QString &rules)
{
    for (const QString &line : splitLines(rules)) {
        Line commands = parseLine(line);
        if (!commands.isEmpty())
            m_lines.append(commands);
        Line replace2 = parseReplace2Line(line);
        if (!replace2.isEmpty())
            m_replace2Lines.append(replace2);
    }
}

QStringList TextRules::splitLines(const QString &rules)
{
    // With "\r\n" breaks the split at "\r" leaves a "\n" at the front of the next line, which the
    // loop removes.
    const QChar separator = rules.contains(QLatin1Char('\r')) ? QLatin1Char('\r') : QLatin1Char('\n');
    QStringList lines;
    for (QString line : rules.split(separator)) {
        line.remove(QLatin1Char('\n'));
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    return lines;
}

// The order of the commands within one line is that of the checks below, not that of their
// writing: "MAXLENGTH[50] REMOVEHTML[]" removes the HTML first. A line without a known keyword
// gives an empty list.
TextRules::Line TextRules::parseLine(QString line)
{
    Line commands;

    // A part beyond the named ones, when present, is the article number the
    // command is restricted to.
    auto restrictTo = [](Command &command, const QStringList &parts, int index) {
        if (parts.size() > index) {
            command.restricted = true;
            command.article = parts.at(index);
        }
    };

    if (line.contains(QStringLiteral("REMOVEHTML[]"))) {
        Command command;
        command.kind = Kind::RemoveHtml;
        commands.append(command);
    }
    if (line.contains(QStringLiteral("FIXTABLE[]"))) {
        Command command;
        command.kind = Kind::FixTable;
        commands.append(command);
    }

    // REPLACE[, REGULAREXP[ and REMOVE[ take two parts; once read, the rest of
    // the line is looked at only inside their brackets.
    const struct { const char *keyword; Kind kind; } pairCommands[] = {
        { "REPLACE[", Kind::Replace },
        { "REGULAREXP[", Kind::RegularExp },
        { "REMOVE[", Kind::Remove },
    };
    for (const auto &entry : pairCommands) {
        const QString keyword = QLatin1String(entry.keyword);
        if (!line.contains(keyword) || !line.contains(kClose) || !line.contains(kSeparator))
            continue;
        // The content ends at the first "]", so none of the parts can contain one.
        const QString content = textBetween(line, keyword, kClose);
        const QStringList parts = content.split(kSeparator);
        if (parts.size() >= 2) {
            Command command;
            command.kind = entry.kind;
            restrictTo(command, parts, 2);
            command.first = parts.at(0);
            // Only the replacement is unescaped. An end marker is searched for as it is written.
            command.second = entry.kind == Kind::Remove ? parts.at(1) : unescape(parts.at(1));
            if (entry.kind == Kind::RegularExp) {
                command.pattern = QRegularExpression(command.first);
                if (!command.pattern.isValid()) {
                    qWarning() << "QRegularExpression fails" << command.first
                               << command.pattern.errorString();
                    // Keeps its article restriction but changes nothing.
                    command.kind = Kind::Nothing;
                }
            }
            commands.append(command);
        }
        // From "REPLACE[a||b] ADD[c]" only "a||b" is left for the later checks, so the ADD is not
        // read.
        line = content;
    }

    if (line.contains(QStringLiteral("ADD[")) && line.contains(kClose)) {
        QString addition = line.mid(line.indexOf(QStringLiteral("ADD[")) + 4);
        // Here the last "]" closes, so the added text may contain brackets: "ADD[a]b]" adds "a]b".
        const int last = addition.lastIndexOf(kClose);
        if (last >= 0)
            addition.truncate(last);
        Command command;
        command.kind = Kind::Add;
        command.first = unescape(addition);
        commands.append(command);
    }

    if (line.contains(QStringLiteral("INSERT[")) && line.contains(kClose)) {
        const QString content = textBetween(line, QStringLiteral("INSERT["), kClose);
        Command command;
        if (!content.contains(kSeparator)) {
            command.kind = Kind::InsertFront;
            command.first = unescape(content);
        } else {
            const QStringList parts = content.split(kSeparator);
            restrictTo(command, parts, 2);
            command.number = toNumber(parts.at(0));
            command.kind = command.number == 0 ? Kind::InsertFront : Kind::InsertAt;
            command.first = unescape(parts.at(1));
        }
        commands.append(command);
    }

    if (line.contains(QStringLiteral("MAXLENGTH[")) && line.contains(kClose)) {
        const QStringList parts = textBetween(line, QStringLiteral("MAXLENGTH["), kClose).split(kSeparator);
        Command command;
        command.kind = Kind::MaxLength;
        // The length is the sole part of its own, so the article number already follows at index
        // 1: "MAXLENGTH[80||4711]".
        restrictTo(command, parts, 1);
        command.number = toNumber(parts.at(0));
        commands.append(command);
    }
    return commands;
}

// Gives at most one command, of the ordinary Replace kind. The "2" keeps parseLine from taking the
// line for a REPLACE[, so the replacement does not run in both passes.
TextRules::Line TextRules::parseReplace2Line(const QString &line)
{
    Line commands;
    if (!line.contains(QStringLiteral("REPLACE2[")) || !line.contains(kClose) || !line.contains(kSeparator))
        return commands;
    const QStringList parts = textBetween(line, QStringLiteral("REPLACE2["), kClose).split(kSeparator);
    if (parts.size() < 2)
        return commands;
    Command command;
    command.kind = Kind::Replace;
    if (parts.size() > 2) {
        command.restricted = true;
        command.article = parts.at(2);
    }
    command.first = parts.at(0);
    command.second = unescape(parts.at(1));
    commands.append(command);
    return commands;
}

void TextRules::apply(QString &description, const QString &articleNumber) const
{
    for (const Line &line : m_lines)
        run(line, description, articleNumber);
}

void TextRules::applyReplace2(QString &description, const QString &articleNumber) const
{
    for (const Line &line : m_replace2Lines)
        run(line, description, articleNumber);
}

void TextRules::run(const Line &line, QString &description, const QString &articleNumber)
{
    // With "INSERT[1||x||4711] MAXLENGTH[50]" article 4712 gets neither command. Commands placed
    // before the restricted one have already run and keep their effect.
    for (const Command &command : line) {
        // A command for another article ends the whole line.
        if (command.restricted && command.article != articleNumber)
            return;
        runCommand(command, description);
    }
}

void TextRules::runCommand(const Command &command, QString &description)
{
    switch (command.kind) {
    case Kind::RemoveHtml:
        removeHtml(description);
        break;
    case Kind::FixTable:
        fixTable(description);
        break;
    case Kind::Replace:
        description.replace(command.first, command.second, Qt::CaseInsensitive);
        break;
    case Kind::RegularExp:
        // Unlike REPLACE this respects case, and "\1" in the replacement stands for the first
        // group: "(\d+) cm" with "\1 mm" makes "10 mm" of "10 cm".
        description.replace(command.pattern, command.second);
        break;
    case Kind::Remove: {
        // The first enclosed text decides what goes, markers included, and equal stretches go with
        // it. Removing from "<b>" to "</b>" in "<b>x</b>-<b>x</b>-<b>y</b>" leaves "--<b>y</b>".
        const QString enclosed = textBetween(description, command.first, command.second);
        if (!enclosed.isEmpty())
            description.remove(command.first + enclosed + command.second);
        break;
    }
    case Kind::Add:
        description += QLatin1Char('\r') + command.first;
        break;
    case Kind::InsertFront:
        description = command.first + QLatin1Char('\r') + description;
        break;
    case Kind::InsertAt:
        insertAt(description, command.number, command.first);
        break;
    case Kind::MaxLength:
        // A length of 0 empties the description; a negative one changes nothing.
        if (command.number == 0)
            description.clear();
        else if (command.number > 0 && command.number < description.size())
            description.truncate(command.number);
        break;
    case Kind::Nothing:
        break;
    }
}

namespace {

// Compiled rule texts of this thread; imports use one or a few rule texts,
// so a small cache that is emptied when full is enough.
std::shared_ptr<const TextRules> compiledRules(const QString &rules)
{
    // Being thread-local, the cache needs no lock.
    thread_local QHash<QString, std::shared_ptr<const TextRules>> cache;
    auto it = cache.constFind(rules);
    if (it != cache.constEnd())
        return it.value();
    // The 17th different rule text empties the cache. Callers hold a shared pointer, so rules
    // still in use outlive the clearing.
    if (cache.size() >= 16)
        cache.clear();
    auto compiled = std::make_shared<const TextRules>(rules);
    cache.insert(rules, compiled);
    return compiled;
}

} // namespace

void applyTextRules(QString &description, const QString &articleNumber, const QString &rules)
{
    if (rules.trimmed().isEmpty())
        return;
    compiledRules(rules)->apply(description, articleNumber);
}

void applyReplace2Rules(QString &description, const QString &articleNumber, const QString &rules)
{
    if (rules.trimmed().isEmpty())
        return;
    compiledRules(rules)->applyReplace2(description, articleNumber);
}
