#pragma once

#include <QString>

class QLabel;

// Shows text in a label exactly as it is: no markup, no links, whatever the
// text holds. Every label that shows outside text (names, messages, peers'
// error texts, file contents) goes through this.
void setPlainText(QLabel *label, const QString &text);

// Makes a label show its texts as plain text from now on (for labels whose
// text is set in several places).
void makePlainTextLabel(QLabel *label);

// A tool tip that shows text exactly as it is. Qt guesses whether a tool
// tip is rich text, so a text holding tags would be drawn as markup: this
// gives the text escaped inside a paragraph, which shows its characters.
QString plainToolTip(const QString &text);
