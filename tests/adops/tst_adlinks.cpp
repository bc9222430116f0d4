/*
 * Checks which web pages belong to an ad and how they reach the browser or the clipboard. The
 * first tests call the AdLinks functions directly with maps in place of database rows. The later
 * ones go through BrowserAction with ads in a fixture, where UrlRecorder and MessageBoxRecorder
 * catch what would be opened or shown. All of them depend on the base addresses set once in
 * initTestCase(), which the expected addresses are built on.
 */
#include "AdOpsFixture.h"
#include "MessageBoxRecorder.h"
#include "UrlRecorder.h"

#include "adops/AdLinks.h"
#include "adops/BrowserAction.h"
#include "common/ServiceEndpoints.h"
#include "db/BrowserPath.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QtTest>

// The public pages of ads: addresses by platform, search-agent results,
// shop-interface ads, the link mode of "Link kopieren" and the browser
// program of this workstation.
class TstAdLinks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. ServiceEndpoints is a single shared object,
    // so the addresses hold for all tests that follow. Note the two similar keys: ebayklweb serves
    // the ebay_active pages, ebayweb the item pages of an eBay shop interface.
    void initTestCase()
    {
        ServiceEndpoints &e = ServiceEndpoints::instance();
        e.setUrl("ebayklweb", "https://kleinanzeigen.test/");
        e.setUrl("marktdeweb", "https://markt.test/");
        e.setUrl("quokaweb", "https://quoka.test/");
        e.setUrl("shpockweb", "https://shpock.test/");
        e.setUrl("willhabenweb", "https://willhaben.test/");
        e.setUrl("gebrauchtweb", "https://gebraucht.test/");
        e.setUrl("ebayweb", "https://ebay.test/");
    }

    void pages_data()
    {
        QTest::addColumn<QVariantMap>("item");
        QTest::addColumn<QVariantMap>("platformRow");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("three platforms in order")
            << QVariantMap{ { "ebay_active", 1 }, { "itemid", "S_12345" }, { "marktde_active", 1 }, { "marktdeid", "S_9" } }
            << QVariantMap{ { "ip_platformtype", "shpock" }, { "ip_active", 1 }, { "ip_itemid", "sh1" } }
            << QStringList{ "https://kleinanzeigen.test/s-anzeige/adId/12345", "https://markt.test/x/x/a/9/",
                            "https://shpock.test/i/sh1/" };
        // S_ is cut from itemid and marktdeid, as the row above shows, but stays part of a
        // quokaid.
        QTest::newRow("quoka id unchanged") << QVariantMap{ { "quoka_active", 1 }, { "quokaid", "S_7" } } << QVariantMap()
                                            << QStringList{ "https://quoka.test/a/a/c0aS_7/seite.html" };
        QTest::newRow("willhaben and gebraucht.de")
            << QVariantMap() << QVariantMap{ { "ip_platformtype", "willhaben.at" }, { "ip_active", 1 }, { "ip_itemid", "55" } }
            << QStringList{ "https://willhaben.test/iad/object?adId=55" };
        // Three reasons for no page in one row: ebay_active is 2 and not 1, kalaydo has no page,
        // and "Shpock" with a capital letter is not the type "shpock".
        QTest::newRow("inactive or kalaydo only")
            << QVariantMap{ { "ebay_active", 2 }, { "itemid", "1" }, { "kalaydo_active", 1 }, { "kalaydoid", "K" } }
            << QVariantMap{ { "ip_platformtype", "Shpock" }, { "ip_active", 1 }, { "ip_itemid", "x" } } << QStringList();
        // A stored id never leaves the marketplace's host.
        QTest::newRow("id with separators")
            << QVariantMap{ { "ebay_active", 1 }, { "itemid", "1@evil.test/x?y#z" } } << QVariantMap()
            << QStringList{ "https://kleinanzeigen.test/s-anzeige/adId/1%40evil.test%2Fx%3Fy%23z" };
    }

    void pages()
    {
        QFETCH(QVariantMap, item);
        QFETCH(QVariantMap, platformRow);
        QFETCH(QStringList, pages);
        // An empty map in the data stands for an ad without platform rows, so it must give an
        // empty list and not one blank row.
        DbRows rows;
        if (!platformRow.isEmpty())
            rows << platformRow;
        QCOMPARE(AdLinks::marketplacePages(item, rows), pages);
        // Does not depend on the data row. It covers the gebraucht.de address, which no row above
        // contains.
        QCOMPARE(AdLinks::platformRowPage(QVariantMap{ { "ip_platformtype", "gebraucht.de" }, { "ip_active", 1 }, { "ip_itemid", "g" } }),
                 QStringLiteral("https://gebraucht.test/x/x-g"));
    }

    void searchAgentRule_data()
    {
        QTest::addColumn<QVariantMap>("item");
        QTest::addColumn<QString>("address");
        // Only the part before the first "||" is the address; the title and number behind it are
        // dropped.
        QTest::newRow("before the bars") << QVariantMap{ { "seourl", "https://a.test/x||Titel||3" }, { "ebay_active", 1 } }
                                         << "https://a.test/x";
        QTest::newRow("seourl of another platform") << QVariantMap{ { "seourl", "https://b.test/y" } } << "https://b.test/y";
        // A path without a host gets the ebayklweb base in front. The base ends in a slash and the
        // path begins with one, and the result must contain just one.
        QTest::newRow("relative eBay path") << QVariantMap{ { "seourl", "/s-anzeige/sofa/77" }, { "ebay_active", 1 } }
                                            << "https://kleinanzeigen.test/s-anzeige/sofa/77";
        QTest::newRow("eBay without seourl") << QVariantMap{ { "ebay_active", 1 }, { "itemid", "S_42" } }
                                             << "https://kleinanzeigen.test/s-anzeige/adId/42";
        QTest::newRow("nothing") << QVariantMap{ { "ebay_active", 0 } } << QString();
    }

    // A stored seourl comes first, completed if it is relative. Without one the address is built
    // from the itemid, so S_42 gives adId/42, and with neither the result is empty.
    void searchAgentRule()
    {
        QFETCH(QVariantMap, item);
        QFETCH(QString, address);
        QCOMPARE(AdLinks::searchAgentAddress(item), address);
    }

    void browserAction()
    {
        AdOpsFixture f;
        UrlRecorder urls;
        MessageBoxRecorder boxes;
        // One ad online on three marketplaces, two through its own columns and one through a
        // platform row, opens three pages in that order.
        const int a = f.ad({ { "folder", -9 }, { "ebay_active", 1 }, { "itemid", "1" }, { "marktde_active", 1 },
                             { "marktdeid", "2" } });
        f.platformRow(a, "shpock", 3, "sh");
        f.show(-9, { a });
        BrowserAction(f.host).openPages();
        QCOMPARE(urls.openedUrls(), (QStringList{ "https://kleinanzeigen.test/s-anzeige/adId/1", "https://markt.test/x/x/a/2/",
                                                  "https://shpock.test/i/sh/" }));

        // Search results: seourl rule first, then the marketplace pages; a
        // link that is no web address is refused.
        urls.launches.clear();
        // Three cases of a search result: r1 has a seourl, r2 has none and falls back to its
        // platform row, and r3 has an address whose scheme is not a web one and must end up in the
        // refused list.
        const int r1 = f.ad({ { "folder", -5 }, { "seourl", "https://a.test/r1||x" } });
        const int r2 = f.ad({ { "folder", -5 }, { "ebay_active", 0 } });
        f.platformRow(r2, "shpock", 3, "only");
        const int r3 = f.ad({ { "folder", -5 }, { "ebay_active", 0 }, { "seourl", "javascript:alert(1)" } });
        // Search results need folder kind -5, which selects their rule; pick() builds the rows
        // without the folder's own list query.
        f.pick(-5, -5, { r1, r2, r3 });
        BrowserAction(f.host).openPages();
        QCOMPARE(urls.openedUrls(), (QStringList{ "https://a.test/r1", "https://shpock.test/i/only/" }));
        QCOMPARE(urls.refused, QStringList{ "javascript:alert(1)" });

        // Shop interfaces: an http address in seourl; the eBay interface's item page.
        urls.launches.clear();
        f.db->insertRecord({ { "extapis_uid", "shopA" }, { "extapis_type", "eBay" } }, "extapis");
        f.db->insertRecord({ { "extapis_uid", "shopB" }, { "extapis_type", "Shopware" } }, "extapis");
        // s1 opens its seourl and not the page of itemid 9. s2 has no seourl, but its key shopA_99
        // belongs to an interface of type eBay, which gives itm/99 and then its marketplace page
        // 8. s3 belongs to a Shopware interface and has no page. s4 differs from s1 in lacking
        // ebay_active and itemid, and its address must not open.
        const int s1 = f.ad({ { "folder", 4 }, { "seourl", "https://shop.test/artikel" }, { "ebay_active", 1 }, { "itemid", "9" } });
        const int s2 = f.ad({ { "folder", 4 }, { "externalid", "shopA_99" }, { "ebay_active", 1 }, { "itemid", "8" } });
        const int s3 = f.ad({ { "folder", 4 }, { "ebay_active", 0 }, { "externalid", "shopB_5" } });
        const int s4 = f.ad({ { "folder", 4 }, { "seourl", "https://never.test/" } });
        // The kind -33 is what makes the action apply the shop rule; the folder number 4 alone
        // would not tell.
        f.show(4, { s1, s2, s3, s4 }, -33);
        BrowserAction(f.host).openPages();
        QCOMPARE(urls.openedUrls(), (QStringList{ "https://shop.test/artikel", "https://ebay.test/itm/99",
                                                  "https://kleinanzeigen.test/s-anzeige/adId/8" }));
        // The recorder has run since the start of the test, so this is one box for all three
        // calls, even though both s3 and s4 bring no page.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Kann ich leider nicht im Browser öffnen"));
    }

    void linkMode()
    {
        AdOpsFixture f;
        // A known text, so that a clipboard left untouched can be told from one that was emptied.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        const int r1 = f.ad({ { "folder", -5 }, { "seourl", "https://a.test/1" } });
        const int r2 = f.ad({ { "folder", -5 }, { "ebay_active", 0 }, { "marktde_active", 1 }, { "marktdeid", "m" }, { "quoka_active", 1 },
                              { "quokaid", "q" } });
        const int r3 = f.ad({ { "folder", -5 }, { "ebay_active", 0 } });
        f.platformRow(r3, "shpock", 3, "sh");
        f.pick(-5, -5, { r3 });
        // r3 is online only through a platform row. openPages() would open such a page, but
        // copying takes no link from it: the call returns false and leaves clipboard and tray
        // alone.
        QVERIFY(!BrowserAction(f.host).copyLinks());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
        QVERIFY(f.tray.isEmpty());

        f.pick(-5, -5, { r1 });
        QVERIFY(BrowserAction(f.host).copyLinks());
        QCOMPARE(f.tray.last(),
                 QStringLiteral("Zwischenablage: Der Links zur markierten Anzeige wurde in die Zwischenablage kopiert"));
        // r1 gives its seourl and r2 two marketplace pages, so two ads make three lines. The
        // message follows the number of ads, singular above and plural here.
        f.pick(-5, -5, { r1, r2 });
        QVERIFY(BrowserAction(f.host).copyLinks());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("https://a.test/1\nhttps://markt.test/x/x/a/m/\nhttps://quoka.test/a/a/c0aq/seite.html"));
        QVERIFY(f.tray.last().endsWith(QStringLiteral("Die Links der markierten Anzeigen wurden in die Zwischenablage kopiert")));
    }

    void browserProgram()
    {
        AdOpsFixture f;
        UrlRecorder urls;
        // The space in the name would split the path if it were run as one command line.
        const QString program = f.env.dataDir() + QStringLiteral("my browser");
        {
            // The inner block closes the file, so its content is written before the program is
            // looked at.
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
        }
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Space and quotes in the id must arrive percent-encoded in a single argument: 1 "2"
        // becomes 1%20%222%22.
        const int a = f.ad({ { "folder", -9 }, { "ebay_active", 1 }, { "itemid", "1 \"2\"" } });
        f.show(-9, { a });

        setOwnBrowserPath(f.db.get(), program);
        QCOMPARE(ownBrowserPath(f.db.get()), program);
        BrowserAction(f.host).openPages();
        QCOMPARE(urls.launches.size(), 1);
        QCOMPARE(urls.launches.first().program, program);
        QCOMPARE(urls.launches.first().arguments,
                 QStringList{ "https://kleinanzeigen.test/s-anzeige/adId/1%20%222%22" });

        // Not an executable, or relative: the default browser.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner);
        // The stored path is still there, but it is checked on each read: without the execute bit
        // it counts as not set.
        QCOMPARE(ownBrowserPath(f.db.get()), QString());
        setOwnBrowserPath(f.db.get(), QStringLiteral("firefox"));
        QCOMPARE(ownBrowserPath(f.db.get()), QString());
        // Clears the workstation's own setting, so that the next check can only be answered by the
        // database option.
        setOwnBrowserPath(f.db.get(), QString());

        // An older single-user database option counts; a shared database's never.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        f.db->setOption("ownbrowserpath", program);
        QCOMPARE(ownBrowserPath(f.db.get()), program);
        // Only the flag changes; the database behind it is still SQLite. It is set back below so
        // that the fixture is taken down with the value that fits.
        f.db->isMySql = true;
        QCOMPARE(ownBrowserPath(f.db.get()), QString());
        f.db->isMySql = false;
    }
};

QTEST_MAIN(TstAdLinks)
#include "tst_adlinks.moc"
