/*
 * Decides page by page whether a shop list goes on, has ended or must be given up. next() checks
 * the limits before a fetch, and accept() or skip() then moves to the following page. Once
 * complete or failed is set, next() stays false.
 */
#include "ShopPaging.h"

#include <QCoreApplication>
#include <QDebug>

ShopPaging::ShopPaging(int maxPages)
    : m_maxPages(qMax(1, maxPages))
{
}

bool ShopPaging::next()
{
    if (m_complete || m_failed)
        return false;
    // Tested before the cap, so a list with exactly as many pages as the cap ends as complete.
    // With total and cap both 3, page 4 stops here and not as a failure.
    if (m_total > 0 && m_page > m_total) {
        m_complete = true;
        return false;
    }
    if (m_page > m_maxPages) {
        m_failed = true;
        qWarning() << "Shop list has more than" << m_maxPages << "pages; the run is not taken as complete";
        return false;
    }
    return true;
}

bool ShopPaging::accept(const QByteArray &body, bool endMark, int totalPages)
{
    // On page 1 m_previous is still empty, so without the page test an empty first body would pass
    // for a repeat.
    if (endMark || (m_page > 1 && body == m_previous)) {
        m_complete = true;
        return false;
    }
    m_previous = body;
    // A page that names no total leaves the one known before in force.
    if (totalPages > 0)
        m_total = totalPages;
    ++m_page;
    return true;
}

void ShopPaging::setTotal(int totalPages)
{
    if (totalPages > 0)
        m_total = totalPages;
}

bool ShopPaging::skip()
{
    if (m_total <= 0) {
        m_failed = true;
        // Pages count from 1, so a value above 0 also tells error() which of its two texts
        // applies.
        m_stoppedAt = m_page;
        return false;
    }
    ++m_page;
    return true;
}

QString ShopPaging::error() const
{
    if (!m_failed)
        return QString();
    if (m_stoppedAt > 0)
        return QCoreApplication::translate("Shopware",
                                           "Seite %1 der Liste konnte nicht gelesen werden; ohne Seitenzahl des Shops "
                                           "wurde der Abgleich dort abgebrochen, nichts wurde entfernt")
            .arg(m_stoppedAt);
    return QCoreApplication::translate("Shopware",
                                       "Der Shop liefert mehr als %1 Seiten; der Abgleich wurde abgebrochen, "
                                       "nichts wurde entfernt")
        .arg(m_maxPages);
}
