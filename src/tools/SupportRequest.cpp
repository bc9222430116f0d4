/*
 * Stateless helpers that build the parts of a support ticket and judge the reply. The form shows
 * facts(); on sending, the log found by findLogFile() is joined to the text by withLog(),
 * ticketJson() wraps the result for the post to ticketUrl(), and isReceived() reads the answer.
 */
#include "SupportRequest.h"

#include "common/LogFile.h"
#include "common/ProgramVersion.h"
#include "common/ServiceEndpoints.h"
#include "platforms/ApiRequest.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QSysInfo>

QString SupportRequest::facts(bool mySql)
{
#ifdef Q_OS_WIN
    const QString system = QStringLiteral("Windows ") + QSysInfo::productVersion();
#else
    const QString system = QSysInfo::prettyProductName();
#endif
    // The pointer size gives the width of the running program: 8 bytes mean 64 bit.
    const QString bits = sizeof(void *) == 8 ? QStringLiteral(" 64 Bit") : QStringLiteral(" 32 Bit");
    QStringList lines;
    lines << QString() << QString() << QString();
    lines << tr("Informationen für den Support:");
    lines << tr("Mein Betriebssystem: ") + system + bits;
    if (mySql)
        lines << tr("Ich nutze MySQL als Datenbank");
    lines << QString();
    lines << QStringLiteral("Beta: ") + QStringLiteral(KALVENTO_BETA);
    return lines.join(QStringLiteral("\r\n"));
}

QString SupportRequest::findLogFile(const QString &logsPath, const QDate &today)
{
    if (logsPath.isEmpty())
        return QString();
    // Goes from new to old and stops at the first file found. On the 2nd of a month it tries the
    // 2nd, the 1st and the last two days of the month before.
    for (int back = 0; back <= 3; ++back) {
        const QString path = QDir(logsPath).filePath(logFileName(today.addDays(-back)));
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString SupportRequest::withLog(const QString &description, const QString &log)
{
    QString text = description;
    text.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    QString lines = log;
    // Each of the two characters becomes a break of its own, so "a\r\nb" turns into
    // "a<br/><br/>b".
    lines.replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return text + QStringLiteral("<br/><br/><br/>") + lines;
}

QByteArray SupportRequest::ticketJson(const QString &email, const QString &description)
{
    QJsonObject ticket;
    ticket.insert(QStringLiteral("source"), 1);
    ticket.insert(QStringLiteral("status"), 2);
    ticket.insert(QStringLiteral("priority"), 1);
    ticket.insert(QStringLiteral("subject"), QStringLiteral("Supportanfrage über Kalvento"));
    ticket.insert(QStringLiteral("email"), email);
    ticket.insert(QStringLiteral("description"), description);
    ticket.insert(QStringLiteral("type"), QStringLiteral("Support"));
    // QJsonDocument escapes quotes and control characters, so the description may hold any text.
    return QJsonDocument(ticket).toJson(QJsonDocument::Indented);
}

QString SupportRequest::ticketUrl()
{
    return ApiRequest::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("supportserver")),
                               QStringLiteral("/kalvento_v2/createticket.php"));
}

bool SupportRequest::isReceived(const QString &answer)
{
    // The status text may stand anywhere in the answer; an empty answer counts as not received.
    return answer.contains(QLatin1String("status: 201 Created"));
}
