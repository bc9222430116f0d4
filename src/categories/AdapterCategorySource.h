#pragma once

#include "CategorySource.h"

#include "platforms/IApi.h"

// The category source over the marketplace adapter that ApiFactory gives
// for the account. Calls a platform's adapter cannot answer fail with a
// German text.
class AdapterCategorySource : public CategorySource
{
public:
    AdapterCategorySource(const QString &platform, const AccountItem &account, Dbfunc *db);

    QString categoryTree() override;
    QString attributeDescription(const QString &categoryId) override;
    QList<CategoryMatchItem *> suggestions(const QString &text) override;
    bool categoryHasPrice(const QString &categoryId) override;
    QString lastError() const override { return m_error; }

private:
    bool ensureAdapter();
    void unavailable();

    QString m_platform;
    AccountItem m_account;
    Dbfunc *m_db;
    std::unique_ptr<IApi> m_api;
    QString m_error;
};
