/*
 * Fills a list row on demand. data() serves a role from the base class when it was set on the row,
 * otherwise from m_row, and the first such request runs read() for a whole batch. The Source,
 * shared by the rows of one fill, does the fetching and carries the batch size, the busy flag and
 * the failure pause. For an item it finds it must call beginRead(), setData() and endRead() in
 * that order.
 */
#include "ConversationListItem.h"

#include "ConversationListRole.h"

#include <QListWidget>

using namespace ConversationListRole;

ConversationListItem::ConversationListItem(qlonglong id, std::shared_ptr<Source> source)
    : QListWidgetItem(nullptr, kType)
    , m_id(id)
    , m_source(std::move(source))
{
    // Known at once: rows are looked up by id without reading them.
    setData(Id, QString::number(id));
}

// Title and picture take slots 0 and 1, roles 257 to 274 take 2 to 19, 276 to 278 take 20 to 22,
// and LastError takes 23. Folder, 271, thus lands in 16. A further role needs a larger kSlots, and
// m_setSlots has only 32 bits to mark them.
int ConversationListItem::slotOf(int role)
{
    switch (role) {
    case Title: return 0;
    case PicturePath: return 1;
    case LastError: return kSlots - 1;
    default: break;
    }
    if (role >= TextShort && role <= Cid)
        return role - TextShort + 2;
    if (role >= AccountLabel && role <= FixedNote)
        return role - AccountLabel + 2 + (Cid - TextShort + 1);
    return -1;
}

QVariant ConversationListItem::data(int role) const
{
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    const int slot = slotOf(role);
    if (slot < 0 || (m_setSlots & (1u << slot)))
        return QListWidgetItem::data(role);
    if (m_state == State::Waiting)
        read();
    // m_row is null for a row that is gone or not read yet: the caller then gets an empty value.
    return m_row ? m_row->at(slot) : QVariant();
}

void ConversationListItem::setData(int role, const QVariant &value)
{
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    const int slot = slotOf(role);
    if (m_reading) {
        // What the read brings is no change of the row to announce.
        if (slot >= 0 && !(m_setSlots & (1u << slot)))
            (*m_row)[slot] = value;
        return;
    }
    if (slot >= 0) {
        m_setSlots |= 1u << slot;
        // A row filled again whole needs no read any more.
        if (m_setSlots == (1u << kSlots) - 1 && m_state == State::Waiting)
            m_state = State::Read;
    }
    QListWidgetItem::setData(role, value);
}

void ConversationListItem::beginRead()
{
    if (!m_row)
        m_row.reset(new std::array<QVariant, kSlots>);
    m_reading = true;
}

void ConversationListItem::endRead()
{
    m_reading = false;
    m_state = State::Read;
}

QList<ConversationListItem *> ConversationListItem::batch() const
{
    auto *self = const_cast<ConversationListItem *>(this);
    QListWidget *list = listWidget();
    if (!list)
        return { self };
    const int row = list->row(this);
    Source &source = *m_source;
    // A walk from row 0 reads 100 rows, next asks for row 100, which equals nextRow, and goes on
    // with 200, 400 and 800 rows. A jump elsewhere falls back to 100.
    source.batch = row == source.nextRow ? qMin(2 * qMax(source.batch, kBatch), kLargestBatch) : kBatch;
    auto waiting = [&](int r) -> ConversationListItem * {
        QListWidgetItem *item = list->item(r);
        if (!item || item->type() != kType)
            return nullptr;
        auto *other = static_cast<ConversationListItem *>(item);
        return other->m_state == State::Waiting && other->m_source == m_source ? other : nullptr;
    };
    QList<ConversationListItem *> items { self };
    // The rows below first (a list is painted and walked downwards), then
    // those above, each way up to the first row read already.
    const int count = list->count();
    int r = row + 1;
    for (; r < count && items.size() < source.batch; ++r) {
        ConversationListItem *item = waiting(r);
        if (!item)
            break;
        items << item;
    }
    source.nextRow = r;
    for (int up = row - 1; up >= 0 && items.size() < source.batch; --up) {
        ConversationListItem *item = waiting(up);
        if (!item)
            break;
        items << item;
    }
    return items;
}

void ConversationListItem::read() const
{
    // busy keeps a source that asks for data() during its own read from starting another one.
    // After a failure the rows stay Waiting and come back empty until retryMs has passed.
    if (!m_source || !m_source->read || m_source->busy
        || (m_source->failed.isValid() && m_source->failed.elapsed() < m_source->retryMs))
        return;
    const QList<ConversationListItem *> items = batch();
    m_source->busy = true;
    const bool ok = m_source->read(items);
    m_source->busy = false;
    if (!ok) {
        m_source->failed.start();
        return;
    }
    m_source->failed.invalidate();
    // Rows the read did not find are gone (deleted, or their account is).
    for (ConversationListItem *item : items) {
        if (item->m_state == State::Waiting)
            item->m_state = State::Gone;
    }
}
