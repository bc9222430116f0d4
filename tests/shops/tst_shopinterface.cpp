/*
 * Checks the shop interface record against a test database: how its uid is formed, which columns a
 * save may write, and how credentials are enciphered on the way in and deciphered on the way out.
 * The tests build a record with make, save it, and then look at it from two sides: load gives the
 * view of the program, stored the raw column. Some tests run on both database engines, the others
 * on SQLite alone. The cipher key sits in the shared ServiceEndpoints singleton, so a test that
 * changes it must put it back.
 */
#include "DbTestEngine.h"

#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/ShopInterface.h"

#include <QtTest>

// The shop interface record: uid rule, save rules, credentials.
class TstShopInterface : public QObject
{
    Q_OBJECT

    static ShopInterface make(const QString &type, const QString &name, const QString &address)
    {
        // The id is left alone, so the first save inserts a row. Field 1 is set for each kind,
        // although it holds an address for some and, for eBay, a credential.
        ShopInterface s;
        s.type = type;
        s.name = name;
        s.setField(1, address);
        s.accounts.ebay = 3;
        return s;
    }

    // Reads the column past load, so a test sees the enciphered text that the database really
    // holds. The field number becomes part of the column name.
    static QString stored(Dbfunc &db, int id, int field)
    {
        return db.selectValue(QStringLiteral("SELECT extapis_field%1 FROM extapis WHERE id=%2").arg(field).arg(id));
    }

private slots:
    void uidRule_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("input");
        // The input column is the text before hashing. For shopware it is the address exactly as
        // typed, including the closing slash, and no time is added, so the same address gives the
        // same uid again.
        QTest::newRow("shopware") << "shopware" << "S" << "https://shop.example/" << "https://shop.example/";
        QTest::newRow("magento") << "magento" << "M" << "https://m.example" << "https://m.example";
        // The closing slash goes and the creation time follows as year to second: 2024-05-02
        // 09:30:00 becomes 20240502093000. Two such interfaces on one address can therefore have
        // different uids.
        QTest::newRow("woocommerce") << "woocommerce" << "W" << "https://w.example/" << "https://w.example20240502093000";
        // The bracketed system name is cut off along with the slash before the time is added.
        QTest::newRow("bridge") << "individual" << "B" << "https://b.example/[Gambio]" << "https://b.example20240502093000";
        // This kind takes its name instead of field 1, again with the time; "host" has no
        // influence.
        QTest::newRow("jtl") << "jtl" << "Lager" << "host" << "Lager20240502093000";
        // The account name alone is hashed. Field 1 is a token here, so renewing it does not
        // change the uid.
        QTest::newRow("eBay") << "eBay" << "verkaeufer" << "token" << "verkaeufer";
    }
    void uidRule()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, input);
        // The time is passed in rather than read from the clock, which makes the expected hashes
        // repeatable.
        const QString uid = make(type, name, address).newUid(QDateTime(QDate(2024, 5, 2), QTime(9, 30, 0)));
        QCOMPARE(uid, md5Hex(input));
        QCOMPARE(uid.size(), 32);
    }

    // Two interfaces on one address would share ads and folders: the
    // second is refused. Editing keeps the uid; a new row is active and
    // never imported.
    void secondInterfaceOnOneAddressRefused_data() { DbTestEngine::addRows(); }
    void secondInterfaceOnOneAddressRefused()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // The shopware kind is used because its uid has no time in it, so a second record on the
        // same address is sure to collide.
        ShopInterface first = make(QStringLiteral("shopware"), QStringLiteral("Eins"), QStringLiteral("https://s.example"));
        QString error;
        QVERIFY2(first.save(*db, &error), qPrintable(error));
        QVERIFY(first.id > 0);
        ShopInterface loaded;
        // A fresh record is loaded to check what the database holds, not what the saved object
        // still remembers.
        QVERIFY(ShopInterface::load(*db, first.id, loaded));
        QCOMPARE(loaded.active, 1);
        QVERIFY(loaded.lastRefresh.isEmpty());
        QCOMPARE(loaded.uid, md5Hex(QStringLiteral("https://s.example")));

        // Another name does not help, because the uid comes from the address alone.
        ShopInterface second = make(QStringLiteral("shopware"), QStringLiteral("Zwei"), QStringLiteral("https://s.example"));
        QVERIFY(!second.save(*db, &error));
        // The fixed beginning is checked and the reason after it is left open. The row count then
        // shows that the refused save left nothing behind.
        QVERIFY(error.startsWith(QStringLiteral("Schnittstelle konnte nicht angelegt werden: ")));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("1"));

        // The loaded record has an id, so this save updates its row. Hashing the new address would
        // give another uid and cut the interface off from the ads filed under the old one.
        loaded.setField(1, QStringLiteral("https://neu.example"));
        QVERIFY(loaded.save(*db, &error));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT extapis_uid FROM extapis")), first.uid);
    }

    // Every credential column is stored enciphered and read back plain; a
    // long token fits (the columns are text on both engines).
    void credentialsEnciphered_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("kind");
        // Lists the credential fields for each kind: 14 in all, which makes 28 rows over two
        // engines. A field missing here would not be tested for enciphering.
        const QList<QPair<QString, QList<int>>> kinds{ { "woocommerce", { 2, 3 } }, { "individual", { 2, 3 } },
                                                       { "shopware", { 3 } },        { "magento", { 3 } },
                                                       { "jtl", { 5, 7 } },          { "plentymarkets", { 3, 4, 5 } },
                                                       { "afterbuy", { 2, 4 } },     { "eBay", { 1 } } };
        // The row name joins engine, kind and field, which keeps it unique. Afterbuy expects the
        // Settings cipher and the other kinds expect Shops.
        for (const char *engine : { "sqlite", "mysql" })
            for (const auto &k : kinds)
                for (int field : k.second)
                    QTest::addRow("%s %s field%d", engine, qPrintable(k.first), field)
                        << QString::fromLatin1(engine) << k.first << field
                        << int(k.first == QLatin1String("afterbuy") ? CredentialCipher::Kind::Settings
                                                                    : CredentialCipher::Kind::Shops);
    }
    void credentialsEnciphered()
    {
        KV_DB_ENGINE(env);
        QFETCH(QString, type);
        QFETCH(int, field);
        QFETCH(int, kind);
        auto db = env.openMain();
        // The quote and semicolon would break a statement built without escaping. With 300 filler
        // letters the text has 312 characters, too many for a 255-character column even before
        // enciphering.
        const QString secret = QStringLiteral("Geheim'1;{x}") + QString(300, QLatin1Char('t'));
        ShopInterface s = make(type, QStringLiteral("N"), QStringLiteral("https://c.example"));
        if (field == 1)
            s.name = QStringLiteral("ebayname");
        s.setField(field, secret);
        QString error;
        QVERIFY2(s.save(*db, &error), qPrintable(error));
        const QString raw = stored(*db, s.id, field);
        QVERIFY(raw != secret);
        // Being different is not enough: a value with the plain text still inside would pass the
        // check above.
        QVERIFY(!raw.contains(QStringLiteral("Geheim")));
        // Deciphers with the expected kind directly, which proves the right key was used. A round
        // trip through save and load would also succeed if both used the same wrong one.
        QCOMPARE(CredentialCipher(CredentialCipher::Kind(kind)).decryptText(raw), secret);
        ShopInterface back;
        QVERIFY(ShopInterface::load(*db, s.id, back));
        QCOMPARE(back.field(field), secret);
    }

    // Without a key to encipher with, a save that would store a typed
    // credential as "" is refused with the reason, new or edited; the row
    // keeps what it held. An empty credential still saves.
    void noKeyRefusesToEmptyCredentials_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("kind");
        // One credential field per kind is enough here, since the refusal concerns the save as a
        // whole.
        const QList<QPair<QString, int>> kinds{ { "woocommerce", 3 }, { "individual", 2 }, { "magento", 3 },
                                                { "plentymarkets", 4 }, { "afterbuy", 2 } };
        for (const auto &k : kinds)
            QTest::addRow("%s field%d", qPrintable(k.first), k.second)
                << k.first << k.second
                << int(k.first == QLatin1String("afterbuy") ? CredentialCipher::Kind::Settings
                                                            : CredentialCipher::Kind::Shops);
    }
    void noKeyRefusesToEmptyCredentials()
    {
        QFETCH(QString, type);
        QFETCH(int, field);
        QFETCH(int, kind);
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        ShopInterface s = make(type, QStringLiteral("N"), QStringLiteral("https://k.example"));
        s.setField(field, QStringLiteral("alt"));
        // The first save still has a working key, so the row holds a real enciphered value that
        // the refused edit could damage.
        QVERIFY(s.save(*db));
        const QString before = stored(*db, s.id, field);

        const QString name = CredentialCipher::secretName(CredentialCipher::Kind(kind));
        // The real key is remembered and restored before the first check. The results are
        // collected in variables until then, because a failing check returns at once and would
        // leave the unusable key to later tests.
        const QString key = ServiceEndpoints::instance().secret(name);
        ServiceEndpoints::instance().setSecret(name, QStringLiteral("kein schlüssel"));
        QString error;
        s.name = QStringLiteral("N2");
        s.setField(field, QStringLiteral("neu"));
        const bool edited = s.save(*db, &error);
        // Copied now because the next save gets the same error variable.
        const QString editError = error;
        // Uses an address of its own, so the refusal cannot come from a uid that is already taken.
        ShopInterface fresh = make(type, QStringLiteral("Neu"), QStringLiteral("https://neu.example"));
        fresh.setField(field, QStringLiteral("neu"));
        const bool created = fresh.save(*db, &error);
        // No credential is set, so there is nothing to encipher and the save has to succeed even
        // with the unusable key.
        ShopInterface without = make(type, QStringLiteral("Ohne"), QStringLiteral("https://ohne.example"));
        const bool withoutCredential = without.save(*db);
        ServiceEndpoints::instance().setSecret(name, key);

        QVERIFY(!edited);
        QVERIFY(editError.contains(QStringLiteral("kein Schlüssel")));
        QCOMPARE(stored(*db, s.id, field), before);
        // The name stays "N" as well: the edit is refused as a whole, not just for the credential
        // column.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT extapis_name FROM extapis WHERE id=%1").arg(s.id)),
                 QStringLiteral("N"));
        QVERIFY(!created);
        QVERIFY(withoutCredential);
        // The two rows are the first record and the one without a credential; the refused new one
        // left none.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM extapis")), QStringLiteral("2"));
    }

    // Plain values of earlier versions are read as they are and enciphered
    // once; a second run changes nothing.
    void plainCredentialsUpgradedOnce_data() { DbTestEngine::addRows(); }
    void plainCredentialsUpgradedOnce()
    {
        KV_DB_ENGINE(env);
        auto db = env.openMain();
        // Inserted past save, which would encipher the values, to get a row with plain
        // credentials.
        const int id = db->insertRecord({ { "extapis_type", "woocommerce" }, { "extapis_uid", "u1" },
                                          { "extapis_field1", "https://w.example" }, { "extapis_field2", "ck_plain" },
                                          { "extapis_field3", "cs_plain" } },
                                        QStringLiteral("extapis"));
        ShopInterface before;
        QVERIFY(ShopInterface::load(*db, id, before));
        QCOMPARE(before.field(2), QStringLiteral("ck_plain"));
        QVERIFY(ShopInterface::encipherPlainCredentials(*db));
        // Keeps the enciphered text of the first run. If the second run enciphered it again, the
        // column would change and loading would no longer return "cs_plain".
        const QString once = stored(*db, id, 3);
        QVERIFY(once != QStringLiteral("cs_plain"));
        QVERIFY(ShopInterface::encipherPlainCredentials(*db));
        QCOMPARE(stored(*db, id, 3), once);
        // Field 1 is an address for this kind, not a credential, so the upgrade leaves it
        // readable.
        QCOMPARE(stored(*db, id, 1), QStringLiteral("https://w.example"));
        ShopInterface after;
        QVERIFY(ShopInterface::load(*db, id, after));
        QCOMPARE(after.field(2), QStringLiteral("ck_plain"));
        QCOMPARE(after.field(3), QStringLiteral("cs_plain"));
    }

    // A save writes only the columns the kind's dialog owns.
    void saveKeepsForeignColumns()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        ShopInterface s = make(QStringLiteral("magento"), QStringLiteral("M"), QStringLiteral("https://m.example"));
        QVERIFY(s.save(*db));
        // Changes the row behind the object's back, so the object now holds outdated values. A
        // save that wrote all columns would put those back. No WHERE is needed with a single row.
        db->execSql(QStringLiteral("UPDATE extapis SET extapis_field2='fremd', extapis_lastrefresh='2024-01-01', "
                                   "extapis_active=0, extapis_account_kalaydo=9"));
        s.name = QStringLiteral("M2");
        // Field 2 does not belong to the magento kind, so the value set in memory must not reach
        // the row.
        s.setField(2, QStringLiteral("ignored"));
        QVERIFY(s.save(*db));
        ShopInterface back;
        QVERIFY(ShopInterface::load(*db, s.id, back));
        QCOMPARE(back.name, QStringLiteral("M2"));
        QCOMPARE(back.field(2), QStringLiteral("fremd"));
        QCOMPARE(back.lastRefresh, QStringLiteral("2024-01-01"));
        QCOMPARE(back.active, 0);
        QCOMPARE(back.accounts.kalaydo, 9);
    }

    void changeDateReset()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        const int id = db->insertRecord({ { "extapis_type", "jtl" }, { "extapis_uid", "u_1" } }, QStringLiteral("extapis"));
        // The one item that should be reset: its external id is the uid "u_1", then "_", then the
        // item's own part. All items start with "x", so a reset is easy to see.
        db->insertRecord({ { "externalid", "u_1_5" }, { "external_change", "x" } }, QStringLiteral("items"));
        db->insertRecord({ { "externalid", "other_5" }, { "external_change", "x" } }, QStringLiteral("items"));
        // Another interface whose uid begins with this one, and one that
        // matches only when "_" is read as a wildcard.
        db->insertRecord({ { "externalid", "u_10_5" }, { "external_change", "x" } }, QStringLiteral("items"));
        // Only the uid followed by "_": not a longer uid, not one where the
        // uid's "_" stands for another character.
        db->insertRecord({ { "externalid", "u_15" }, { "external_change", "x" } }, QStringLiteral("items"));
        // In an SQL LIKE pattern a bare "_" matches any single character, so "u_1_" would also
        // match "uX1_". The comparison has to take the uid literally.
        db->insertRecord({ { "externalid", "uX1_5" }, { "external_change", "x" } }, QStringLiteral("items"));
        QVERIFY(ShopInterface::resetChangeDates(*db, QStringLiteral("u_1"), id, true));
        // Counts over the whole table, so 1 proves both that "u_1_5" was reset and that the other
        // four items were not.
        QCOMPARE(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM items WHERE external_change='2001-01-01 14:00:00'")),
                 QStringLiteral("1"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT extapis_lastrefresh FROM extapis")), QStringLiteral("1981-01-01"));
        // An empty uid must be refused: it would leave only the "_" separator to search by, which
        // identifies no interface.
        QVERIFY(!ShopInterface::resetChangeDates(*db, QString(), id, false));
    }
};

QTEST_MAIN(TstShopInterface)
#include "tst_shopinterface.moc"
