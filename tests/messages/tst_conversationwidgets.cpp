/*
 * Checks the conversation list, the drop handling of the reply area, the picture label, the
 * platform rules and the painting of rows by calling the classes directly. The painting tests
 * share one path: paintRow() turns a map of roles into a one-row model, has condelegate paint it
 * into an image, and the test compares whole images or reads single pixels. The palette, the
 * application's properties, the delegate's shortcut switch and the picture caches outlive a single
 * test function, so the painting tests set what they depend on before they paint.
 */
#include "common/PlatformMatch.h"
#include "messages/AspectRatioPixmapLabel.h"
#include "messages/ConFrame.h"
#include "messages/ConWidget.h"
#include "messages/ConversationListItem.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/DropRules.h"
#include "messages/condelegate.h"
#include "adlist/ItemPictureCache.h"

#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPixmapCache>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <algorithm>

using namespace ConversationListRole;

namespace {
// Drop events delivered as the window system would after a drag.
struct DropFrame : ConFrame
{
    using ConFrame::dropEvent;
};
// The using declaration lifts the inherited handler into the public part of the struct, so a test
// can call it with an event it built itself.
struct DropWidget : ConWidget
{
    using ConWidget::dropEvent;
};
} // namespace

// The conversation list's drag, the reply's drop targets, the picture label
// and the painting of a conversation row.
class TestConversationWidgets : public QObject
{
    Q_OBJECT

private:
    // One row painted into an image of the row's size.
    static QImage paintRow(const QMap<int, QVariant> &roles, bool selected, int width = 700,
                           const QColor &under = Qt::transparent)
    {
        // Declared before the delegate that gets its address, so it is destroyed after it. List,
        // delegate and model are new for each call; what carries over from one painted row to the
        // next is therefore held outside them.
        ConversationListWidget list;
        condelegate delegate(&list);
        QStandardItemModel model(1, 1);
        // Roles missing from the map stay unset, and the model answers an invalid QVariant for
        // them. A test can thus paint a row from a single role.
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            model.setData(model.index(0, 0), it.value(), it.key());
        QStyleOptionViewItem option;
        // The height comes from the delegate itself. sizeHint() runs before the rectangle is
        // assigned, so it sees an option without a size.
        option.rect = QRect(QPoint(0, 0), QSize(width, delegate.sizeHint(option, model.index(0, 0)).height()));
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        // What the delegate leaves unpainted keeps this colour: with the transparent default such
        // a pixel has alpha 0, and an opaque colour makes half-covered pixels show how they were
        // blended.
        image.fill(under);
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
        return image;
    }

    // The largest difference of one colour channel between two pictures of
    // one size.
    static int largestDifference(const QImage &a, const QImage &b)
    {
        // The loops run over the size of the first picture, so the second must not be smaller.
        // Pixels (200, 120, 40) and (198, 121, 40) of equal alpha give 2, the largest single
        // difference and not the sum of 3.
        int largest = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                largest = std::max({ largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)),
                                 qAbs(qAlpha(p) - qAlpha(q)) });
            }
        }
        return largest;
    }

