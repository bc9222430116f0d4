#pragma once

#include <QString>

class QWidget;

// The mark of a field the user changed in a bulk edit: its accessible
// description reads "modified". The bulk save writes exactly the marked
// fields and picture slots.
namespace ChangedMark {

inline QString text()
{
    return QStringLiteral("modified");
}

bool isMarked(const QWidget *widget);

// Marks the field and gives it the mark colour as its Base colour (a dark
// blue under a dark palette, else pale yellow; lightAlways keeps pale yellow).
void mark(QWidget *widget, bool lightAlways = false);

} // namespace ChangedMark
