#pragma once

#include "CategorySource.h"

class Api_Ebay_Kleinanzeigen;
class Api_MarktDe;

// The category source over the marketplace adapter that ApiFactory gives
// for the account. A platform whose adapter offers a call not (yet) fails
// it with a German text.
class AdapterCategorySource : public CategorySource
{
public:
    AdapterCategorySource(const QString &platform, const AccountItem &account, Dbfunc *db);
    ~AdapterCategorySource() override;

    QString categoryTree() override;
    QString attributeDescription(const QString &categoryId) override;
    QList<CategoryMatchItem *> suggestions(const QString &text) override;
    bool categoryHasPrice(const QString &categoryId) override;
    QString lastError() const override { return m_error; }

private:
    // The eBay Kleinanzeigen adapter, made on first use; null (with
    // m_error) for another platform or when none can be made.
    Api_Ebay_Kleinanzeigen *ebay();
    // The markt.de adapter, the same way.
    Api_MarktDe *marktDe();
    void unavailable();

    QString m_platform;
    AccountItem m_account;
    Dbfunc *m_db;
    std::unique_ptr<Api_Ebay_Kleinanzeigen> m_ebay;
    std::unique_ptr<Api_MarktDe> m_marktDe;
    QString m_error;
};
