/*
 * Qt's layout engine drives this class through the QLayout overrides, asking for a height at a
 * given width before it sets the geometry.
 */
#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its widgets left to right and wraps them into further rows.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    // By QLayout's contract the caller owns the item returned, and an index out of range gives
    // null.
    QLayoutItem *takeAt(int index) override;

private:
    int doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric pm) const;

    // Raw pointers that QLayout does not delete itself, so freeing them falls to this class.
    QList<QLayoutItem *> m_items;
    int m_hSpace;
    int m_vSpace;
};
