/*
 * Replaces the category sources behind the picker with ones whose answers a test sets beforehand.
 * While a ScriptedCategorySources object lives, its hook creates a new source for each request,
 * and all of them point to that object's single script. A test can therefore change answers
 * between calls and read the calls of all platforms and accounts from one list, in order.
 */
#pragma once

// Scripted category sources for the picker tests: every platform's source
// answers from one shared script and logs its calls. Header-only.

#include "categories/CategorySource.h"
#include "common/CategoryMatchItem.h"

#include <QHash>
#include <QStringList>

struct CategoryScript
{
    QString tree;                                   // categoryTree()
    QHash<QString, QString> descriptions;           // id -> attributeDescription()
    QList<QStringList> suggestions;                 // {id, name, attributes} per record
    bool hasPrice = true;
    QStringList calls;                              // "<platform> <call>(<arg>) [<user>]"
    std::function<void()> duringCall;               // runs inside every call (a wait)

    // Matches by substring, so a short pattern can count too much: "attributeDescription(3" finds
    // the calls for both 3 and 31, while "attributeDescription(3)" finds only the first.
    int count(const QString &call) const
    {
        int n = 0;
        for (const QString &c : calls)
            n += c.contains(call) ? 1 : 0;
        return n;
    }
};

class ScriptedCategorySource : public CategorySource
{
public:
    ScriptedCategorySource(CategoryScript *script, const QString &platform, const AccountItem &account)
        : m_script(script)
        , m_platform(platform)
        , m_user(account.username)
    {
    }

    QString categoryTree() override
    {
        log(QStringLiteral("categoryTree()"));
        return m_script->tree;
    }
    QString attributeDescription(const QString &id) override
    {
        log(QStringLiteral("attributeDescription(%1)").arg(id));
        return m_script->descriptions.value(id);
    }
    QList<CategoryMatchItem *> suggestions(const QString &text) override
    {
        log(QStringLiteral("suggestions(%1)").arg(text));
        QList<CategoryMatchItem *> list;
        // A record with fewer than three fields yields empty strings for the rest. The items are
        // new on each call and no pointer to them is kept here.
        for (const QStringList &s : qAsConst(m_script->suggestions))
            list << new CategoryMatchItem(s.value(0), s.value(1), s.value(2));
        return list;
    }
    bool categoryHasPrice(const QString &id) override
    {
        log(QStringLiteral("categoryHasPrice(%1)").arg(id));
        return m_script->hasPrice;
    }
    QString lastError() const override { return QString(); }

private:
    // Each logging method calls this before it reads its answer, so a duringCall hook that edits
    // the script still affects the call in progress.
    void log(const QString &call)
    {
        m_script->calls << m_platform + QLatin1Char(' ') + call + QStringLiteral(" [") + m_user + QLatin1Char(']');
        if (m_script->duringCall)
            m_script->duringCall();
    }

    // Not owned: the script must outlive every source that was handed out.
    CategoryScript *m_script;
    QString m_platform;
    QString m_user;
};

// Installs scripted sources for every platform while it lives.
class ScriptedCategorySources
{
public:
    ScriptedCategorySources()
    {
        // The hook captures this object, so it has to be taken out again in the destructor, or
        // later requests would use a dangling pointer.
        CategorySource::setOverride([this](const QString &platform, const AccountItem &account, Dbfunc *) {
            return new ScriptedCategorySource(&script, platform, account);
        });
    }
    ~ScriptedCategorySources() { CategorySource::setOverride({}); }

    CategoryScript script;
};
