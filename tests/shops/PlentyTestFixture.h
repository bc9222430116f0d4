/*
 * Holds one plentymarkets interface in three places that have to agree: the database row, the copy
 * in row and the state loaded into the worker. The constructor saves the record and calls
 * reload(), and setColumn() writes a column and reloads again, so a test should change the
 * interface through it. variation() and article() build JSON in the shape of the shop's answers.
 * folder() and item() work with the externalid made of uid, underscore and shop id.
 */
#pragma once

#include "FakePlentymarkets.h"
#include "ShopTestFixture.h"

#include "common/WorkerWait.h"
#include "db/ShopInterface.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>

// A plentymarkets interface saved in the fixture's database and loaded into
// the worker as the cycle loads it, against a FakePlentymarkets. The
// worker's waits are recorded, not slept.
struct PlentyTestFixture
{
    explicit PlentyTestFixture(bool withLogin = false)
    {
        // Adds up the waits in waitedMs, so a test can check how long the worker would have
        // paused.
        setWaitSleeper([this](int ms) { waitedMs += ms; });
        f.worker.networkManager = &manager;
        ShopInterface record = shop.interfaceRecord(QStringLiteral("Plenty Laden"), withLogin);
        record.stockCode = -9;
        QString error;
        // False when the database is not usable or the save failed; in the first case save() is
        // not tried at all.
        saved = f.isValid() && record.save(*f.db, &error);
        reload();
    }
    // The sleeper points into this object, so it is taken out before the members are destroyed.
    ~PlentyTestFixture() { setWaitSleeper({}); }

    // The row as stored now, into the worker.
    void reload()
    {
        ShopInterface stored;
        // The newest row counts as this fixture's interface, so a test that adds a second one
        // would switch to that. If loading fails, row and worker keep what they had.
        const int id = f.db->selectValue(QStringLiteral("SELECT MAX(id) FROM extapis")).toInt();
        if (ShopInterface::load(*f.db, id, stored)) {
            row = stored;
            f.worker.loadInterface(stored);
        }
    }
    void setColumn(const QString &column, const QVariant &value)
    {
        // Finds the row by the uid read last. The reload afterwards is what brings the new value
        // to the worker.
        f.db->updateRecord({ { column, value } }, QStringLiteral("extapis"),
                           QStringLiteral("extapis_uid=?"), { row.uid });
        reload();
    }
    QString uid() const { return row.uid; }
    QString column(const QString &name)
    {
        return f.db->selectValue(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM extapis WHERE extapis_uid=?"),
                                 { row.uid });
    }
    // A category folder as the category import writes it.
    int folder(qint64 category)
    {
        // Category 12 becomes the folder "Kategorie 12" with the uid followed by "_12" as
        // externalid. The return value is the new row's id.
        return f.db->insertRecord({ { "foldername", QStringLiteral("Kategorie %1").arg(category) },
                                    { "modul", -33 },
                                    { "externalid", uid() + QLatin1Char('_') + QString::number(category) },
                                    { "folderparentid", -33 },
                                    { "platform", "PlentyFolder" } },
                                  QStringLiteral("folders"));
    }
    QString item(const QString &key, const char *column)
    {
        // Uid and key are bound as one value, while the column name is put into the text. Ordered
        // by id, so the oldest of several rows with the same key comes first.
        return f.db->selectValue(QStringLiteral("SELECT %1 FROM items WHERE externalid=? ORDER BY id").arg(QLatin1String(column)),
                                 { uid() + QLatin1Char('_') + key });
    }

    static QJsonObject variation(qint64 id, bool main, double price, int stock, const QJsonArray &categories = {},
                                 bool active = true)
    {
        QJsonArray cats;
        // Wraps plain ids into objects: 5 and 7 become two entries, each with its id under
        // categoryId. Without categories the array stays empty but is still sent.
        for (const QJsonValue &c : categories)
            cats.append(QJsonObject{ { QStringLiteral("categoryId"), c } });
        // The id is passed as a double, which holds whole numbers exactly up to 2 to the power of
        // 53. Price and stock each sit in an array with a single entry.
        return QJsonObject{ { QStringLiteral("id"), double(id) },
                            { QStringLiteral("isMain"), main },
                            { QStringLiteral("isActive"), active },
                            { QStringLiteral("number"), QStringLiteral("N-%1").arg(id) },
                            { QStringLiteral("variationSalesPrices"),
                              QJsonArray{ QJsonObject{ { QStringLiteral("salesPriceId"), 1 },
                                                       { QStringLiteral("price"), price } } } },
                            { QStringLiteral("variationCategories"), cats },
                            { QStringLiteral("stock"),
                              QJsonArray{ QJsonObject{ { QStringLiteral("netStock"), stock } } } } };
    }
    static QJsonObject article(qint64 id, const QString &name, const QString &description = QStringLiteral("Gut"))
    {
        // Carries one text entry, in German; the variations are not part of it and are built
        // separately.
        return QJsonObject{ { QStringLiteral("id"), double(id) },
                            { QStringLiteral("flagOne"), 0 },
                            { QStringLiteral("flagTwo"), 0 },
                            { QStringLiteral("texts"),
                              QJsonArray{ QJsonObject{ { QStringLiteral("lang"), QStringLiteral("de") },
                                                       { QStringLiteral("name1"), name },
                                                       { QStringLiteral("description"), description } } } } };
    }

    FakePlentymarkets shop;
    // Declared before f, so it outlives the worker, which only holds a pointer to it.
    QNetworkAccessManager manager;
    ShopTestFixture f;
    ShopInterface row;
    bool saved = false;
    qint64 waitedMs = 0;
};
