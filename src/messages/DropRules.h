#pragma once

#include <QStringList>

class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;

// What the reply's drop targets accept and which file names a drop gives:
// pictures, URL lists and the ad editor's picture drags ("internal") are
// accepted; the file names come from the URLs only.
namespace DropRules {

bool acceptable(const QMimeData *data);
// Accepts or ignores a drag entering or moving over target.
void judgeDrag(QDragMoveEvent *event, QWidget *target);
// The file names of a drop, in the order of its URLs.
QStringList fileNames(const QMimeData *data);
// Accepts or ignores a drop on target; the file names to report (none for
// a drop that came from target itself or was refused).
QStringList takeDrop(QDropEvent *event, QWidget *target);

} // namespace DropRules
