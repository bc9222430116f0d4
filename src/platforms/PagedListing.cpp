/*
 * Judges whether a paged listing was read whole; one negative or changed count rules that out for
 * good, whatever later pages report.
 */
#include "PagedListing.h"

void PagedListing::addPage(int reportedCount)
{
    if (reportedCount < 0 || (m_pages && reportedCount != m_count))
        m_steady = false;
    m_pages = true;
    m_count = reportedCount;
}

void PagedListing::addId(const QString &id)
{
    if (!id.isEmpty())
        m_ids.insert(id);
}

bool PagedListing::complete() const
{
    return m_pages && m_steady && m_count >= 0 && m_ids.size() == m_count;
}
