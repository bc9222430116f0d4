/*
 * Drives eight PictureWidget slots, set up as in one editor, through loading, deleting, dropping
 * and reloading pictures, and checks the path, the mark and the image they end up with. The slots
 * share one sibling list, so a delete or a drop on one slot can change others. Decoding may still
 * be running when loadPicture() returns, so the tests wait for isDecoding() to turn false before
 * they look at shownImage(), whereas picturePath can be checked at once. Loading leaves a slot
 * unmarked; deletes, accepted drops and a choice in the file dialog mark it.
 */
#include "EditorFixture.h"
#include "JpegFixture.h"

#include "editor/DroppedPictures.h"
#include "editor/PictureWidget.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

namespace {

// A picture whose left half is red and right half blue, so a turn shows.
QImage halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

bool isRed(QRgb c)
{
    // Bounds instead of equality, because JPEG compression shifts colours a little.
    return qRed(c) > 200 && qBlue(c) < 60;
}

// Takes ownership of data: the event is handled within the call and the mime data is deleted right
// after, so callers pass a fresh object each time.
void drop(PictureWidget *target, QMimeData *data)
{
    // Straight to the slot: the application hands drop events only to the
    // target of a running drag.
    QDropEvent event(QPointF(10, 10), Qt::MoveAction | Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // QWidget makes event() protected. Through QObject it is public, and the virtual call still
    // reaches the widget.
    static_cast<QObject *>(target)->event(&event);
    delete data;
}

// The payload is just a path. Nothing else in the drop names the source slot, so it has to be
// found by comparing paths.
QMimeData *internal(const QString &path)
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("internal"), path.toUtf8());
    return data;
}

QMimeData *files(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << QUrl::fromLocalFile(p);
    data->setUrls(urls);
    return data;
}

} // namespace

class TestPictureWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsPicturesUpright_data();
    void showsPicturesUpright();
    void largePicturesAreScaledIntoTheSlot();
    void fullSizePhotoIsShownUpright();
    void deletingClosesTheGap();
    void dragExchangesOrMovesPictures();
    void droppedFilesFillSlots();
    void droppedImageDataIsKeptAsFile();
    void webAddressIsRefused();
    void changedFileIsShownAgain();
    void openDialogChoice();

private:
    PictureWidget *slot(int n) { return slots_.at(n); }
    QString picture(const QString &name, const QImage &image = halves(40, 20));

    std::unique_ptr<EditorFixture> f;
    std::unique_ptr<DroppedPictures> drops;
    // One directory serves the whole run, unlike the members rebuilt in init(), so a later test
    // overwrites pictures of the same name.
    QTemporaryDir dir;
    QWidget *editor = nullptr;
    QList<PictureWidget *> slots_;
};

void TestPictureWidget::init()
{
    f = std::make_unique<EditorFixture>();
    drops = std::make_unique<DroppedPictures>(f->db.get());
    editor = new QWidget;
    slots_.clear();
    for (int i = 0; i < 8; ++i) {
        auto *s = new PictureWidget(editor, f->db.get());
        // A pointer to the list, not a copy, so the first slot also sees the ones appended after
        // it.
        s->siblingSlots = &slots_;
        s->droppedPictures = drops.get();
        s->setFixedSize(170, 210);
        slots_ << s;
    }
}

void TestPictureWidget::cleanup()
{
    // The order matters. Deleting the parent deletes the slots, which were given pointers to the
    // drops object and the database; drops was given the database too, so the fixture goes last.
    delete editor;
    slots_.clear();
    drops.reset();
    f.reset();
    // The interval is static and outlives the widgets. cleanup() also runs after a failed test, so
    // the short value from changedFileIsShownAgain() doesn't carry over to the next one.
    PictureWidget::setWatchInterval(3000);
}

QString TestPictureWidget::picture(const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    // JPEGs are written with orientation 1, meaning upright as stored; for other names
    // QImage::save() picks the format from the suffix.
    if (name.endsWith(QLatin1String(".jpg"))) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(jpegWithOrientation(image, 1));
    } else {
        image.save(path);
    }
    return path;
}

