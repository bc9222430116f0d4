#include "AccountReupload.h"

#include "DbTestEngine.h"

#include "db/Dbfunc.h"

#include <QtTest>

// The re-upload moves an account's online ads in one transaction; one that
// cannot be opened (the connection is inside one already) would let every
// move stand on its own: nothing moves then, and the caller is told.
class TestAccountReupload : public QObject
{
    Q_OBJECT

private slots:
    void movesNothingWithoutItsTransaction()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        const int ad = db->insertRecord({ { "folder", -9 }, { "account", 3 }, { "ebay_active", 1 }, { "itemid", "77" },
                                          { "state", "ACTIVE" }, { "title", "Sofa" }, { "folderactive", 0 } },
                                        QStringLiteral("items"));
        const QString folder = QStringLiteral("SELECT folder FROM items WHERE id = %1").arg(ad);
        QVERIFY(db->database.transaction());
        bool ok = true;
        QVERIFY(AccountReupload::queue(db.get(), 3, &ok).isEmpty());
        QVERIFY(!ok);
        // Read on the same connection: its own writes would show.
        QCOMPARE(db->selectValue(folder), QStringLiteral("-9"));
        QVERIFY(db->database.rollback());

        QCOMPARE(AccountReupload::queue(db.get(), 3, &ok).size(), 1);
        QVERIFY(ok);
        QCOMPARE(db->selectValue(folder), QStringLiteral("-2"));
    }
};

QTEST_MAIN(TestAccountReupload)
#include "tst_accountreupload.moc"
