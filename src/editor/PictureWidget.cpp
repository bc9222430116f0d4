/*
 * Shows one picture per slot, decoding it on a pool thread, and lets the user replace it by
 * dialog, drop or deletion. loadPicture() is the way in: it notes path and file time, starts
 * decodeForSlot() and the file watch, and showDecoded() paints the result if no later call has
 * raised m_generation. picturePath is the state the other steps work from; empty means the slot is
 * free. Swaps, gap closing and drops of several files need siblingSlots, which is set from
 * outside, and are skipped without it. User actions call markChanged(), reloads by the file watch
 * do not.
 */
#include "PictureWidget.h"
#include "ui_PictureWidget.h"

#include "ChangedMark.h"
#include "DroppedPictures.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"

#include "common/ExifReader.h"

#include <QDesktopServices>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QTransform>
#include <QUrl>
#include <QtConcurrent>

namespace {

const char kInternalFormat[] = "internal";
// Milliseconds, shared by all slots. A new value counts from a slot's next start of its watch; a
// watch already running keeps its old period.
int g_watchInterval = 3000;

// EXIF orientation of the picture file; 0 when it has none. Only the
// file's head is read: the EXIF block comes before the picture data.
int orientationOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    ExifInfo info;
    const int result = info.parseJpegHead(file);
    // A file the parser cannot read counts as one without orientation, so it is shown as stored
    // instead of being refused.
    if (result != ExifInfo::Success) {
        qDebug() << "Error parsing EXIF: code" << result;
        return 0;
    }
    return info.orientation;
}

