/*
 * Seeds an SQLite test database with one account, one marker and six conversations, then saves one
 * picture of the message centre for each palette. The rows are written through the Dbfunc handle
 * first; the Conversations widget is built afterwards and takes them in with reloadList(). It
 * needs KV_SCREENSHOT_DIR as the target folder and skips without it. The palette belongs to the
 * whole application, which fixes the order of the two passes and calls for a reset at the end.
 */
#include "DbTestEngine.h"

#include "DarkTheme.h"
#include "MainWindow.h"
#include "db/Dbfunc.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/Conversations.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStyleFactory>
#include <QtTest>

// Pictures of the message centre's list with the program's own icons: unread,
// marked (colour and own marker), outbound, sending and failed rows, in the
// light and the dark palette (docs/SCREENSHOT.md).
class TestConversationScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void screenshots();
};

void TestConversationScreenshots::screenshots()
{
    const QString target = qEnvironmentVariable("KV_SCREENSHOT_DIR");
    if (target.isEmpty())
        QSKIP("KV_SCREENSHOT_DIR not set");
    QDir().mkpath(target);
    MainWindow::initResources();
    DbTestEngine env(QStringLiteral("sqlite"));
    auto db = env.openMain();
    const int account = db->insertRecord({ { QStringLiteral("accountname"), QStringLiteral("Anna Shop") },
                                           { QStringLiteral("platform"), QStringLiteral("eBay Kleinanzeigen") } },
                                         QStringLiteral("accounts"));
    // The id is kept because a conversation refers to a marker of one's own by id plus 100: with
    // id 1, the "Lampe" row below stores 101, while the "Sofa" row stores the plain value 3.
    const int own = db->insertRecord({ { QStringLiteral("markername"), QStringLiteral("Abholer") },
                                       { QStringLiteral("markercolor"), QStringLiteral("#ff8800") },
                                       { QStringLiteral("markermodul"), 1 } },
                                     QStringLiteral("marker"));
    // The picture has to lie in the database's message image folder, since the rows name it only
    // as "rad.jpg", without a path.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(db->messagesImagesPath() + QStringLiteral("rad.jpg")));
    // The strings are UTF-8 bytes. Buyer, text and error are decoded with fromUtf8(), but title,
    // platform and boundness go through QLatin1String, so an umlaut in one of those three would
    // come out as two wrong characters.
    struct Row
    {
        const char *title, *buyer, *text, *platform, *boundness;
        int unread, marker;
        const char *error;
    };
    const Row rows[] = {
        { "Kinderfahrrad 20 Zoll", "Kim", "Ist das Rad noch zu haben? Ich könnte morgen vorbeikommen.", "eBay Kleinanzeigen", "INBOUND", 1, 0, "" },
        { "Sofa, grau", "Lea", "Passt Samstag um 10 Uhr?", "markt.de", "INBOUND", 0, 3, "" },
        { "Lampe", "Max", "Danke, dann bis morgen!", "willhaben.at", "INBOUND", 0, own + 100, "" },
        { "Schreibtisch", "Tom", "Ja, der Tisch ist noch da.", "Quoka", "OUTBOUND", 0, 0, "" },
        { "Regal", "Ute", "Gerne, Abholung in Berlin.", "shpock", "INBOUND", 0, 0, "" },
        { "Bilderrahmen", "Eva", "Wie ist der Zustand?", "kalaydo", "INBOUND", 0, 0, "Verbindung abgelehnt" },
    };
    // Varies the columns from row to row. With day 1 the row gets adid "121", price 20, pricetype
    // 1, viewcount 10, watchcount 0 and the picture; with day 2 it gets "122", 40, 0, 20, 1 and no
    // picture. Odd days carry the image, so the list shows rows with and without one.
    int day = 1;
    for (const Row &r : rows) {
        db->insertRecord({ { QStringLiteral("account"), account }, { QStringLiteral("adtitle"), QLatin1String(r.title) },
                           { QStringLiteral("buyername"), QString::fromUtf8(r.buyer) },
                           { QStringLiteral("sellername"), QString::fromUtf8(r.buyer) },
                           { QStringLiteral("role"), QStringLiteral("seller") },
                           { QStringLiteral("textshort"), QString::fromUtf8(r.text) },
                           { QStringLiteral("platform"), QLatin1String(r.platform) },
                           { QStringLiteral("boundness"), QLatin1String(r.boundness) },
                           { QStringLiteral("unread"), r.unread }, { QStringLiteral("marker"), r.marker },
                           { QStringLiteral("lasterror"), QString::fromUtf8(r.error) },
                           { QStringLiteral("adid"), QStringLiteral("12%1").arg(day) },
                           { QStringLiteral("price"), 20 * day }, { QStringLiteral("pricetype"), day % 2 },
                           { QStringLiteral("viewcount"), 10 * day }, { QStringLiteral("watchcount"), day - 1 },
                           { QStringLiteral("adimage"), day % 2 ? QStringLiteral("rad.jpg") : QString() },
                           { QStringLiteral("receiveddate"), QStringLiteral("2023-03-%1 1%1:00:00").arg(10 - day, 2, 10, QLatin1Char('0')) } },
                         QStringLiteral("conversationsx"));
        ++day;
    }
    // Light has to come first: DarkTheme::apply() works on the whole application and nothing in
    // the loop takes it back.
    for (const bool dark : { false, true }) {
        if (dark)
            DarkTheme::apply();
        // Built anew in each pass, after the theme is set, so no widget carries over from the
        // light pass to the dark one.
        Conversations centre;
        centre.resize(1100, 900);
        centre.reloadList(0, QString(), true);
        // Items exist only after reloadList(). Indexes start at 0, and item() returns null past
        // the end, so the lines below need at least five rows in the list.
        ConversationListWidget *list = centre.messageList();
        // A reply under way on the fifth row, the second row selected.
        list->item(4)->setData(ConversationListRole::Sending, QStringLiteral("Gerne"));
        // Drops any selection left from loading, so that the picture shows just the one chosen row
        // selected.
        list->clearSelection();
        list->item(1)->setSelected(true);
        centre.show();
        // Grabbing waits until the window is really on screen, when its layout is settled.
        QVERIFY(QTest::qWaitForWindowExposed(&centre));
        QVERIFY(centre.grab().save(
            QDir(target).filePath(dark ? QStringLiteral("conversations-dark.png") : QStringLiteral("conversations-light.png"))));
    }
    // Puts the style's own palette back for whatever still runs in this process.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

QTEST_MAIN(TestConversationScreenshots)
#include "tst_conversation_screenshots.moc"
