#pragma once

#include <QString>

// The text cuts the result-page readers make. All matching is
// case-sensitive; a missing marker gives an empty text.
namespace ResultText {

// The part after the first start up to the first end after it, looking from
// position from on (so a page is scanned by index, not copied block by
// block). An empty start begins at from, an empty end runs to the end.
QString between(const QString &text, const QString &start, const QString &end, int from = 0);
// Everything after the first marker; empty when it is missing.
QString after(const QString &text, const QString &marker);
// Everything before the first marker; the whole text when it is missing.
QString before(const QString &text, const QString &marker);
// Everything after the first ">" (drops the rest of the tag of a marker).
QString innerPart(const QString &text);
// Removes tags: while the text holds a "<" and a ">", the text between them
// names a tag that is removed everywhere; stops at an empty one.
QString stripTags(const QString &text);
// Runs of blanks become one blank.
QString collapseSpaces(const QString &text);
// CR LF, CR and LF each become one blank.
QString joinLines(const QString &text);
// collapseSpaces(joinLines(text)) in one pass.
QString oneLine(const QString &text);
// The listing address + "||" + code + "||" + colour name ("#rrggbb").
QString markedLink(const QString &address, const QString &code, const QString &colour);

} // namespace ResultText
