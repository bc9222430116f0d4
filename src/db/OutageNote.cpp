/*
 * told() asks the option when there is a database and m_toldHere only without one; end() clears
 * the option only if it is set.
 */
#include "OutageNote.h"

#include "Dbfunc.h"

#include <utility>

OutageNote::OutageNote(Dbfunc *db, QString name)
    : m_db(db)
    , m_name(std::move(name))
{
}

bool OutageNote::told() const
{
    if (!m_db)
        return m_toldHere;
    return m_db->getOption(m_name) == QLatin1String("1");
}

bool OutageNote::noteTold()
{
    m_toldHere = true;
    return !m_db || m_db->setOption(m_name, QStringLiteral("1"));
}

void OutageNote::end()
{
    m_toldHere = false;
    if (m_db && told())
        m_db->setOption(m_name, QString());
}
