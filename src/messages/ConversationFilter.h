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

    // The two text forms the older callers pass: "c.id = <id>" (one
    // conversation) or ad numbers in single quotes joined by ",". Empty text
    // gives no restriction; anything that is no id matches nothing.
    static ConversationFilter parse(const QString &text)
    {
        ConversationFilter f;
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return f;
        f.active = true;
        const int at = trimmed.indexOf(QLatin1String("id = "));
        if (at >= 0) {
            bool ok = false;
            const qlonglong id = trimmed.mid(at + 5).trimmed().toLongLong(&ok);
            f.conversationId = ok && id > 0 ? id : 0;
            if (f.conversationId == 0)
                f.adIds.clear();
            return f;
        }
        for (QString part : trimmed.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            part = part.trimmed();
            if (part.size() >= 2 && part.startsWith(QLatin1Char('\'')) && part.endsWith(QLatin1Char('\'')))
                part = part.mid(1, part.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
            if (!part.isEmpty())
                f.adIds << part;
        }
        return f;
    }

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