void TestPictureWidget::showsPicturesUpright_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("redTopLeft");
    QTest::addColumn<bool>("redBottomLeft");
    QTest::newRow("none") << 1 << QSize(40, 20) << true << true;
    // Turned 90 degrees clockwise, the red left half ends up on top: 40x20 becomes 20x40, with red
    // at the top left and blue at the bottom left.
    QTest::newRow("6: 90 degrees") << 6 << QSize(20, 40) << true << false;
    QTest::newRow("8: 270 degrees") << 8 << QSize(20, 40) << false << true;
    QTest::newRow("3: upside down") << 3 << QSize(40, 20) << false << false;
}

void TestPictureWidget::showsPicturesUpright()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(bool, redTopLeft);
    QFETCH(bool, redBottomLeft);
    const QString path = dir.filePath(QStringLiteral("turn.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(jpegWithOrientation(halves(40, 20), orientation));
    // Closing flushes the buffered bytes; the widget opens the file by its path and could
    // otherwise find it incomplete.
    file.close();
    slot(0)->loadPicture(path);
    QVERIFY(!slot(0)->isMarked());
    QTRY_VERIFY(!slot(0)->isDecoding());
    const QImage shown = slot(0)->shownImage();
    QCOMPARE(shown.size(), size);
    // Two points near the left edge are enough, since each of the four orientations gives a
    // different pair of red and not red.
    QCOMPARE(isRed(shown.pixel(2, 2)), redTopLeft);
    QCOMPARE(isRed(shown.pixel(2, shown.height() - 3)), redBottomLeft);
    QVERIFY(!slot(0)->findChild<QToolButton *>(QStringLiteral("showExtern"))->isHidden());

    // A PNG carries no EXIF block: shown as stored.
    slot(1)->loadPicture(picture(QStringLiteral("plain.png")));
    QTRY_VERIFY(!slot(1)->isDecoding());
    QCOMPARE(slot(1)->shownImage().size(), QSize(40, 20));
}

void TestPictureWidget::largePicturesAreScaledIntoTheSlot()
{
    slot(0)->loadPicture(picture(QStringLiteral("small.png"), halves(100, 80)));
    slot(1)->loadPicture(picture(QStringLiteral("wide.jpg"), halves(2000, 1000)));
    QTRY_VERIFY(!slot(0)->isDecoding() && !slot(1)->isDecoding());
    QCOMPARE(slot(0)->shownImage().size(), QSize(100, 80));
    const QSize wide = slot(1)->shownImage().size();
    const QSize label = slot(1)->findChild<QLabel *>(QStringLiteral("label"))->frameRect().size();
    QVERIFY2(wide.width() <= label.width() && wide.height() <= label.height(), qPrintable(QStringLiteral("%1x%2").arg(wide.width()).arg(wide.height())));
    // The picture also has to use the full width, less one pixel for rounding. At 2:1 a width of
    // 160 would go with a height of 80, and the next check allows an error of 2.
    QVERIFY(wide.width() >= label.width() - 1);
    QVERIFY(qAbs(wide.width() - 2 * wide.height()) <= 2);
}

// A camera photo of full size without an embedded thumbnail: its EXIF
// block is at the start, its end marker megabytes later.
void TestPictureWidget::fullSizePhotoIsShownUpright()
{
    QImage image = halves(4000, 3000);
    quint32 noise = 1;
    // Noise in every other line makes the picture compress badly, so the file grows past the 256
    // KB checked below. The top four bits give d from 0 to 15: in the left half red stays at 240
    // or more and blue at 15 or less, which isRed() accepts. The fixed seed repeats the same
    // picture on each run.
    for (int y = 0; y < image.height(); y += 2) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int d = int(noise >> 28);
            line[x] = x < 2000 ? qRgb(255 - d, d, d) : qRgb(d, d, 255 - d);
        }
    }
    const QByteArray bytes = jpegWithOrientation(image, 6);
    QVERIFY2(bytes.size() > 256 * 1024, qPrintable(QString::number(bytes.size())));
    // FF D9 is the JPEG end marker. With none in the first 256 KB, finding the EXIF block can't
    // depend on seeing the end of the file there.
    QVERIFY(!bytes.left(256 * 1024).contains(QByteArray("\xFF\xD9", 2)));
    const QString path = dir.filePath(QStringLiteral("kamera.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    slot(0)->loadPicture(path);
    QTRY_VERIFY_WITH_TIMEOUT(!slot(0)->isDecoding(), 20000);
    const QImage shown = slot(0)->shownImage();
    QVERIFY2(shown.height() > shown.width(), qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    QVERIFY(isRed(shown.pixel(shown.width() / 2, 3)));
    QVERIFY(!isRed(shown.pixel(shown.width() / 2, shown.height() - 4)));
}

void TestPictureWidget::deletingClosesTheGap()
{
    const QString a = picture(QStringLiteral("a.png")), b = picture(QStringLiteral("b.png")),
                  c = picture(QStringLiteral("c.png")), d = picture(QStringLiteral("d.png"));
    slot(0)->loadPicture(a);
    slot(1)->loadPicture(b);
    slot(2)->loadPicture(c);
    slot(3)->loadPicture(d);
    // The pictures to the right move one slot left: a, b, c, d becomes a, c, d, empty. Slots 1 to
    // 3 changed and are marked, slot 0 did not.
    slot(1)->on_deleteButton_clicked();
    QCOMPARE(slot(0)->picturePath, a);
    QCOMPARE(slot(1)->picturePath, c);
    QCOMPARE(slot(2)->picturePath, d);
    QVERIFY(slot(3)->picturePath.isEmpty());
    QVERIFY(!slot(0)->isMarked());
    QVERIFY(slot(1)->isMarked() && slot(2)->isMarked() && slot(3)->isMarked());

    // One pass: A, empty, empty, B becomes empty, empty, B, empty.
    for (PictureWidget *s : slots_)
        s->showNoPhoto();
    slot(0)->loadPicture(a);
    slot(3)->loadPicture(b);
    slot(0)->on_deleteButton_clicked();
    QVERIFY(slot(0)->picturePath.isEmpty());
    QVERIFY(slot(1)->picturePath.isEmpty());
    // Closing gaps until none is left would bring B to slot 0; a single pass takes it from 3 to 2.
    QCOMPARE(slot(2)->picturePath, b);
    QVERIFY(slot(3)->picturePath.isEmpty());
}

void TestPictureWidget::dragExchangesOrMovesPictures()
{
    const QString a = picture(QStringLiteral("a.png")), b = picture(QStringLiteral("b.png"));
    slot(0)->loadPicture(a);
    slot(2)->loadPicture(b);
    drop(slot(2), internal(a));
    QCOMPARE(slot(0)->picturePath, b);
    QCOMPARE(slot(2)->picturePath, a);
    QVERIFY(slot(0)->isMarked() && slot(2)->isMarked());

    // Slot 4 is empty, so there is nothing to swap back and slot 0 ends up empty.
    drop(slot(4), internal(b));
    QVERIFY(slot(0)->picturePath.isEmpty());
    QCOMPARE(slot(4)->picturePath, b);

    drop(slot(4), internal(b)); // onto its own slot
    QCOMPARE(slot(4)->picturePath, b);

    // A picture of another editor's slot is not taken.
    drop(slot(5), internal(dir.filePath(QStringLiteral("elsewhere.png"))));
    QVERIFY(slot(5)->picturePath.isEmpty());
    QVERIFY(!slot(5)->isMarked());
}

void TestPictureWidget::droppedFilesFillSlots()
{
    const QString a = picture(QStringLiteral("a.png")), b = picture(QStringLiteral("b.png"));
    for (PictureWidget *s : slots_)
        s->loadPicture(a);
    slot(1)->showNoPhoto();
    slot(4)->showNoPhoto();
    // Several files go to the empty slots from the left, wherever they are dropped: b to 1, c to
    // 4. No slot is left for d, and slot 6 keeps its picture.
    drop(slot(6), files({ b, picture(QStringLiteral("c.png")), picture(QStringLiteral("d.png")) }));
    QCOMPARE(slot(1)->picturePath, b);
    QCOMPARE(slot(4)->picturePath, dir.filePath(QStringLiteral("c.png")));
    QCOMPARE(slot(6)->picturePath, a);

    // A single file replaces the picture of the slot it lands on, even though that slot is
    // occupied.
    drop(slot(6), files({ b }));
    QCOMPARE(slot(6)->picturePath, b);
    QVERIFY(slot(6)->isMarked());
}

void TestPictureWidget::droppedImageDataIsKeptAsFile()
{
    auto *data = new QMimeData;
    data->setImageData(halves(30, 10));
    drop(slot(0), data);
    QVERIFY(slot(0)->isMarked());
    const QString path = slot(0)->picturePath;
    // In the editor's own folder, not among the temporary pictures that the
    // publishing worker clears.
    QVERIFY(path.startsWith(drops->folder()));
    QVERIFY(drops->folder().startsWith(f->db->droppedImagesPath()));
    QVERIFY(QFileInfo::exists(path));
    QTRY_VERIFY(!slot(0)->isDecoding());
    QCOMPARE(slot(0)->shownImage().size(), QSize(30, 10));
    QCOMPARE(f->messages.count(), 0);

    drops->removeAll();
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));

    // A slot without such a folder takes no image data.
    slot(1)->droppedPictures = nullptr;
    auto *more = new QMimeData;
    more->setImageData(halves(30, 10));
    drop(slot(1), more);
    QVERIFY(slot(1)->picturePath.isEmpty());
    QCOMPARE(f->messages.count(), 1);
}

