#include "AdapterCategorySource.h"

#include "common/CategoryMatchItem.h"
#include "platforms/ApiFactory.h"

#include <QCoreApplication>

AdapterCategorySource::AdapterCategorySource(const QString &platform, const AccountItem &account, Dbfunc *db)
    : m_platform(platform)
    , m_account(account)
    , m_db(db)
{
    if (m_account.platform.isEmpty())
        m_account.platform = platform;
}

bool AdapterCategorySource::ensureAdapter()
{
    m_error.clear();
    if (!m_api)
        m_api = ApiFactory::create(m_account, m_db, &m_error);
    return m_api != nullptr;
}

void AdapterCategorySource::unavailable()
{
    if (m_error.isEmpty())
        m_error = QCoreApplication::translate("Categories", "Für die Plattform \"%1\" gibt es keine Anbindung")
                      .arg(m_platform);
}

QString AdapterCategorySource::categoryTree()
{
    ensureAdapter();
    unavailable();
    return QString();
}

QString AdapterCategorySource::attributeDescription(const QString &categoryId)
{
    Q_UNUSED(categoryId);
    ensureAdapter();
    unavailable();
    return QString();
}

QList<CategoryMatchItem *> AdapterCategorySource::suggestions(const QString &text)
{
    Q_UNUSED(text);
    ensureAdapter();
    unavailable();
    return {};
}

bool AdapterCategorySource::categoryHasPrice(const QString &categoryId)
{
    Q_UNUSED(categoryId);
    return true;
}
