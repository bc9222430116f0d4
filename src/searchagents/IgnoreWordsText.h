#pragma once

#include <QString>

// How the agents' ignore words are shown and stored. The user separates
// words with commas; stored texts may have a blank after a comma or not,
// and older ones line breaks.
namespace IgnoreWordsText {

// Every separator as one comma and one blank; line breaks become separators.
QString forDisplay(const QString &stored);

// Line feeds and carriage returns become commas (a CR LF two of them, an
// empty word the filing drops); nothing else changes.
QString forStorage(const QString &typed);

} // namespace IgnoreWordsText
