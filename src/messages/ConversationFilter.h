#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// What the conversation list is restricted to when it shows the
// conversations of one ad: the marketplace ad ids they are about, or one
// conversation. The values reach the query as bound values only.
struct ConversationFilter
{
    bool active = false;   // false: the list is not restricted
    QStringList adIds;
    qlonglong conversationId = 0;

    bool isEmpty() const { return !active; }

    // The condition on conversationsx (alias c) with its placeholders; the
    // values are appended to values in their order. Empty when isEmpty();
    // an active filter without ids matches nothing.
    QString condition(QVariantList &values) const
    {
        if (!active)
            return QString();
        if (conversationId > 0) {
            values << conversationId;
            return QStringLiteral("c.id = ?");
        }
        if (adIds.isEmpty())
            return QStringLiteral("1 = 0");
        QStringList marks;
        for (const QString &id : adIds) {
            marks << QStringLiteral("?");
            values << id;
        }
        return QStringLiteral("c.adid IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }
};
