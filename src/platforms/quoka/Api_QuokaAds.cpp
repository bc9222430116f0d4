/*
 * Reads the account's ads page by page until the page count reported by Quoka is reached. Each
 * pass sends one request, has QuokaReplies parse the body and appends that page's ads; the HTTP
 * result and the parsing are judged separately. An early exit returns what was read so far, so
 * m_error, cleared at the start, is what tells a whole list from a partial one.
 */
#include "Api_Quoka.h"

#include "common/Clock.h"

#include <QDebug>

QList<AdItem> Api_Quoka::getAdList()
{
    m_error.clear();
    if (!SetSecurity())
        return {};
    QList<AdItem> ads;
    int previousPageCount = -1;
    // The end test follows the request, so one page past the last is asked for: with a page count
    // of 3 the offsets run 0, 10, 20 and 30.
    for (int page = 0, offset = 0;; ++page, offset += 10) {
        if (page >= kMaxPages) {
            m_error = tr("Die Anzeigenliste von Quoka hat mehr als %1 Seiten; sie wurde nicht vollständig gelesen")
                          .arg(kMaxPages);
            return ads;
        }
        Call call;
        call.path = QStringLiteral("/CustCenterGetAdList");
        call.accept = "*              *";
        call.query = partnerKeys();
        call.query << pair(QStringLiteral("elmid"), m_session.elementId)
                   << pair(QStringLiteral("securitykey"), m_session.securityKey)
                   << pair(QStringLiteral("count"), QStringLiteral("10"))
                   << pair(QStringLiteral("offset"), QString::number(offset))
                   << pair(QStringLiteral("output"), QStringLiteral("json"));
        const ApiReply reply = send(call);
        // No return here: a body that still parses gives its ads, while the text stays and marks
        // the list as incomplete.
        if (!reply.ok)
            m_error = reply.errorText;
        if (reply.httpStatus > 0)
            httpStatus = reply.httpStatus;

        QuokaReplies::AdPage result;
        if (!QuokaReplies::readAdPage(reply.rawBody, m_session.customerNumber, Clock::now(), result)) {
            m_error = tr("Fehler beim lesen der Anzeigen Quoka");
            return ads;
        }
        if (!result.hasResultSet) {
            // The page after the last one may come without a list; any
            // other page without one leaves the list incomplete.
            if (page > 0 && offset >= previousPageCount * 10)
                return ads;
            bool logBody = false;
            QString refusal;
            QuokaReplies::resultState(reply.rawBody, QString(), refusal, logBody);
            m_error = tr("Die Anzeigenliste von Quoka ist unvollständig");
            if (!refusal.isEmpty() && refusal != tr("Die Rückgabe konnte nicht gelesen werden"))
                m_error += QStringLiteral(": ") + refusal;
            qWarning() << "Quoka ad list without its list on page" << page << reply.rawBody.left(500);
            return ads;
        }
        for (const QString &line : qAsConst(result.continuable))
            qInfo().noquote() << line;
        ads << result.ads;
        // Kept for the next pass, because a page without a list is judged by the count before it:
        // after a count of 3, offset 30 is the normal end and offset 20 is a gap.
        previousPageCount = result.pageCount;
        if (offset >= result.pageCount * 10)
            return ads;
    }
}
