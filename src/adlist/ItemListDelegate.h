#pragma once

#include "MarketplaceBadges.h"
#include "ShapedTextCache.h"
#include "ShapedWordCache.h"
#include "TextSpriteCache.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QPixmap>
#include <QRect>

#include <array>
#include <functional>
#include <memory>

class QTreeView;

// Paints one compact ad row: thumbnail with paid-feature strip, title,
// subtitle, status line, account tags, counters, price, bottom line, marker
// and message bands, and the marketplace badges. A click on a badge opens
// the ad online or offers to publish it again (askReinsert).
class ItemListDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit ItemListDelegate(QTreeView *view);
    ~ItemListDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The badges of a row as paint lays them out.
    BadgeBand badgesFor(const QRect &rowRect, const QModelIndex &index) const;
    // Handles a click at pos on the badges of the row in rowRect; true when
    // it hit a badge that acted.
    bool clickBadge(const QRect &rowRect, const QModelIndex &index, const QPoint &pos);

    int rowHeight() const { return 8 * charHeight; }

    // Plain Latin texts are measured from a table of advances and drawn at
    // their baseline instead of being laid out in their rect, recurring
    // short ones from their kept glyph runs, and the thumbnail frame is
    // copied; off, every text takes Qt's layout and the frame is drawn
    // (tests compare the two).
    static void setTextShortcuts(bool on);

    // Where the last painted row drew its badges.
    mutable QRect ebayRect, marktRect, quokaRect, shpockRect, gLetterRect, willhabenRect;
    mutable QString shpockIds, willhabenIds;

signals:
    void askReinsert(QString platformId, QString platform, QString itemId);

private:
    // The fonts of a row and their metrics, made again only when the
    // view's font changes.
    struct Fonts
    {
        QFont base, normal, bold, bigBold, bigNormal, small, note;
        QFontMetrics baseFm{base}, normalFm{normal}, boldFm{bold}, bigBoldFm{bigBold}, bigNormalFm{bigNormal},
            smallFm{small}, noteFm{note};
        QFontMetricsF normalF{normal}, boldF{bold}, bigBoldF{bigBold}, smallF{small}, noteF{note};
        // Advances of the Latin-1 characters, to tell a text that fits
        // without laying it out.
        std::array<int, 256> normalW, boldW, bigBoldW, smallW, noteW;
        quint64 id = 0; // a new one for every set of fonts
        int smallD = 0, normalD = 0, normalCap = 0, badgeUnit = 0;
    };
    const Fonts &fonts() const;
    enum FontSlot { NormalSlot, BoldSlot, BigBoldSlot, BigNormalSlot, SmallSlot, NoteSlot };
    // The text elided at the right to width, drawn as drawText(rect,
    // Qt::AlignLeft | vertical, elidedText(text)) would draw it (vertical
    // Qt::AlignTop or Qt::AlignVCenter).
    void drawElided(QPainter *p, FontSlot slot, const QFont &font, const QFontMetrics &fm,
                    const std::array<int, 256> &widths, const QFontMetricsF &fmF, const QRect &rect, const QString &text,
                    int width, Qt::Alignment vertical = Qt::AlignTop) const;
    // A one-line text that recurs from row to row (counters, prices, dates)
    // drawn as drawText(rect, flags, text) would draw it.
    // The first characters of text that fit width with an ellipsis after
    // them, as elidedText cuts it: cursorAt gives the x of each of its n
    // characters and drawFirst draws the first ones. False, without
    // drawing, for a font without an ellipsis.
    bool drawCut(QPainter *p, FontSlot slot, const QFont &font, const QPointF &baseline, const QString &text,
                 const QRawFont &rawFont, int n, const std::function<qreal(int)> &cursorAt,
                 const std::function<void(int)> &drawFirst, int width) const;
    void drawRecurring(QPainter *p, FontSlot slot, const QFont &font, const QRect &rect, int flags,
                       const QString &text) const;
    QFont bigBoldFont() const;

    QTreeView *view;
    mutable std::unique_ptr<Fonts> rowFonts;
    mutable ShapedTextCache recurringTexts;
    mutable ShapedWordCache shapedWords;
    mutable TextSpriteCache textSprites;
    int charHeight = 0;
    QPixmap viewsIcon, watchersIcon, messagesIcon, quantityIcon, planningIcon;
    QColor ebayGreen{181, 233, 65};
    QString ebayLetter = QStringLiteral("k");
};
