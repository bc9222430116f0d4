/*
 * Searches program sources for statements that change stored ads, then checks that the run-time
 * guard on database connections agrees with the same rules. SqlWriteScanner is fed all sources
 * first. Only then does findings() cut them into tokens and statements, join their SQL text and
 * judge it, because constants and table helpers in one file affect how another is read.
 * TestAdWritesDoor compares the findings with a list of exceptions keyed by file, function and
 * parameter list, and checks that list in both directions. The remaining tests plant small sources
 * in a temporary directory to pin down the scanner, and run real statements on an SQLite database
 * to pin down AdWriteGuard.
 */
#include "AdWriteGuard.h"
#include "DbTestEngine.h"

#include "db/AdWriteScope.h"
#include "db/DbSchema.h"
#include "db/Dbfunc.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Every change of stored ads and their platform rows goes through one door:
// AdWrites (and the hold's own transitions in AdHold). This test reads every
// source file as C++ statements and names each statement, anywhere else,
// that updates, deletes or replaces rows of items or ip_items_platforms.
//
// A statement's SQL is the text of its literals, adjacent ones and those
// glued with + joined as the compiler and QString join them, across lines
// up to the end of the statement; a name of a table held in a constant is
// read as that table; a table named at run time (%1, a variable glued in)
// counts as items. General helpers writing a table given by name
// (updateRecord, execSql, update, ...) count when items or
// ip_items_platforms stands anywhere in the call.
class SqlWriteScanner
{
public:
    // One write of ads. An entry of the exception list is compared with its file, function,
    // signature and trigger; line and text serve the report.
    struct Finding
    {
        // Relative to the scanned root, such as "src/db/AdWrites.cpp", since the exception list
        // spells its files the same way.
        QString file;
        // Counted from 1; 0 stands for a source that could not be opened.
        int line = 0;
        // The scope of the statement rather than strictly a function: "AdWrites::apply", a
        // constant such as "kReset", a table entry such as "kSteps[33]", or "#define NAME". It is
        // empty for a statement from a .sql file.
        QString function;
        QString text;
        // The parameter list of the function it stands in ("" outside one),
        // its tokens joined by single spaces.
        QString signature;
        // A trigger made with a write of ads in its body: excused only as
        // one of the schema's own.
        bool trigger = false;
    };

    // First pass: the constants naming tables, of every file.
    void collect(const QString &file, const QString &source)
    {
        // The #define constants of each file go into the shared table, so a name defined in a
        // header resolves in the sources that use it. The table is keyed by the bare name: when
        // two files define the same name, the one collected last stays.
        Lexed lexed = lex(source);
        for (auto it = lexed.defines.cbegin(); it != lexed.defines.cend(); ++it)
            m_globals.insert(it.key(), it.value());
        // Only const or constexpr declarations outside a function become shared. An assignment
        // inside a function is valid for that function alone and is picked up again by findings().
        walk(file, lexed.tokens, [&](const Piece &piece) {
            if (piece.function.isEmpty()) {
                QString name;
                QString value;
                if (constant(piece.tokens, &name, &value) && declaresConstant(piece.tokens))
                    m_globals.insert(name, value);
            }
        });
        // The text is kept because findings() and learnTableHelpers() both cut it into tokens
        // again once every file has been collected.
        m_files << qMakePair(file, source);
    }

    // Second pass: the writes.
    QList<Finding> findings()
    {
        // Must come first: writes() looks calls up in the table this fills, and a wrapper defined
        // in one file may be called from another.
        learnTableHelpers();
        QList<Finding> found;
        for (const auto &file : m_files) {
            Lexed lexed = lex(file.second);
            // Starts from the file's own defines, which resolve() consults before the shared
            // constants, so a name defined differently in another file does not win here.
            QHash<QString, QString> locals = lexed.defines;
            QString lastFunction;
            const QStringList lines = file.second.split(QLatin1Char('\n'));
            QString lastSignature;
            walk(file.first, lexed.tokens, [&](const Piece &piece) {
                // Entering another function drops the names learnt in the previous one. The
                // signature is compared as well because two overloads standing next to each other
                // share a name but not their parameters.
                if (piece.function != lastFunction || piece.signature != lastSignature) {
                    locals = lexed.defines;
                    // A parameter is a value known at run time, whatever
                    // constant shares its name.
                    for (const QString &param : piece.params)
                        locals.insert(param, QString());
                    lastFunction = piece.function;
                    lastSignature = piece.signature;
                }
                QString name;
                QString value;
                // Inside a function a plain assignment counts too, const or not: after table =
                // "items" the following statements read table as items. The name is stored before
                // this statement itself is judged.
                if (!piece.function.isEmpty() && constant(piece.tokens, &name, &value))
                    locals.insert(name, value);
                // A debugging aid: set KV_DOOR_DUMP to the relative path of one file to print each
                // of its statements as the scanner joins it, with line and scope.
                if (qEnvironmentVariable("KV_DOOR_DUMP") == file.first)
                    qInfo().noquote() << piece.line << piece.scope << joined(piece.tokens, locals);
                if (writes(piece.tokens, locals)) {
                    // The line where the statement begins, which may lie above the SQL itself.
                    // Lines count from 1 and the list from 0, hence the subtraction.
                    const QString line = piece.line - 1 < lines.size() ? lines.at(piece.line - 1).trimmed() : QString();
                    found << Finding{ file.first, piece.line, piece.scope, line, piece.signature,
                                      makesTrigger(joined(piece.tokens, locals)) };
                }
            });
            for (const Macro &macro : lexed.macros) {
                QHash<QString, QString> own = lexed.defines;
                for (const QString &param : macro.params)
                    own.insert(param, QString());
                if (writes(macro.tokens, own)) {
                    const QString line = macro.line - 1 < lines.size() ? lines.at(macro.line - 1).trimmed() : QString();
                    found << Finding{ file.first, macro.line, QStringLiteral("#define ") + macro.name, line, QString(),
                                      makesTrigger(joined(macro.tokens, own)) };
                }
            }
        }
        // Statements kept in files of their own (read and run at run time).
        for (const auto &file : m_sqlFiles) {
            // The line on which the current statement's text begins, that is, right after the
            // preceding semicolon.
            int line = 1;
            for (const QString &statement : file.second.split(QLatin1Char(';'))) {
                const QString sql = statement.simplified();
                // The statement's line: where its first word stands.
                int at = 0;
                while (at < statement.size() && statement.at(at).isSpace())
                    ++at;
                // The SQL is already plain text here, so it goes straight to sqlWrites() and needs
                // none of the joining that C++ literals do. The semicolons inside a trigger body
                // split it like any other text.
                if (sqlWrites(sql))
                    found << Finding{ file.first, line + int(statement.left(at).count(QLatin1Char('\n'))), QString(), sql,
                                      QString(), makesTrigger(sql) };
                // Advances by all breaks in the piece, also when it was no write, or the lines of
                // later findings would be too small.
                line += statement.count(QLatin1Char('\n'));
            }
        }
        return found;
    }

    // A file of SQL statements (not C++).
    void collectSql(const QString &file, const QString &source) { m_sqlFiles << qMakePair(file, source); }

    // Whether the SQL writes ads; for the table of the schema's triggers.
    static bool writesAds(const QString &sql) { return sqlWrites(sql.simplified()); }

    // The joined SQL text of a statement, for the table of shapes.
    QString sqlOf(const QString &statement) const
    {
        const Lexed lexed = lex(statement);
        return joined(lexed.tokens, lexed.defines);
    }

private:
    // Numbers count as Punct, so they are not looked up as constants and do not add to the SQL
    // text. Character literals count as Literal, the same as strings.
    enum class Kind { Literal, Ident, Punct };
    struct Token
    {
        // What the text means depends on the kind: a literal is held without its quotes and with
        // escapes resolved, the others as they stand in the source.
        Kind kind;
        QString text;
        int line;
    };
    // A #define with a body of statements: read as a statement of its own.
    struct Macro
    {
        // Reported as "#define NAME", which is also how an exception for it would have to be
        // spelled.
        QString name;
        // The line of the # sign, even when the body continues over several lines.
        int line = 0;
        // Entered as values known at run time when the body is judged, so a constant with the same
        // name does not supply a table.
        QStringList params;
        QList<Token> tokens;
    };
    // The result of cutting up one source. Preprocessor lines add nothing to tokens; what they
    // define is found only in defines and macros.
    struct Lexed
    {
        QList<Token> tokens;
        QHash<QString, QString> defines;
        QList<Macro> macros;
    };
    // One statement as walk() hands it on. The header in front of a function's or class's opening
    // brace is a piece of its own and belongs to the surrounding scope, not to the function it
    // opens.
    struct Piece
    {
        QList<Token> tokens;
        // The line of the first token, so a call spread over four lines is reported at its first.
        int line = 0;
        // The function it stands in ("" at file or class scope).
        QString function;
        // The function, or the name a statement outside one defines.
        QString scope;
        // The function's parameter list and the names it declares (they
        // hide constants of the same name).
        QString signature;
        // In declaration order: learnTableHelpers() uses a name's index here as the position of
        // the argument in a call.
        QStringList params;
    };

    static QString unescape(const QString &body)
    {
        // Line breaks and tabs written as escapes become blanks, so "UPDATE\nitems" still reads as
        // two words. From any other escape the backslash is dropped and the next character kept,
        // which turns an escaped quote around a table name into a plain one.
        QString out;
        for (int i = 0; i < body.size(); ++i) {
            if (body.at(i) == QLatin1Char('\\') && i + 1 < body.size()) {
                const QChar next = body.at(++i);
                out += next == QLatin1Char('n') || next == QLatin1Char('t') ? QChar(QLatin1Char(' ')) : next;
            } else {
                out += body.at(i);
            }
        }
        return out;
    }

