/*
 * Splits C++ source text into tokens, cuts the tokens into statements, and lists the places where
 * text is quoted into SQL or a "%N" in a value position is filled by an argument the rules do not
 * accept. For one source text, scan() is the way in: lex() makes the tokens, handQuoting()
 * searches the whole list, and placeholders() then judges one statement at a time. The helpers
 * hand token lists and indexes to each other and share no state but constant tables and
 * expressions. The Qt Test class runs scan() on short snippets with a known number of hits, then
 * on the tree named by KV_SOURCE_DIR, and last checks the table of excused column names against
 * the files it names.
 */
#include "SourceFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Every value enters a statement bound: no text is quoted by hand into SQL,
// and no "%N" of a SQL literal in a value position (after =, <>, <, >,
// IN (, LIMIT, OFFSET, LIKE, VALUES ( or inside quotes) is filled by .arg(),
// unless with a list of marks or of the program's own ids written as
// digits, or with a name of a column from the code's own tables.
//
// The source is read as tokens: string literals (adjacent ones joined as
// the compiler joins them), names (with their "::" parts) and punctuation;
// comments and preprocessor lines are left out. A statement is SQL when
// one of its literals holds an upper-case SQL word or it calls one of the
// statement helpers; the literals of tr() and translate() are user text.
class BoundValueScanner
{
public:
    struct Finding
    {
        QString file;
        // For a literal joined from several pieces this is the line of the first piece.
        int line = 0;
        // Either the name of a quoting helper, or a mark with its argument and literal, such as:
        // %1 <- id in "DELETE FROM t WHERE id = %1".
        QString text;
    };

    // The arguments that are names from a fixed table in the code (a
    // column or table name, never a value), by file.
    static const QMultiHash<QString, QString> &identifierArguments()
    {
        // An entry is compared with the text joined() makes of an argument, which has no spaces
        // between tokens, and identifierArgumentsStayTrue() looks for the same text in the raw
        // file. So an entry must be written without spaces, and the source must spell the argument
        // that way too. The key is the path below the root, with forward slashes.
        static const QMultiHash<QString, QString> known {
            { QStringLiteral("src/db/AdWrites.cpp"), QStringLiteral("name(k)") },
            { QStringLiteral("src/db/DbUpgrade.cpp"), QStringLiteral("QLatin1String(s.account)") },
            { QStringLiteral("src/db/DbUpgrade.cpp"), QStringLiteral("QLatin1String(s.table)") },
            { QStringLiteral("src/workers/publishing/TwinGuard.cpp"), QStringLiteral("c.account") },
        };
        return known;
    }

    // The quoting search takes the whole token list, so it also finds a helper in code that holds
    // no SQL. The search for marks needs statements, because one literal or call decides whether
    // its neighbours count as SQL.
    static QList<Finding> scan(const QString &file, const QString &source)
    {
        const QList<Token> tokens = lex(source);
        QList<Finding> found;
        handQuoting(file, tokens, &found);
        int begin = 0;
        int depth = 0;
        // The loop runs one step past the last token, so that a statement without a closing ";" is
        // still examined.
        for (int i = 0; i <= tokens.size(); ++i) {
            const bool end = i == tokens.size();
            if (!end && tokens.at(i).kind == Kind::Punct) {
                const QString &t = tokens.at(i).text;
                if (t == QLatin1String("(") || t == QLatin1String("["))
                    ++depth;
                else if (t == QLatin1String(")") || t == QLatin1String("]"))
                    depth = qMax(0, depth - 1);
            }
            // A ";" or brace inside parentheses or brackets does not end a statement. In
            // selectRows("...", { id }); the braces stand at depth 1, so the call stays whole up
            // to its ";". A lambda passed as an argument likewise stays part of the call around
            // it.
            if (end || (depth == 0 && isStatementEnd(tokens.at(i)))) {
                placeholders(file, tokens.mid(begin, i - begin), &found);
                begin = i + 1;
            }
        }
        return found;
    }

    static QList<Finding> scanTree(const QString &root)
    {
        // scan() goes in as a callback here, so a change to its parameters or result has to fit
        // scanAll() as well.
        return SourceFiles::scanAll<Finding>(root, &scan);
    }

private:
    // Char is kept apart from Literal so that a character is neither joined to a string beside it
    // nor examined as SQL.
    enum class Kind { Literal, Char, Name, Punct };
    struct Token
    {
        Kind kind;
        // For Literal and Char the text stands without its quotes. Escapes are already resolved,
        // except in a raw string, which is taken as it is.
        QString text;
        int line;
    };

