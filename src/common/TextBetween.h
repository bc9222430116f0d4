#pragma once

#include <QString>

// The text between the first occurrence of start and the next occurrence of
// end after it (case-sensitive). An empty start begins at the front, an empty
// end runs to the end. A missing marker gives an empty text.
QString textBetween(const QString &source, const QString &start, const QString &end);
