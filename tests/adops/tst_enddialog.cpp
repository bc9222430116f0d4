/*
 * Builds end dialogs with different platform flags, prices, conversation ids and ad ids, then
 * works their widgets by object name and compares what is offered, enabled and answered. The
 * dialogs are neither shown nor executed: ticking a box in code drives the rules, and the
 * accessors are read straight afterwards. The test methods share one database and a clock fixed at
 * 10 May 2026, 18:00, both prepared in initTestCase. Conversation rows have to be in that database
 * before the dialog that lists them is built.
 */
#include "MessageBoxRecorder.h"
#include "TestDataDir.h"

#include "adops/EndAd.h"
#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "messages/ConversationPopUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QtTest>

// The end dialog: which platforms it offers, when OK is possible, the sale
// switch rules, the buyer conversations and the answers.
class TstEndDialog : public QObject
{
    Q_OBJECT

    TestDataDir dir;
    std::unique_ptr<Dbfunc> db;

    // Searches the whole widget tree below the dialog by object name and type. A wrong name and a
    // wrong T both give null, which the assertion stops here in debug builds rather than at the
    // caller's first use.
    template <typename T>
    static T *child(EndAd &d, const char *name)
    {
        T *w = d.findChild<T *>(QLatin1String(name));
        Q_ASSERT(w);
        return w;
    }
    // Asks isHidden, not isVisible: the dialog itself is not on screen, so isVisible would be
    // false for its children whatever the dialog decided.
    static bool shown(EndAd &d, const char *name) { return !child<QWidget>(d, name)->isHidden(); }
    static bool okEnabled(EndAd &d)
    {
        return child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled();
    }

private slots:
    void initTestCase()
    {
        qApp->setProperty("datadir", dir.path());
        db = std::make_unique<Dbfunc>(dir.path(), nullptr);
        QVERIFY(db->lastError.isEmpty());
        // The "Heute" text expected in conversations() depends on this date; the dialog there is
        // given no date of its own.
        Clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(18, 0)));
    }

    void offeredPlatforms()
    {
        // Online only on Quoka: one box, OK at once.
        EndAd quoka(nullptr, false, false, false, false, false, true, 15, 0, {});
        // Collecting the names lets a single comparison catch a missing box as well as one too
        // many.
        QStringList boxes;
        for (const char *name : { "EndEbay", "EndMarkt", "EndQuoka", "EndShpock", "EndWillhaben" })
            if (shown(quoka, name))
                boxes << QLatin1String(name);
        QCOMPARE(boxes, QStringList{ "EndQuoka" });
        QVERIFY(okEnabled(quoka));
        QComboBox *saleOn = child<QComboBox>(quoka, "SaleOn");
        // One entry for the platform that is online, then the fixed one for a sale elsewhere; with
        // no platform online only the latter is left.
        QCOMPARE(saleOn->count(), 2);
        QCOMPARE(saleOn->itemText(0), QStringLiteral("auf Quoka"));
        QCOMPARE(saleOn->itemText(1), QStringLiteral("Anderweitig verkauft"));
        QCOMPARE(child<QSpinBox>(quoka, "IsSalePrice")->value(), 15);
        QCOMPARE(quoka.windowTitle(), QStringLiteral("Anzeigen beenden"));

        // Online nowhere: no heading, no boxes, OK enabled, only "Anderweitig verkauft".
        EndAd nowhere(nullptr, false, false, false, false, false, false, 0, 0, {});
        QVERIFY(!shown(nowhere, "label"));
        QVERIFY(okEnabled(nowhere));
        QCOMPARE(child<QComboBox>(nowhere, "SaleOn")->count(), 1);
        // "Anderweitig verkauft" answers with an empty platform name. The unticked sale is not the
        // reason: okAndSaleSwitches gets a platform name with the sale unticked too.
        QCOMPARE(nowhere.saleOn(), QString());
        // A hidden box stays ticked: the caller combines it with its flag.
        QVERIFY(nowhere.endWillhaben());

        // From the conversation window: no platform choice, never a conversation tree.
        MessageBoxRecorder told; // the window tells that conversation 0 is missing
        ConversationPopUp popUp(db.get(), nullptr, QStringLiteral("0"), nullptr);
        // Two platform flags are set, yet their boxes stay hidden, because the conversation window
        // as parent outranks them. The 5 is the conversation id; it comes back unchanged below
        // even with the sale ticked.
        EndAd fromConversation(&popUp, true, true, false, false, false, false, 10, 5, {});
        QVERIFY(!shown(fromConversation, "EndEbay"));
        QVERIFY(!shown(fromConversation, "label"));
        QVERIFY(okEnabled(fromConversation));
        child<QCheckBox>(fromConversation, "IsSale")->setChecked(true);
        QVERIFY(!shown(fromConversation, "treeWidget"));
        QCOMPARE(fromConversation.conversationId(), 5);

        // Prices out of range.
        EndAd expensive(nullptr, true, false, false, false, false, false, 5000000, 0, {}, -21);
        // The price counts only while the sale is ticked: 0 here, then 5000000 cut down to 999999
        // once the box is set.
        QCOMPARE(expensive.answers().sale.price, 0);
        child<QCheckBox>(expensive, "IsSale")->setChecked(true);
        QCOMPARE(expensive.salePrice(), 999999);
        QCOMPARE(expensive.targetFolder(), -21);
        EndAd negative(nullptr, true, false, false, false, false, false, -3, 0, {});
        // Reads the spin box itself, since salePrice() would answer 0 for an unticked sale anyway
        // and prove nothing about -3.
        QCOMPARE(child<QSpinBox>(negative, "IsSalePrice")->value(), 0);
    }

    void okAndSaleSwitches()
    {
        // The steps below all work on this one dialog and build on the switches set before, so
        // their order matters.
        EndAd d(nullptr, true, true, false, false, false, false, 80, 0, {});
        QCheckBox *sale = child<QCheckBox>(d, "IsSale");
        QVERIFY(!shown(d, "SaleOn") && !shown(d, "NotEndPlease") && !shown(d, "ShippingWidget"));
        QVERIFY(!child<QSpinBox>(d, "IsSalePrice")->isEnabled());
        child<QCheckBox>(d, "EndEbay")->setChecked(false);
        QVERIFY(okEnabled(d));
        child<QCheckBox>(d, "EndMarkt")->setChecked(false);
        // OK needs a platform to end or a sale. With one of the two boxes ticked it stayed on,
        // with none it goes off, and the sale alone brings it back.
        QVERIFY(!okEnabled(d));
        sale->setChecked(true);
        QVERIFY(okEnabled(d));
        QVERIFY(shown(d, "SaleOn") && shown(d, "NotEndPlease") && shown(d, "Verschicken"));
        QVERIFY(!shown(d, "ShippingWidget"));
        child<QCheckBox>(d, "Verschicken")->setChecked(true);
        QVERIFY(shown(d, "ShippingWidget"));
        child<QLineEdit>(d, "Empf")->setText(QStringLiteral("Erika"));
        child<QLineEdit>(d, "Zip")->setText(QStringLiteral("50667"));
        QCOMPARE(d.country(), QStringLiteral("Deutschland"));
        // The fixed size follows what is shown.
        QCOMPARE(d.minimumSize(), d.maximumSize());

        // Ticked again first, so that the false answer of endEbay() can only come from "nicht
        // beenden"; EndMarkt was already unticked above.
        child<QCheckBox>(d, "EndEbay")->setChecked(true);
        child<QCheckBox>(d, "NotEndPlease")->setChecked(true);
        QVERIFY(!d.endEbay() && !d.endMarkt());
        // Unticking the sale hides "nicht beenden" but keeps it ticked; the boxes stay disabled.
        sale->setChecked(false);
        QVERIFY(!shown(d, "NotEndPlease"));
        QVERIFY(d.notEndPlease());
        QVERIFY(!child<QCheckBox>(d, "EndEbay")->isEnabled());
        // Neither reason for OK is left: the sale is off, and "nicht beenden", though hidden,
        // still keeps the platforms from being ended.
        QVERIFY(!okEnabled(d));
        // Unticking the sale turns the price of 80 into 0 but leaves the chosen platform readable.
        QCOMPARE(d.salePrice(), 0);
        QCOMPARE(d.saleOn(), QStringLiteral("eBay Kleinanzeigen"));
        // Hidden shipping fields still answer.
        QCOMPARE(d.recipient(), QStringLiteral("Erika"));
        const EndAnswers a = d.answers();
        // The shipping answers outlive the sale they belong to, so whoever reads them has to look
        // at isSale first.
        QVERIFY(a.sale.shipped);
        QCOMPARE(a.sale.zip, QStringLiteral("50667"));
        QVERIFY(!a.isSale);
    }

    void conversations()
    {
        // Starts from an empty table, because the item counts below must come from these three
        // rows alone.
        db->execSql("DELETE FROM conversationsx");
        for (const auto &c : { std::make_tuple(11, "E1", "Anna", "2026-05-10 14:05:00"),
                               std::make_tuple(12, "M'1", "Bert", "2026-05-03 09:00:00"),
                               std::make_tuple(13, "X", "Carl", "2026-05-09 20:00:00") }) {
            QVERIFY(db->insertRecord({ { "id", std::get<0>(c) }, { "adid", std::get<1>(c) }, { "buyername", std::get<2>(c) },
                                       { "receiveddate", std::get<3>(c) }, { "platform", "eBay Kleinanzeigen" } },
                                     QStringLiteral("conversationsx"))
                    != 0);
        }
        // Three items are expected: the placeholder at index 0, Anna for E1 and Bert for M'1. The
        // repeated E1 must not list Anna twice, the quote in M'1 must survive the lookup, and
        // Carl's ad X is not asked for.
        EndAd d(nullptr, true, true, false, false, false, false, 0, 0, { "E1", "M'1", "E1" });
        QTreeWidget *tree = child<QTreeWidget>(d, "treeWidget");
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Heute, 14:05"));
        QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("03.05.2026 09:00"));
        QCOMPARE(tree->topLevelItem(2)->text(1), QStringLiteral("Bert"));
        QVERIFY(!shown(d, "treeWidget"));
        child<QCheckBox>(d, "IsSale")->setChecked(true);
        QVERIFY(shown(d, "treeWidget") && shown(d, "treeWidgetLabe"));
        // Until a conversation is picked the answer is 0, even though the tree is showing.
        QCOMPARE(d.conversationId(), 0);
        // Leaves Bert's row as the only selected one, whatever was selected before.
        tree->clearSelection();
        tree->topLevelItem(2)->setSelected(true);
        QCOMPARE(d.conversationId(), 12);

        // One conversation only: the placeholder and it; no conversation: tree stays hidden.
        EndAd one(nullptr, true, false, false, false, false, false, 0, 0, { "X" });
        child<QCheckBox>(one, "IsSale")->setChecked(true);
        QCOMPARE(child<QTreeWidget>(one, "treeWidget")->topLevelItemCount(), 2);
        QVERIFY(shown(one, "treeWidget"));
        EndAd none(nullptr, true, false, false, false, false, false, 0, 0, { "nothing" });
        child<QCheckBox>(none, "IsSale")->setChecked(true);
        QVERIFY(!shown(none, "treeWidget") && !shown(none, "treeWidgetLabe"));
    }

    // The texts follow calendar days, not hours: one day back is "Gestern" and two are
    // "Vorgestern", while a week back gives the full date. Text that is no date gives an empty
    // string, not an error.
    void dateTexts_data()
    {
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("text");
        QTest::newRow("today") << "2026-05-10 14:05:00" << "Heute, 14:05";
        QTest::newRow("yesterday") << "2026-05-09 21:30:00" << "Gestern, 21:30";
        QTest::newRow("day before") << "2026-05-08 08:00:00" << "Vorgestern, 08:00";
        QTest::newRow("a week ago") << "2026-05-03 09:00:00" << "03.05.2026 09:00";
        QTest::newRow("unreadable") << "gestern" << "";
    }

    void dateTexts()
    {
        QFETCH(QString, received);
        QFETCH(QString, text);
        // The reference day is passed in, so these rows do not depend on the fixed clock.
        QCOMPARE(EndAd::conversationDateText(received, QDate(2026, 5, 10)), text);
    }
};

// QTEST_MAIN creates the application object that the widgets and the qApp property in initTestCase
// need.
QTEST_MAIN(TstEndDialog)
#include "tst_enddialog.moc"
