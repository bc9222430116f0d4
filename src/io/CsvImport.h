#pragma once

#include "StateCommands.h"

#include "common/NewsItem.h"
#include "common/PeerCall.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace Ui {
class CsvImport;
}
class CsvImportRun;
class PeerBatch;
class Dbfunc;
class QComboBox;
class QProgressDialog;
class QFileDialog;

// The CSV import dialog: a local file or a CSV export fetched from a web
// address, the import mode and key column, the account for new ads, how the
// file is read, a preview of its first rows and one mapping box per CSV
// column. OK runs the import (CsvImportRun), the pictures of the rows
// (ImportPictures) and their state commands (StateCommands). Everything set
// for a file is kept in QSettings under the file's name ("Imp_<name>_...").
class CsvImport : public QDialog
{
    Q_OBJECT

public:
    // folder: the main window's current folder; new ads go to a user folder
    // (1 and above) or, from anywhere else, to the templates (-10).
    explicit CsvImport(int folder, QWidget *parent = nullptr);
    ~CsvImport() override;

    int targetFolderId() const { return targetFolder; }
    bool isImportRunning() const { return importRunning; }
    QList<QComboBox *> mappingBoxList() const { return mappingBoxes; }
    void setAutoMapSameNames(bool on) { autoMapSameNames = on; }

    bool loadFileSettings(bool withoutAsking);
    void storeFileSettings();
    void setControlsEnabled(bool enabled);
    void fillAccountBox();
    void storeGeometry();
    void buildPreviewAndMapping();
    void applyFieldMaps(const QString &text);
    QString fieldMapsText() const;
    void exportTranslationSources(const QString &path);
    void importPictures(int itemId, const QVariantMap &record);
    // Serves the rows' state commands, each request off the window's thread
    // behind one busy dialog whose "Abbrechen" ends the running request and
    // the pass; returns what the seller is told of unknown outcomes and
    // requests left unsent (empty when none).
    QString applyStateCommands(const QStringList &ids);
    // True while a state request runs.
    bool isSendingState() const { return m_stateCall && !m_stateCall->isCancelled(); }

    // Opens a file of this machine as the file dialog does.
    void openCsvFile(const QString &path) { openFile(path, false); }

signals:
    void sendaddNewsItem(NewsItem newsItem);
    void changeFolderCount(int folder, int change, bool set);

public slots:
    void on_toolButton_clicked();
    void on_FirstHeaders_toggled(bool);
    void on_Separator_currentTextChanged(const QString &);
    void on_TextClose_textChanged(const QString &);
    void on_ImportModus_currentIndexChanged(int index);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void onOpenFile(const QString &path);
    void on_buttonBox_helpRequested();
    // Fetches the file at the address off the window's thread, behind the
    // busy dialog whose Abbrechen ends it; opened when it came whole.
    void on_toolButtonURL_clicked();
    void on_RemoveHtml_toggled(bool);

public:
    // True while the file of an address is fetched.
    bool isDownloading() const { return !m_download.isNull(); }

protected:
    // Closing the window (or Escape) while rows are imported asks the run
    // to stop, as Cancel does; the run then closes the dialog itself.
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // fromWeb: fetched from an address; its rows may then name no local
    // picture files.
    void openFile(const QString &path, bool fromWeb);
    QString settingsKey(const QString &suffix) const;
    QString separatorText() const;
    bool requestCancel();
    void notifyMainWindow(const QString &text);
    // Why OK cannot import the file (empty when it can); rows as read.
    QString refusalReason(const QList<QStringList> &rows) const;
    // What follows the rows that were committed, also after an early exit:
    // folderactive, the state commands, the outbox moves waiting for them
    // and the folder counts; returns the summary for the user.
    QString finishCommitted(CsvImportRun &run);
    void showEncoding();
    // The sender of the state commands: the request on a PeerCall while the
    // busy dialog stays; nothing when it was cancelled.
    std::optional<StateCommands::Answer> sendStateRequest(const StateCommands::Request &request);
    void cancelStateRequest();
    // One picture download of the running row, a step of its busy dialog;
    // nothing once the seller stopped the pictures.
    std::optional<bool> downloadPicture(const QString &shown, int done, int total, std::function<bool()> work);
    // What the seller is told of pictures left unfetched (empty when none).
    QString picturesNotice() const;

    bool importRunning = false;
    bool cancelRequested = false;
    Ui::CsvImport *ui;
    Dbfunc *db = nullptr;
    QFileDialog *fileDialog = nullptr;
    QList<QComboBox *> mappingBoxes;
    bool autoMapSameNames = false;
    int targetFolder = -10;
    bool fileFromWeb = false;
    QByteArray fileCodec = QByteArrayLiteral("UTF-8");   // of the opened file
    bool fileBinary = false;
    QPointer<PeerCall> m_download;
    QPointer<QProgressDialog> m_stateBusy;
    QPointer<PeerCall> m_stateCall;
    PeerBatch *m_pictureBatch = nullptr;   // the running row's downloads
    bool m_picturesStopped = false;
    int m_picturesNotFetched = 0;
    QString m_stateNotice;   // of the last pass of state commands
};
