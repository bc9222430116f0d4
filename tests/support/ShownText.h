#pragma once

// What a text shows on screen, for tests of outside text that must never
// act as markup. Header-only.

#include <QLabel>
#include <QString>
#include <QTest>
#include <QTextDocument>

// The characters a text shows: rich text (by its format, or by Qt's guess
// for Qt::AutoText as labels and tool tips make it) is laid out and read
// back; plain text shows as it is. A tag that takes effect is gone from the
// result (an image leaves U+FFFC), so an outside text shown safely comes
// back unchanged.
inline QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

inline QString shownText(const QLabel *label)
{
    return shownText(label->text(), label->textFormat());
}

// Outside texts made to look like markup.
inline QStringList hostileTexts()
{
    return { QStringLiteral("<b style=color:red>Rot</b> reduziert"), QStringLiteral("Sofa <img src=x.png> neu"),
             QStringLiteral("<a href=file:///etc/passwd>Hier klicken</a>"), QStringLiteral("<u>Max</u> & Moritz"),
             QStringLiteral("Größe <S> oder <M> <script>x</script>") };
}

// The rows of a data function: one text column of that name, a row per
// hostile text.
inline void addHostileTextRows(const char *column)
{
    QTest::addColumn<QString>(column);
    for (const QString &text : hostileTexts())
        QTest::newRow(qPrintable(text)) << text;
}
