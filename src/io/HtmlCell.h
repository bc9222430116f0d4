#pragma once

#include <QString>

class HtmlPlainText;

// The markup of a description cell of an imported file. A tag counts only
// when it is one: a closing tag of an HTML element, or an element's opening
// tag that has attributes, closes itself, needs no closing tag (br, p, li,
// …) or is closed by a closing tag after it. Anything else in angle brackets
// ("Größe <S> oder <M>") is text.
class HtmlCell
{
public:
    // True when the text holds at least one tag.
    static bool holdsMarkup(const QString &text);
    // The text as a rich-text document shows it, as plain text. The line
    // breaks of the text stay (beside a block element's tag they are only
    // layout and go), and what only looks like a tag stays as it is.
    static QString toPlainText(const QString &html, HtmlPlainText &document);
};
