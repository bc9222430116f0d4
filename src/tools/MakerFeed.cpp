/*
 * Fetches a feed once, cuts the version text out of it and sets a failure text for the first check
 * that fails, on which ok() rests.
 */
#include "MakerFeed.h"

#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/ProgramVersion.h"
#include "common/TextBetween.h"

#include <QDebug>
#include <QUrl>

MakerFeed MakerFeed::fetch(const QString &url, int timeoutSeconds, const QString &begin, const QString &end)
{
    MakerFeed feed;
    int status = 0;
    feed.m_text = httpRequest(url, timeoutSeconds, false, &status);
    const QString host = QUrl(url).host();
    if (feed.m_text.contains(begin))
        feed.m_version = textBetween(feed.m_text, begin, end).trimmed();
    // The order decides which cause is named: a 503 answer with an error page is told as refused,
    // not as lacking a version, and a blank body with status 200 as no answer.
    if (status == 0) {
        feed.m_failure = replyRefusalOr(tr("Der Downloadserver %1 ist nicht erreichbar (keine Verbindung oder keine "
                                           "Antwort innerhalb von %2 Sekunden).")
                                            .arg(host)
                                            .arg(timeoutSeconds));
    } else if (status < 200 || status > 299) {
        feed.m_failure = tr("Der Downloadserver %1 hat die Anfrage abgelehnt (HTTP %2).").arg(host).arg(status);
    } else if (feed.m_text.trimmed().isEmpty()) {
        feed.m_failure = tr("Der Downloadserver %1 hat keine Antwort geschickt (Verbindung abgebrochen oder leere "
                            "Antwort).")
                             .arg(host);
    } else if (versionNumber(feed.m_version) <= 0) {
        feed.m_failure = tr("Die Antwort des Downloadservers %1 ist nicht lesbar: sie enthält keine Versionsangabe.")
                             .arg(host);
    }
    // A failed read keeps neither text nor version, so a version found in an error page does not
    // reach the caller.
    if (!feed.ok()) {
        qWarning() << "Feed not read:" << urlForLog(url) << "status" << status;
        feed.m_text.clear();
        feed.m_version.clear();
    }
    return feed;
}
