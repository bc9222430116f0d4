#pragma once

#include <QString>
#include <QVariantMap>

// The columns of one due searchquery row that running an agent reads.
struct SearchAgentRow
{
    int id = 0;
    QString title;
    QString ownUrl;
    int hasRead = 0;       // 1: announce new results on the desktop
    int emailNotify = 0;   // 1: mail new results (with the option EmailNotify)
    QString soundFile;
    QString ignoreKeywords;
    int syncSteps = 0;
    QString lastExecute;

    static SearchAgentRow fromRecord(const QVariantMap &row)
    {
        SearchAgentRow a;
        a.id = row.value(QStringLiteral("id")).toInt();
        a.title = row.value(QStringLiteral("title")).toString();
        a.ownUrl = row.value(QStringLiteral("ownurl")).toString();
        a.hasRead = row.value(QStringLiteral("hasread")).toInt();
        a.emailNotify = row.value(QStringLiteral("emailnotify")).toInt();
        a.soundFile = row.value(QStringLiteral("soundfile")).toString();
        a.ignoreKeywords = row.value(QStringLiteral("ignorekeywords")).toString();
        a.syncSteps = row.value(QStringLiteral("syncsteps")).toInt();
        a.lastExecute = row.value(QStringLiteral("lastexecute")).toString();
        return a;
    }
    int folder() const { return id - 999; }
};
