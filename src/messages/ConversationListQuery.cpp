/*
 * Builds the list statement, a variant with the ids alone and a count from one set of conditions.
 * build() collects SQL fragments and bound values side by side, and both must be added in the same
 * order, because the placeholders are filled by position. A restriction to one ad replaces search,
 * archive, account, filter and folder, while the account join and the limit still apply to it.
 */
#include "ConversationListQuery.h"

#include <QStringList>

QString ConversationListQuery::columns()
{
    // What the row's roles are made of, nothing more.
    return QStringLiteral("c.folder, c.lasterror, c.fixednote, c.id, c.account, c.adtitle, c.adimage, "
                          "c.buyername, c.sellername, c.cid, c.cidlong, c.adid, c.role, c.unread, c.marker, "
                          "c.textshort, c.boundness, c.platform, c.receiveddate, c.viewcount, "
                          "c.watchcount, c.price, c.pricetype, a.accountname, a.username");
}

// The escape character is doubled first; done last, it would also double the marks just put before
// the wildcards. Example: 50%_! becomes %50!%!_!!%.
QString ConversationListQuery::likePattern(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('!'), QLatin1String("!!"));
    escaped.replace(QLatin1Char('%'), QLatin1String("!%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("!_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// Example: a search with inText, account 3, folder 7 and limit 150 binds the pattern seven times,
// then 3, 7 and 150. countValues holds the first nine of these ten.
ConversationListQuery ConversationListQuery::build(const Conditions &c)
{
    QStringList conditions;
    QVariantList values;
    if (!c.restriction.isEmpty()) {
        conditions << c.restriction.condition(values);
    } else {
        const QString search = c.search.trimmed();
        if (!search.isEmpty()) {
            const QString pattern = likePattern(search);
            QStringList any;
            for (const char *column : { "c.adid", "c.adtitle", "c.buyername", "c.sellername" }) {
                any << QLatin1String(column) + QStringLiteral(" LIKE ? ESCAPE '!'");
                values << pattern;
            }
            if (c.inText) {
                any << QStringLiteral("c.id IN (SELECT parentid FROM conversationsx_notes WHERE note LIKE ? "
                                      "ESCAPE '!')");
                any << QStringLiteral("c.jsontextdata LIKE ? ESCAPE '!'");
                any << QStringLiteral("c.textshort LIKE ? ESCAPE '!'");
                values << pattern << pattern << pattern;
            }
            // AND binds tighter than OR: without the parentheses a hit in one column would bypass
            // the archive, account and folder conditions.
            conditions << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
        conditions << (c.archive ? QStringLiteral("c.archiv = 1") : QStringLiteral("c.archiv = 0"));
        if (c.account > 0) {
            conditions << QStringLiteral("c.account = ?");
            values << c.account;
        }
        switch (c.filter) {
        case 1: conditions << QStringLiteral("c.boundness = 'INBOUND'"); break;
        case 2: conditions << QStringLiteral("c.boundness = 'OUTBOUND'"); break;
        case 3: conditions << QStringLiteral("c.unread = 1"); break;
        case 4: conditions << QStringLiteral("c.marker > 0"); break;
        case 5: conditions << QStringLiteral("c.ratingPossible = 1"); break;
        default: break;
        }
        if (c.folder != 0) {
            conditions << QStringLiteral("c.folder = ?");
            values << c.folder;
        } else {
            conditions << QStringLiteral("(c.folder = 0 OR c.folder = -4)");
        }
    }
    // A conversation whose account row is missing is neither listed nor counted.
    conditions << QStringLiteral("a.id = c.account");
    const QString where = conditions.join(QStringLiteral(" AND "));
    // The stored text is turned into a date in the dialect of the database in use; among equal
    // dates the higher id comes first, which keeps the order fixed.
    const QString order = c.mySql ? QStringLiteral("STR_TO_DATE(c.receiveddate, '%Y-%m-%d %T')")
                                  : QStringLiteral("datetime(c.receiveddate)");

    ConversationListQuery q;
    QString rest = QStringLiteral(" FROM conversationsx c, accounts a WHERE ") + where + QStringLiteral(" ORDER BY ")
                   + order + QStringLiteral(" DESC, c.id DESC");
    if (c.limit > 0)
        rest += QStringLiteral(" LIMIT 0,?");
    q.sql = QStringLiteral("SELECT ") + columns() + rest;
    q.idSql = QStringLiteral("SELECT c.id") + rest;
    q.values = c.limit > 0 ? values + QVariantList{ c.limit } : values;
    // Built without the limit, so the count tells how many rows match, not how many the list
    // fetches.
    q.countSql = QStringLiteral("SELECT count(*) FROM conversationsx c, accounts a WHERE ") + where;
    q.countValues = values;
    return q;
}

// The separator keeps neighbouring values apart: without it 1 and 23 would give the same key as 12
// and 3.
QString ConversationListQuery::key() const
{
    QStringList parts { sql };
    for (const QVariant &v : values)
        parts << v.toString();
    return parts.join(QChar(0x1f));
}