// The picture at path, upright, no larger than box. Runs on a pool thread.
// The decoder shrinks while decoding, so a photo of many megapixels never
// lives in memory at full size.
QImage decodeForSlot(const QString &path, const QSize &box)
{
    const int orientation = orientationOf(path);
    // Orientations 6 and 8 are stored lying on their side: width and height change places between
    // file and screen.
    const bool quarterTurn = orientation == 6 || orientation == 8;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The turn is made below from the EXIF value; a reader that turned as well would turn the
    // picture twice.
    reader.setAutoTransform(false);
    const QSize stored = reader.size();
    const QSize upright = quarterTurn ? stored.transposed() : stored;
    bool scaledWhileReading = false;
    if (stored.isValid() && box.isValid() && (upright.width() > box.width() || upright.height() > box.height())) {
        // The fit is worked out upright, then swapped back for the reader, which scales before the
        // turn. A 4000x3000 file with orientation 6 in a 300x300 box is 3000x4000 upright, fits as
        // 225x300, is read as 300x225 and turned to 225x300. A 10000x10 strip would fit as 300x0,
        // so each side is kept at 1 or more.
        const QSize target = upright.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(quarterTurn ? target.transposed() : target);
        scaledWhileReading = true;
    }
    QImage image = reader.read();
    // The null image still goes to showDecoded(), which leaves the label without a picture while
    // picturePath keeps naming the file.
    if (image.isNull()) {
        qInfo() << "Bildfehler" << reader.errorString() << path;
        return image;
    }
    const int degrees = exifRotationDegrees(orientation);
    if (degrees)
        image = image.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    // Reached when the reader could not tell the size beforehand: the picture was then decoded in
    // full and is shrunk here.
    if (!scaledWhileReading && box.isValid() && (image.width() > box.width() || image.height() > box.height()))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QString localFileOf(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// The editor is the slot's parent and also the parent of its dialog and messages. db may be null;
// the last used folder is then neither read nor stored.
PictureWidget::PictureWidget(QWidget *editor, Dbfunc *db_)
    : QWidget(editor)
    , db(db_)
    , editorWidget(editor)
    , ui(new Ui::PictureWidget)
{
    ui->setupUi(this);
    ui->label->setStyleSheet(QStringLiteral("QLabel { background-color : white; color : blue; }"));
    // With drops refused by the label, a drop over the picture reaches the slot itself, where the
    // drag handlers are.
    ui->label->setAcceptDrops(false);
    ui->showExtern->hide();
    ui->deleteButton->show();
    setAcceptDrops(true);
    // One watch per slot: loading the slot again restarts it.
    m_watch = new QTimer(this);
    // checkImageModified() restarts the timer by hand, so the watch of a slot without an existing
    // file simply ends.
    m_watch->setSingleShot(true);
    connect(m_watch, &QTimer::timeout, this, &PictureWidget::checkImageModified);
}

PictureWidget::~PictureWidget()
{
    delete ui;
}

void PictureWidget::setWatchInterval(int ms)
{
    g_watchInterval = ms;
}

bool PictureWidget::isMarked() const
{
    return ChangedMark::isMarked(this);
}

// The description is set before the signal, so a listener already finds the mark in place.
void PictureWidget::markChanged()
{
    setAccessibleDescription(ChangedMark::text());
    emit changedByUser();
}

QImage PictureWidget::shownImage() const
{
    return ui->label->pixmap(Qt::ReturnByValue).toImage();
}

// Path, file time and buttons change at once, the picture follows later. The slot is not marked
// here; callers acting for the user call markChanged() themselves.
void PictureWidget::loadPicture(const QString &path)
{
    fileTime = QFileInfo(path).lastModified();
    picturePath = path;
    ui->label->setVisible(true);
    ui->deleteButton->show();
    ui->showExtern->show();

    // A slot not laid out yet would report an outdated label size, and the picture is decoded for
    // exactly this box.
    if (layout())
        layout()->activate();
    const QSize box = ui->label->frameRect().size();
    const int generation = ++m_generation;
    // A count and not a flag, because a second load may start while the first still decodes.
    ++m_pending;
    auto *watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture(), so a decode that ends quickly is not missed. The watcher is a
    // child of the slot and the slot is the connection's context: once the slot is gone, the
    // lambda no longer runs.
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
        --m_pending;
        showDecoded(generation, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(decodeForSlot, path, box));

    m_watch->start(g_watchInterval);
}

// Runs on the GUI thread. If a.jpg was loaded as generation 1 and b.jpg as 2, a late result for
// a.jpg compares 1 with 2 and is dropped.
void PictureWidget::showDecoded(int generation, const QImage &image)
{
    // A later call replaced the picture while this one was decoded.
    if (generation != m_generation)
        return;
    ui->label->setPixmap(QPixmap::fromImage(image));
    emit pictureShown();
}

void PictureWidget::showResource(const QString &resource)
{
    ++m_generation; // a decode still running must not paint over this
    if (layout())
        layout()->activate();
    const QSize box = ui->label->size() - QSize(8, 0);
    const QImage image(resource);
    ui->label->setPixmap(
        QPixmap::fromImage(image.isNull() ? image : image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Frees the slot for drops and for closing gaps. A watch still running ends at its next check,
// because the path is empty.
void PictureWidget::showNoPhoto()
{
    showResource(QStringLiteral(":/image32/images/no_photo.png"));
    picturePath.clear();
    ui->deleteButton->hide();
    ui->showExtern->hide();
}

// Unlike showNoPhoto() this leaves picturePath alone, so a slot with a path still counts as taken
// and its deletion is marked.
void PictureWidget::showNotFound()
{
    showResource(QStringLiteral(":/image32/images32/no_photo_found.png"));
    ui->deleteButton->show();
    ui->showExtern->hide();
}

void PictureWidget::checkImageModified()
{
    // Returning without a restart ends the watch until the next loadPicture().
    if (picturePath.isEmpty() || !QFileInfo::exists(picturePath))
        return;
    const QDateTime changed = QFileInfo(picturePath).lastModified();
    if (changed == fileTime) {
        m_watch->start(g_watchInterval);
        return;
    }
    fileTime = changed;
    loadPicture(picturePath);
}

void PictureWidget::on_openButton_clicked()
{
    QString start = db ? db->getOption(QStringLiteral("lastSingleDir")) : QString();
    if (!start.isEmpty() && !QDir(start).exists())
        start.clear();
    auto *dialog = new QFileDialog(editorWidget, tr("Bilddatei(en) laden"), start,
                                   tr("Alle Bildformate")
                                       + QStringLiteral(" (*.jpg *.jpeg *.png *.heic *.bmp *.gif);;JPEG (*.jpg *.jpeg);;"
                                                        "PNG (*.png);;HEIF (*.heic);;Bitmaps (*.bmp);;Gif (*.gif)"));
    dialog->setWindowTitle(tr("Wähle ein Bild aus"));
    dialog->setWindowModality(Qt::WindowModal);
    // open() returns at once, so the dialog has to delete itself when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &PictureWidget::handleFileSaveAsBeforeCloseSelected);
    dialog->open();
}

void PictureWidget::handleFileSaveAsBeforeCloseSelected(const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    loadPicture(fileName);
    markChanged();
    if (db)
        db->setOption(QStringLiteral("lastSingleDir"), QFileInfo(fileName).absolutePath());
}

void PictureWidget::on_showExtern_clicked()
{
    if (!picturePath.isEmpty() && QFileInfo::exists(picturePath))
        QDesktopServices::openUrl(QUrl::fromLocalFile(picturePath));
}

void PictureWidget::on_deleteButton_clicked()
{
    // Deleting in a slot that is already empty is no change and sets no mark.
    if (!picturePath.isEmpty())
        markChanged();
    showNoPhoto();
    if (!siblingSlots)
        return;
    const QList<PictureWidget *> &all = *siblingSlots;
    // One pass from the left moves the gap to the end. With A, empty, C, D the step at i=1 gives
    // A, C, empty, D and the step at i=2 gives A, C, D, empty. The path is taken over before
    // showNoPhoto() clears it.
    for (int i = 0; i + 1 < all.size(); ++i) {
        PictureWidget *here = all.at(i);
        PictureWidget *next = all.at(i + 1);
        if (here->picturePath.isEmpty() && !next->picturePath.isEmpty()) {
            here->loadPicture(next->picturePath);
            here->markChanged();
            next->showNoPhoto();
            next->markChanged();
        }
    }
}

void PictureWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget *child = childAt(event->pos());
    if (!child || child != ui->label || picturePath.isEmpty())
        return;
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kInternalFormat), picturePath.toUtf8());
    // The slot as drag source is what acceptDrag() and sourceSlot() look at later.
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    const QPixmap shown = ui->label->pixmap(Qt::ReturnByValue);
    if (!shown.isNull())
        drag->setPixmap(shown.scaled(64, 64, Qt::KeepAspectRatio));
    // The result is not needed: the slot that receives the drop changes both pictures itself.
    drag->exec(Qt::MoveAction);
}

bool PictureWidget::acceptsData(const QMimeData *data)
{
    return data
           && (data->hasImage() || data->hasFormat(QStringLiteral("text/uri-list"))
               || data->hasFormat(QLatin1String(kInternalFormat)));
}

// A drag from this very slot is a move onto itself; any other takes its
// proposed action. Data that is no picture, file or slot picture is refused.
bool PictureWidget::acceptDrag(QDropEvent *event)
{
    if (!acceptsData(event->mimeData())) {
        event->ignore();
        return false;
    }
    if (event->source() == this) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        // Accepted but false: the cursor shows a move, yet dropEvent() takes nothing.
        return false;
    }
    event->acceptProposedAction();
    return true;
}

void PictureWidget::dragEnterEvent(QDragEnterEvent *event)
{
    acceptDrag(event);
}

void PictureWidget::dragMoveEvent(QDragMoveEvent *event)
{
    acceptDrag(event);
}

void PictureWidget::dropEvent(QDropEvent *event)
{
    if (acceptDrag(event))
        takeDroppedData(event->mimeData(), event->source());
}

// The slot a picture was dragged from: the drag's source widget when it is
// one of this editor's slots (a slot of another editor is not), else the
// first slot holding the dragged path.
PictureWidget *PictureWidget::sourceSlot(QObject *source, const QString &path) const
{
    if (!siblingSlots)
        return nullptr;
    for (QObject *o = source; o; o = o->parent()) {
        // The nearest slot above the source decides, even with a null result. The search by path
        // below serves drags whose source lies in no slot.
        if (auto *slot = qobject_cast<PictureWidget *>(o))
            return siblingSlots->contains(slot) && slot->picturePath == path ? slot : nullptr;
    }
    for (PictureWidget *slot : *siblingSlots)
        if (slot->picturePath == path)
            return slot;
    return nullptr;
}

void PictureWidget::takeDroppedData(const QMimeData *data, QObject *source)
{
    if (data->hasFormat(QLatin1String(kInternalFormat))) {
        const QString dragged = QString::fromUtf8(data->data(QLatin1String(kInternalFormat)));
        // Besides sparing a pointless swap, this ensures that the slot found below is another one
        // than this.
        if (dragged == picturePath)
            return;
        PictureWidget *from = sourceSlot(source, dragged);
        if (!from)
            return;
        // The other slot must take this slot's path first, since loadPicture(dragged) overwrites
        // it.
        if (!picturePath.isEmpty())
            from->loadPicture(picturePath);
        else
            from->showNoPhoto();
        loadPicture(dragged);
        from->markChanged();
        markChanged();
        return;
    }

    QList<QUrl> urls = data->urls();
    if (urls.isEmpty() && data->hasImage()) {
        placeDroppedImage(qvariant_cast<QImage>(data->imageData()));
        return;
    }

    // Only pictures on this computer can be taken; a web address is not
    // fetched.
    QStringList files;
    for (const QUrl &url : urls) {
        const QString file = localFileOf(url);
        // Folders and files that do not exist are left out too.
        if (!file.isEmpty() && QFileInfo(file).isFile())
            files << file;
    }
    if (files.isEmpty()) {
        if (data->hasImage())
            placeDroppedImage(qvariant_cast<QImage>(data->imageData()));
        else
            showMessage(editorWidget, tr("Es können nur Bilddateien von diesem Computer abgelegt werden."), 1);
        return;
    }
    if (files.size() == 1) {
        loadPicture(files.first());
        markChanged();
        return;
    }
    if (!siblingSlots)
        return;
    // Several files fill free slots only and replace nothing: of four files with two free slots,
    // the first two are taken. The search starts anew for each file, because loadPicture() sets
    // the path at once and the slot just filled no longer counts as free.
    for (const QString &file : qAsConst(files)) {
        PictureWidget *empty = nullptr;
        for (PictureWidget *slot : *siblingSlots) {
            if (slot->picturePath.isEmpty()) {
                empty = slot;
                break;
            }
        }
        if (!empty)
            break;
        empty->loadPicture(file);
        empty->markChanged();
    }
}

// A picture without a file (dragged from a browser or another program) is
// kept as a file in the editor's folder of dropped pictures, so that saving
// takes it like any other file.
void PictureWidget::placeDroppedImage(const QImage &image)
{
    // Drop data that gives no image ends here as well; the slot keeps its picture.
    if (image.isNull() || !droppedPictures) {
        showMessage(editorWidget, tr("Das abgelegte Bild konnte nicht übernommen werden."), 1);
        return;
    }
    const QString path = droppedPictures->store(image);
    if (path.isEmpty()) {
        showMessage(editorWidget, tr("Das abgelegte Bild konnte nicht gespeichert werden."), 1);
        return;
    }
    loadPicture(path);
    markChanged();
}
