/*
 * Decides whether dragged data may land on a widget and turns a drop into file names. judgeDrag
 * answers while the drag moves and takeDrop when it is released; both ask acceptable(), so they
 * agree on the same data. A drop that starts in the target itself is accepted as a move and yields
 * no names.
 */
#include "DropRules.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace DropRules {

bool acceptable(const QMimeData *data)
{
    return data
        && (data->hasImage() || data->hasFormat(QStringLiteral("text/uri-list"))
            || data->hasFormat(QStringLiteral("internal")));
}

void judgeDrag(QDragMoveEvent *event, QWidget *target)
{
    if (!acceptable(event->mimeData())) {
        event->ignore();
        return;
    }
    if (event->source() == target) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

QStringList fileNames(const QMimeData *data)
{
    QStringList names;
    // Image data is accepted as a drop but yields no names, even if addresses come with it.
    if (!data || data->hasImage() || !data->hasUrls())
        return names;
    const QList<QUrl> urls = data->urls();
    if (urls.size() == 1) {
        // A single address is first checked for a web address inside its path. "/home/a.jpg" is
        // returned as a local file, while a path containing "http:" is returned as it stands.
        const QString path = urls.first().path(QUrl::FullyDecoded);
        if (!path.contains(QLatin1String("http:")) && !path.contains(QLatin1String("https:")))
            names << urls.first().toLocalFile();
        else
            names << path;
        return names;
    }
    for (const QUrl &url : urls)
        names << url.toLocalFile();
    return names;
}

QStringList takeDrop(QDropEvent *event, QWidget *target)
{
    if (!acceptable(event->mimeData())) {
        event->ignore();
        return {};
    }
    if (event->source() == target) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return {};
    }
    const QStringList names = fileNames(event->mimeData());
    event->acceptProposedAction();
    return names;
}

} // namespace DropRules
