#pragma once

#include "adlist/ShapedTextCache.h"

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
    // Off: every shape and text is drawn as Qt lays it out, for tests that
    // compare the pixels of both ways. On (the default), shapes that look
    // alike in many rows are drawn once and copied, and one-line texts are
    // shaped once.
    static void setShortcuts(bool on);

private:
    enum FontSlot { BoldLargeSlot, NormalSlot, NormalLargeSlot, BoldSlot };
    // The fonts and measures of a row, for the list's font.
    struct Fonts
    {
        explicit Fonts(const QFont &base);
        QFont key;
        QFont boldLarge, normal, normalLarge, bold;
        QFontMetrics normalMetrics, normalLargeMetrics, boldMetrics;
        int normalHeight, normalLargeHeight, letterHeight;
        QRect badgeBox;
        quint64 id; // tells the font sets of the cached pieces apart
    };
    const Fonts &fonts() const;
    // A row's picture for the box; the file is asked again after a while,
    // not on every paint.
    QPixmap rowPicture(const QString &path, const QSize &box) const;
    // drawText(rect, flags, text) of a one-line text, from the shaped text
    // when it has one font and fits.
    void drawLine(QPainter *painter, FontSlot slot, const QFont &font, const QRect &rect, int flags,
                  const QString &text) const;
    // QFontMetrics::elidedText at the right, kept for texts painted again.
    QString elided(FontSlot slot, const QFontMetrics &metrics, const QString &text, int width) const;

    struct Picture
    {
        QPixmap pixmap;
        QSize box;
        qint64 modified = -1; // of the file when it was taken
        QElapsedTimer checked;
    };
    mutable QHash<QString, Picture> m_pictures;
    mutable ShapedTextCache m_texts;
    struct ElideKey
    {
        int slot;
        int width;
        QString text;
        bool operator==(const ElideKey &o) const { return slot == o.slot && width == o.width && text == o.text; }
    };
    friend uint qHash(const ElideKey &key, uint seed) noexcept
    {
        return qHash(key.text, seed) ^ uint(key.width << 4) ^ uint(key.slot);
    }
    mutable QHash<ElideKey, QString> m_elided;

    QWidget *m_list;
    mutable std::unique_ptr<Fonts> m_fonts;
    int m_rowHeight;
    QPixmap m_viewsIcon;
    QPixmap m_watchersIcon;
};
