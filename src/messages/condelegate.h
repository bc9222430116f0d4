#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHash>
#include <QPixmap>

#include <memory>

class QWidget;

// Paints one conversation row: picture, partner, date, title, last message,
// platform badge, bottom line (state, hint or counters and account) and
// price; unread rows and markers colour the background.
class condelegate : public QAbstractItemDelegate
{
public:
    explicit condelegate(QWidget *list);
    ~condelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // "\r\n", "\r", "\n" and two blanks each become one blank, once each.
    static QString cleanText(QString text);
    // The background of a marked row, from top to bottom; false when the
    // marker is none or an own marker without a usable colour.
    static bool markerBand(int marker, QColor &top, QColor &bottom);

private:
    // The fonts and measures of a row, for the list's font.
    struct Fonts
    {
        explicit Fonts(const QFont &base);
        QFont key;
        QFont boldLarge, normal, normalLarge, bold;
        QFontMetrics normalMetrics, normalLargeMetrics, boldMetrics;
        int normalHeight, normalLargeHeight, letterHeight;
        QRect badgeBox;
    };
    const Fonts &fonts() const;
    // A row's picture for the box; the file is asked again after a while,
    // not on every paint.
    QPixmap rowPicture(const QString &path, const QSize &box) const;

    struct Picture
    {
        QPixmap pixmap;
        QSize box;
        QElapsedTimer checked;
    };
    mutable QHash<QString, Picture> m_pictures;

    QWidget *m_list;
    mutable std::unique_ptr<Fonts> m_fonts;
    int m_rowHeight;
    QPixmap m_viewsIcon;
    QPixmap m_watchersIcon;
};
