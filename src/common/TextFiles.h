#pragma once

#include <QString>

// Replaces the file's content by the text in UTF-8. The new content is
// written to a temporary file first, so a failed write keeps the old file.
// Returns whether the file now holds the text.
bool writeTextFile(const QString &path, const QString &text);
