#pragma once

#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"
#include "UrlRecorder.h"

#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "db/ShopInterface.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// What the tests of the shop interface dialogs share: a database of the
// chosen engine with a few marketplace accounts, recorded message boxes and
// browser links, and the before/after comparison of an extapis row.
struct ShopSetupTestFixture
{
    explicit ShopSetupTestFixture(const QString &engine = QStringLiteral("sqlite"))
        : env(engine)
    {
        if (!env.isValid())
            return;
        qApp->setProperty("currentDataPath", env.dataDir());
        db = env.openMain();
        kleinanzeigen = account(QStringLiteral("eBay Kleinanzeigen"), QStringLiteral("Kleinanzeigen Laden"));
        marktde = account(QStringLiteral("markt.de"), QStringLiteral("Markt Laden"));
        shpock = account(QStringLiteral("Shpock"), QStringLiteral("Shpock Laden"));
        otherCase = account(QStringLiteral("eBay kleinanzeigen"), QStringLiteral("Anders geschrieben"));
    }

    bool isValid() const { return env.isValid() && db && db->isOpen(); }

    int account(const QString &platform, const QString &name)
    {
        return db->insertRecord({ { "platform", platform }, { "accountname", name }, { "username", name },
                                  { "active", 1 } },
                                QStringLiteral("accounts"));
    }

    DbRow row(int id) const
    {
        const DbRows rows = db->selectRows(QStringLiteral("SELECT * FROM extapis WHERE id=") + QString::number(id));
        return rows.isEmpty() ? DbRow() : rows.first();
    }
    int rowCount() const { return db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")).toInt(); }

    // Every column of the row as it was; credential columns are enciphered
    // anew by each save, so they are compared as their plain values.
    static void compareRows(const DbRow &before, const DbRow &after)
    {
        QVERIFY(!before.isEmpty());
        QCOMPARE(after.keys(), before.keys());
        const ShopInterface a = ShopInterface::fromRow(before);
        const ShopInterface b = ShopInterface::fromRow(after);
        for (const QString &column : before.keys()) {
            if (column.startsWith(QLatin1String("extapis_field"))) {
                const int n = column.mid(13).toInt();
                if (ShopInterface::isCredentialField(a.kind(), n)) {
                    QCOMPARE(b.field(n), a.field(n));
                    continue;
                }
            }
            QVERIFY2(after.value(column).toString() == before.value(column).toString(),
                     qPrintable(column + QStringLiteral(": ") + before.value(column).toString() + QStringLiteral(" -> ")
                                + after.value(column).toString()));
        }
    }

    // Makes every statement on extapis fail.
    void breakTable() { db->execSql(QStringLiteral("ALTER TABLE extapis RENAME TO extapis_gone")); }

    // With KV_SCREENSHOT_DIR set: the dialog's every tab as
    // <dir>/<name>-<state>-<tab>.png.
    static void saveTabs(QDialog &dialog, const QString &name, const QString &state)
    {
        const QString dir = qEnvironmentVariable("KV_SCREENSHOT_DIR");
        QDir().mkpath(dir);
        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        dialog.show();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QTest::qWait(150);
            QString tab = tabs->tabText(i).toLower();
            tab.replace(QLatin1Char(' '), QLatin1Char('_'));
            QVERIFY(dialog.grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(dir, name, state, tab)));
        }
        dialog.hide();
    }

    DbTestEngine env;
    std::unique_ptr<Dbfunc> db;
    MessageBoxRecorder boxes;
    UrlRecorder urls;
    int kleinanzeigen = 0;
    int marktde = 0;
    int shpock = 0;
    int otherCase = 0;
};
