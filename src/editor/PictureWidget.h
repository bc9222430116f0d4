#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

class Dbfunc;
class DroppedPictures;
class QMimeData;
class QTimer;

namespace Ui {
class PictureWidget;
}

// One picture slot of the ad editor: the picture (upright by its EXIF
// orientation) and buttons to open, show and delete it. A slot takes files
// and pictures dropped on it, and a picture dragged from another slot of the
// same editor changes places with its own. It follows changes of its file on
// disk. A slot the user changed carries the accessible description
// "modified" (the bulk edit writes only those).
//
// Pictures are decoded off the GUI thread at the size of the slot, so an
// editor with many large pictures opens at once; the picture appears when
// it is ready (pictureShown()).
class PictureWidget : public QWidget
{
    Q_OBJECT

public:
    PictureWidget(QWidget *editor, Dbfunc *db);
    ~PictureWidget() override;

    void loadPicture(const QString &path);
    void showNoPhoto();
    void showNotFound();

    QString picturePath;
    const QList<PictureWidget *> *siblingSlots = nullptr;
    // Where pictures dropped as image data are kept (the editor's own);
    // without it such a drop is refused with a message.
    DroppedPictures *droppedPictures = nullptr;
    QDateTime fileTime;

    bool isMarked() const;
    void markChanged();
    // The picture the slot shows (after decoding finished).
    QImage shownImage() const;
    // True while a decode is running.
    bool isDecoding() const { return m_pending > 0; }

    // The file watch's period; tests shorten it.
    static void setWatchInterval(int ms);

public slots:
    void on_deleteButton_clicked();
    void on_openButton_clicked();
    void on_showExtern_clicked();
    void handleFileSaveAsBeforeCloseSelected(const QString &fileName);
    void checkImageModified();

signals:
    void pictureShown();
    // The user changed the slot (markChanged).
    void changedByUser();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void showResource(const QString &resource);
    void takeDroppedData(const QMimeData *data, QObject *source);
    void placeDroppedImage(const QImage &image);
    void showDecoded(int generation, const QImage &image);
    PictureWidget *sourceSlot(QObject *source, const QString &path) const;
    static bool acceptsData(const QMimeData *data);
    bool acceptDrag(QDropEvent *event);

    Dbfunc *db;
    QWidget *editorWidget;
    Ui::PictureWidget *ui;
    int m_generation = 0;
    int m_pending = 0;
    QTimer *m_watch = nullptr;
};
