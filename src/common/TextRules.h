#pragma once

#include <QRegularExpression>
#include <QString>
#include <QVector>

// The rule language with which a shop interface corrects the descriptions of
// the articles it imports: one command per line (REMOVEHTML[], FIXTABLE[],
// REPLACE[a||b], REGULAREXP[p||r], REMOVE[s||e], ADD[t], INSERT[n||t],
// MAXLENGTH[n], each optionally "||article number"), worked in line order.
// REPLACE2[a||b] lines run in a separate, final pass.
//
// A rule text is compiled once (its regular expressions included) and can
// then be applied to any number of descriptions.
class TextRules
{
public:
    explicit TextRules(const QString &rules);

    // Runs every command but REPLACE2[.
    void apply(QString &description, const QString &articleNumber) const;
    // Runs only the REPLACE2[ lines.
    void applyReplace2(QString &description, const QString &articleNumber) const;

private:
    enum class Kind { RemoveHtml, FixTable, Replace, RegularExp, Remove, Add, InsertFront, InsertAt, MaxLength, Nothing };

    struct Command
    {
        Kind kind = Kind::Add;
        bool restricted = false; // applies only to the article below
        QString article;
        QString first;           // search text, start marker, inserted text
        QString second;          // replacement, end marker
        QRegularExpression pattern;
        int number = 0;          // line number or length
    };
    using Line = QVector<Command>;

    static QStringList splitLines(const QString &rules);
    static Line parseLine(QString line);
    static Line parseReplace2Line(const QString &line);
    static void run(const Line &line, QString &description, const QString &articleNumber);
    static void runCommand(const Command &command, QString &description);

    QVector<Line> m_lines;
    QVector<Line> m_replace2Lines;
};

// Applies a rule text to one description in place. Compiled rule texts are
// kept per thread, so calling this for every article of an import compiles
// the rules only once.
void applyTextRules(QString &description, const QString &articleNumber, const QString &rules);
void applyReplace2Rules(QString &description, const QString &articleNumber, const QString &rules);
