/*
 * Feeds ad records as plain maps to an ItemRowFiller and compares the roles and column texts of
 * the resulting ItemListRow, without a database. The filler works on a pointer to an AdListState,
 * so the shown folder, account names and view style set there steer the result. fillItemRow fills
 * the row from the ad, and fillItemRowPlatforms then adds the platform rows to the same row.
 * Further tests look up pictures among real files and check the parsing of stored dates.
 */
#include "adlist/ItemListRole.h"
#include "adlist/ItemListRow.h"
#include "adlist/ItemRowFiller.h"
#include "adlist/StoredDateTime.h"
#include "common/Clock.h"
#include "folders/AdListState.h"
#include "TestDataDir.h"

#include <QFile>
#include <QtTest>

// One ad record -> one list row.
class TstRowFiller : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, so all of them see noon on 10 March
    // 2024. Without the fixed time, the planning date in May 2024 would no longer count as future.
    void init() { Clock::setFixed(QDateTime(QDate(2024, 3, 10), QTime(12, 0))); }
    void cleanup() { Clock::reset(); }

    void roles_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<int>("shownFolder");
        // Values from 1000 on are not roles but column numbers plus 1000: 1000 + 7 reads the text
        // of column 7.
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        const QVariantMap none;
        // Without a start time the end is written out as a sentence instead of a range.
        QTest::newRow("end date alone") << QVariantMap{{"ebay_active", 1}, {"enddate", "2024-03-31 10:00:00"}, {"postalcode", "Köln"}}
                                        << -9 << int(LocationDatesRole) << QVariant("Köln (endet am 31.03.2024)");
        // Of the two active platforms the earlier end counts, 15.04. before 20.04. With no
        // location, the text begins with the blank in front of the bracket.
        QTest::newRow("start and first end") << QVariantMap{{"starttime", "2024-03-01 08:00:00"}, {"marktde_active", 1},
                                                            {"marktdeenddate", "2024-04-15 00:00:00"}, {"quoka_active", 1},
                                                            {"quokaenddate", "2024-04-20 00:00:00"}}
                                             << -9 << int(LocationDatesRole) << QVariant(" (01.03.2024 - 15.04.2024)");
        // An active value of 2 does not count as running. With no date left the brackets are
        // dropped too, and the text is empty.
        QTest::newRow("inactive end ignored") << QVariantMap{{"ebay_active", 2}, {"enddate", "2024-03-31 10:00:00"}}
                                              << -9 << int(LocationDatesRole) << QVariant("");
        // In folder -5 the time of reading in takes the place of start and end, with hour and
        // minute but without the year.
        QTest::newRow("read in") << QVariantMap{{"folderold", -5}, {"readin", "2024-03-05 14:22:10"}}
                                 << -5 << int(LocationDatesRole) << QVariant(" (eingelesen: 05.03 14:22)");
        // A run of line breaks becomes a single blank here, whereas the title below loses its line
        // breaks without a replacement.
        QTest::newRow("excerpt") << QVariantMap{{"desc", "a\r\n\r\nb"}} << -9 << int(DescExcerptRole) << QVariant("a b");
        QTest::newRow("long excerpt") << QVariantMap{{"desc", QString(500, 'x')}} << -9 << int(DescExcerptRole)
                                      << QVariant(QString(130, 'x'));
        // The text is cut at the opening bracket, and the blank before it goes too. Without a
        // bracket, blanks at the ends stay, as the next row shows.
        QTest::newRow("location") << QVariantMap{{"postalcode", "12345 Berlin [Mitte]"}} << -9 << int(LocationRole)
                                  << QVariant("12345 Berlin");
        QTest::newRow("location blanks kept") << QVariantMap{{"postalcode", " 1 "}} << -9 << int(LocationRole) << QVariant(" 1 ");
        QTest::newRow("title") << QVariantMap{{"title", "Sofa\r\nneu"}} << -9 << int(Qt::DisplayRole) << QVariant("Sofaneu");
        // A date before the fixed clock is handed on as stored; a later one is put into the German
        // form.
        QTest::newRow("planning past") << QVariantMap{{"planning", "2020-01-01 10:00:00"}} << -9 << int(PlanningRole)
                                       << QVariant("2020-01-01 10:00:00");
        QTest::newRow("planning future") << QVariantMap{{"planning", "2024-05-01 09:30:00"}} << -9 << int(PlanningRole)
                                         << QVariant("01.05.2024 09:30");
        // The same record gives its error in folder -2 and an empty text in -9, so the shown
        // folder decides.
        QTest::newRow("error in outbox") << QVariantMap{{"lasterror", "kaputt"}} << -2 << int(LastErrorRole) << QVariant("kaputt");
        QTest::newRow("no error in -9") << QVariantMap{{"lasterror", "kaputt"}} << -9 << int(LastErrorRole) << QVariant("");
        QTest::newRow("enquiry") << QVariantMap{{"questionsenddate", "2024-03-05 14:22:10"}, {"questionsfromac", "Max"}}
                                 << -9 << int(QuestionInfoRole) << QVariant("Angefragt am 05.03 14:22 vom Konto Max");
        // Numbers as the database hands them over, small ones from shared texts.
        QTest::newRow("number 0") << QVariantMap{{"account", qlonglong(0)}} << -9 << int(AccountRole) << QVariant("0");
        // int and qlonglong have to give the same plain digits, without group separators.
        QTest::newRow("number 1023") << QVariantMap{{"account", 1023}} << -9 << int(AccountRole) << QVariant("1023");
        QTest::newRow("number 1024") << QVariantMap{{"account", qlonglong(1024)}} << -9 << int(AccountRole)
                                     << QVariant("1024");
        QTest::newRow("negative number") << QVariantMap{{"folder", qlonglong(-9)}} << -9 << int(FolderRole) << QVariant("-9");
        QTest::newRow("large number") << QVariantMap{{"itemid", qlonglong(2000000027)}} << -9 << int(ItemIdRole)
                                      << QVariant("2000000027");
        // Stored as text but expected as a number; for such rows roles() checks the type as well.
        QTest::newRow("marker int") << QVariantMap{{"marker", "3"}} << -9 << int(MarkerRole) << QVariant(3);
        // Account 1 is replaced by its name from the account list, and the itemid follows in
        // brackets.
        QTest::newRow("tags") << QVariantMap{{"ebay_active", 1}, {"account", "1"}, {"itemid", "123"}} << -9
                              << int(AccountTagsRole) << QVariant("eK: Shop (123)");
        // In folder -21 the sale price of 45 takes the place of the asking price of 50, and price
        // type 1 adds VB.
        QTest::newRow("sold price text") << QVariantMap{{"folder", -21}, {"price", 50}, {"sale_price", 45}, {"pricetype", 1}}
                                         << -21 << 1000 + 2 << QVariant("45 € VB");
        QTest::newRow("period column") << QVariantMap{{"ebay_active", 1}, {"enddate", "2024-03-31 10:00:00"}}
                                       << -9 << 1000 + 7 << QVariant("endet am 31.03.2024");
        Q_UNUSED(none)
    }
    void roles()
    {
        QFETCH(QVariantMap, record);
        QFETCH(int, shownFolder);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        AdListState state;
        state.currentFolder = shownFolder;
        // Two accounts are needed, because the account tags are left out when there is just one.
        state.accountNames = {{"1", "Shop"}, {"2", "Privat"}};
        ItemRowFiller filler(&state);
        ItemListRow row;
        filler.fillItemRow(&row, record);
        const QVariant actual = role >= 1000 ? QVariant(row.text(role - 1000)) : row.data(0, role);
        // Compared as text, so a missing value and an empty one count as equal. The type is
        // checked separately, for expected numbers alone.
        QCOMPARE(actual.toString(), expected.toString());
        if (expected.type() == QVariant::Int)
            QCOMPARE(actual.type(), QVariant::Int);
        // Filling twice gives the same row.
        ItemListRow again;
        filler.fillItemRow(&again, record);
        filler.fillItemRow(&again, record);
        // Walks the roles by number, so a role is covered if its value lies between these two.
        // Text appended to the first fill instead of replacing it would show up here.
        for (int r = DescExcerptRole; r <= SaleShipDateTimeRole; ++r)
            QCOMPARE(again.data(0, r), row.data(0, r));
    }

    void platforms()
    {
        AdListState state;
        state.accountNames = {{"1", "Shop"}, {"2", "Privat"}};
        ItemRowFiller filler(&state);
        ItemListRow row;
        // The first three rows belong to ad 5, the last one to ad 6. Starting at index 0, the
        // filler has to stop where the id changes, or the active willhaben row of ad 6 would add a
        // tag.
        const QList<QVariantMap> rows{
            {{"id", 5}, {"ip_platformtype", "shpock"}, {"ip_active", 1}, {"ip_account", 2}, {"ip_state", "ACTIVE"},
             {"ip_itemid", "1234"}, {"ip_viewcount", 17}},
            {{"id", 5}, {"ip_platformtype", "willhaben.at"}, {"ip_active", 0}, {"ip_account", 2}},
            {{"id", 5}, {"ip_platformtype", "locanto.de"}, {"ip_active", 1}, {"ip_account", 1}},
            {{"id", 6}, {"ip_platformtype", "willhaben.at"}, {"ip_active", 1}, {"ip_account", 1}},
        };
        filler.fillItemRow(&row, rows.first());
        // Emptied so that the entry checked below can come from fillItemRowPlatforms alone.
        row.setData(0, ExtraPlatformStatesRole, QString());
        filler.fillItemRowPlatforms(&row, rows, 0);
        filler.fillItemRowPlatforms(&row, rows, 0);     // a second call changes nothing
        // An entry starts with a bar and joins short name, colour, state, item id and view count
        // with equals signs. The active locanto row gets a tag but no entry, the inactive
        // willhaben row neither.
        QCOMPARE(row.data(0, ExtraPlatformStatesRole).toString(), QStringLiteral("|sh=#45b862=ACTIVE=1234=17"));
        QCOMPARE(row.data(0, AccountTagsRole).toString(), QStringLiteral("sh: Privat, L: Shop"));
        QCOMPARE(row.data(0, AccountTagCountRole).toInt(), 2);

        // Capital "Shpock": a tag, but no state entry; one account: no tags.
        ItemListRow other;
        filler.fillItemRow(&other, {});
        filler.fillItemRowPlatforms(&other, {{{"ip_platformtype", "Shpock"}, {"ip_active", 1}, {"ip_account", 1}}}, 0);
        QCOMPARE(other.data(0, ExtraPlatformStatesRole).toString(), QString());
        QCOMPARE(other.data(0, AccountTagsRole).toString(), QStringLiteral("sh: Shop"));
        // The filler was created with the two-account list but follows its pointer to the state,
        // so the exchanged list takes effect at the next call.
        state.accountNames = {{"1", "Shop"}};
        ItemListRow single;
        filler.fillItemRow(&single, {{"ebay_active", 1}, {"account", 1}});
        filler.fillItemRowPlatforms(&single, rows, 0);
        // The ad is active on several platforms, yet with a single account known no tag is
        // counted.
        QCOMPARE(single.data(0, AccountTagCountRole).toInt(), 0);
    }

    void pictures()
    {
        TestDataDir dir;
        QDir().mkpath(dir.filePath("thumbnails"));
        // Has to exist so that the path with ../ below really leads to a file.
        QDir().mkpath(dir.filePath("adimages"));
        QFile thumb(dir.filePath("thumbnails/thumb_a.jpg"));
        QVERIFY(thumb.open(QIODevice::WriteOnly));
        thumb.close();
        QFile outside(dir.filePath("secret.jpg"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        outside.close();
        AdListState state;
        ItemRowFiller filler(&state);
        filler.setPictureFolders(dir.filePath("thumbnails/"), dir.filePath("adimages/"), dir.filePath("agentimages/"));
        ItemListRow row;
        filler.fillItemRow(&row, {{"image", "a.jpg"}});
        // The thumbnail is found by putting thumb_ in front of the image name; an empty file is
        // enough.
        QCOMPARE(row.data(0, Qt::DecorationRole).toString(), dir.filePath("thumbnails/thumb_a.jpg"));
        filler.fillItemRow(&row, {{"image", "../secret.jpg"}});
        // Seen from adimages, ../secret.jpg is an existing file. The empty result therefore comes
        // from refusing the name, not from a missing file.
        QCOMPARE(row.data(0, Qt::DecorationRole).toString(), QString());
        filler.fillItemRow(&row, {{"image", ""}, {"image_thumb", ""}});
        QCOMPARE(row.data(0, Qt::DecorationRole).toString(), QString());
        state.viewStyle = QStringLiteral("1");
        filler.fillItemRow(&row, {{"image", "a.jpg"}});
        // With view style 1 the stored name is passed on as it is, without a folder or the thumb_
        // prefix.
        QCOMPARE(row.data(0, Qt::DecorationRole).toString(), QStringLiteral("a.jpg"));
    }

    // The date alone is read by the same rules as the whole date-time.
    void storedDates_data()
    {
        QTest::addColumn<QString>("text");
        // An invalid QDate stands for a text that has to be refused.
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << "2024-03-17 08:05:09" << QDate(2024, 3, 17);
        QTest::newRow("leap day") << "2024-02-29 23:59:59" << QDate(2024, 2, 29);
        QTest::newRow("no such day") << "2023-02-29 10:00:00" << QDate();
        // The day itself exists, but a wrong time makes the whole text invalid, for the date alone
        // as well.
        QTest::newRow("no such hour") << "2024-01-01 24:00:00" << QDate();
        QTest::newRow("no time") << "2024-01-01" << QDate();
        QTest::newRow("other separator") << "2024/01/01 10:00:00" << QDate();
        QTest::newRow("letters") << "2024-0a-01 10:00:00" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void storedDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(StoredDateTime::parseDate(text), date);
        // An invalid date-time has an invalid date, so one expected value serves both functions.
        QCOMPARE(StoredDateTime::parse(text).date(), date);
    }
};

QTEST_MAIN(TstRowFiller)
#include "tst_rowfiller.moc"
