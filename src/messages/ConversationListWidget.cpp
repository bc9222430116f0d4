/*
 * Starts drags of the selected conversations. startDrag() packs them with dragPayload() and offers
 * a move only. It ignores the result of exec(), so a finished move takes no row out of the list
 * here.
 */
#include "ConversationListWidget.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>

ConversationListWidget::ConversationListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setDragEnabled(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QByteArray ConversationListWidget::dragPayload(const QList<QListWidgetItem *> &rows)
{
    QStringList entries;
    // Two rows give for example 12|0,15|7; a row without a folder value is sent with 0.
    for (QListWidgetItem *row : rows)
        entries << row->data(262).toString() + QLatin1Char('|') + QString::number(row->data(271).toInt());
    return entries.join(QLatin1Char(',')).toUtf8();
}

void ConversationListWidget::startDrag(Qt::DropActions)
{
    if (!currentItem())
        return;
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/x-conversationlist"), dragPayload(selectedItems()));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QPixmap picture(QStringLiteral(":/smallimages/images/Unit.png"));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    drag->exec(Qt::MoveAction);
}
