#pragma once

#include <QElapsedTimer>
#include <QListWidgetItem>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

// A conversation-list row that knows its id at once and reads the rest of
// its columns when a role is first asked for, together with the rows
// around it that are not read yet: a list of many thousand conversations
// is filled without reading them all. Roles set on the row (the draft, a
// send under way, a marker, a row filled again) win over what is read
// later; a row whose conversation is gone when it is read stays empty, and
// one whose read failed is read again when asked after a pause.
class ConversationListItem : public QListWidgetItem
{
public:
    // Reads the rows of the items in one go: it fills each item found
    // between beginRead() and endRead(), with setData, and returns false
    // when the read itself failed. Shared by the rows of one fill; reset
    // when its owner goes.
    struct Source
    {
        std::function<bool(const QList<ConversationListItem *> &items)> read;
        // Rows read one after the other (a search or a walk over all rows)
        // are read in growing batches.
        int nextRow = -1;
        int batch = 0;
        bool busy = false;
        // After a failed read rows stay unknown for a while before they are
        // read again: a paint does not wait for the database each time.
        int retryMs = 5000;
        QElapsedTimer failed;
    };

    ConversationListItem(qlonglong id, std::shared_ptr<Source> source);

    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;

    qlonglong id() const { return m_id; }
    bool isRead() const { return m_state != State::Waiting; }
    // For Source::read: the setData calls in between are the row as read.
    void beginRead();
    void endRead();

    static constexpr int kType = QListWidgetItem::UserType + 1;
    // How many rows one read takes: first, and at most when rows are read
    // one after the other.
    static constexpr int kBatch = 100;
    static constexpr int kLargestBatch = 800;

private:
    enum class State { Waiting, Read, Gone };
    // The place of a role the list query fills; -1 for others.
    static int slotOf(int role);
    static constexpr int kSlots = 24;
    void read() const;
    QList<ConversationListItem *> batch() const;

    qlonglong m_id;
    std::shared_ptr<Source> m_source;
    State m_state = State::Waiting;
    bool m_reading = false;
    quint32 m_setSlots = 0; // roles set on the row, which win over the read ones
    std::unique_ptr<std::array<QVariant, kSlots>> m_row;
};
