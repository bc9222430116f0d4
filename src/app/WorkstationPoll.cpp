/*
 * Reads the messages in the shared database and turns each action text into a change of the advert
 * list or a call into the message centre. pollOnce() passes the rows to apply() one by one and
 * deletes each after it; apply() reaches the window only through Targets and skips callbacks that
 * are not set.
 */
#include "WorkstationPoll.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "db/Dbfunc.h"

#include <QDebug>
#include <QTreeWidget>

WorkstationPoll::WorkstationPoll(Dbfunc *db, Targets targets)
    : m_db(db)
    , m_targets(std::move(targets))
{
}

int WorkstationPoll::pollOnce()
{
    if (!m_db || !m_db->isMySql)
        return 0;
    try {
        m_db->touchWorkstation();
        const DbRows rows = m_db->workstationMessages();
        for (const DbRow &row : rows) {
            apply(row.value(QStringLiteral("action")).toString());
            // Deleted whatever the effect; a failed delete is applied again next time.
            m_db->deleteWorkstationMessage(row.value(QStringLiteral("id")).toInt());
        }
        return rows.size();
    } catch (...) {
        // An exception ends the pass with 0, even if earlier rows were already applied and
        // deleted; the rows after it are not touched.
        qWarning() << ":(";
    }
    return 0;
}

bool WorkstationPoll::apply(const QString &action)
{
    // "convmove:17:3" gives id "17" and value "3". Empty parts are kept so that the positions
    // hold, and value() yields an empty string for a part that is absent.
    const QStringList parts = action.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const QString id = parts.value(1);
    const QString value = parts.value(2);
    const bool centre = m_targets.hasConversations && m_targets.hasConversations();

    if (action.contains(QLatin1String("mainmarker:"))) {
        QTreeWidget *list = m_targets.adList;
        if (!list)
            return false;
        QTreeWidgetItem *row = nullptr;
        if (auto *ads = qobject_cast<ItemListWidget *>(list)) {
            row = ads->findRowById(id);
        } else {
            // A plain tree is searched at its top level only, and the first row with the id ends
            // the loop.
            for (int i = 0; i < list->topLevelItemCount() && !row; ++i) {
                if (list->topLevelItem(i)->data(0, IdRole).toString() == id)
                    row = list->topLevelItem(i);
            }
        }
        if (!row)
            return false;
        row->setData(0, MarkerRole, value);
        return true;
    }
    if (action.contains(QLatin1String("convmarker:"))) {
        if (!centre)
            return false;
        if (m_targets.refreshConversation)
            m_targets.refreshConversation(id);
        return true;
    }
    if (action.contains(QLatin1String("convremove:"))) {
        if (!centre)
            return false;
        if (m_targets.removeConversation)
            m_targets.removeConversation(id);
        if (m_targets.updateButtons)
            m_targets.updateButtons();
        return true;
    }
    if (action.contains(QLatin1String("convmove:"))) {
        if (!centre)
            return false;
        // The inbox is one folder under two numbers: a drop stores -4, the
        // list shows it as 0.
        const auto inboxAsZero = [](int folder) { return folder == -4 ? 0 : folder; };
        // Without a folder callback the shown folder counts as 0.
        const int shown = inboxAsZero(m_targets.conversationFolder ? m_targets.conversationFolder() : 0);
        bool number = false;
        const int target = value.toInt(&number);
        // With 0 shown, a target of -4 also becomes 0, so the conversation stays in the list. A
        // target of 3 removes it, and so does a value that is not a number.
        if (number && inboxAsZero(target) == shown)
            return false;
        if (m_targets.removeConversation)
            m_targets.removeConversation(id);
        if (m_targets.updateButtons)
            m_targets.updateButtons();
        return true;
    }
    return false;
}
