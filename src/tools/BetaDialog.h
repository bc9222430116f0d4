#pragma once

#include <QDialog>
#include <QNetworkReply>
#include <QPointer>

#include <memory>

class Dbfunc;
class MakerFeed;
class PeerCall;
class QNetworkAccessManager;
class QSaveFile;

namespace Ui {
class BetaDialog;
}

// The beta channel: the newest beta build and the notes of the recent
// builds from the beta feed, the choice to hear of new beta builds
// ("getmebeta"), and the download of the beta installer. It closes as
// accepted once the installer lies complete in downloadFolder(); the main
// window then has it verified and started. The feed is read off the
// window's thread (loadUpdates, once); Abbrechen ends the read.
class BetaDialog : public QDialog
{
    Q_OBJECT

public:
    BetaDialog(QWidget *parent, Dbfunc *db);
    ~BetaDialog() override;

    QString downloadFolder() const { return m_downloadFolder; }

signals:
    // The feed's read ended and the dialog shows what it found (or why not).
    void updatesShown();

public slots:
    void on_checkBox_toggled(bool checked);
    void loadUpdates();
    void accept() override;
    void reject() override;
    void error(QNetworkReply::NetworkError err);
    void updateProgress(qlonglong read, qlonglong total);
    void finished();
    void downloadReadyRead();

private:
    // After the size request: the download of the installer.
    void startDownload(const QString &sizeText);
    void showUpdates(const MakerFeed &read);
    void resetDownload();
    // Writes what arrived; false (download given up) once it passes the
    // size announced.
    bool takeIn(QNetworkReply *reply);
    // Tells why the download failed ("… konnte nicht heruntergeladen
    // werden: <cause>") and leaves the dialog open for another try.
    void failDownload(const QString &cause);
    QString dateHeading(QString date) const;

    Ui::BetaDialog *ui;
    Dbfunc *m_db = nullptr;
    QString m_downloadFolder;
    QNetworkAccessManager *m_manager = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    QNetworkReply *m_reply = nullptr;
    qint64 m_announcedSize = 0;
    QPointer<PeerCall> m_sizeCall;   // the size request while it runs
    qint64 m_received = 0;   // bytes of the installer arrived so far
    QPointer<PeerCall> m_feedCall;   // the feed's read while it runs
    bool m_feedAsked = false;
    bool m_failed = false;
    bool m_versionKnown = false;   // the feed named the newest beta
};