void TestPictureWidget::webAddressIsRefused()
{
    const QString a = picture(QStringLiteral("a.png"));
    slot(0)->loadPicture(a);
    auto *data = new QMimeData;
    data->setUrls({ QUrl(QStringLiteral("https://example.invalid/bild.jpg")) });
    drop(slot(0), data);
    QCOMPARE(slot(0)->picturePath, a);
    QVERIFY(!slot(0)->isMarked());
    QCOMPARE(f->messages.count(), 1);

    auto *other = new QMimeData;
    other->setText(QStringLiteral("Text"));
    drop(slot(1), other);
    QVERIFY(slot(1)->picturePath.isEmpty());
}

void TestPictureWidget::changedFileIsShownAgain()
{
    PictureWidget::setWatchInterval(50);
    const QString path = picture(QStringLiteral("w.png"), halves(40, 20));
    slot(0)->loadPicture(path);
    // The first image has to be decoded before the file is replaced, otherwise the new content
    // might be what is loaded first and no reload would be tested.
    QTRY_VERIFY(!slot(0)->isDecoding());
    QCOMPARE(slot(0)->shownImage().size(), QSize(40, 20));
    QTest::qWait(1100); // file times may have a resolution of one second
    QVERIFY(halves(30, 30).save(path));
    QTRY_COMPARE(slot(0)->shownImage().size(), QSize(30, 30));
    // A reload caused by the file on disk is not an edit, so the slot stays unmarked.
    QVERIFY(!slot(0)->isMarked());
}

void TestPictureWidget::openDialogChoice()
{
    // No file of this name exists, so the choice has to leave the slot empty.
    slot(0)->handleFileSaveAsBeforeCloseSelected(dir.filePath(QStringLiteral("fehlt.png")));
    QVERIFY(slot(0)->picturePath.isEmpty());
    const QString a = picture(QStringLiteral("a.png"));
    slot(0)->handleFileSaveAsBeforeCloseSelected(a);
    QCOMPARE(slot(0)->picturePath, a);
    QVERIFY(slot(0)->isMarked());
    QCOMPARE(f->db->getOption(QStringLiteral("lastSingleDir")), QFileInfo(a).absolutePath());
}

QTEST_MAIN(TestPictureWidget)
#include "tst_picturewidget.moc"