    static bool isStatementEnd(const Token &t)
    {
        return t.kind == Kind::Punct
            && (t.text == QLatin1String(";") || t.text == QLatin1String("{") || t.text == QLatin1String("}"));
    }

    // Drops the backslash and keeps the character after it, so \' becomes a plain ' that
    // handQuoting() can compare. A backslash at the very end has nothing to escape and stays.
    static QString unescape(const QString &body)
    {
        QString out;
        for (int i = 0; i < body.size(); ++i) {
            if (body.at(i) == QLatin1Char('\\') && i + 1 < body.size())
                ++i;
            out += body.at(i);
        }
        return out;
    }

    // One pass over the text, where each branch moves i past what it has read. A branch that can
    // run over a newline must add it to line itself, or the findings after it would name the wrong
    // line.
    static QList<Token> lex(const QString &src)
    {
        QList<Token> out;
        int line = 1;
        bool lineStart = true;
        const int n = src.size();
        // Reading ahead past the end gives a null character, which equals none of those compared.
        // Only the upper end is guarded, so k must not be negative.
        auto at = [&](int k) { return k < n ? src.at(k) : QChar(); };
        for (int i = 0; i < n;) {
            const QChar c = src.at(i);
            if (c == QLatin1Char('\n')) {
                ++line;
                ++i;
                lineStart = true;
                continue;
            }
            if (c.isSpace()) {
                ++i;
                continue;
            }
            if (lineStart && c == QLatin1Char('#')) {   // a preprocessor line, with its continuations
                // Stops on the newline without reading it, so the newline branch above counts it
                // and sets lineStart again. A newline after a backslash continues the directive
                // and is counted here. The loop starts on "#", so at(i - 1) is not asked for
                // before the first character.
                while (i < n && !(src.at(i) == QLatin1Char('\n') && at(i - 1) != QLatin1Char('\\')))
                    line += src.at(i++) == QLatin1Char('\n') ? 1 : 0;
                continue;
            }
            lineStart = false;
            if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('/')) {
                while (i < n && src.at(i) != QLatin1Char('\n'))
                    ++i;
                continue;
            }
            if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
                // A comment that is not closed takes the rest of the text.
                const int close = src.indexOf(QLatin1String("*/"), i + 2);
                const int stop = close < 0 ? n : close + 2;
                line += src.midRef(i, stop - i).count(QLatin1Char('\n'));
                i = stop;
                continue;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                int k = i + 1;
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal. A newline does end it, which keeps a stray quote from swallowing
                // the lines below. A backslash as the last character can push k past n; mid() then
                // cuts at the end.
                while (k < n && src.at(k) != c && src.at(k) != QLatin1Char('\n'))
                    k += src.at(k) == QLatin1Char('\\') ? 2 : 1;
                const QString body = unescape(src.mid(i + 1, k - i - 1));
                if (c == QLatin1Char('\'')) {
                    out << Token { Kind::Char, body, line };
                } else if (!out.isEmpty() && out.last().kind == Kind::Literal) {
                    out.last().text += body;   // "a" "b" is one literal
                } else {
                    out << Token { Kind::Literal, body, line };
                }
                i = k + 1;
                continue;
            }
            if (c.isLetter() || c == QLatin1Char('_')) {
                int k = i;
                // "::" is taken into the name only when a letter or underscore follows, so
                // Dbfunc::escapeSql is one token. That is why the name lists below hold qualified
                // names beside plain ones, and why a name with another qualifier does not match
                // them.
                while (k < n && (src.at(k).isLetterOrNumber() || src.at(k) == QLatin1Char('_')
                                 || (src.at(k) == QLatin1Char(':') && at(k + 1) == QLatin1Char(':')
                                     && (at(k + 2).isLetter() || at(k + 2) == QLatin1Char('_')))))
                    k += src.at(k) == QLatin1Char(':') ? 2 : 1;
                const QString name = src.mid(i, k - i);
                if (at(k) == QLatin1Char('"') && name.endsWith(QLatin1Char('R'))) {   // R"(...)"
                    // The closing mark is built from the opening one: R"x( ends at )x". The body
                    // keeps its backslashes, as they are plain characters in a raw string.
                    const int open = src.indexOf(QLatin1Char('('), k);
                    const QString delimiter = QLatin1Char(')') + src.mid(k + 1, open - k - 1) + QLatin1Char('"');
                    const int close = src.indexOf(delimiter, open);
                    const int stop = close < 0 ? n : close;
                    out << Token { Kind::Literal, src.mid(open + 1, stop - open - 1), line };
                    line += src.midRef(i, stop - i).count(QLatin1Char('\n'));
                    i = close < 0 ? n : close + delimiter.size();
                    continue;
                }
                out << Token { Kind::Name, name, line };
                i = k;
                continue;
            }
            // All that is left becomes a token of one character, digits too: "->" gives two tokens
            // and 42 gives two. joined() puts them side by side again.
            out << Token { Kind::Punct, QString(c), line };
            ++i;
        }
        return out;
    }

    // The arguments of the call whose "(" stands at open, each as its
    // tokens' text joined; end is set to the token after its ")".
    static QList<QList<Token>> arguments(const QList<Token> &tokens, int open, int *end)
    {
        // The list starts with one empty argument, so a call with nothing between its parentheses
        // gives one empty entry, not an empty list.
        QList<QList<Token>> args { {} };
        int depth = 0;
        int i = open;
        for (; i < tokens.size(); ++i) {
            const Token &t = tokens.at(i);
            // Braces count as depth like parentheses, so in f(g(a, b), { c, d }) only the comma
            // between the two arguments splits. The opening "(" itself raises depth to 1 and is
            // left out of the first argument by the test i > open.
            if (t.kind == Kind::Punct && (t.text == QLatin1String("(") || t.text == QLatin1String("{")))
                ++depth;
            if (t.kind == Kind::Punct && (t.text == QLatin1String(")") || t.text == QLatin1String("}"))
                && --depth == 0)
                break;
            if (depth == 1 && t.kind == Kind::Punct && t.text == QLatin1String(","))
                args << QList<Token>();
            else if (i > open)
                args.last() << t;
        }
        *end = i + 1;
        return args;
    }

    // Puts string literals back in quotes, which the pattern for QStringLiteral("%1") in
    // safeArgument() relies on. Character literals come out bare: list.join(',') becomes
    // list.join(,).
    static QString joined(const QList<Token> &tokens)
    {
        QString text;
        for (const Token &t : tokens)
            text += t.kind == Kind::Literal ? QLatin1Char('"') + t.text + QLatin1Char('"') : t.text;
        return text;
    }

    // An index outside the list gives false, here and in isName(), so callers can look before the
    // first token and past the last without a check of their own.
    static bool isPunct(const QList<Token> &tokens, int i, const char *text)
    {
        return i >= 0 && i < tokens.size() && tokens.at(i).kind == Kind::Punct && tokens.at(i).text == QLatin1String(text);
    }

    static bool isName(const QList<Token> &tokens, int i, const QStringList &names)
    {
        return i >= 0 && i < tokens.size() && tokens.at(i).kind == Kind::Name && names.contains(tokens.at(i).text);
    }

    // The helpers that quote text into SQL, by name, and the shape of one
    // under another name: a replace of ' by ''.
    static void handQuoting(const QString &file, const QList<Token> &tokens, QList<Finding> *found)
    {
        static const QStringList names { QStringLiteral("escapeSql"),     QStringLiteral("quoteSql"),
                                         QStringLiteral("likeLiteral"),   QStringLiteral("SyncSql::quote"),
                                         QStringLiteral("Dbfunc::escapeSql"), QStringLiteral("Dbfunc::quoteSql") };
        for (int i = 0; i < tokens.size(); ++i) {
            const Token &t = tokens.at(i);
            // Any mention counts, not just a call, so the definition of such a helper is a finding
            // too.
            if (t.kind == Kind::Name && names.contains(t.text)) {
                *found << Finding { file, t.line, t.text };
                continue;
            }
            if (t.kind != Kind::Name || !t.text.endsWith(QLatin1String("replace")) || !isPunct(tokens, i + 1, "("))
                continue;
            int end = 0;
            const QList<QList<Token>> args = arguments(tokens, i + 1, &end);
            // Gives the first string or character literal in an argument, whatever wraps it, so
            // QLatin1String("'") and QLatin1Char('\'') both give a single quote. An argument
            // without a literal gives an empty text, which matches neither side.
            const auto text = [](const QList<Token> &arg) {
                for (const Token &a : arg) {
                    if (a.kind == Kind::Literal || a.kind == Kind::Char)
                        return a.text;
                }
                return QString();
            };
            if (args.size() == 2 && text(args.at(0)) == QLatin1String("'") && text(args.at(1)) == QLatin1String("''"))
                *found << Finding { file, t.line, QStringLiteral("replace(', '')") };
        }
    }

    // One hit makes the whole statement SQL, and then all its literals outside tr() and
    // translate() are examined.
    static bool isSql(const QList<Token> &statement)
    {
        // Case matters here: lower-case words such as "where" or "like" in ordinary text do not
        // make a statement SQL.
        static const QRegularExpression word(
            QStringLiteral("\\b(SELECT|UPDATE|DELETE|INSERT|WHERE|VALUES|LIMIT|LIKE)\\b"));
        // Needed for calls that pass just a condition: updateRecord(r, "folders", "id=%1") holds
        // no SQL word, and its mark would go unseen without the name of the helper.
        static const QStringList helpers {
            QStringLiteral("execSql"),   QStringLiteral("selectRows"),  QStringLiteral("selectValue"),
            QStringLiteral("countRows"), QStringLiteral("updateRecord"), QStringLiteral("execInsert"),
            QStringLiteral("where"),     QStringLiteral("wherePlatformRows"), QStringLiteral("loadItemHistory"),
            QStringLiteral("itemIds"),   QStringLiteral("itemIdsOf"),   QStringLiteral("itemIdsWhere"),
            QStringLiteral("FolderSql::selectBound"), QStringLiteral("FolderSql::execCounted"),
            QStringLiteral("FolderSql::execBound"),
        };
        for (int i = 0; i < statement.size(); ++i) {
            const Token &t = statement.at(i);
            if (t.kind == Kind::Literal && t.text.contains(word) && !isUserText(statement, i))
                return true;
            if (t.kind == Kind::Name && helpers.contains(t.text) && isPunct(statement, i + 1, "("))
                return true;
        }
        return false;
    }

    // A literal of tr() or translate(): text for the seller.
    static bool isUserText(const QList<Token> &tokens, int literal)
    {
        static const QStringList translators { QStringLiteral("tr"), QStringLiteral("translate"),
                                               QStringLiteral("QCoreApplication::translate"),
                                               QStringLiteral("QObject::tr") };
        // Four tokens back reach the second argument of translate("Context", "text"): the name,
        // "(", the context, "," and then the text. In tr("a") + "b" the second literal stands five
        // after tr, so it is not taken for user text.
        for (int k = literal - 1; k >= 0 && k >= literal - 4; --k) {
            if (isName(tokens, k, translators) && isPunct(tokens, k + 1, "("))
                return true;
        }
        return false;
    }

    // The "%N" of the literal in a value position.
    static QList<int> valuePlaceholders(const QString &sql)
    {
        // Each shape captures the number of a mark right after an operator or keyword, with or
        // without an opening quote. Marks left of an operator, as in "SET %2 = ?", match none of
        // them, since a name stands there.
        static const QList<QRegularExpression> shapes {
            QRegularExpression(QStringLiteral("(?:<>|!=|<=|>=|=|<|>)\\s*'?%(\\d+)")),
            QRegularExpression(QStringLiteral("\\bIN\\s*\\(\\s*'?%(\\d+)"), QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\b(?:LIMIT|OFFSET)\\s+(?:\\d+\\s*,\\s*)?%(\\d+)"),
                               QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\bLIKE\\s+'?%(\\d+)"), QRegularExpression::CaseInsensitiveOption),
        };
        static const QRegularExpression mark(QStringLiteral("%(\\d+)"));
        // A set, because one mark can match several ways: in b='%2' both the operator and the
        // quotes find it, yet it is to be reported once.
        QSet<int> numbers;
        for (const QRegularExpression &shape : shapes) {
            auto it = shape.globalMatch(sql);
            while (it.hasNext())
                numbers << it.next().captured(1).toInt();
        }
        // Inside a quoted literal ('' is a quote within it).
        for (int i = sql.indexOf(QLatin1Char('\'')); i >= 0 && i < sql.size(); i = sql.indexOf(QLatin1Char('\''), i)) {
            int k = i + 1;
            // Stops at a quote that is not followed by another. In 'it''s %1' the doubled quote is
            // stepped over as a pair, so the %1 after it still counts as quoted. Without a closing
            // quote, the rest of the text counts.
            while (k < sql.size() && !(sql.at(k) == QLatin1Char('\'') && (k + 1 >= sql.size() || sql.at(k + 1) != QLatin1Char('\''))))
                k += sql.at(k) == QLatin1Char('\'') ? 2 : 1;
            auto marks = mark.globalMatch(sql.mid(i + 1, k - i - 1));
            while (marks.hasNext())
                numbers << marks.next().captured(1).toInt();
            i = k + 1;
        }
        static const QRegularExpression values(QStringLiteral("\\bVALUES\\s*\\(([^)]*)\\)"),
                                               QRegularExpression::CaseInsensitiveOption);
        auto it = values.globalMatch(sql);
        while (it.hasNext()) {
            // Takes each mark between the parentheses, so "VALUES (%1, %2)" gives 1 and 2,
            // although no operator stands before them.
            auto marks = mark.globalMatch(it.next().captured(1));
            while (marks.hasNext())
                numbers << marks.next().captured(1).toInt();
        }
        QList<int> sorted = numbers.values();
        // A QSet has no fixed order; sorting keeps the findings in the same order from run to run.
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    // The .arg() arguments that fill the literal at i, in the order of the
    // numbers they take; empty when no .arg() follows it.
    static QList<QString> argumentsOf(const QList<Token> &tokens, int i)
    {
        static const QStringList wrappers { QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                            QStringLiteral("QString"), QStringLiteral("QString::fromLatin1") };
        int k = i + 1;
        // Steps over the ")" of a wrapper such as QStringLiteral("..."), so that k stands where a
        // ".arg" would follow. A bare literal has no such ")" and k stays right behind it.
        if (isPunct(tokens, i - 1, "(") && isName(tokens, i - 2, wrappers) && isPunct(tokens, k, ")"))
            ++k;
        QList<QString> args;
        // Follows a chain of calls and strings their arguments together: .arg(a, b).arg(c) gives
        // a, b, c for %1, %2, %3. This holds for a literal whose marks count up from 1 without
        // gaps.
        while (isPunct(tokens, k, ".") && isName(tokens, k + 1, { QStringLiteral("arg") }) && isPunct(tokens, k + 2, "(")) {
            int end = 0;
            for (const QList<Token> &arg : arguments(tokens, k + 2, &end))
                args << joined(arg);
            k = end;
        }
        return args;
    }

    static bool safeArgument(const QString &file, const QString &arg)
    {
        // The argument has to begin with one of these calls, so FolderSql::idList(ids) is accepted
        // and list.join(',') is not.
        static const QRegularExpression marksOrDigits(
            QStringLiteral("^(?:FolderSql::idList|FolderSql::bindMarks|idList|bindMarks|EditorSql::placeholders)\\("));
        // An argument that is itself a mark, such as QStringLiteral("%1"), puts no value in; it
        // leaves a mark in the text to be filled later.
        static const QRegularExpression placeholder(QStringLiteral("^QStringLiteral\\(\"%\\d+\"\\)$"));
        return arg.contains(marksOrDigits) || arg.contains(placeholder)
            || identifierArguments().contains(file, arg);
    }

    // Example: for rows(QStringLiteral("SELECT * FROM t WHERE a=%1 AND b='%2'").arg(n, text)) the
    // word SELECT makes it SQL, the marks are 1 and 2, and the arguments are n and text. Neither
    // is accepted by safeArgument(), so two findings are added.
    static void placeholders(const QString &file, const QList<Token> &statement, QList<Finding> *found)
    {
        if (!isSql(statement))
            return;
        // EditorSql's helpers fill "%1" with their own marks.
        static const QStringList rowHelpers { QStringLiteral("EditorSql::selectRows"), QStringLiteral("EditorSql::execRows") };
        // The helper's name may stand anywhere in the statement, so it has to be known before the
        // first literal is judged.
        bool rowMarks = false;
        for (int i = 0; i < statement.size(); ++i)
            rowMarks = rowMarks || isName(statement, i, rowHelpers);
        for (int i = 0; i < statement.size(); ++i) {
            const Token &t = statement.at(i);
            if (t.kind != Kind::Literal || isUserText(statement, i))
                continue;
            const QList<int> numbers = valuePlaceholders(t.text);
            if (numbers.isEmpty())
                continue;
            const QList<QString> args = argumentsOf(statement, i);
            for (int number : numbers) {
                // A mark without an argument on the literal itself is a finding marked (unknown),
                // since what fills it later can't be seen from here. Only the row helpers excuse
                // it. Where .arg() does fill the mark, the argument is judged even in a call to a
                // row helper.
                const bool known = number >= 1 && number <= args.size();
                if (known ? safeArgument(file, args.at(number - 1)) : rowMarks)
                    continue;
                *found << Finding { file, t.line,
                                    QLatin1Char('%') + QString::number(number) + QStringLiteral(" <- ")
                                        + (known ? args.at(number - 1) : QStringLiteral("(unknown)"))
                                        + QStringLiteral(" in \"") + t.text.simplified() + QLatin1Char('"') };
            }
        }
    }
};

// Qt Test runs the private slots as tests and pairs shapes() with shapes_data() by name, so the
// two have to be renamed together.
class TestBoundValues : public QObject
{
    Q_OBJECT

private slots:
    // The shapes the scan names, and those it leaves alone.
    void shapes_data()
    {
        // The column names and types must agree with the QFETCH lines in shapes(). A new accepted
        // or refused form in the scanner needs a row here with its number of hits.
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("hits");
        // Hand quoting.
        QTest::newRow("escapeSql") << "db->execSql(\"DELETE FROM t WHERE v='\" + Dbfunc::escapeSql(v) + \"'\");" << 1;
        QTest::newRow("sync quote") << "m_sql.rows(QStringLiteral(\"SELECT * FROM items WHERE itemid=\") + SyncSql::quote(id));"
                                    << 1;
        QTest::newRow("quoting under another name")
            << "QString q(QString t) { return t.replace(QLatin1String(\"'\"), QLatin1String(\"''\")); }" << 1;
        QTest::newRow("quote of a char") << "text.replace(QLatin1Char('\\''), QStringLiteral(\"''\"));" << 1;
        // A value filled in by .arg().
        QTest::newRow("= %1") << "db->execSql(QStringLiteral(\"DELETE FROM clients_info WHERE id = %1\").arg(id));" << 1;
        // Two hits, one for each mark, although both values come from a single .arg() call.
        QTest::newRow("quoted '%2'") << "rows(QStringLiteral(\"SELECT * FROM t WHERE a=%1 AND b='%2'\").arg(n, text));" << 2;
        QTest::newRow("IN list of texts")
            << "db->selectRows(QStringLiteral(\"SELECT * FROM t WHERE adid IN (%1)\").arg(list.join(',')));" << 1;
        QTest::newRow("LIMIT") << "selectRows(QStringLiteral(\"SELECT id FROM items LIMIT %1\").arg(n));" << 1;
        QTest::newRow("LIMIT offset,count") << "q.sql = QStringLiteral(\"SELECT id FROM c LIMIT 0,%1\").arg(n);" << 1;
        QTest::newRow("LIKE pattern") << "execSql(QStringLiteral(\"DELETE FROM h WHERE d NOT LIKE '%1%'\").arg(today));"
                                      << 1;
        QTest::newRow("VALUES") << "execInsert(QStringLiteral(\"INSERT INTO c (a, b) VALUES (%1, %2)\").arg(x).arg(y));"
                                << 2;
        QTest::newRow("SET x=") << "execSql(QStringLiteral(\"UPDATE e SET active=%1 WHERE id=?\").arg(on), { id });" << 1;
        QTest::newRow("literals joined")
            << "rows(QStringLiteral(\"SELECT * FROM items WHERE \"\n \"marktdeid=%1\").arg(x));" << 1;
        QTest::newRow("condition of a helper")
            << "db->updateRecord(r, QStringLiteral(\"folders\"), QStringLiteral(\"id=%1\").arg(id));" << 1;
        // The hit comes from the first statement, where the mark has no .arg() behind its literal.
        // The second statement has no literal and adds nothing.
        QTest::newRow("filled later")
            << "const QString s = QStringLiteral(\"SELECT * FROM t WHERE id = %1\"); db->selectRows(s.arg(id));" << 1;
        // Bound, digits or marks, names.
        QTest::newRow("bound") << "selectRows(QStringLiteral(\"SELECT * FROM t WHERE id = ? AND v LIKE ? ESCAPE '!'\"), { id, p });"
                               << 0;
        QTest::newRow("own ids as digits")
            << "selectRows(QStringLiteral(\"SELECT * FROM t WHERE id IN (%1)\").arg(FolderSql::idList(ids)));" << 0;
        QTest::newRow("marks")
            << "selectRows(QStringLiteral(\"SELECT * FROM t WHERE a IN (%1)\").arg(FolderSql::bindMarks(n)), values);" << 0;
        QTest::newRow("names left of the operator")
            << "execSql(QStringLiteral(\"UPDATE %1 SET %2 = ? WHERE %2 IS NULL OR %2 = ''\").arg(table, column), { v });" << 0;
        QTest::newRow("marks of the editor's rows")
            << "EditorSql::selectRows(m_db, QStringLiteral(\"SELECT * FROM items WHERE id IN (%1)\"), {}, "
               "QStringLiteral(\"?\"), ids, &ok);"
            << 0;
        QTest::newRow("text for the seller")
            << "showMessage(this, tr(\"Suche: WHERE Preis = %1\").arg(p)); emit getStatus(tr(\"(%1/%2)\").arg(a).arg(b));" << 0;
        // "page=%1" has the shape of a value, but no SQL word or helper is near, so the statement
        // is passed over.
        QTest::newRow("address") << "get(QStringLiteral(\"/rest/items?page=%1&x=%2\").arg(page, x));" << 0;
        QTest::newRow("comment") << "// SELECT * FROM t WHERE id = %1 with escapeSql\nint x = 1;" << 0;
        // Quoted text is searched for "%" with digits, so the letters of a date format are no
        // marks.
        QTest::newRow("date format") << "selectRows(QStringLiteral(\"SELECT STR_TO_DATE(d, '%Y-%m-%d') FROM t\"));" << 0;
    }
    void shapes()
    {
        QFETCH(QString, source);
        QFETCH(int, hits);
        // The texts are gathered, not just counted, so that a failing row shows what was found.
        QStringList texts;
        for (const auto &f : BoundValueScanner::scan(QStringLiteral("x.cpp"), source))
            texts << f.text;
        QVERIFY2(texts.size() == hits, qPrintable(texts.join(QStringLiteral(" | "))));
    }

    void everyValueEntersBound()
    {
        const QString root = qEnvironmentVariable("KV_SOURCE_DIR");
        // Without this check a run with the variable unset could not be told from a run on a real
        // tree.
        QVERIFY2(!root.isEmpty(), "KV_SOURCE_DIR does not name the checkout");
        QStringList report;
        // The text goes in with the last .arg() because it holds marks such as %1 itself; a
        // further .arg() would fill those instead of the next field.
        for (const auto &f : BoundValueScanner::scanTree(root))
            report << QStringLiteral("%1:%2: %3").arg(f.file).arg(f.line).arg(f.text);
        // One line each: a failure message is cut short.
        for (const QString &line : report)
            qWarning().noquote() << line;
        QVERIFY2(report.isEmpty(),
                 qPrintable(QStringLiteral("%1 values written into SQL text (above)").arg(report.size())));
    }

    // Every name excused as a column still stands in its file.
    void identifierArgumentsStayTrue()
    {
        const QString root = qEnvironmentVariable("KV_SOURCE_DIR");
        QVERIFY(!root.isEmpty());
        const auto &known = BoundValueScanner::identifierArguments();
        // The iterator visits each pair, so a file with several entries is opened and searched
        // once for each of them.
        for (auto it = known.cbegin(); it != known.cend(); ++it) {
            QFile file(root + QLatin1Char('/') + it.key());
            // A file that was moved or renamed fails here with its path, so its entries have to be
            // changed along with it.
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
            QVERIFY2(QString::fromUtf8(file.readAll()).contains(it.value()),
                     qPrintable(it.key() + QStringLiteral(" no longer fills in ") + it.value() + QStringLiteral(": take it off the list")));
        }
    }
};

// Supplies a main() with a QCoreApplication, so the tests run without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBoundValues)
#include "tst_boundvalues.moc"
