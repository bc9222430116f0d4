#include "AdapterCategorySource.h"

#include "common/CategoryMatchItem.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "platforms/willhaben/Api_Willhaben.h"

#include <QCoreApplication>

AdapterCategorySource::AdapterCategorySource(const QString &platform, const AccountItem &account, Dbfunc *db)
    : m_platform(platform)
    , m_account(account)
    , m_db(db)
{
    if (m_account.platform.isEmpty())
        m_account.platform = platform;
}

AdapterCategorySource::~AdapterCategorySource() = default;

Api_Ebay_Kleinanzeigen *AdapterCategorySource::ebay()
{
    m_error.clear();
    if (ApiFactory::platformKey(m_platform) != QLatin1String("ebay kleinanzeigen")) {
        unavailable();
        return nullptr;
    }
    if (!m_ebay)
        m_ebay = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(m_account, m_db, &m_error);
    if (!m_ebay)
        unavailable();
    return m_ebay.get();
}

void AdapterCategorySource::unavailable()
{
    if (m_error.isEmpty())
        m_error = QCoreApplication::translate("Categories", "Für die Plattform \"%1\" gibt es keine Anbindung")
                      .arg(m_platform);
}

QString AdapterCategorySource::categoryTree()
{
    Api_Ebay_Kleinanzeigen *api = ebay();
    if (!api)
        return QString();
    const QString tree = api->getCategories();
    m_error = api->lastError();
    return tree;
}

QString AdapterCategorySource::attributeDescription(const QString &categoryId)
{
    Api_Ebay_Kleinanzeigen *api = ebay();
    if (!api)
        return QString();
    const QString description = api->getMetadata(categoryId);
    m_error = api->lastError();
    return description;
}

QList<CategoryMatchItem *> AdapterCategorySource::suggestions(const QString &text)
{
    if (ApiFactory::platformKey(m_platform) == QLatin1String("willhaben.at")) {
        m_error.clear();
        const std::unique_ptr<Api_Willhaben> willhaben = ApiFactory::createAs<Api_Willhaben>(m_account, m_db, &m_error);
        if (!willhaben)
            unavailable();
        return willhaben ? willhaben->getCategorySuggestions(text) : QList<CategoryMatchItem *>();
    }
    Api_Ebay_Kleinanzeigen *api = ebay();
    if (!api)
        return {};
    const QList<CategoryMatchItem *> items = api->matchCategories(text);
    m_error = api->lastError();
    return items;
}

bool AdapterCategorySource::categoryHasPrice(const QString &categoryId)
{
    // Without the markt.de adapter every category counts as one with price.
    Q_UNUSED(categoryId);
    return true;
}