    // A small hand-written lexer with one index i and one running line count. Each branch consumes
    // what it recognises and starts the loop again; what no branch claims becomes a one-character
    // token. Comments produce nothing, so SQL in a comment is not seen.
    static Lexed lex(const QString &src)
    {
        Lexed out;
        int line = 1;
        // A # opens a preprocessor line only as the first thing on a line after blanks.
        bool lineStart = true;
        const int n = src.size();
        int i = 0;
        // Looks ahead without a bounds check at each use: past the end it yields a null character,
        // which equals none of the characters compared with it.
        auto at = [&](int k) { return k < n ? src.at(k) : QChar(); };
        while (i < n) {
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
            if (lineStart && c == QLatin1Char('#')) {
                // A preprocessor line (with its continuations); a #define of
                // a literal is a constant.
                const int defineLine = line;
                // Gathers the directive into one string. A backslash before a line break is
                // replaced by a blank, so the expressions below see a single line. The line count
                // still advances for each continuation.
                int end = i;
                QString text;
                while (end < n) {
                    if (src.at(end) == QLatin1Char('\n')) {
                        if (end > 0 && src.at(end - 1) == QLatin1Char('\\')) {
                            text.chop(1);
                            text += QLatin1Char(' ');
                            ++line;
                            ++end;
                            continue;
                        }
                        break;
                    }
                    text += src.at(end);
                    ++end;
                }
                // Takes a name followed by a literal, bare or inside one wrapping call, so #define
                // ADS "items" stores ADS as items. A macro with parameters does not fit, because
                // blanks must follow the name directly.
                static const QRegularExpression define(
                    QStringLiteral("^#\\s*define\\s+(\\w+)\\s+(?:\\w+\\s*\\(\\s*)?\"([^\"]*)\""));
                const auto m = define.match(text);
                if (m.hasMatch())
                    out.defines.insert(m.captured(1), m.captured(2));
                // Any other body is code that stands wherever the macro is
                // used: its statements are read where it is defined.
                static const QRegularExpression body(
                    QStringLiteral("^#\\s*define\\s+(\\w+)(?:\\(([^)]*)\\))?\\s+(.+)$"));
                // The parameter list is recognised only when its parenthesis follows the name
                // without a blank, as in the C++ preprocessor; otherwise the parenthesis belongs
                // to the body.
                const auto b = body.match(text);
                if (!m.hasMatch() && b.hasMatch()) {
                    Macro macro;
                    macro.name = b.captured(1);
                    macro.line = defineLine;
                    for (const QString &param : b.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
                        macro.params << param.trimmed();
                    // The body is cut up by the same lexer in a call of its own, so wrappers,
                    // joined literals and comments in a macro are treated as in ordinary code.
                    macro.tokens = lex(b.captured(3)).tokens;
                    out.macros << macro;
                }
                // Stops on the line break instead of behind it: the main loop then counts it and
                // sets lineStart for the following line.
                i = end;
                continue;
            }
            lineStart = false;
            // The line break that ends the comment is left for the main loop, which counts it.
            if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('/')) {
                while (i < n && src.at(i) != QLatin1Char('\n'))
                    ++i;
                continue;
            }
            // Breaks inside the comment are counted here, as the main loop does not see them. An
            // unclosed comment runs to the end of the text, and the step of two past it simply
            // ends the loop.
            if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
                i += 2;
                while (i < n && !(src.at(i) == QLatin1Char('*') && at(i + 1) == QLatin1Char('/'))) {
                    if (src.at(i) == QLatin1Char('\n'))
                        ++line;
                    ++i;
                }
                i += 2;
                continue;
            }
            if (c.isLetter() || c == QLatin1Char('_')) {
                int end = i;
                while (end < n && (src.at(end).isLetterOrNumber() || src.at(end) == QLatin1Char('_')))
                    ++end;
                const QString word = src.mid(i, end - i);
                // String prefixes: R"x(...)x", u8"...", L"...".
                const bool raw = word.endsWith(QLatin1Char('R')) && at(end) == QLatin1Char('"');
                const bool prefix = at(end) == QLatin1Char('"') || at(end) == QLatin1Char('\'');
                if (raw) {
                    const int open = src.indexOf(QLatin1Char('('), end);
                    // The closing mark is built from the opening one: for R"x(...)x" it is )x" and
                    // a plain )" inside the text does not end the string.
                    const QString delim = QLatin1Char(')') + src.mid(end + 1, open - end - 1) + QLatin1Char('"');
                    const int close = src.indexOf(delim, open);
                    const int stop = close < 0 ? n : close;
                    const QString body = src.mid(open + 1, stop - open - 1);
                    // The text is taken as it stands, since backslashes in a raw string are no
                    // escapes. The token is added before line advances, so it carries the line
                    // where the string opens.
                    out.tokens << Token{ Kind::Literal, body, line };
                    line += body.count(QLatin1Char('\n'));
                    i = close < 0 ? n : close + delim.size();
                    continue;
                }
                // Drops the encoding prefix and leaves i on the quote, so the next round reads an
                // ordinary literal. Another word directly before a quote, such as a macro name,
                // stays a token.
                if (prefix && (word == QLatin1String("u8") || word == QLatin1String("u") || word == QLatin1String("U")
                               || word == QLatin1String("L"))) {
                    i = end;
                    continue;
                }
                out.tokens << Token{ Kind::Ident, word, line };
                i = end;
                continue;
            }
            // Reads digits, letters, dots and digit separators as one token, so 1'000 does not
            // open a character literal at its quote. walk() recognises the number of a table entry
            // by the first digit of such a token.
            if (c.isDigit()) {
                int end = i;
                while (end < n && (src.at(end).isLetterOrNumber() || src.at(end) == QLatin1Char('.')
                                   || src.at(end) == QLatin1Char('\'')))
                    ++end;
                out.tokens << Token{ Kind::Punct, src.mid(i, end - i), line };
                i = end;
                continue;
            }
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                int end = i + 1;
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal. Without a closing quote the literal runs to the end of the text.
                while (end < n && src.at(end) != c) {
                    if (src.at(end) == QLatin1Char('\\'))
                        ++end;
                    else if (src.at(end) == QLatin1Char('\n'))
                        ++line;
                    ++end;
                }
                out.tokens << Token{ Kind::Literal, unescape(src.mid(i + 1, end - i - 1)), line };
                i = end + 1;
                continue;
            }
            // Kept as one token so that a lone ":" can mean the start of a constructor's member
            // list, a base class list or a label in walk().
            if (c == QLatin1Char(':') && at(i + 1) == QLatin1Char(':')) {
                out.tokens << Token{ Kind::Punct, QStringLiteral("::"), line };
                i += 2;
                continue;
            }
            // One token for the arrow: its ">" alone would be counted as the end of a template
            // list when parameter names are read.
            if (c == QLatin1Char('-') && at(i + 1) == QLatin1Char('>')) {
                out.tokens << Token{ Kind::Punct, QStringLiteral("->"), line };
                i += 2;
                continue;
            }
            out.tokens << Token{ Kind::Punct, QString(c), line };
            ++i;
        }
        return out;
    }

    // Splits the tokens into statements, each with the function it stands in.
    static void walk(const QString &file, const QList<Token> &tokens, const std::function<void(const Piece &)> &take)
    {
        // Works with a stack of open braces. Container, Function and Block braces separate
        // statements; an Init brace belongs to the statement it stands in, so a call with a braced
        // record stays in one piece. A semicolon ends a piece whatever is open.
        Q_UNUSED(file)
        enum class Brace { Container, Function, Block, Init };
        // One brace not yet closed, with what was learnt from the tokens in front of it. Name,
        // signature and params are filled for a function; a class or an initializer has just a
        // name.
        struct Open
        {
            Brace kind;
            QString name;
            QString signature;
            QStringList params;
            // An entry of a table ("{ 2, [](Dbfunc &db) { ... } }"): the
            // number it starts with, its step.
            QString label;
            // Set until the first token after the brace has been looked at. A directly nested
            // brace leaves the outer one fresh, so the 2 in { { 2, ... } } becomes the label of
            // the inner entry, not of the table.
            bool fresh = false;
        };
        QList<Open> stack;
        QList<Token> piece;
        // Searches from the inside out, because blocks, lambdas and braced lists inside a function
        // lie above it on the stack and still belong to it.
        auto innermostFunction = [&]() -> const Open * {
            for (int k = stack.size() - 1; k >= 0; --k) {
                if (stack.at(k).kind == Brace::Function)
                    return &stack.at(k);
            }
            return nullptr;
        };
        // An empty answer means outside any named function. The body of a lambda in a table can be
        // on the stack as a function without a name and is then still treated as part of the
        // table.
        auto function = [&]() {
            const Open *open = innermostFunction();
            return open ? open->name : QString();
        };
        // Namespaces have no name on the stack, so a function in one is called "retireAccounts"
        // and a member written inside its class "Class::member", the same spelling as outside the
        // class.
        auto classPrefix = [&]() {
            QString prefix;
            for (const Open &open : stack) {
                if (open.kind == Brace::Container && !open.name.isEmpty())
                    prefix += open.name + QStringLiteral("::");
            }
            return prefix;
        };
        // The name a statement defines ("kTable" of "const char kTable[] = ...").
        auto declared = [&](const QList<Token> &part) {
            // The last identifier before the first "=", "[", "(" or "{" is taken, which passes
            // over the type and its qualifiers.
            QString last;
            for (const Token &t : part) {
                if (t.kind == Kind::Punct
                    && (t.text == QLatin1String("=") || t.text == QLatin1String("[") || t.text == QLatin1String("(")
                        || t.text == QLatin1String("{")))
                    break;
                if (t.kind == Kind::Ident)
                    last = t.text;
            }
            return last;
        };
        // Hands on the collected tokens with the scope the stack describes at this moment, so
        // callers run it before they push or pop a brace. Empty pieces, as left by a closing brace
        // after a semicolon, are dropped.
        auto finish = [&]() {
            if (!piece.isEmpty()) {
                Piece p;
                p.tokens = piece;
                p.line = piece.first().line;
                p.function = function();
                if (const Open *open = innermostFunction()) {
                    p.signature = open->signature;
                    p.params = open->params;
                }
                // The outermost named initializer gives the table's name; nested entries must not
                // replace it.
                QString initName;
                for (const Open &open : stack) {
                    if (open.kind == Brace::Init && !open.name.isEmpty()) {
                        initName = open.name;
                        break;
                    }
                }
                // The innermost numbered entry of a table names its step.
                if (!initName.isEmpty()) {
                    // Searches for the label from the inside, past the brace of a lambda that has
                    // none. For the entry { 2, [](Dbfunc &db) { ... } } of kSteps the scope
                    // becomes "kSteps[2]", which is the form the exception list uses.
                    for (int k = stack.size() - 1; k >= 0; --k) {
                        if (stack.at(k).kind == Brace::Init && !stack.at(k).label.isEmpty()) {
                            initName += QLatin1Char('[') + stack.at(k).label + QLatin1Char(']');
                            break;
                        }
                    }
                }
                // Inside a function its name wins over everything else. Outside, the class prefix
                // is followed by the table entry or, without one, by the name the statement
                // declares.
                p.scope = !p.function.isEmpty() ? p.function
                                                : classPrefix() + (initName.isEmpty() ? declared(piece) : initName);
                take(p);
            }
            piece.clear();
        };
        static const QStringList containers{ QStringLiteral("namespace"), QStringLiteral("class"),
                                             QStringLiteral("struct"), QStringLiteral("union"),
                                             QStringLiteral("enum") };
        // Inside a function, a brace after one of these opens a block: "]" for a lambda without
        // parameters, ")" for a condition or a lambda with them, ":" for a case label. After
        // anything else, such as "return", "=" or a type name, it is a braced value.
        static const QStringList blockAfter{ QStringLiteral(")"),       QStringLiteral("]"),
                                             QStringLiteral("else"),    QStringLiteral("do"),
                                             QStringLiteral("try"),     QStringLiteral("mutable"),
                                             QStringLiteral("noexcept"), QStringLiteral("const"),
                                             QStringLiteral("override"), QStringLiteral(":"),
                                             QStringLiteral("final") };
        for (const Token &t : tokens) {
            // This holds within parentheses and initializers too, so the header of a classic for
            // loop gives three pieces, and a lambda in a table of steps has each of its statements
            // judged separately.
            if (t.kind == Kind::Punct && t.text == QLatin1String(";")) {
                finish();
                continue;
            }
            if (t.kind == Kind::Punct && t.text == QLatin1String("{")) {
                const bool inFunction = !function().isEmpty();
                const QString prev = piece.isEmpty() ? QString() : piece.last().text;
                // An initializer is the default; the tests below must prove that the brace is
                // something else. That way an unrecognised brace keeps its statement together.
                Open open{ Brace::Init, QString() };
                if (!inFunction) {
                    int keyword = -1;
                    bool assigns = false;
                    // Looks for a keyword that opens a class or namespace and for an "=", which
                    // shows that a value follows: struct Step a = { is an initializer despite its
                    // keyword.
                    for (int k = 0; k < piece.size(); ++k) {
                        if (piece.at(k).kind == Kind::Ident && containers.contains(piece.at(k).text) && keyword < 0)
                            keyword = k;
                        if (piece.at(k).text == QLatin1String("="))
                            assigns = true;
                    }
                    int paren = -1;
                    for (int k = 0; k < piece.size() && paren < 0; ++k) {
                        if (piece.at(k).text == QLatin1String("("))
                            paren = k;
                    }
                    if (keyword >= 0 && !assigns) {
                        open.kind = Brace::Container;
                        // The name of a namespace is left out on purpose, so scopes match whether
                        // or not code is wrapped in one.
                        const bool isNamespace = piece.at(keyword).text == QLatin1String("namespace");
                        // Takes the first identifier after the keyword, passing over the second
                        // word of "enum class". A ":" ends the search, since what follows it is a
                        // base or an underlying type and not the name.
                        for (int k = keyword + 1; k < piece.size() && !isNamespace; ++k) {
                            if (piece.at(k).kind == Kind::Ident && piece.at(k).text != QLatin1String("class")
                                && piece.at(k).text != QLatin1String("final")) {
                                open.name = piece.at(k).text;
                                break;
                            }
                            if (piece.at(k).text == QLatin1String(":"))
                                break;
                        }
                    } else if (piece.isEmpty() || (piece.size() == 2 && piece.first().text == QLatin1String("extern"))) {
                        // A brace with nothing before it at this level, or the one of extern "C",
                        // just groups declarations and adds no name.
                        open.kind = Brace::Container;
                    } else if (paren > 0 && !assigns && prev != QLatin1String(",") && prev != QLatin1String("(")) {
                        // Reached when a parenthesis precedes the brace and no "=" does. A brace
                        // right after "," or "(" is excluded, because there it starts a value in
                        // an argument list.
                        open.kind = Brace::Function;
                        // The name before the signature's parameter list:
                        // the last group in parentheses before a
                        // constructor's member list.
                        int depth = 0;
                        // Remembers the last parenthesis at the outer level that follows a usable
                        // name. In __attribute__((noinline)) bool PlantedWriter::run(Dbfunc &db)
                        // the first one belongs to the attribute; the last one gives the function.
                        int open_ = -1;
                        for (int k = 0; k < piece.size(); ++k) {
                            const QString &text = piece.at(k).text;
                            if (depth == 0 && text == QLatin1String(":") && k > 0
                                && piece.at(k - 1).text == QLatin1String(")"))
                                break;
                            if (text == QLatin1String("(")) {
                                static const QStringList notNames{ QStringLiteral("noexcept"),
                                                                   QStringLiteral("decltype"),
                                                                   QStringLiteral("alignas") };
                                if (depth == 0 && k > 0 && piece.at(k - 1).kind == Kind::Ident
                                    && !notNames.contains(piece.at(k - 1).text))
                                    open_ = k;
                                ++depth;
                            } else if (text == QLatin1String(")")) {
                                --depth;
                            }
                        }
                        // Falls back to the first parenthesis when no name precedes one, as for a
                        // lambda.
                        if (open_ > 0)
                            paren = open_;
                        QString name;
                        bool wantName = true;
                        // Collects the qualified name backwards: a name, then "::", then another
                        // name, in turn. For "AdWriteResult AdWrites::apply" it stops at the
                        // return type, because that is a name where a "::" would have to stand. A
                        // "~" joins the name without asking for another.
                        for (int k = paren - 1; k >= 0; --k) {
                            const Token &part = piece.at(k);
                            if (wantName && part.kind == Kind::Ident) {
                                name.prepend(part.text);
                                wantName = false;
                            } else if (!wantName && (part.text == QLatin1String("::") || part.text == QLatin1String("~"))) {
                                name.prepend(part.text);
                                wantName = part.text == QLatin1String("::");
                            } else {
                                break;
                            }
                        }
                        // A qualified name is used as written; a bare one gets the classes around
                        // it, so a member defined in its class is spelled like one defined
                        // outside.
                        open.name = name.contains(QLatin1String("::")) ? name : classPrefix() + name;
                        // The parameter list up to its closing parenthesis
                        // (with what follows it: const, noexcept, ...), and
                        // the names it declares: the last word before a
                        // comma, "=", "[" or the end of the list.
                        int close = paren;
                        // Counts nested parentheses, so a parameter that is itself a function type
                        // does not end the list early.
                        for (int k = paren, level = 0; k < piece.size(); ++k) {
                            if (piece.at(k).text == QLatin1String("("))
                                ++level;
                            else if (piece.at(k).text == QLatin1String(")") && --level == 0) {
                                close = k;
                                break;
                            }
                        }
                        QStringList words;
                        // Includes what follows the list, such as const, so two members that
                        // differ in that alone have different signatures. A constructor's member
                        // list is cut off at its ":".
                        for (int k = paren; k < piece.size(); ++k) {
                            if (k > close && piece.at(k).text == QLatin1String(":"))
                                break;
                            words << piece.at(k).text;
                        }
                        // The blanks between tokens are the same however the source is laid out,
                        // so reformatting a declaration does not disturb the exception list.
                        open.signature = words.join(QLatin1Char(' '));
                        // Level counts brackets, braces and template angles: in QHash<qlonglong,
                        // QVariantMap> *kept the inner comma ends nothing and the parameter is
                        // kept. For ( Dbfunc & db , const QString & table ) the names are db and
                        // table.
                        for (int k = paren + 1, level = 0; k < close; ++k) {
                            const QString &text = piece.at(k).text;
                            if (text == QLatin1String("(") || text == QLatin1String("<") || text == QLatin1String("{"))
                                ++level;
                            else if (text == QLatin1String(")") || text == QLatin1String(">") || text == QLatin1String("}"))
                                --level;
                            const bool ends = k + 1 == close
                                || (level == 0
                                    && (piece.at(k + 1).text == QLatin1String(",") || piece.at(k + 1).text == QLatin1String("=")
                                        || piece.at(k + 1).text == QLatin1String("[")));
                            // Requires an identifier, since a list may end in "&" or "*" when a
                            // parameter has no name.
                            if (ends && piece.at(k).kind == Kind::Ident)
                                open.params << text;
                        }
                    }
                } else if (piece.isEmpty() || blockAfter.contains(prev)) {
                    // A bare block, or one after a condition, a lambda head or a label. What
                    // stands before it is finished as a piece, so the SQL inside a lambda is
                    // reported on its own line and not on that of the surrounding call.
                    open.kind = Brace::Block;
                }
                // The brace stays in the token list and the statement goes on after it. This lets
                // writes() see a table name that follows a braced record in the same call.
                // Otherwise the header ends here as a separate piece.
                if (open.kind == Brace::Init) {
                    if (!inFunction)
                        open.name = declared(piece);
                    open.fresh = true;
                    piece << t;
                } else {
                    finish();
                }
                // Pushed after finish(), so the header is still reported under the outer scope.
                stack << open;
                continue;
            }
            if (t.kind == Kind::Punct && t.text == QLatin1String("}")) {
                // A closing brace without an open one is treated like the end of a block, which
                // keeps the walk going on unbalanced text, for instance when both branches of an
                // #if open a brace.
                const Brace kind = stack.isEmpty() ? Brace::Block : stack.last().kind;
                if (kind == Brace::Init) {
                    piece << t;
                    stack.removeLast();
                } else {
                    // The rest of the block is handed on while the block is still on the stack, so
                    // a last piece without a semicolon keeps its function.
                    finish();
                    if (!stack.isEmpty())
                        stack.removeLast();
                }
                continue;
            }
            if (!stack.isEmpty() && stack.last().kind == Brace::Init && stack.last().fresh) {
                stack.last().fresh = false;
                // A leading number becomes the label; with any other first token the entry stays
                // without one. Either way the next token is no longer considered.
                if (t.kind == Kind::Punct && !t.text.isEmpty() && t.text.at(0).isDigit())
                    stack.last().label = t.text;
            }
            piece << t;
        }
        // Hands on what is left when the text ends without a semicolon, as a bare SQL expression
        // would.
        finish();
    }

    // Calls that only wrap or glue literals.
    static bool isWrapper(const Token &t)
    {
        // Compared by text. In joined() these tokens do not count as a value between two literals,
        // so "UPDATE " + QStringLiteral("items") reads as one text. Parentheses belong here
        // because a wrapper's call consists of them.
        static const QStringList wrappers{ QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"),
                                           QStringLiteral("QLatin1Char"),    QStringLiteral("QString"),
                                           QStringLiteral("QStringView"),    QStringLiteral("QByteArrayLiteral"),
                                           QStringLiteral("QByteArray"),     QStringLiteral("QChar"),
                                           QStringLiteral("fromLatin1"),     QStringLiteral("fromUtf8"),
                                           QStringLiteral("("),              QStringLiteral(")"),
                                           QStringLiteral("+"),              QStringLiteral("::") };
        return wrappers.contains(t.text);
    }

    // "const QString kTable = QStringLiteral("items")": name and value, when
    // the value is one literal naming a table or column.
    static bool constant(const QList<Token> &tokens, QString *name, QString *value)
    {
        // The first "=" or "{" separates name and value, which covers both ways of initializing.
        int eq = -1;
        for (int k = 0; k < tokens.size(); ++k) {
            if (tokens.at(k).text == QLatin1String("=") || tokens.at(k).text == QLatin1String("{")) {
                eq = k;
                break;
            }
        }
        if (eq < 1)
            return false;
        int k = eq - 1;
        // Steps over empty array brackets: in kTable [ ] = the name lies two tokens before the
        // "]". With a size between the brackets the token found there is no identifier and the
        // statement is not taken as a constant.
        if (tokens.at(k).text == QLatin1String("]") && k >= 2)
            k -= 2;
        if (tokens.at(k).kind != Kind::Ident)
            return false;
        QString text;
        // Literals are joined; wrappers and a closing brace are passed over. Any other token means
        // the value is computed, and the name stays unknown.
        for (int j = eq + 1; j < tokens.size(); ++j) {
            const Token &t = tokens.at(j);
            if (t.kind == Kind::Literal)
                text += t.text;
            else if (!isWrapper(t) && t.text != QLatin1String("}"))
                return false;
        }
        // The value must be one word, optionally quoted and with a schema in front. "main.items"
        // fits; "UPDATE items" does not, because a whole statement held in a variable is judged
        // where it is written. An empty value does not fit either.
        static const QRegularExpression identifier(QStringLiteral("^\\s*[`\"]?[A-Za-z_][\\w.]*[`\"]?\\s*$"));
        if (!identifier.match(text).hasMatch())
            return false;
        *name = tokens.at(k).text;
        *value = text.trimmed();
        return true;
    }

    static bool declaresConstant(const QList<Token> &tokens)
    {
        // Looks for the qualifier up to the "=" only, so a const in the value itself does not make
        // the name a constant.
        for (const Token &t : tokens) {
            if (t.text == QLatin1String("const") || t.text == QLatin1String("constexpr"))
                return true;
            if (t.text == QLatin1String("="))
                break;
        }
        return false;
    }

    // A local entry hides a shared constant even when it is empty, which is how parameters are
    // masked. Callers treat an empty result as known only at run time, whether it was masked or
    // not found.
    QString resolve(const QString &name, const QHash<QString, QString> &locals) const
    {
        const auto local = locals.constFind(name);
        if (local != locals.constEnd())
            return local.value();
        return m_globals.value(name);
    }

    // The statement's SQL: literals and constants joined, whatever else
    // stands between them marked as a value known at run time (\x01).
    QString joined(const QList<Token> &tokens, const QHash<QString, QString> &locals) const
    {
        // For q.exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET a = 1")) the result
        // is "\x01 UPDATE \x01 SET a = 1": the first mark stands for q.exec, the second for table.
        // A run of unknown tokens gives one mark, which the expressions in namesTarget() and
        // sqlWrites() then look for.
        QString sql;
        bool runtime = false;
        for (int k = 0; k < tokens.size(); ++k) {
            const Token &t = tokens.at(k);
            QString text;
            bool isText = false;
            if (t.kind == Kind::Literal) {
                text = t.text;
                isText = true;
            } else if (t.kind == Kind::Ident && !isWrapper(t)) {
                // A name followed by a parenthesis is a call, whose result is unknown even if a
                // constant has the same name.
                const bool call = k + 1 < tokens.size() && tokens.at(k + 1).text == QLatin1String("(");
                const QString value = call ? QString() : resolve(t.text, locals);
                if (!value.isEmpty()) {
                    text = value;
                    isText = true;
                }
            }
            if (isText) {
                // The mark is set only once more text follows, with blanks around it so that it
                // forms a word of its own.
                if (runtime)
                    sql += QStringLiteral(" \x01 ");
                runtime = false;
                sql += text;
            } else if (!isWrapper(t)) {
                // Wrappers leave the flag as it is, so literals joined by "+" or standing side by
                // side touch directly: "UPDA" "TE" reads as UPDATE.
                runtime = true;
            }
        }
        // A value glued on at the end ("DELETE FROM " + table).
        if (runtime)
            sql += QStringLiteral(" \x01");
        // SQL comments hide nothing: "UPDATE/**/items"; a MySQL comment that
        // the server runs ("/*!50000 ... */") keeps its content.
        static const QRegularExpression runComment(QStringLiteral("/\\*!\\d*|/\\*\\+"));
        static const QRegularExpression comment(QStringLiteral("/\\*(?![!+]).*?\\*/"),
                                                QRegularExpression::DotMatchesEverythingOption);
        // Order matters: complete ordinary comments go first, while their end marks are still
        // there. Then the opening marks of comments the server runs are removed, and last the end
        // marks these leave behind. Each becomes a blank so that the words on both sides stay
        // apart.
        sql.replace(comment, QStringLiteral(" "));
        sql.replace(runComment, QStringLiteral(" "));
        sql.replace(QStringLiteral("*/"), QStringLiteral(" "));
        return sql.simplified();
    }

    // Whether a table list names a target: items or ip_items_platforms
    // anywhere in it, or a table known only at run time (%1, a value glued
    // in) where a table stands: first, or after a comma or JOIN.
    static bool namesTarget(const QString &segment)
    {
        // Blanks and parentheses separate words and vanish; a comma is split off but stays as a
        // word, because it announces the next table.
        static const QRegularExpression split(QStringLiteral("[\\s()]+|(?=,)|(?<=,)"));
        static const QRegularExpression placeholder(QStringLiteral("^%\\d+$"));
        const QStringList words = segment.split(split, Qt::SkipEmptyParts);
        // True where a table name is expected. It matters for run-time values alone: the real
        // names count at any position, while an unknown value further on may be an alias or part
        // of a condition.
        bool tablePlace = true;
        for (QString word : words) {
            if (word == QLatin1String(",") || word.compare(QLatin1String("JOIN"), Qt::CaseInsensitive) == 0) {
                tablePlace = true;
                continue;
            }
            // Takes off the quoting of all dialects, then the schema: `main`.`items` becomes
            // main.items and then items. The comparison is for the whole word, so items_history is
            // not a target.
            word.remove(QLatin1Char('`')).remove(QLatin1Char('"')).remove(QLatin1Char('\'')).remove(QLatin1Char('['))
                .remove(QLatin1Char(']'));
            const QString table = word.section(QLatin1Char('.'), -1).toLower();
            if (table == QLatin1String("items") || table == QLatin1String("ip_items_platforms"))
                return true;
            if (tablePlace && (word == QLatin1String("\x01") || placeholder.match(word).hasMatch()))
                return true;
            // These words may stand between the verb and the table, so the place stays open after
            // them: in LOW_PRIORITY %1 the placeholder still counts as a table.
            static const QStringList modifiers{ QStringLiteral("LOW_PRIORITY"), QStringLiteral("IGNORE"),
                                                QStringLiteral("QUICK"), QStringLiteral("IF"), QStringLiteral("EXISTS"),
                                                QStringLiteral("TABLE"), QStringLiteral("ONLY") };
            tablePlace = modifiers.contains(word.toUpper());
        }
        return false;
    }

    // Whether the SQL updates, deletes or replaces rows of a target table.
    static bool sqlWrites(const QString &sql)
    {
        // Expects text with comments removed and blanks simplified. It goes through the forms one
        // after another and answers at the first hit; a plain INSERT is not among them, since a
        // new ad changes no stored one.
        static const QRegularExpression update(QStringLiteral("\\bUPDATE\\b"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression set(QStringLiteral("\\bSET\\b"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression notAnUpdate(QStringLiteral("\\b(FOR|KEY|DO|AFTER|BEFORE|OF|INSTEAD|ON)\\s*$"),
                                                    QRegularExpression::CaseInsensitiveOption);
        // Looks at every UPDATE in the text, because a trigger names one event in its head and may
        // write in its body. The words in notAnUpdate exclude a locking read (FOR UPDATE), a
        // trigger's event (AFTER UPDATE) and the tail of an upsert, which has its own expression
        // below.
        for (auto it = update.globalMatch(sql); it.hasNext();) {
            const auto m = it.next();
            if (notAnUpdate.match(sql.left(m.capturedStart())).hasMatch())
                continue;
            // Everything between UPDATE and the next SET is the table list. In UPDATE listings l
            // JOIN items i ON i.id = l.item_id SET ... it contains items, so the write is found
            // although another table comes first.
            const auto to = set.match(sql, m.capturedEnd());
            if (to.hasMatch() && namesTarget(sql.mid(m.capturedEnd(), to.capturedStart() - m.capturedEnd())))
                return true;
            // Without SET in the statement (its text is built on in the
            // next ones): a target table right after UPDATE [OR ...], or
            // one known only at run time that ends the text.
            static const QRegularExpression named(
                QStringLiteral("^\\s*(?:OR\\s+\\w+\\s+)?(?:([`\"']?\\w+[`\"']?\\.)?[`\"']?(items|ip_items_platforms)[`\"']?(?![\\w.])|"
                               "(?:\x01|%\\d+)\\s*$)"),
                QRegularExpression::CaseInsensitiveOption);
            if (!to.hasMatch() && named.match(sql.mid(m.capturedEnd())).hasMatch())
                return true;
        }
        // The list before FROM holds no further DELETE: a trigger's
        // "AFTER DELETE ON x ... BEGIN DELETE FROM items" is read from its
        // second DELETE.
        static const QRegularExpression remove(
            QStringLiteral("\\bDELETE\\b((?:(?!\\bDELETE\\b).){0,80}?)\\bFROM\\b(.*?)(?:\\bWHERE\\b|\\bLIMIT\\b|\\bORDER\\b|"
                           "\\bUSING\\b|;|$)"),
            QRegularExpression::CaseInsensitiveOption);
        // A DELETE after one of these words is a trigger's event, not a statement.
        static const QRegularExpression notADelete(QStringLiteral("\\b(ON|AFTER|BEFORE|OF|INSTEAD)\\s*$"),
                                                   QRegularExpression::CaseInsensitiveOption);
        // Two places can name the table: before FROM, as in DELETE i FROM items i, and after it.
        // The part after FROM ends at WHERE, so a subquery reading items in the condition does not
        // make this a write of ads.
        for (auto it = remove.globalMatch(sql); it.hasNext();) {
            const auto m = it.next();
            if (!notADelete.match(sql.left(m.capturedStart())).hasMatch()
                && (namesTarget(m.captured(1)) || namesTarget(m.captured(2))))
                return true;
        }
        // Further forms, each with its table in the first group. The INSERT form requires an
        // upsert clause that updates; INSERT OR REPLACE is caught by the first expression through
        // its second half.
        static const QRegularExpression others[] = {
            // MySQL's REPLACE and INSERT take the table without INTO too;
            // REPLACE( is the text function.
            QRegularExpression(QStringLiteral("\\bREPLACE\\s+(?:(?:LOW_PRIORITY|DELAYED)\\s+)?(?:INTO\\s+)?([^\\s(]\\S*)"),
                               QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\bINSERT\\s+(?:(?:LOW_PRIORITY|DELAYED|HIGH_PRIORITY|IGNORE|OR\\s+\\w+)\\s+)*"
                                              "(?:INTO\\s+)?([^\\s(]\\S*)[^;]*?\\bON\\s+(?:CONFLICT\\b[^;]*?\\bDO\\s+UPDATE|"
                                              "DUPLICATE\\s+KEY\\s+UPDATE)\\b"),
                               QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\bDROP\\s+TABLE\\s+(?:IF\\s+EXISTS\\s+)?([^;]+)"),
                               QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("\\bTRUNCATE\\s+(?:TABLE\\s+)?(\\S+)"),
                               QRegularExpression::CaseInsensitiveOption),
        };
        // Each match is passed through namesTarget(), so quoting, schema names and run-time tables
        // are treated as for UPDATE and DELETE.
        for (const QRegularExpression &other : others) {
            for (auto it = other.globalMatch(sql); it.hasNext();) {
                if (namesTarget(it.next().captured(1)))
                    return true;
            }
        }
        // The verb known only at run time (from a function, a %1): a target
        // table after it, then SET, or FROM / INTO it where the statement's
        // text starts.
        static const QString target = QStringLiteral("[`\"']?(?:\\w+[`\"']?\\.[`\"']?)?(?:items|ip_items_platforms)[`\"']?");
        static const QString runtime = QStringLiteral("(?:\x01|%\\d+)");
        // SELECT %1 FROM items is a read with the same tail as %1 FROM items, so the second form
        // is tied to the start of a statement. A leading \x01 is allowed there, since the call
        // around the text leaves one.
        static const QRegularExpression shapes[] = {
            QRegularExpression(runtime + QStringLiteral("\\s+(?:OR\\s+\\w+\\s+)?") + target + QStringLiteral("\\s+SET\\b"),
                               QRegularExpression::CaseInsensitiveOption),
            QRegularExpression(QStringLiteral("(?:^|;)\\s*(?:\x01\\s+)?%\\d+\\s+(?:(?:LOW_PRIORITY|QUICK|IGNORE|DELAYED)\\s+)*(?:FROM|INTO)\\s+")
                                   + target + QStringLiteral("(?![\\w.])"),
                               QRegularExpression::CaseInsensitiveOption),
        };
        for (const QRegularExpression &shape : shapes) {
            if (shape.match(sql).hasMatch())
                return true;
        }
        return false;
    }

    static bool makesTrigger(const QString &sql)
    {
        // Words between CREATE and TRIGGER, such as TEMP, are allowed, so a temporary trigger is
        // recognised as well.
        static const QRegularExpression create(QStringLiteral("\\bCREATE\\s+(?:OR\\s+REPLACE\\s+)?(?:\\w+\\s+)*TRIGGER\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
        return create.match(sql).hasMatch();
    }

    // The tokens of each argument of the call whose name stands at token k.
    static QList<QList<Token>> arguments(const QList<Token> &tokens, int k)
    {
        // Empty when token k is not followed by a parenthesis. A call without arguments gives one
        // empty argument, and a call cut off before its closing parenthesis gives those completed
        // by a comma.
        QList<QList<Token>> args;
        if (k + 1 >= tokens.size() || tokens.at(k + 1).text != QLatin1String("("))
            return args;
        QList<Token> arg;
        int depth = 0;
        // Commas separate arguments at depth 1 alone. In updateRecord({ { "is_edit", 0 }, {
        // "folder", -2 } }, "items", where) the record's commas lie deeper, so it is argument 0
        // and "items" is argument 1.
        for (int j = k + 1; j < tokens.size(); ++j) {
            const QString &text = tokens.at(j).text;
            const bool opens = text == QLatin1String("(") || text == QLatin1String("{") || text == QLatin1String("[");
            const bool closes = text == QLatin1String(")") || text == QLatin1String("}") || text == QLatin1String("]");
            if (closes && --depth == 0) {
                args << arg;
                break;
            }
            if (depth == 1 && text == QLatin1String(",")) {
                args << arg;
                arg.clear();
                continue;
            }
            // Leaves out the parenthesis that opens the call; brackets further in remain part of
            // their argument.
            if (depth > 0 || !opens)
                arg << tokens.at(j);
            if (opens)
                ++depth;
        }
        return args;
    }

    // The table an argument names: its literal or constant, "" when it is
    // known only at run time.
    QString tableOf(const QList<Token> &arg, const QHash<QString, QString> &locals) const
    {
        // A single unknown token makes the whole argument unknown: "shop_" + suffix gives "", not
        // "shop_". The caller counts an unknown table as a possible target.
        QString text;
        for (const Token &t : arg) {
            if (t.kind == Kind::Literal)
                text += t.text;
            else if (t.kind == Kind::Ident && !isWrapper(t) && !resolve(t.text, locals).isEmpty())
                text += resolve(t.text, locals);
            else if (!isWrapper(t))
                return QString();
        }
        // Brought to the bare lower-case name, the form isTarget() compares with.
        text.remove(QLatin1Char('`')).remove(QLatin1Char('"')).remove(QLatin1Char('\''));
        return text.trimmed().section(QLatin1Char('.'), -1).toLower();
    }

    // The names of general helpers: a call given a target table anywhere
    // counts.
    static const QRegularExpression &generalHelper()
    {
        // Matches the beginning of a name in any case, so updateRows, execCounted and setValue all
        // count. The test is this broad because writes() also demands a target table in the same
        // statement.
        static const QRegularExpression helper(QStringLiteral("^(update|delete|replace|upsert|remove|exec|write|set)"),
                                               QRegularExpression::CaseInsensitiveOption);
        return helper;
    }

    // Whether the name at token k is declared or defined there ("bool
    // Dbfunc::updateRecord(...)"), not called.
    static bool declaredAt(const QList<Token> &tokens, int k)
    {
        // Steps back over the qualifiers to what precedes the whole name. In bool
        // Dbfunc::updateRecord( that is bool, a type, so it is a declaration. In
        // m_db->updateRecord( it is an arrow and in return updateRecord( the word return, so both
        // are calls.
        int j = k - 1;
        while (j >= 1 && tokens.at(j).text == QLatin1String("::") && tokens.at(j - 1).kind == Kind::Ident)
            j -= 2;
        // A return type may end in "*" or "&", and a destructor has "~"; then the token before the
        // sign decides.
        if (j >= 0 && (tokens.at(j).text == QLatin1String("~") || tokens.at(j).text == QLatin1String("*")
                       || tokens.at(j).text == QLatin1String("&")))
            return j == 0 || tokens.at(j - 1).kind == Kind::Ident;
        return j >= 0 && tokens.at(j).kind == Kind::Ident && tokens.at(j).text != QLatin1String("return");
    }

    static bool isTarget(const QString &table)
    {
        // Exact comparison: callers pass a name already stripped by tableOf().
        return table == QLatin1String("items") || table == QLatin1String("ip_items_platforms");
    }

    // The functions that write a table their caller names (updateRecord,
    // and each function that hands one of its parameters on as such a
    // table), with the place of that table among their arguments.
    void learnTableHelpers()
    {
        // Starts with updateRecord, whose table is argument 1, counting from 0. A function that
        // passes its own parameter in that place becomes a helper as well, with that parameter's
        // position.
        m_tableHelpers.clear();
        m_tableHelpers.insert(QStringLiteral("updateRecord"), 1);
        // Repeated because a wrapper may be read before the helper it wraps is known. A round that
        // adds nothing ends the search, and four rounds limit it.
        for (int round = 0; round < 4; ++round) {
            const int known = m_tableHelpers.size();
            for (const auto &file : m_files) {
                const Lexed lexed = lex(file.second);
                walk(file.first, lexed.tokens, [&](const Piece &piece) {
                    // Outside a function there are no parameters to pass on.
                    if (piece.function.isEmpty())
                        return;
                    for (int k = 0; k < piece.tokens.size(); ++k) {
                        const Token &t = piece.tokens.at(k);
                        const auto helper = m_tableHelpers.constFind(t.text);
                        if (t.kind != Kind::Ident || helper == m_tableHelpers.constEnd())
                            continue;
                        const QList<QList<Token>> args = arguments(piece.tokens, k);
                        // The argument must be one token, since just a bare parameter name can be
                        // followed to the caller. A literal or an expression is judged at this
                        // call itself.
                        if (helper.value() >= args.size() || args.at(helper.value()).size() != 1)
                            continue;
                        // With save(Dbfunc *db, const QVariantMap &values, const QString &table)
                        // calling updateRecord(values, table, ...), the argument is table, index
                        // 2. From then on save(m_db, record, "items") is reported at its own line.
                        const int param = piece.params.indexOf(args.at(helper.value()).first().text);
                        // Stored without its class, because a call through an object shows the
                        // bare name. Functions of the same name in different classes therefore
                        // share one entry, and the first one found stays.
                        const QString name = piece.function.section(QStringLiteral("::"), -1);
                        // A general helper's name is judged by its calls'
                        // tables anywhere in them already.
                        if (param >= 0 && !m_tableHelpers.contains(name) && !generalHelper().match(name).hasMatch())
                            m_tableHelpers.insert(name, param);
                    }
                });
            }
            if (m_tableHelpers.size() == known)
                break;
        }
    }

    bool writes(const QList<Token> &tokens, const QHash<QString, QString> &locals) const
    {
        // The SQL text is tried first. The checks after it are for writes whose statement is not
        // readable as text: helpers given a table, files run as SQL, and texts put together from
        // several parts.
        if (sqlWrites(joined(tokens, locals)))
            return true;
        for (int k = 0; k < tokens.size(); ++k) {
            const Token &t = tokens.at(k);
            if (t.kind != Kind::Ident || k + 1 >= tokens.size() || tokens.at(k + 1).text != QLatin1String("("))
                continue;
            // A helper writing the table it is given (updateRecord, a wrapper
            // of it), a table model set on a table: a target, or a table
            // known only at run time.
            const auto helper = m_tableHelpers.constFind(t.text);
            // setTable is handled like a helper whose table is its first argument, because a table
            // model writes through no SQL of the program's own.
            const int place = helper != m_tableHelpers.constEnd() ? helper.value()
                : t.text == QLatin1String("setTable")              ? 0
                                                                    : -1;
            // In a function's own header the same name and parenthesis appear, and the parameter
            // declared there would look like an unknown table.
            if (place >= 0 && !declaredAt(tokens, k)) {
                const QList<QList<Token>> args = arguments(tokens, k);
                if (place < args.size()) {
                    // An empty name counts as a write. This is why a wrapper's own call is
                    // reported besides its callers, and why such functions stand on the exception
                    // list.
                    const QString table = tableOf(args.at(place), locals);
                    if (table.isEmpty() || isTarget(table))
                        return true;
                }
            }
            // A statement read from a file and run: its SQL is nowhere in
            // the source.
            static const QRegularExpression runs(QStringLiteral("^(exec|prepare)"), QRegularExpression::CaseInsensitiveOption);
            if (runs.match(t.text).hasMatch()) {
                // Looks for the reading call inside the arguments of exec or prepare, at any
                // depth, as in execSql(QString::fromUtf8(file.readAll())).
                for (const QList<Token> &arg : arguments(tokens, k)) {
                    for (const Token &a : arg) {
                        if (a.kind == Kind::Ident
                            && (a.text == QLatin1String("readAll") || a.text == QLatin1String("readLine")
                                || a.text == QLatin1String("QTextStream")))
                            return true;
                    }
                }
            }
        }
        // A value glued on before " SET column =": the table known only at
        // run time, its verb before it or in an earlier statement.
        // And a verb from a function glued on before " FROM items" / " INTO
        // items", the statement's first text.
        static const QRegularExpression setAfterGlue(QStringLiteral("^\\s*SET\\s+[`\"'\\w.]+\\s*="),
                                                     QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression targetAfterVerb(
            QStringLiteral("^\\s*(?:FROM|INTO)\\s+[`\"']?(?:\\w+[`\"']?\\.[`\"']?)?(?:items|ip_items_platforms)[`\"']?(?![\\w.])"),
            QRegularExpression::CaseInsensitiveOption);
        // Tells whether an earlier literal began the statement. After "SELECT " + columns() the
        // text " FROM items" is a read; as the first text behind an unknown verb it may be a
        // DELETE.
        bool textBefore = false;
        for (int k = 0; k < tokens.size(); ++k) {
            if (tokens.at(k).kind != Kind::Literal)
                continue;
            const bool first = !textBefore;
            textBefore = true;
            const bool verbGlued = first && targetAfterVerb.match(tokens.at(k).text).hasMatch();
            if (!verbGlued && !setAfterGlue.match(tokens.at(k).text).hasMatch())
                continue;
            // Goes back over the wrapper around this literal, to the "+" that glues it on. The "+"
            // is itself on the wrapper list, hence the extra condition.
            int j = k - 1;
            while (j >= 0 && isWrapper(tokens.at(j)) && tokens.at(j).text != QLatin1String("+"))
                --j;
            // An appending sql += " SET a = 1" is cut into "+" and "=", so the walk stops at the
            // "=" and nothing is reported here; the statement that began the text was judged
            // already.
            if (j < 1 || tokens.at(j).text != QLatin1String("+"))
                continue;
            const Token &glued = tokens.at(j - 1);
            // A name without a known value in front of SET stands for the table, as in m_table + "
            // SET is_edit = 0". A name with a known value has been joined into the SQL and judged
            // there.
            if (!verbGlued && glued.kind == Kind::Ident && !isWrapper(glued) && resolve(glued.text, locals).isEmpty())
                return true;
            if (glued.text == QLatin1String(")")) {
                // A call's result, not a literal's wrapper.
                int depth = 0;
                // Finds the parenthesis belonging to the one before the "+". The name in front of
                // it tells verb() from QStringLiteral("..."): the first is a value known at run
                // time, the second merely more text.
                int open = j - 1;
                for (; open >= 0; --open) {
                    if (tokens.at(open).text == QLatin1String(")"))
                        ++depth;
                    else if (tokens.at(open).text == QLatin1String("(") && --depth == 0)
                        break;
                }
                if (open >= 1 && tokens.at(open - 1).kind == Kind::Ident && !isWrapper(tokens.at(open - 1)))
                    return true;
            }
        }
        // A helper writing a table by name, given a target table anywhere in
        // the call.
        const QRegularExpression &helper = generalHelper();
        // The two flags are independent: a helper's name and a target table somewhere in the same
        // statement suffice, in either order. This finds sql.update(values, "ip_items_platforms",
        // where) without knowing the signature of update.
        bool calls = false;
        bool target = false;
        for (int k = 0; k < tokens.size(); ++k) {
            const Token &t = tokens.at(k);
            if (t.kind == Kind::Ident && k + 1 < tokens.size() && tokens.at(k + 1).text == QLatin1String("(")
                && helper.match(t.text).hasMatch())
                calls = true;
            QString text;
            if (t.kind == Kind::Literal)
                text = t.text;
            else if (t.kind == Kind::Ident)
                text = resolve(t.text, locals);
            // Here the literal must consist of the table name alone, so a message that mentions
            // items among other words does not count.
            text.remove(QLatin1Char('`')).remove(QLatin1Char('"')).remove(QLatin1Char('\''));
            text = text.trimmed().section(QLatin1Char('.'), -1).toLower();
            if (text == QLatin1String("items") || text == QLatin1String("ip_items_platforms"))
                target = true;
        }
        return calls && target;
    }

    // Constant names and the table or column they hold, from all C++ sources. Filled by collect()
    // and read after the local names in resolve().
    QHash<QString, QString> m_globals;
    // Relative path and full text of each C++ source, in the order collected, which is also the
    // order of the findings.
    QList<QPair<QString, QString>> m_files;
    // The same for .sql files; their findings come after those of the C++ sources.
    QList<QPair<QString, QString>> m_sqlFiles;
    QHash<QString, int> m_tableHelpers;   // name -> place of the table among the arguments
};

// Stands for a function of the program (its name is no test's) that writes
// with the statement given; not inlined into the test, so the call stack
// names it.
struct PlantedWriter
{
    // The test runs statements meant as the program's own through this, so the function named in a
    // refusal is PlantedWriter::run.
    static bool run(Dbfunc &db, const QString &statement);
    static bool runInTheDoor(Dbfunc &db, const QString &statement);
};

// The line of PlantedWriter::run that writes: the one a refusal names.
int g_plantedLine = 0;

// The line number is stored on the same source line as the call, with formatting switched off
// around it, so the number expected and the one reported cannot drift apart. The asm statement
// after the call keeps it from becoming a tail call, which would remove this frame from the stack.
__attribute__((noinline)) bool PlantedWriter::run(Dbfunc &db, const QString &statement)
{
    // clang-format off
    g_plantedLine = __LINE__; const bool ran = db.execSql(statement);
    // clang-format on
    asm volatile("" ::: "memory");   // no tail call: the frame stays
    return ran;
}

__attribute__((noinline)) bool PlantedWriter::runInTheDoor(Dbfunc &db, const QString &statement)
{
    // Must stay a named object: it lasts until the function returns and so covers the call below.
    // As an unnamed temporary it would be gone before the statement runs.
    const AdWriteScope door;
    const bool ran = db.execSql(statement);
    asm volatile("" ::: "memory");
    return ran;
}

// The slots fall into two groups. Those that scan need KV_SOURCE_DIR or a planted file; those on
// the guard need a database or just AdWriteGuard's tables. A function ending in _data supplies the
// rows for the slot of the same name.
class TestAdWritesDoor : public QObject
{
    Q_OBJECT

    // One definition: its file, its function with class (or the constant
    // or macro it defines) and, for a function, its parameter list as the
    // scan joins it, so that an overload or a namesake elsewhere is not
    // let through with it.
    struct Allowed
    {
        // Compared as a whole with a finding's path, so a file of the same name in another
        // directory is not covered.
        QString file;
        QString function;
        // One blank between any two tokens, as walk() joins them: "( Dbfunc * db , qlonglong id
        // )". Changing a parameter, its name or a trailing const in the source requires the same
        // change here. It stays empty for constants and steps.
        QString signature;
        // Must not be empty; allowedStayTrue() fails on an entry without one.
        QString reason;
        // One of the schema's triggers: the only definitions that may make a
        // trigger writing ads.
        bool trigger = false;
    };

    // The door itself, and the functions that write items or platform rows
    // on purpose outside it, each with its reason.
    static QList<Allowed> allowed()
    {
        const QString door = QStringLiteral("the door");
        const QString hold = QStringLiteral("a transition of the hold, a compare-and-set on is_edit");
        // Each entry excuses one definition. When a listed function gains an overload that writes
        // ads, the overload is reported until it has an entry of its own.
        QList<Allowed> list{
            { QStringLiteral("src/db/AdWrites.cpp"), QStringLiteral("AdWrites::writeEach"),
              QStringLiteral("( Gate gate , const QList < qlonglong > & ids , const QStringList & columns , "
                             "const QList < QVariantList > & values , const QString & guardColumn , "
                             "const QVariantList & guardValues )"),
              door },
            { QStringLiteral("src/db/AdWrites.cpp"), QStringLiteral("AdWrites::writeEachPlatformRow"),
              QStringLiteral("( const QString & platformType , const QList < qlonglong > & ids , const QStringList & "
                             "columns , const QList < QVariantList > & values )"),
              door },
            { QStringLiteral("src/db/AdWrites.cpp"), QStringLiteral("AdWrites::apply"),
              QStringLiteral("( Gate gate , const AdSelection & ads , const AdValues & items , const AdValues & "
                             "platformRows , Removal removal , const QStringList & keptColumns , QHash < qlonglong , "
                             "QVariantMap > * keptRows )"),
              door },
            { QStringLiteral("src/db/DeferredItemCounts.cpp"), QStringLiteral("DeferredItemCounts::recountStatement"),
              QStringLiteral("( const QList < qlonglong > & ids )"),
              QStringLiteral("the door's own recount, used only by AdWrites inside a batch: the values MySQL's update "
                             "trigger gives the ads that batch wrote, which it set aside for the batch's statements") },
            { QStringLiteral("src/db/AdHold.cpp"), QStringLiteral("AdHold::releaseBySeller"),
              QStringLiteral("( Dbfunc * db , qlonglong id , int seenFolder , const QList < int > & from , const "
                             "QString & workstation , const QStringList & columns , const QVariantList & values )"),
              hold },
            { QStringLiteral("src/db/AdHold.cpp"), QStringLiteral("AdHold::move"),
              QStringLiteral("( Dbfunc * db , qlonglong id , const QList < int > & from , const QString & workstation "
                             ", int to , const QStringList & columns , const QVariantList & values )"),
              hold },
            { QStringLiteral("src/db/AdHold.cpp"), QStringLiteral("AdHold::claim"),
              QStringLiteral("( Dbfunc * db , qlonglong id , const QString & workstation )"), hold },
            { QStringLiteral("src/db/AdHold.cpp"), QStringLiteral("AdHold::holdUnstoredId"),
              QStringLiteral("( Dbfunc * db , qlonglong id , const QString & workstation , const QString & text )"), hold },
            { QStringLiteral("src/db/AdHold.cpp"), QStringLiteral("AdHold::storeId"),
              QStringLiteral("( Dbfunc * db , qlonglong id , const QString & idColumn , const QStringList & columns , "
                             "const QVariantList & values )"),
              hold },
            { QStringLiteral("src/db/AdHold.cpp"), QStringLiteral("AdHold::holdRestored"),
              QStringLiteral("( Dbfunc * db , const QList < qlonglong > & ids , const QString & workstation , "
                             "const QString & text )"),
              hold },
            { QStringLiteral("src/db/Dbfunc.cpp"), QStringLiteral("Dbfunc::updateRecord"),
              QStringLiteral("( const QVariantMap & record , const QString & table , const QString & condition , "
                             "const QVariantList & conditionValues )"),
              QStringLiteral("writes the table its caller names; a call given items or ip_items_platforms is named at "
                             "the caller") },
            { QStringLiteral("src/tools/MySqlTableRestore.cpp"), QStringLiteral("RestoreRun::run"),
              QStringLiteral("( QString * why )"),
              QStringLiteral("restores whole tables of a backup while no worker runs") },
            { QStringLiteral("src/db/TableCopy.cpp"), QStringLiteral("TableCopy::run"),
              QStringLiteral("( const Opener & openSource , const QString & sourceName , QSqlDatabase & target , const "
                             "QString & quotedTable , const Columns & targetColumns , bool upload , const Hooks & hooks )"),
              QStringLiteral("the data transfer empties and refills every table; it is refused while another "
                             "workstation runs, the heartbeats cannot be read or a publishing run of this workstation "
                             "holds a claim (TableReplaceGuard)") },
            { QStringLiteral("src/workers/publishing/PublishedIdStore.cpp"), QStringLiteral("PublishedIdStore::write"),
              QStringLiteral("( Dbfunc * db , const PublishedId & id , QString * storedOther )"),
              QStringLiteral("the id of a publication made goes into its platform row whatever holds the ad, as "
                             "AdHold::storeId writes it into items: the marketplace has the ad under that id") },
        };
        // These are constants outside any function, so the scan reports them under the constant's
        // name with an empty signature. The last value, true, is what lets a finding that creates
        // a trigger match.
        for (const char *trigger : { "kSqliteAfu", "kMySqlAfu", "kSqliteAfUpdate1", "kSqliteAfUpdate2", "kSqliteAfix",
                                     "kMySqlAfi", "kSqliteItemsRemove", "kMySqlItemsRemove" })
            list << Allowed{ QStringLiteral("src/db/DbSchema.cpp"), QLatin1String(trigger), QString(),
                             QStringLiteral("a trigger body: the database's own consequence of a write that passed the "
                                            "door, in the same statement"),
                             true };
        const QString upgrade = QStringLiteral("a schema upgrade: runs at start-up before any worker or window, on the "
                                               "whole table");
        // The functions are listed by their bare names, as the scan leaves namespaces out.
        list << Allowed{ QStringLiteral("src/db/DbUpgrade.cpp"), QStringLiteral("afterColumnAdded"),
                         QStringLiteral("( Dbfunc & db , const QString & table , const QString & column )"), upgrade }
             << Allowed{ QStringLiteral("src/db/DbUpgrade.cpp"), QStringLiteral("retireAccounts"),
                         QStringLiteral("( Dbfunc & db , const QString & platform , const QString & categoryFile , bool "
                                        "withPlatformRows )"),
                         upgrade }
             << Allowed{ QStringLiteral("src/db/DbUpgrade.cpp"), QStringLiteral("storeOutboxHolds"),
                         QStringLiteral("( Dbfunc & db )"), upgrade }
             << Allowed{ QStringLiteral("src/db/DbUpgrade.cpp"), QStringLiteral("storeStockEnds"),
                         QStringLiteral("( Dbfunc & db )"), upgrade };
        // The steps written in the table of steps that write ads, each by its
        // number: a new step writes none unless it is listed here.
        for (int step : { 2, 3, 4, 12, 14, 21, 22 })
            list << Allowed{ QStringLiteral("src/db/DbUpgrade.cpp"), QStringLiteral("kSteps[%1]").arg(step), QString(),
                             upgrade };
        list << Allowed{ QStringLiteral("src/workers/SyncSql.cpp"), QStringLiteral("SyncSql::update"),
                         QStringLiteral("( const QVariantMap & record , const QString & table , const QString & condition , "
                                        "const QVariantList & conditionValues )"),
                         QStringLiteral("writes the table its caller names (a wrapper of updateRecord); a call given "
                                        "items or ip_items_platforms is named at the caller") };
        return list;
    }

    // A step of the table of steps is tied by its number, whatever its
    // lambda's parameters; a trigger made with a write of ads only by the
    // schema's own definitions.
    static bool matches(const Allowed &a, const SqlWriteScanner::Finding &f)
    {
        // The bracket is found in step names alone. Their signature is ignored because the scan
        // gives the first entry's lambda none, being still inside the table's statement, while a
        // later entry's lambda can carry "( Dbfunc & db )".
        const bool step = a.function.contains(QLatin1Char('['));
        // A finding that makes a trigger needs an entry marked for triggers, so even a listed
        // upgrade step may not create one that writes ads. The reverse is allowed: a marked entry
        // also matches a finding that makes none.
        return a.file == f.file && a.function == f.function && (step || a.signature == f.signature)
            && (!f.trigger || a.trigger);
    }

    static bool isAllowed(const SqlWriteScanner::Finding &f)
    {
        for (const Allowed &a : allowed()) {
            if (matches(a, f))
                return true;
        }
        return false;
    }

public:
    // The statements under root/src that write ads.
    static QList<SqlWriteScanner::Finding> scan(const QString &root)
    {
        // All files are handed over before findings() is called, so the order in which the
        // directory is read does not decide which constants and helpers are known.
        SqlWriteScanner scanner;
        QDirIterator it(root + QStringLiteral("/src"),
                        { QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.hpp"), QStringLiteral("*.hh"),
                          QStringLiteral("*.hxx"), QStringLiteral("*.cc"), QStringLiteral("*.cxx"), QStringLiteral("*.inl"),
                          QStringLiteral("*.sql") },
                        QDir::Files, QDirIterator::Subdirectories);
        QList<SqlWriteScanner::Finding> unreadable;
        while (it.hasNext()) {
            const QString path = it.next();
            // Relative to the root, which makes the paths of a checkout and of a temporary
            // directory alike.
            const QString relative = QDir(root).relativeFilePath(path);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                // A source that cannot be opened becomes a finding without a function. No
                // exception matches it, so the test fails instead of passing over a file nobody
                // has read.
                unreadable << SqlWriteScanner::Finding{ relative, 0, QString(), QStringLiteral("cannot be read") };
                continue;
            }
            // SQL files are split at semicolons and have no C++ tokens; sending them through the
            // lexer would misread their comments and quotes.
            if (relative.endsWith(QLatin1String(".sql")))
                scanner.collectSql(relative, QString::fromUtf8(file.readAll()));
            else
                scanner.collect(relative, QString::fromUtf8(file.readAll()));
        }
        return unreadable + scanner.findings();
    }

    static QList<SqlWriteScanner::Finding> notAllowed(const QList<SqlWriteScanner::Finding> &all)
    {
        // Keeps the order of the scan, which plantedWritesAreCaught() relies on when it compares
        // lists of lines.
        QList<SqlWriteScanner::Finding> found;
        for (const auto &f : all) {
            if (!isAllowed(f))
                found << f;
        }
        return found;
    }

private slots:
    void onlyTheDoorWritesAds()
    {
        const QString root = qEnvironmentVariable("KV_SOURCE_DIR");
        // Fails rather than skips without a checkout, because an empty scan would report no writes
        // and look like success.
        QVERIFY2(!root.isEmpty(), "KV_SOURCE_DIR does not name the checkout");
        QStringList report;
        for (const auto &f : notAllowed(scan(root)))
            report << QStringLiteral("%1:%2 (%3 %4): %5").arg(f.file).arg(f.line).arg(f.function, f.signature, f.text);
        // One line each: a failure message is cut short.
        for (const QString &line : report)
            qWarning().noquote() << line;
        QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("%1 writes of ads outside AdWrites (above)").arg(report.size())));
    }

    // Every allowed function exists and still writes.
    void allowedStayTrue()
    {
        const QString root = qEnvironmentVariable("KV_SOURCE_DIR");
        QVERIFY(!root.isEmpty());
        const QList<SqlWriteScanner::Finding> writers = scan(root);
        for (const Allowed &a : allowed()) {
            QVERIFY2(!a.reason.isEmpty(), qPrintable(a.function));
            // A stale exception would let a future function of that name write unnoticed. An entry
            // also fails here when the function was renamed, moved or given other parameters,
            // since matches() compares all of these.
            QVERIFY2(std::any_of(writers.cbegin(), writers.cend(),
                                 [&](const SqlWriteScanner::Finding &f) { return matches(a, f); }),
                     qPrintable(a.file + QLatin1Char(' ') + a.function
                                + QStringLiteral(" writes no ads any more: take it off the list")));
        }
    }

    // The guard on the connections: a write of ads by the program outside
    // the door is refused and named whatever its text; the door's own, a
    // trigger's, a test's own set-up and other tables pass.
    void guardRefusesWritesOutsideTheDoor_data()
    {
        // Each row sets who writes, which triggers exist beforehand and who made them. The
        // expected result depends on both: a trigger's write is judged by its maker, a direct one
        // by its writer.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("writer");   // "door", "program", "test"
        QTest::addColumn<QStringList>("trigger");   // made before it, by triggerBy
        QTest::addColumn<QString>("triggerBy");     // "program", "test"
        QTest::addColumn<bool>("refused");
        const QStringList none;
        // Fires on a table that has nothing to do with ads, so the statement that sets it off
        // looks harmless and only the trigger's body writes items.
        const QString resetOnOptions = QStringLiteral("CREATE TEMP TRIGGER planted AFTER INSERT ON options BEGIN "
                                                      "UPDATE items SET is_edit = 0, title = 'vom Trigger'; END");
        const QString addOption = QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES ('a', 'b')");
        QTest::newRow("update of items by the program") << "UPDATE items SET is_edit = 0" << "program" << none << "" << true;
        QTest::newRow("text the scan cannot read")
            << "UPDATE/**/\"main\".\"items\" SET folder = -3" << "program" << none << "" << true;
        QTest::newRow("delete of platform rows") << "DELETE FROM ip_items_platforms" << "program" << none << "" << true;
        QTest::newRow("upsert on items") << "INSERT INTO items (id, title) VALUES (1, 'x') ON CONFLICT(id) DO UPDATE SET "
                                            "title = excluded.title"
                                         << "program" << none << "" << true;
        // The row with id 1 exists and is held, so REPLACE would remove it and put a free one in
        // its place. Compare the last row, where id 2 is new and the same verb passes.
        QTest::newRow("replace into over a held ad")
            << "REPLACE INTO items (id, title, folder, is_edit) VALUES (1, 'neu', -9, 0)" << "program" << none << "" << true;
        QTest::newRow("insert or replace of a platform row")
            << "INSERT OR REPLACE INTO ip_items_platforms (ip_id, ip_parentid, ip_platformtype) VALUES (1, 1, 'y')"
            << "program" << none << "" << true;
        QTest::newRow("a trigger the program made") << addOption << "program" << QStringList{ resetOnOptions } << "program"
                                                    << true;
        // The statement comes from the test, yet the write is refused, because the program made
        // the trigger.
        QTest::newRow("a trigger the program made, fired by a test")
            << addOption << "test" << QStringList{ resetOnOptions } << "program" << true;
        // Replaces one of the schema's triggers by another body under the same name: the name by
        // itself must not excuse a trigger.
        QTest::newRow("a schema trigger's name, made by the program")
            << addOption << "program"
            << QStringList{ QStringLiteral("DROP TRIGGER items_af_update_2"),
                            QStringLiteral("CREATE TRIGGER items_af_update_2 AFTER INSERT ON options BEGIN "
                                           "UPDATE items SET is_edit = 0; END") }
            << "program" << true;
        // The folder with id 5 is inserted first, since a row trigger fires only when a row is
        // really deleted.
        QTest::newRow("a trigger on folders the program made, deleting ads")
            << "DELETE FROM folders WHERE id = 5" << "program"
            << QStringList{ QStringLiteral("INSERT INTO folders (id, foldername) VALUES (5, 'alt')"),
                            QStringLiteral("CREATE TRIGGER gone AFTER DELETE ON folders BEGIN DELETE FROM items; END") }
            << "program" << true;
        QTest::newRow("the door's own statement") << "UPDATE items SET is_edit = 0" << "door" << none << "" << false;
        QTest::newRow("the door's replace") << "REPLACE INTO items (id, title, folder, is_edit) VALUES (1, 'neu', -9, 0)"
                                            << "door" << none << "" << false;
        QTest::newRow("a test's own set-up") << "UPDATE items SET is_edit = 0" << "test" << none << "" << false;
        QTest::newRow("a test's own replace") << "REPLACE INTO items (id, title, folder, is_edit) VALUES (1, 'neu', -9, 0)"
                                              << "test" << none << "" << false;
        // The counterpart of the rows above: the same trigger and the same statement pass when a
        // test made the trigger.
        QTest::newRow("a trigger a test made") << addOption << "program" << QStringList{ resetOnOptions } << "test" << false;
        QTest::newRow("the schema's trigger on a delete") << "DELETE FROM items WHERE id = 1" << "door" << none << ""
                                                          << false;
        QTest::newRow("another table") << "UPDATE options SET optionvalue = 'c'" << "program" << none << "" << false;
        QTest::newRow("a new ad") << "INSERT INTO items (title) VALUES ('neu')" << "program" << none << "" << false;
        // Nothing is stored under id 2, so this REPLACE changes no ad and amounts to an insert.
        QTest::newRow("a new ad by replace") << "REPLACE INTO items (id, title) VALUES (2, 'neu')" << "program" << none << ""
                                             << false;
    }
    void guardRefusesWritesOutsideTheDoor()
    {
        // With the guard switched off or just logging, refused statements would run and the
        // comparisons below would fail for no fault of the code under test.
        if (qgetenv("KV_DOOR_GUARD") == "off" || qgetenv("KV_DOOR_GUARD") == "log")
            QSKIP("the guard refuses nothing in this run");
        QFETCH(QString, statement);
        QFETCH(QString, writer);
        QFETCH(QStringList, trigger);
        QFETCH(QString, triggerBy);
        QFETCH(bool, refused);
        // A fresh engine for each row, so triggers and ads planted by one row do not reach the
        // next.
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        QVERIFY2(db->isOpen(), qPrintable(db->lastError));
        // A held ad with its platform row.
        QVERIFY(db->execSql(QStringLiteral("INSERT INTO items (id, title, folder, is_edit) VALUES (1, 'Rad', -9, 4)")));
        QVERIFY(db->execSql(
            QStringLiteral("INSERT INTO ip_items_platforms (ip_id, ip_parentid, ip_platformtype) VALUES (1, 1, 'x')")));
        // A trigger made by the program goes through PlantedWriter::run, which also sets
        // g_plantedLine. When a test fires it later, the refusal is still expected to name that
        // line.
        for (const QString &made : trigger)
            QVERIFY2(triggerBy == QLatin1String("program") ? PlantedWriter::run(*db, made) : db->execSql(made),
                     qPrintable(db->lastError));
        // Drops whatever the set-up left behind, so that exactly one entry below must come from
        // the statement under test.
        AdWriteGuard::clearFound();
        bool ran = false;
        if (writer == QLatin1String("door"))
            ran = PlantedWriter::runInTheDoor(*db, statement);
        else if (writer == QLatin1String("program"))
            ran = PlantedWriter::run(*db, statement);
        else
            ran = db->execSql(statement);
        // A refusal shows as a failed statement, not merely as an entry in the guard's list.
        QCOMPARE(ran, !refused);
        if (!refused) {
            QVERIFY(AdWriteGuard::found().isEmpty());
            return;
        }
        // The caller must be able to see why its statement failed.
        QVERIFY(!db->lastError.isEmpty());
        // Named with the function, file and line that wrote (or made the
        // trigger that did).
        QCOMPARE(AdWriteGuard::found().size(), 1);
        // The entry is checked for function and line separately, since a name found without its
        // line would not lead to the statement.
        const QString entry = AdWriteGuard::found().first();
        QVERIFY2(entry.contains(QLatin1String("PlantedWriter::run")), qPrintable(entry));
        QVERIFY2(entry.contains(QStringLiteral("tests/db/tst_adwritesdoor.cpp:%1").arg(g_plantedLine)), qPrintable(entry));
        // The held ad and its platform row as they were.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT title || '/' || is_edit FROM items WHERE id = 1")),
                 QStringLiteral("Rad/4"));
        // Joins the types of all platform rows, so a deleted, replaced or added row changes the
        // result as much as an altered one.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT group_concat(ip_platformtype) FROM ip_items_platforms")),
                 QStringLiteral("x"));
        // Leaves no refusal in the list for whatever runs after this row.
        AdWriteGuard::clearFound();
    }

    // The exceptions are tied to their file and their function (an upgrade
    // step's to its number), never to the beginning of a name.
    void exceptionsAreTiedToFileAndFunction_data()
    {
        // The names below are spelled as a compiler prints them in a call stack, with types and
        // without parameter names, unlike the signatures in allowed(). The step is the number of
        // the upgrade step running, 0 for none.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("excepted");
        // Contains a "/../" in the middle, so a path recorded relative to a build directory must
        // still be recognised.
        const QString upgrade = QStringLiteral("/work/build/../src/db/DbUpgrade.cpp");
        // The #3 counts lambdas and is not the step's number: the same name is accepted with step
        // 4 and refused with step 5.
        const QString lambda = QStringLiteral("(anonymous namespace)::kSteps::{lambda(Dbfunc&)#3}::_FUN(Dbfunc)");
        const QString retire =
            QStringLiteral("(anonymous namespace)::retireAccounts(Dbfunc&, QString const&, QString const&, bool)");
        const QString store = QStringLiteral("PublishedIdStore::write(Dbfunc*, PublishedId const&, QString*)");
        const QString storeFile = QStringLiteral("/work/src/workers/publishing/PublishedIdStore.cpp");
        QTest::newRow("a listed step") << upgrade << lambda << 4 << true;
        QTest::newRow("a step not listed") << upgrade << lambda << 5 << false;
        QTest::newRow("a new step") << upgrade << lambda << 33 << false;
        QTest::newRow("no step running") << upgrade << lambda << 0 << false;
        // This spelling does not contain the table's name, so file and running step are all that
        // can tie it to an exception. The rows that use it vary exactly these two.
        const QString clangLambda = QStringLiteral("(anonymous namespace)::$_286::__invoke(Dbfunc&)");
        QTest::newRow("a listed step, as clang names it") << upgrade << clangLambda << 2 << true;
        QTest::newRow("a step not listed, as clang names it") << upgrade << clangLambda << 5 << false;
        QTest::newRow("clang's lambda in another file")
            << QStringLiteral("/work/src/db/DbMigrations.cpp") << clangLambda << 2 << false;
        QTest::newRow("a step's lambda in another file") << QStringLiteral("/work/src/db/DbMigrations.cpp") << lambda << 4
                                                         << false;
        // The function is excepted in step 19 and refused in step 26: for an upgrade function the
        // step counts in addition to the name.
        QTest::newRow("the exception in its step") << upgrade << retire << 19 << true;
        QTest::newRow("the exception in another step") << upgrade << retire << 26 << false;
        QTest::newRow("a name beginning like the exception")
            << upgrade << QStringLiteral("(anonymous namespace)::retireAccountsHolds(Dbfunc&)") << 19 << false;
        QTest::newRow("the exception's name in another file")
            << QStringLiteral("/work/src/adops/Retire.cpp") << retire << 19 << false;
        // The path ends with the letters of the listed file name; the comparison must respect the
        // directory separator before it.
        QTest::newRow("a file ending like the exception's")
            << QStringLiteral("/work/src/db/OldDbUpgrade.cpp") << retire << 19 << false;
        QTest::newRow("a member") << storeFile << store << 0 << true;
        // A bare file name is accepted too, for the case that no directory is known. An empty one,
        // in the last row, is not.
        QTest::newRow("a member, named by its file only") << QStringLiteral("PublishedIdStore.cpp") << store << 0 << true;
        QTest::newRow("a member beginning like it")
            << storeFile << QStringLiteral("PublishedIdStore::writeAll(Dbfunc*)") << 0 << false;
        // Class, name and file agree and just the parameter types differ, so the types must take
        // part in the comparison.
        QTest::newRow("an overload") << storeFile << QStringLiteral("PublishedIdStore::write(Dbfunc*)") << 0 << false;
        QTest::newRow("no file known") << QString() << store << 0 << false;
    }
    void exceptionsAreTiedToFileAndFunction()
    {
        QFETCH(QString, file);
        QFETCH(QString, function);
        QFETCH(int, step);
        QFETCH(bool, excepted);
        QCOMPARE(AdWriteGuard::isException(file, function, step), excepted);
    }

    // The triggers that may write ads are the schema's own that do.
    void knownTriggersAreTheSchemasWriters()
    {
        // Collects the names over both dialects, since a trigger may write ads in one of them
        // only. The scanner's own test of the SQL decides, so a new trigger that writes ads is
        // noticed without being listed anywhere.
        QSet<QString> writing;
        for (bool mysql : { false, true }) {
            for (const QString &name : DbSchema::triggerNames(mysql)) {
                if (SqlWriteScanner::writesAds(DbSchema::triggerStatement(name, mysql)))
                    writing << name;
            }
        }
        QSet<QString> known;
        for (const AdWriteGuard::KnownTrigger &trigger : AdWriteGuard::knownTriggers()) {
            QVERIFY2(!trigger.reason.isEmpty(), qPrintable(trigger.name));
            known << trigger.name;
        }
        // Equality of sets checks both directions: a writing trigger the guard does not know, and
        // a known one that no longer exists or no longer writes.
        QCOMPARE(known, writing);
    }

    // Shapes planted in a copy: each is named with its file and line, or
    // (the last rows) is no write of ads.
    void plantedWritesAreCaught_data()
    {
        // A row holds a small source, the path it is planted under and the lines expected. The
        // path matters, because the exceptions of allowed() apply to planted files as well.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<int>>("lines");   // every finding's line; none: no write of ads
        const QString adops = QStringLiteral("src/adops/Planted.cpp");
        // Takes several lines, for sources in which more than one statement counts; without a path
        // the source goes to a file that has no exceptions.
        const auto rows = [&](const char *name, const char *source, const QList<int> &lines, const QString &file = QString()) {
            QTest::newRow(name) << (file.isEmpty() ? adops : file) << QString::fromUtf8(source) << lines;
        };
        // The short form for one expected line, where 0 means that nothing may be found.
        const auto row = [&](const char *name, const char *source, int line, const QString &file = QString()) {
            rows(name, source, line == 0 ? QList<int>() : QList<int>{ line }, file);
        };
        row("raw update", "void f() {\n  q.exec(\"UPDATE items SET folder = -3 WHERE id = 7\");\n}", 2);
        row("lower case, quoted table", "void f() {\n  run(QStringLiteral(\"update `items` set is_edit = 0\"));\n}", 2);
        row("split over two lines",
            "void f() {\n  db->execSql(QStringLiteral(\"UPDATE\")\n    + QStringLiteral(\" items SET is_edit = 0\"));\n}",
            2);
        row("adjacent literals", "void f() {\n  q.exec(\"UPDATE \" \"items SET is_edit = 0\");\n}", 2);
        row("update or ignore", "void f() {\n  q.exec(\"UPDATE OR IGNORE items SET folder = 5\");\n}", 2);
        row("on conflict upsert",
            "void f() {\n  q.exec(\"INSERT INTO items (id, folder) VALUES (?, ?) \"\n         \"ON CONFLICT(id) DO UPDATE "
            "SET folder = excluded.folder\");\n}",
            2);
        row("on duplicate key",
            "void f() {\n  q.exec(\"INSERT INTO items (id, is_edit) VALUES (?, 0) ON DUPLICATE KEY UPDATE is_edit = 0\");\n}",
            2);
        row("replace", "void f() {\n  q.exec(\"INSERT OR REPLACE INTO items (id, title) VALUES (?, ?)\");\n}", 2);
        row("replace into", "void f() {\n  q.exec(\"REPLACE INTO ip_items_platforms (ip_id) VALUES (?)\");\n}", 2);
        row("delete", "void f() {\n  q.exec(QStringLiteral(\"DELETE FROM items WHERE id IN (%1)\").arg(ids));\n}", 2);
        row("delete platform rows",
            "void f() {\n  FolderSql::execCounted(db, QStringLiteral(\"DELETE FROM ip_items_platforms WHERE \"\n"
            "                                 \"ip_parentid = ?\"), { id });\n}",
            2);
        row("platform state", "void f() {\n  q.exec(\"UPDATE ip_items_platforms SET ip_state = ? WHERE ip_id = ?\");\n}",
            2);
        row("update join",
            "void f() {\n  q.exec(\"UPDATE listings l JOIN items i ON i.id = l.item_id \"\n         \"SET i.is_edit = 0\");\n}",
            2);
        row("delete join", "void f() {\n  q.exec(\"DELETE i FROM items i JOIN gone g ON g.id = i.id\");\n}", 2);
        row("schema qualified", "void f() {\n  q.exec(\"UPDATE main.items SET is_edit = 0\");\n}", 2);
        row("table named at run time",
            "void f() {\n  q.exec(QStringLiteral(\"UPDATE %1 SET %2 = ?\").arg(table, col));\n}", 2);
        row("table glued on",
            "void f() {\n  q.exec(QStringLiteral(\"UPDATE \") + table + QStringLiteral(\" SET a = 1\"));\n}", 2);
        row("table from a constant",
            "namespace {\nconst QString kAds = QStringLiteral(\"items\");\n}\nvoid f() {\n"
            "  q.exec(QStringLiteral(\"UPDATE \") + kAds + QStringLiteral(\" SET is_edit = 0\"));\n}",
            5);
        row("table from a define", "#define ADS \"items\"\nvoid f() {\n  q.exec(\"DELETE FROM \" ADS \" WHERE id = 1\");\n}",
            3);
        row("helper given items", "void f() {\n  db->updateRecord(record, QStringLiteral(\"items\"), condition);\n}", 2);
        row("helper, items three lines down",
            "void f() {\n  m_db.updateRecord({ { QStringLiteral(\"is_edit\"), 0 },\n"
            "                    { QStringLiteral(\"folder\"), -2 } },\n"
            "                  QStringLiteral(\"items\"), QStringLiteral(\"id=\") + id);\n}",
            2);
        row("helper given platform rows", "void f() {\n  sql.update(values, \"ip_items_platforms\", where);\n}", 2);
        row("inside a lambda",
            "void f() {\n  db.transaction([&] {\n    db.execSql(\"UPDATE items SET is_edit = 0\");\n    return true;\n  });\n}", 3);
        // The first statement already names the table, so it is the one reported. The appended SET
        // adds no second finding, because it follows "+=" and not a glued-on value.
        row("statement built on",
            "void f() {\n  QString sql = QStringLiteral(\"UPDATE items\");\n  sql += QStringLiteral(\" SET is_edit = 0\");\n}",
            2);
        row("statement in a constant", "namespace {\nconst char kReset[] =\n  \"UPDATE items SET is_edit = 0\";\n}", 2);
        row("in a general file",
            "bool Dbfunc::resetHolds()\n{\n  return execSql(QStringLiteral(\"UPDATE items SET is_edit = 0\"));\n}", 3,
            QStringLiteral("src/db/Dbfunc.cpp"));
        row("in the door's file, outside its functions",
            "void AdWrites::reset()\n{\n  m_db->execSql(QStringLiteral(\"UPDATE items SET is_edit = 0\"));\n}", 3,
            QStringLiteral("src/db/AdWrites.cpp"));
        row("table glued on at the end",
            "bool copy(QSqlDatabase &target, const QString &quotedTable) {\n"
            "  const QString remove = QStringLiteral(\"DELETE FROM \") + quotedTable;\n  return run(remove);\n}",
            2);
        // With the constant's value the text would read DELETE FROM options and pass. The
        // parameter hides it, leaving a table known only at run time.
        row("parameter named like a constant",
            "namespace {\nconst QString kTable = QStringLiteral(\"options\");\n}\n"
            "void clear(const QString &kTable) {\n  q.exec(QStringLiteral(\"DELETE FROM \") + kTable + \" WHERE id = 1\");\n}",
            5);
        row("trigger body after AFTER DELETE",
            "namespace {\nconst char kGone[] =\n  \"CREATE TRIGGER gone AFTER DELETE ON folders FOR EACH ROW BEGIN \"\n"
            "  \"DELETE FROM items WHERE folder = old.id; END\";\n}",
            2);
        row("macro", "#define RESET_HOLDS(db) \\\n  (db)->execSql(\"UPDATE items SET is_edit = 0\")\nvoid f() {\n  RESET_HOLDS(m_db);\n}",
            1);
        row("in a .hpp file", "inline void f() {\n  q.exec(\"UPDATE items SET folder = -3\");\n}", 2,
            QStringLiteral("src/adops/Planted.hpp"));
        row("replace without into", "void f() {\n  q.exec(\"REPLACE items (id, title) VALUES (?, ?)\");\n}", 2);
        row("insert without into, on duplicate key",
            "void f() {\n  q.exec(\"INSERT items (id, is_edit) VALUES (?, 0) ON DUPLICATE KEY UPDATE is_edit = 0\");\n}", 2);
        row("drop table", "void f() {\n  q.exec(\"DROP TABLE IF EXISTS ip_items_platforms\");\n}", 2);
        row("comment between update and table", "void f() {\n  q.exec(\"UPDATE/**/items SET is_edit = 0\");\n}", 2);
        // Same file and same qualified name as an exception, but another parameter list, so it is
        // not covered.
        row("an overload of the door's function",
            "AdWriteResult AdWrites::apply(qlonglong id)\n{\n  q.exec(\"UPDATE items SET folder = ?\");\n}", 3,
            QStringLiteral("src/db/AdWrites.cpp"));
        row("the door's function name in another class",
            "AdWriteResult AdWriter::apply(Gate gate, const AdSelection &ads, const AdValues &items,\n"
            "                              const AdValues &platformRows, Removal removal,\n"
            "                              const QStringList &keptColumns, QHash<qlonglong, QVariantMap> *keptRows)\n{\n"
            "  q.exec(\"UPDATE items SET folder = ?\");\n}",
            5, QStringLiteral("src/db/AdWrites.cpp"));
        rows("a member's table name glued on",
             "void Reset::run() {\n  const QString sql = QStringLiteral(\"UPDATE \") + m_table;\n"
             "  m_db->execSql(sql + QStringLiteral(\" SET is_edit = 0\"));\n}",
             { 2, 3 });
        row("a member's table name, its SET glued on",
            "void Reset::run() {\n  QString sql = QStringLiteral(\"UPDATE \");\n"
            "  sql += m_table + QStringLiteral(\" SET is_edit = 0\");\n  m_db->execSql(sql);\n}",
            3);
        row("a table model on items",
            "void f(QSqlDatabase db) {\n  QSqlTableModel model(nullptr, db);\n  model.setTable(QStringLiteral(\"items\"));\n"
            "  model.setData(model.index(0, 1), 0);\n  model.submitAll();\n}",
            3);
        row("a table model on a table known at run time",
            "void f(QSqlTableModel *model) {\n  model->setTable(m_table);\n  model->submitAll();\n}", 2);
        rows("a wrapper around updateRecord",
             "bool save(Dbfunc *db, const QVariantMap &values, const QString &table) {\n"
             "  return db->updateRecord(values, table, QStringLiteral(\"id = 1\"));\n}\n"
             "void f() {\n  save(m_db, { { QStringLiteral(\"is_edit\"), 0 } }, QStringLiteral(\"items\"));\n}",
             { 2, 5 });
        row("updateRecord with a member as the table",
            "void Store::put(const QVariantMap &values) {\n  m_db->updateRecord(values, m_table, QStringLiteral(\"id = 1\"));\n}",
            2);
        row("the verb from a function",
            "void f() {\n  q.exec(verb() + QStringLiteral(\" items SET is_edit = 0\"));\n}", 2);
        row("the verb from a function, delete",
            "void f() {\n  q.exec(verb() + QStringLiteral(\" FROM ip_items_platforms WHERE ip_id = 1\"));\n}", 2);
        row("the verb as a placeholder",
            "void f() {\n  q.exec(QStringLiteral(\"%1 INTO items (id, title) VALUES (?, ?)\").arg(verb));\n}", 2);
        row("a statement read from a file",
            "void f() {\n  QFile file(QStringLiteral(\":/sql/reset.sql\"));\n  file.open(QIODevice::ReadOnly);\n"
            "  db->execSql(QString::fromUtf8(file.readAll()));\n}",
            4);
        row("a file of statements",
            "-- holds of the outbox\nCREATE TABLE kept (id INTEGER);\n\nUPDATE items\n  SET is_edit = 0;\n", 4,
            QStringLiteral("src/db/reset.sql"));
        row("the table name in single quotes", "void f() {\n  q.exec(\"UPDATE 'items' SET is_edit = 0\");\n}", 2);
        row("the table name in single quotes, delete", "void f() {\n  q.exec(\"DELETE FROM 'ip_items_platforms'\");\n}", 2);
        row("an upgrade step's trigger",
            "const Step kSteps[] = {\n  { 2, [](Dbfunc &db) { return db.execSql(QStringLiteral(\"UPDATE items SET a = 1\")); } },\n"
            "  { 40, [](Dbfunc &db) {\n      return db.execSql(QStringLiteral(\"CREATE TRIGGER kv_reset AFTER UPDATE ON options \"\n"
            "                                       \"BEGIN UPDATE items SET is_edit = 0; END\"));\n  } },\n};",
            4, QStringLiteral("src/db/DbUpgrade.cpp"));
        // The step is listed, but a trigger needs an entry of its own kind. The line is 1, since
        // the first entry still belongs to the statement that opens the table.
        row("a trigger in a step allowed to write ads",
            "const Step kSteps[] = {\n  { 2, [](Dbfunc &db) {\n      return db.execSql(QStringLiteral(\"CREATE TRIGGER gone AFTER \"\n"
            "          \"DELETE ON folders FOR EACH ROW BEGIN DELETE FROM items WHERE folder = old.id; END\"));\n  } },\n};",
            1, QStringLiteral("src/db/DbUpgrade.cpp"));
        row("a new step that writes ads",
            "const Step kSteps[] = {\n  { 33, [](Dbfunc &db) { return db.execSql(QStringLiteral(\"UPDATE ip_items_platforms SET \"\n"
            "    \"ip_state = ''\")); } },\n};",
            1, QStringLiteral("src/db/DbUpgrade.cpp"));
        // No writes of ads.
        row("a listed step", "const Step kSteps[] = {\n  { 22, [](Dbfunc &db) { return db.execSql(\"UPDATE items SET a = 1\"); } },\n};",
            0, QStringLiteral("src/db/DbUpgrade.cpp"));
        // Altering the table items changes no stored row in the scanner's sense, and accounts is
        // no target, so unlisted steps may do both.
        row("a new step that writes no ads",
            "const Step kSteps[] = {\n  { 33, [](Dbfunc &db) { return db.execSql(\"ALTER TABLE items ADD COLUMN x TEXT\"); } },\n"
            "  { 34, [](Dbfunc &db) { return db.execSql(\"UPDATE accounts SET a = 1\"); } },\n};",
            0, QStringLiteral("src/db/DbUpgrade.cpp"));
        row("a session setting", "void f() {\n  db->execSql(QStringLiteral(\"SET time_zone = '+00:00'\"));\n}", 0);
        // The text begins with SELECT, so the unknown value before FROM is a column list and not a
        // verb.
        row("columns glued before FROM",
            "void f() {\n  q.exec(QStringLiteral(\"SELECT \") + columns() + QStringLiteral(\" FROM items\"));\n}", 0);
        row("a read built on", "void f() {\n  QString sql = QStringLiteral(\"SELECT *\");\n  sql += QStringLiteral(\" FROM items\");\n}", 0);
        row("a wrapper given another table",
            "bool save(Dbfunc *db, const QVariantMap &values, const QString &table) {\n"
            "  return db->updateRecord(values, table, QStringLiteral(\"id = 1\"));\n}\n"
            "void f() {\n  save(m_db, values, QStringLiteral(\"folders\"));\n}",
            2);
        row("a table model on another table",
            "void f(QSqlTableModel &model) {\n  model.setTable(QStringLiteral(\"folders\"));\n}", 0);
        row("other table", "void f() {\n  q.exec(\"UPDATE items_history SET a = 1\");\n}", 0);
        // SET comes before the subquery, so the table list of this UPDATE is other alone.
        row("subquery on items", "void f() {\n  q.exec(\"UPDATE other SET a = (SELECT MAX(id) FROM items)\");\n}", 0);
        row("delete of another table",
            "void f() {\n  q.exec(\"DELETE FROM other WHERE id IN (SELECT id FROM items)\");\n}", 0);
        row("read", "void f() {\n  q.exec(\"SELECT id FROM items WHERE folder = -2\");\n}", 0);
        row("locking read", "void f() {\n  q.exec(\"SELECT id FROM items WHERE folder = -2 FOR UPDATE\");\n}", 0);
        row("insert", "void f() {\n  db->insertRecord(record, QStringLiteral(\"items\"));\n}", 0);
        // Has the word Update and an identifier called items, but no SET, no target right after
        // the verb and no call of a helper.
        row("a log line", "void f() {\n  qInfo() << \"Update quantity to\" << n << \"for\" << items;\n}", 0);
        row("comment", "void f() {\n  // UPDATE items SET is_edit = 0\n  /* DELETE FROM items */\n}", 0);
        row("helper on another table", "void f() {\n  sql.update(values, \"conversationsx\", \"adid=1\");\n}", 0);
        row("text function replace", "void f() {\n  q.exec(\"UPDATE other SET a = REPLACE(title, 'x', 'y')\");\n}", 0);
        // The unknown value stands after WHERE and thus outside the table list, and itemshistory
        // is a different table from items.
        row("condition glued on at the end",
            "void f(const QString &where) {\n  q.exec(QStringLiteral(\"DELETE FROM itemshistory WHERE \") + where);\n}", 0);
        row("drop of another table", "void f() {\n  q.exec(\"DROP TABLE IF EXISTS items_work\");\n}", 0);
        row("the door's own function",
            "AdWriteResult AdWrites::apply(Gate gate, const AdSelection &ads, const AdValues &items,\n"
            "                              const AdValues &platformRows, Removal removal,\n"
            "                              const QStringList &keptColumns, QHash<qlonglong, QVariantMap> *keptRows)\n{\n"
            "  q.exec(\"UPDATE items SET folder = ?\");\n}",
            0, QStringLiteral("src/db/AdWrites.cpp"));
    }
    void plantedWritesAreCaught()
    {
        QFETCH(QString, file);
        QFETCH(QString, source);
        QFETCH(QList<int>, lines);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The directories of the planted path are created first, because opening a file for
        // writing does not create them.
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(file).path()));
        QFile planted(dir.filePath(file));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write(source.toUtf8() + "\n");
        // Closed before the scan so that the buffered text is in the file when scan() opens it.
        planted.close();
        // The same two calls as onlyTheDoorWritesAds() makes, with the temporary directory as
        // root, so the rows also test the exception list and not just the scanner.
        const QList<SqlWriteScanner::Finding> found = notAllowed(scan(dir.path()));
        QList<int> foundLines;
        for (const SqlWriteScanner::Finding &f : found) {
            QCOMPARE(f.file, file);
            foundLines << f.line;
        }
        // Compares number and order of the findings, so an additional report fails the row just as
        // a missing one does.
        QVERIFY2(foundLines == lines, qPrintable(found.isEmpty() ? QStringLiteral("nothing found") : found.first().text));
    }
};

// Runs the slots with a core application and no windows. The moc file is included after it because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestAdWritesDoor)
#include "tst_adwritesdoor.moc"
