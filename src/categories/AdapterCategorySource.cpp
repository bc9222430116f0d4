/*
 * Answers category questions for one account by picking the adapter that fits its platform and
 * passing the call on. ebay() and marktDe() check the platform key, create their adapter on first
 * use and keep it for later calls. Where several platforms can answer, the others are tried first
 * and ebay() comes last, so it also produces the error for a platform nobody serves. The calls
 * share m_error, so lastError() has to be read before the next call.
 */
#include "AdapterCategorySource.h"

#include "common/CategoryMatchItem.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "platforms/marktde/Api_MarktDe.h"
#include "platforms/quoka/Api_Quoka.h"
#include "platforms/willhaben/Api_Willhaben.h"

#include <QCoreApplication>

AdapterCategorySource::AdapterCategorySource(const QString &platform, const AccountItem &account, Dbfunc *db)
    : m_platform(platform)
    , m_account(account)
    , m_db(db)
{
    // ApiFactory gets only the account, not m_platform, so an account without a platform takes the
    // one passed in.
    if (m_account.platform.isEmpty())
        m_account.platform = platform;
}

// Defined here because unique_ptr needs the complete adapter types to delete them, and the header
// only declares them.
AdapterCategorySource::~AdapterCategorySource() = default;

Api_Ebay_Kleinanzeigen *AdapterCategorySource::ebay()
{
    // Cleared first, so that an error from an earlier call does not outlive it.
    m_error.clear();
    if (ApiFactory::platformKey(m_platform) != QLatin1String("ebay kleinanzeigen")) {
        unavailable();
        return nullptr;
    }
    // A failed creation leaves m_ebay null, so the next call tries again.
    if (!m_ebay)
        m_ebay = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(m_account, m_db, &m_error);
    if (!m_ebay)
        unavailable();
    return m_ebay.get();
}

Api_MarktDe *AdapterCategorySource::marktDe()
{
    m_error.clear();
    // Unlike ebay(), a different platform is no error here: null only tells the caller to try the
    // next adapter.
    if (ApiFactory::platformKey(m_platform) != QLatin1String("markt.de"))
        return nullptr;
    if (!m_marktDe)
        m_marktDe = ApiFactory::createAs<Api_MarktDe>(m_account, m_db, &m_error);
    if (!m_marktDe)
        unavailable();
    return m_marktDe.get();
}

void AdapterCategorySource::unavailable()
{
    // A text that createAs() has already set is kept; the general one only fills the gap.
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
    // Copied after the call, because the adapter keeps its own error text.
    m_error = api->lastError();
    return tree;
}

QString AdapterCategorySource::attributeDescription(const QString &categoryId)
{
    if (Api_MarktDe *markt = marktDe()) {
        const QString description = markt->getGenericAttributes(categoryId);
        m_error = markt->lastError();
        return description;
    }
    Api_Ebay_Kleinanzeigen *api = ebay();
    if (!api)
        return QString();
    const QString description = api->getMetadata(categoryId);
    m_error = api->lastError();
    return description;
}

QList<CategoryMatchItem *> AdapterCategorySource::suggestions(const QString &text)
{
    if (ApiFactory::platformKey(m_platform) == QLatin1String("quoka")) {
        // Quoka's category search needs no session.
        m_error.clear();
        // This adapter lives for one call only and is made anew each time, unlike the two kept as
        // members.
        std::unique_ptr<Api_Quoka> quoka = ApiFactory::createAs<Api_Quoka>(m_account, m_db, &m_error);
        if (!quoka) {
            unavailable();
            return {};
        }
        const QList<CategoryMatchItem *> items = quoka->GetCategoryMatches(text);
        m_error = quoka->lastError();
        return items;
    }
    if (Api_MarktDe *markt = marktDe()) {
        const QList<CategoryMatchItem *> items = markt->getSuggestedCategories(text);
        m_error = markt->lastError();
        return items;
    }
    if (ApiFactory::platformKey(m_platform) == QLatin1String("willhaben.at")) {
        m_error.clear();
        const std::unique_ptr<Api_Willhaben> willhaben = ApiFactory::createAs<Api_Willhaben>(m_account, m_db, &m_error);
        if (!willhaben)
            unavailable();
        return willhaben ? willhaben->getCategorySuggestions(text) : QList<CategoryMatchItem *>();
    }
    // Any platform not handled above ends here, and ebay() refuses it with an error unless the key
    // is its own.
    Api_Ebay_Kleinanzeigen *api = ebay();
    if (!api)
        return {};
    const QList<CategoryMatchItem *> items = api->matchCategories(text);
    m_error = api->lastError();
    return items;
}

bool AdapterCategorySource::categoryHasPrice(const QString &categoryId)
{
    // A static function answers this, so no adapter is created and m_error stays as it was.
    return Api_MarktDe::categoryHasPrice(categoryId);
}
