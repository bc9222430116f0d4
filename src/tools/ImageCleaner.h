#pragma once

#include <QObject>
#include <QString>

class AdWriteResult;

// The maintenance worker: one job (its mode) per object, run by work() on a
// thread of its own (JobThread). Modes: 0 moves unused pictures, thumbnails
// and log files to "Kalvento_Trash" on the desktop, 1 marks ads whose first
// picture is missing, 2 links ads to shop items by SKU, 3 checks the
// selected ads on eBay Kleinanzeigen (argument: "<itemid>|||<title>"
// entries joined by "§§§"), 5 marks possible duplicates, 7 copies the
// templates' categories into their ads. Any other mode does nothing.
//
// getStatus passes the text, then the maximum, then the value of the status
// bar's progress. Every job ends with finished(); the jobs stop early when
// the application goes down.
class ImageCleaner : public QObject
{
    Q_OBJECT
public:
    enum Mode {
        CleanUpPictures = 0,
        MarkMissingPictures = 1,
        LinkSkus = 2,
        CheckAdsOnline = 3,
        FindDuplicates = 5,
        CopyTemplateCategories = 7
    };

    ImageCleaner(int mode, QString argument);

    int mode() const { return m_mode; }

    // A notification's text followed by the ads a job's writes left alone.
    static QString withLeftAlone(const QString &text, const AdWriteResult &written);

signals:
    void sendNotification(QString noti);
    void finished();
    void getStatus(QString progressText, int step, int total);
    void setCanCheckAds();
    void setAdIsOk(bool, QString, QString);

public slots:
    void work();

private:
    int m_mode;
    QString m_argument;
};
