#pragma once

#include "shops/ShopImporter.h"
#include "shops/Shopware.h"

#include <QMutex>
#include <QStringList>

#include <stdexcept>

// An importer for every kind that logs its calls ("<kind> <name> open",
// "... categories", "... articles", "... close") and fails or throws where
// the test says so (by "<name> <step>"). It keeps the root folder as the
// built-in importers do.
struct ImporterScript
{
    QMutex mutex;
    QStringList calls;
    QStringList failing;     // "<name> <step>": returns false with "<name> <step> kaputt"
    QStringList throwing;    // "<name> <step>": throws std::invalid_argument

    bool step(Shopware &worker, const QString &kind, const QString &step)
    {
        const QString key = worker.current.interfaceName + QLatin1Char(' ') + step;
        {
            QMutexLocker lock(&mutex);
            calls << kind + QLatin1Char(' ') + key;
        }
        if (throwing.contains(key))
            throw std::invalid_argument("kaputt");
        if (failing.contains(key)) {
            worker.lastError = key + QStringLiteral(" kaputt");
            return false;
        }
        return true;
    }
};

class ScriptedImporter : public ShopImporter
{
public:
    ScriptedImporter(ImporterScript &script, QString kind)
        : m_script(script)
        , m_kind(std::move(kind))
    {
    }
    bool open(Shopware &w, Dbfunc &, const ShopInterface &) override { return m_script.step(w, m_kind, QStringLiteral("open")); }
    bool importCategories(Shopware &w, Dbfunc &db) override
    {
        w.ensureRootFolder(db, m_kind);
        return m_script.step(w, m_kind, QStringLiteral("categories"));
    }
    bool importArticles(Shopware &w, Dbfunc &, const ShopTargetAccounts &) override
    {
        return m_script.step(w, m_kind, QStringLiteral("articles"));
    }
    void close(Shopware &w, Dbfunc &) override { m_script.step(w, m_kind, QStringLiteral("close")); }

    static const QStringList &kinds()
    {
        static const QStringList k{ "jtl", "plentymarkets", "individual", "woocommerce", "magento", "shopware", "afterbuy" };
        return k;
    }
    // Installs the scripted importer for every kind while it lives.
    struct Installed
    {
        explicit Installed(ImporterScript &script)
        {
            for (const QString &kind : kinds())
                ShopImporter::setCreator(kind, [&script, kind] { return std::make_unique<ScriptedImporter>(script, kind); });
        }
        ~Installed()
        {
            for (const QString &kind : kinds())
                ShopImporter::setCreator(kind, {});
        }
    };

private:
    ImporterScript &m_script;
    QString m_kind;
};
