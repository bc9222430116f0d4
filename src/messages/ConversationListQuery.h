#pragma once

#include "ConversationFilter.h"

#include <QString>
#include <QVariantList>

// The statement of the conversation list: its text and bound values, built
// from the folder, the top bar's boxes and search field, or a restriction
// to the conversations of one ad.
struct ConversationListQuery
{
    struct Conditions
    {
        int folder = 0;          // 0 the inbox (with -4), -50 blocked, a message folder
        QString search;          // trimmed by the builder
        bool inText = false;     // also notes, message texts and textshort
        bool archive = false;
        int account = 0;         // 0 all accounts
        int filter = 0;          // the filter box's data
        int limit = 150;         // 0 no limit
        ConversationFilter restriction;
        bool mySql = false;
    };

    QString sql;
    QString idSql;               // the same rows, their ids alone
    QVariantList values;         // of both
    QString countSql;            // count(*) under the same conditions
    QVariantList countValues;

    static ConversationListQuery build(const Conditions &c);
    // The columns a row's roles are made of, for reading rows and for
    // refreshing one row.
    static QString columns();
    // The text and the values, as one key that tells two queries apart.
    QString key() const;
    // A LIKE pattern that finds text as written ('!' escapes the wildcards).
    static QString likePattern(const QString &text);
};
