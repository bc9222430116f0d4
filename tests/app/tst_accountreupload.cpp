#include "AccountReupload.h"

#include "DbTestEngine.h"

#include "db/AdHold.h"
#include "db/AdWriteResult.h"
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

    // An ad a publishing run holds stays where it is and is named.
    void heldAdStays()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        auto db = env.openMain();
        auto ad = [&](int isEdit) {
            return db->insertRecord({ { "folder", -9 }, { "account", 3 }, { "ebay_active", 1 }, { "itemid", "77" },
                                      { "state", "ACTIVE" }, { "title", "Sofa" }, { "folderactive", 0 },
                                      { "is_edit", isEdit } },
                                    QStringLiteral("items"));
        };
        const int free = ad(0);
        const int held = ad(AdHold::kBeingChecked);
        bool ok = false;
        AdWriteResult written;
        const QList<AccountReupload::MovedAd> moved = AccountReupload::queue(db.get(), 3, &ok, &written);
        QVERIFY(ok);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().id, qlonglong(free));
        QCOMPARE(written.held, QList<qlonglong>{ held });
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = %1").arg(held)), QStringLiteral("-9"));
        QCOMPARE(db->selectValue(QStringLiteral("SELECT folder FROM items WHERE id = %1").arg(free)), QStringLiteral("-2"));
    }
};

QTEST_MAIN(TestAccountReupload)
#include "tst_accountreupload.moc"
