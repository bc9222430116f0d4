#pragma once

// An ad list on a fresh database with scripted marketplace adapters and
// recorders for what the ad operations report to the main window.

#include "DbTestEngine.h"
#include "ScriptedApi.h"

#include "adlist/ItemListRole.h"
#include "adlist/ItemListWidget.h"
#include "adops/AdActionHost.h"
#include "db/Dbfunc.h"
#include "folders/AdListState.h"

#include <QMap>
#include <QWidget>
#include <QStringList>

#include <memory>

struct NewsLine
{
    QString kind;
    QString title;
    QString message;
    QString id;
};

class AdOpsFixture
{
public:
    // scripted false: the program's own adapters answer (against fakes).
    explicit AdOpsFixture(const QString &engine = QStringLiteral("sqlite"), bool scripted = true)
        : env(engine)
    {
        if (scripted)
            apis = std::make_unique<ScriptedApiFactory>();
        db = env.openMain();
        // In a window of its own, as in the program: the window stays
        // enabled while an action disables the list.
        list = std::make_unique<ItemListWidget>(&window);
        list->setDatabase(db.get());
        list->setState(&state);
        list->resize(800, 600);
        host.db = db.get();
        host.list = list.get();
        host.state = &state;
        host.running = &running;
        host.addNews = [this](const QString &k, const QString &t, const QString &m, const QString &i) {
            news.append({ k, t, m, i });
        };
        host.changeFolderCount = [this](int folder, int delta) { counts[folder] += delta; };
        // As the window does: the list takes no input while an action runs.
        host.setMainWidgetsEnabled = [this](bool enabled) {
            enabledCalls << enabled;
            list->setEnabled(enabled);
        };
        host.freezeItemList = [this](bool freeze) {
            list->setUpdatesEnabled(!freeze);
            list->blockSignals(freeze);
        };
        host.updateStatusBar = [this](const QString &text, int total, int detail) {
            status << QStringLiteral("%1 %2/%3").arg(text).arg(detail).arg(total);
        };
        host.trayMessage = [this](const QString &title, const QString &text) { tray << title + QStringLiteral(": ") + text; };
    }

    bool isValid() const { return env.isValid() && db && db->lastError.isEmpty(); }
    ApiScript &script() { return apis->script(); }

    int account(const QString &platform, const QString &user = QStringLiteral("verkaeufer"))
    {
        return db->insertRecord({ { "platform", platform }, { "username", user }, { "accountname", user },
                                  { "active", 1 } },
                                QStringLiteral("accounts"));
    }
    int ad(QVariantMap values)
    {
        if (!values.contains(QStringLiteral("folderactive")))
            values.insert(QStringLiteral("folderactive"), 0);
        if (!values.contains(QStringLiteral("title")))
            values.insert(QStringLiteral("title"), QStringLiteral("Sofa"));
        return db->insertRecord(values, QStringLiteral("items"));
    }
    int platformRow(int adId, const QString &type, int accountId, const QString &platformId, int active = 1)
    {
        return db->insertRecord({ { "ip_parentid", adId }, { "ip_platformtype", type }, { "ip_account", accountId },
                                  { "ip_active", active }, { "ip_itemid", platformId }, { "ip_state", "ACTIVE" } },
                                QStringLiteral("ip_items_platforms"));
    }
    // Shows the folder and selects the ads (in this order).
    void show(int folder, const QList<int> &selected = {}, int kind = -100)
    {
        state.currentFolder = folder;
        state.currentFolderKind = kind;
        list->reloadData();
        list->clearSelection();
        for (int id : selected) {
            if (QTreeWidgetItem *row = list->findRowById(QString::number(id)))
                row->setSelected(true);
        }
    }
    // For folders whose list query needs more set-up (search agents): the
    // rows of exactly these ads, all selected.
    void pick(int folder, int kind, const QList<int> &ids)
    {
        state.currentFolder = folder;
        state.currentFolderKind = kind;
        list->clear();
        for (int id : ids) {
            auto *row = new QTreeWidgetItem(QStringList{ value(id, "title") });
            row->setData(0, IdRole, QString::number(id));
            row->setData(0, FolderRole, QString::number(folder));
            list->addTopLevelItem(row);
            row->setSelected(true);
        }
    }
    QString value(int id, const QString &column, const QString &table = QStringLiteral("items"),
                  const QString &key = QStringLiteral("id"))
    {
        return db->selectValue(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(column, table, key).arg(id));
    }
    QStringList newsKinds() const
    {
        QStringList kinds;
        for (const NewsLine &n : news)
            kinds << n.kind;
        return kinds;
    }
    QStringList newsMessages() const
    {
        QStringList messages;
        for (const NewsLine &n : news)
            messages << n.message;
        return messages;
    }
    int rows(const QString &statement) { return db->countRows(statement); }
    // Lets the host remember copied and cut ads in copied, cut and cutFolder.
    void withClipboard()
    {
        host.copiedItems = &copied;
        host.cutItems = &cut;
        host.cutSourceFolder = &cutFolder;
    }
    // User folders of these ids under the templates.
    void templateFolders(const QList<int> &ids)
    {
        for (int folder : ids)
            db->execSql(QStringLiteral("INSERT INTO folders (id, foldername, folderparentid, modul) VALUES (%1, "
                                       "'Vorlagen %1', -10, -10)")
                            .arg(folder));
    }
    // count ads of values, "Rotes Fahrrad <n>" with prices of their own,
    // written in one transaction.
    void bicycles(int count, const QVariantMap &values)
    {
        db->database.transaction();
        for (int i = 0; i < count; ++i) {
            QVariantMap one = values;
            one.insert(QStringLiteral("title"), QStringLiteral("Rotes Fahrrad %1").arg(i));
            one.insert(QStringLiteral("price"), 100 + i % 300);
            ad(one);
        }
        db->database.commit();
    }
    // count ads in folder, written in one transaction.
    QList<int> manyAds(int count, int folder)
    {
        QList<int> ids;
        db->database.transaction();
        for (int i = 0; i < count; ++i)
            ids << ad({ { "folder", folder } });
        db->database.commit();
        return ids;
    }

    DbTestEngine env;
    std::unique_ptr<Dbfunc> db;
    AdListState state;
    QWidget window;
    std::unique_ptr<ItemListWidget> list;
    std::unique_ptr<ScriptedApiFactory> apis;
    AdActionHost host;
    bool running = false;
    QList<NewsLine> news;
    QMap<int, int> counts;
    QStringList status;
    QStringList tray;
    QList<bool> enabledCalls;
    QStringList copied, cut;
    int cutFolder = 0;
};
