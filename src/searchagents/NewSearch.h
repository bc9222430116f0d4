#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>

#include <functional>

class Dbfunc;

namespace Ui {
class NewSearch;
}

// The editor of one search agent. It only shows, collects and checks the
// values; the caller writes the searchquery row from the accessors after
// exec() returned 1. The agent's own sound is copied into the data folder
// while the dialog is open (kept by Cancel too); only its bare name is kept.
class NewSearch : public QDialog
{
    Q_OBJECT

public:
    NewSearch(const QString &name, const QString &urls, int syncSteps, int hasRead, int active,
              QWidget *parent, bool notifyPerEmail, const QString &soundFile, const QString &ignoreWords);
    ~NewSearch() override;

    QString searchName() const;
    QString searchUrls() const;
    QString ignoreWords() const;
    int syncSteps() const;
    int isActive() const;
    int hasRead() const;
    bool notifyPerEmail() const;
    QString soundFile() const;

    // Tests: replaces the playing of a sound file (empty: QSound).
    static void setSoundPlayer(std::function<void(const QString &path)> player);

public slots:
    void accept() override;
    void showMessage(QString messageText, QMessageBox::Icon icon);
    void on_OpenSound_clicked();
    void handleFileSaveAsBeforeCloseSelected(QString fileName);
    void on_PlaySound_clicked();
    void on_DeleteSound_clicked();
    void on_buttonBox_helpRequested();

private:
    void setSoundButtons();

    Ui::NewSearch *ui;
    Dbfunc *m_db = nullptr;
};