private slots:
    void dragPayloadInSelectionOrder()
    {
        ConversationListWidget list;
        for (int id : { 5, 6, 9 }) {
            // The item appends itself to the list passed as its parent, and the list deletes it.
            auto *item = new QListWidgetItem(&list);
            item->setData(Id, QString::number(id));
            item->setData(Folder, id == 9 ? -50 : 0);
        }
        // A row becomes its id and folder with a bar between, and rows are joined by commas: id 9
        // in folder -50 ends the payload as 9|-50.
        QCOMPARE(ConversationListWidget::dragPayload({ list.item(0), list.item(1), list.item(2) }),
                 QByteArray("5|0,6|0,9|-50"));
        QCOMPARE(ConversationListWidget::dragPayload({ list.item(1) }), QByteArray("6|0"));
    }

    // Rows read when first asked for: one read takes the rows around the
    // one asked that wait, announces no change to the view, and rows read
    // one after the other come in growing reads; a failed read leaves the
    // rows unknown and is tried again after its pause.
    void rowsAreReadInBatches()
    {
        ConversationListWidget list;
        auto source = std::make_shared<ConversationListItem::Source>();
        QList<QList<qlonglong>> reads;
        bool fail = false;
        // Notes the ids of a call before it decides on failure, so a failed attempt counts in
        // reads as well. The checks on the pause after a failure rely on that.
        source->read = [&](const QList<ConversationListItem *> &items) {
            QList<qlonglong> ids;
            for (ConversationListItem *item : items)
                ids << item->id();
            reads << ids;
            if (fail)
                return false;
            for (ConversationListItem *item : items) {
                // The values are set between beginRead() and endRead(). A plain QListWidgetItem
                // reports a changed value to its model, which would show up as dataChanged in the
                // spy below.
                item->beginRead();
                item->setData(Title, QStringLiteral("Nr %1").arg(item->id()));
                item->setData(Marker, 0);
                item->endRead();
            }
            return true;
        };
        for (int id = 0; id < 1000; ++id)
            list.addItem(new ConversationListItem(id, source));
        // Connected after the rows were added and before the first one is read, so what it counts
        // can come only from reading.
        QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);

        // The first read starts at the row asked for and goes down: asking for 500 brings in 599
        // but not 499. Asking for 599 afterwards is answered without a second read.
        QCOMPARE(list.item(500)->text(), QStringLiteral("Nr 500"));
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads.first().size(), ConversationListItem::kBatch);
        QVERIFY(reads.first().contains(599) && !reads.first().contains(499));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(list.item(599)->text(), QStringLiteral("Nr 599"));
        QCOMPARE(reads.size(), 1);
        // Scrolling up reads the rows above.
        QCOMPARE(list.item(499)->text(), QStringLiteral("Nr 499"));
        QCOMPARE(reads.size(), 2);
        QVERIFY(reads.last().contains(400) && !reads.last().contains(600));

        // A walk over all rows, as a search by the keyboard makes.
        reads.clear();
        // With the reads growing while rows are asked for in sequence, at most six calls may serve
        // the walk over 1000 rows.
        for (int row = 0; row < list.count(); ++row)
            QCOMPARE(list.item(row)->text(), QStringLiteral("Nr %1").arg(row));
        QVERIFY2(reads.size() <= 6, qPrintable(QString::number(reads.size())));
        QCOMPARE(changed.count(), 0);

        auto *late = new ConversationListItem(2000, source);
        list.addItem(late);
        fail = true;
        reads.clear();
        // The first question triggers the failing read and gets a null value. The second one falls
        // into the pause and must not call the source again, so the count stays at 1.
        QVERIFY(late->data(Title).isNull());
        QVERIFY(!late->isRead());
        QVERIFY(late->data(Title).isNull());
        QCOMPARE(reads.size(), 1);
        fail = false;
        // A pause of zero is over at once, so the next question reads again and brings the count
        // to 2.
        source->retryMs = 0;
        QCOMPARE(late->text(), QStringLiteral("Nr 2000"));
        QCOMPARE(reads.size(), 2);
    }

    void droppedFileNames_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one file") << QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/tmp/a b.jpg")) }
                                  << QStringList { "/tmp/a b.jpg" };
        QTest::newRow("two files") << QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/tmp/1.jpg")),
                                                    QUrl::fromLocalFile(QStringLiteral("/tmp/2.jpg")) }
                                   << QStringList { "/tmp/1.jpg", "/tmp/2.jpg" };
        // An address that is no local file keeps its place as an empty name: two addresses in, two
        // names out, so the positions still match. The drop as a whole remains acceptable.
        QTest::newRow("a web address and a file") << QList<QUrl> { QUrl(QStringLiteral("https://example.org/x.jpg")),
                                                                   QUrl::fromLocalFile(QStringLiteral("/tmp/2.jpg")) }
                                                  << QStringList { QString(), "/tmp/2.jpg" };
    }
    void droppedFileNames()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, names);
        QMimeData data;
        data.setUrls(urls);
        QVERIFY(DropRules::acceptable(&data));
        QCOMPARE(DropRules::fileNames(&data), names);
    }

    void dropOnTheFrameEmitsEachFile()
    {
        DropFrame frame;
        QSignalSpy drops(&frame, &ConFrame::hasADrop);
        QMimeData data;
        data.setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/1.jpg")), QUrl::fromLocalFile(QStringLiteral("/tmp/2.jpg")) });
        // The event keeps a pointer to the mime data and does not own it, so the data has to live
        // until the handler has returned.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        frame.dropEvent(&drop);
        QCOMPARE(drops.count(), 2);
        QCOMPARE(drops.at(0).first().toString(), QStringLiteral("/tmp/1.jpg"));
        QCOMPARE(drops.at(1).first().toString(), QStringLiteral("/tmp/2.jpg"));

        // Picture data is accepted but names no file.
        DropWidget widget;
        QSignalSpy none(&widget, &ConWidget::hasADrop);
        QMimeData picture;
        picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
        QDropEvent pictureDrop(QPointF(5, 5), Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
        widget.dropEvent(&pictureDrop);
        // Acceptance and signal are checked apart: the handler has to take the picture although it
        // has no file name to emit.
        QVERIFY(pictureDrop.isAccepted());
        QCOMPARE(none.count(), 0);
        QMimeData text;
        text.setText(QStringLiteral("x"));
        QVERIFY(!DropRules::acceptable(&text));
    }

    void pictureLabelKeepsTheAspectRatio()
    {
        AspectRatioPixmapLabel label;
        // Without a pixmap the label answers its present height, whatever width is asked: 77 for
        // 500. With 400 x 200 set, width 300 gives 300 * 200 / 400 = 150, and sizeHint() does the
        // same sum with the label's own width.
        label.resize(300, 77);
        QCOMPARE(label.heightForWidth(500), 77);
        QPixmap pixmap(400, 200);
        pixmap.fill(Qt::red);
        label.setPixmap(pixmap);
        QCOMPARE(label.heightForWidth(300), 150);
        QCOMPARE(label.sizeHint(), QSize(300, 150));
    }

    void cleanText_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("clean");
        // The pair of carriage return and line feed counts as one break and gives one blank;
        // replacing the two characters separately would give two.
        QTest::newRow("line breaks") << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("a b c d");
        // Three blanks become two, as one pass that turns a pair into a single blank does.
        // Repeating the pass until no pair is left would give one and fail here.
        QTest::newRow("three blanks keep two") << QStringLiteral("a   b") << QStringLiteral("a  b");
    }
    void cleanText()
    {
        QFETCH(QString, raw);
        QFETCH(QString, clean);
        QCOMPARE(condelegate::cleanText(raw), clean);
    }

    void platformRules_data()
    {
        using P = PlatformMatch::Platform;
        // The same stored name goes through two rules that may disagree. The enum values travel as
        // int, which the test table takes without registering a type.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("conversation");
        QTest::addColumn<int>("badge");
        QTest::newRow("eBay Kleinanzeigen") << QStringLiteral("eBay Kleinanzeigen") << int(P::EbayKleinanzeigen) << int(P::EbayKleinanzeigen);
        QTest::newRow("ebay kleinanzeigen") << QStringLiteral("ebay kleinanzeigen") << int(P::Unknown) << int(P::Unknown);
        QTest::newRow("Markt.de") << QStringLiteral("Markt.de") << int(P::MarktDe) << int(P::Unknown);
        QTest::newRow("Kalaydo") << QStringLiteral("Kalaydo") << int(P::Kalaydo) << int(P::Kalaydo);
        QTest::newRow("Quoka") << QStringLiteral("Quoka") << int(P::Quoka) << int(P::Quoka);
        // Case matters differently by platform and rule: lower-case quoka is known as a
        // conversation but gets no badge, while lower-case ebay kleinanzeigen is unknown to both.
        QTest::newRow("quoka") << QStringLiteral("quoka") << int(P::Quoka) << int(P::Unknown);
        QTest::newRow("willhaben.at") << QStringLiteral("willhaben.at") << int(P::Willhaben) << int(P::Willhaben);
        QTest::newRow("Shpock") << QStringLiteral("Shpock") << int(P::Shpock) << int(P::Unknown);
        QTest::newRow("gebraucht.de") << QStringLiteral("gebraucht.de") << int(P::GebrauchtDe) << int(P::GebrauchtDe);
        QTest::newRow("other") << QStringLiteral("kijiji") << int(P::Unknown) << int(P::Unknown);
    }
    void platformRules()
    {
        QFETCH(QString, stored);
        QFETCH(int, conversation);
        QFETCH(int, badge);
        QCOMPARE(int(PlatformMatch::ofConversation(stored)), conversation);
        QCOMPARE(int(PlatformMatch::ofConversationBadge(stored)), badge);
    }

    // Rows drawn from the cached pieces (frame, background, selection,
    // framed picture, badge, icons) and shaped one-line texts look like rows
    // drawn shape by shape as Qt lays them out, the first time and again
    // from the caches, however the looks follow each other: the texts to
    // the pixel, the shapes but for the rounding of blending a drawn piece
    // (a channel differs by 2 at most).
    void rowPixelsWithShortcuts()
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        QTemporaryDir dir;
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(QColor(90, 140, 200));
        const QString picture = dir.filePath(QStringLiteral("ad.png"));
        QVERIFY(photo.save(picture));
        // 64 characters four times make 256, too many for one line of a 700-pixel row at usual
        // font sizes, so the shortening of texts is compared too.
        const QString longText = QStringLiteral("Ist das Sofa noch zu haben? Ich könnte am Samstag vorbeikommen. ").repeated(4);
        const QMap<int, QVariant> base { { PicturePath, picture }, { BuyerName, "Erika Muster" }, { SellerName, "Max" },
                                         { OwnRole, "seller" }, { DateText, "12:30 Uhr" }, { Platform, "eBay Kleinanzeigen" },
                                         { Title, "Sofa, drei Sitze" }, { TextShort, "Hallo,\nnoch da?" },
                                         { ViewCount, "12" }, { WatchCount, "3" }, { Price, "120" }, { PriceType, "1" },
                                         { AccountLabel, "Laden - 12345" } };
        const QList<QMap<int, QVariant>> changes {
            {},
            { { Unread, 1 } },
            { { Marker, 3 } },
            { { Marker, 5 }, { Boundness, "OUTBOUND" } },
            { { Boundness, "OUTBOUND" }, { Platform, "markt.de" } },
            { { Platform, "shpock" }, { Cid, "OFFER" } },
            { { Title, longText }, { TextShort, longText }, { AccountLabel, longText } },
            { { Sending, "Gerne" }, { LastError, "Zeitüberschreitung" } },
            { { FixedNote, "Abholung „Samstag“ ✓" }, { BuyerName, "Łukasz" } },
            { { ViewCount, "x" }, { WatchCount, "0" }, { AccountLabel, "" } },
        };
        // Ten variants, unselected and selected, give 20 rows. In a failure message an even row
        // number is the unselected one: row 7 is the fourth variant, selected.
        QList<QPair<QMap<int, QVariant>, bool>> rows;
        for (const auto &change : changes) {
            QMap<int, QVariant> roles = base;
            for (auto it = change.cbegin(); it != change.cend(); ++it)
                roles.insert(it.key(), it.value());
            rows << qMakePair(roles, false) << qMakePair(roles, true);
        }
        auto render = [](const QPair<QMap<int, QVariant>, bool> &row) {
            return paintRow(row.first, row.second, 700, QColor(200, 120, 40));
        };
        // The switch is static and holds for all delegates. The reference pictures are drawn with
        // it off; both caches are then emptied, so round 0 has to fill them and round 1 can draw
        // from them.
        condelegate::setShortcuts(false);
        QList<QImage> direct;
        for (const auto &row : rows)
            direct << render(row);
        condelegate::setShortcuts(true);
        QPixmapCache::clear();
        ItemPictureCache::clearPieces();
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < rows.size(); ++i) {
                const int difference = largestDifference(render(rows.at(i)), direct.at(i));
                QVERIFY2(difference <= 2, qPrintable(QStringLiteral("row %1, round %2: %3").arg(i).arg(round).arg(difference)));
            }
        }
    }

    void rowBackgrounds()
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        // Unread wins over a marker: blue background, whole width when selected.
        const QImage unread = paintRow({ { Unread, 1 }, { Marker, 1 } }, false);
        QVERIFY(qAbs(unread.pixelColor(400, 3).blue() - 243) <= 3);
        QVERIFY(qAbs(unread.pixelColor(400, 3).red() - 160) <= 3);

        // A selected green row keeps a 6-pixel stripe of its colour at the right.
        const QImage green = paintRow({ { Marker, 3 } }, true);
        // The row is 700 pixels wide, so a stripe of 6 covers x from 694 to 699, and 696 lies
        // inside it.
        const QColor stripe = green.pixelColor(696, 3);
        QVERIFY2(qAbs(stripe.green() - 242) <= 4 && qAbs(stripe.red() - 181) <= 4, qPrintable(stripe.name()));
        QCOMPARE(green.pixelColor(400, 3).rgb(), QApplication::palette().color(QPalette::Highlight).rgb());

        // An own marker's colour comes from "markerColors_1"; one that is missing paints nothing.
        qApp->setProperty("markerColors_1", QStringLiteral("|112=#008000|"));
        // The property lists markers as number=colour between bars. Green of #008000 is
        // hexadecimal 80, which is 128. Marker 113 has no entry, so the transparent ground must
        // still show.
        QVERIFY(qAbs(paintRow({ { Marker, 112 } }, false).pixelColor(400, 3).green() - 128) <= 2);
        QCOMPARE(paintRow({ { Marker, 113 } }, false).pixelColor(400, 3).alpha(), 0);
        // The property belongs to the application object and would otherwise still be set for
        // whatever paints later.
        qApp->setProperty("markerColors_1", QString());
    }
};

// Supplies the QApplication that widgets, palettes and pixmaps need. The .moc include below is
// required because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestConversationWidgets)
#include "tst_conversationwidgets.moc"
