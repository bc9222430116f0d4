#include "NewSearch.h"
#include "ui_NewSearch.h"

#include "IgnoreWordsText.h"

#include "common/BrowserOpener.h"
#include "common/SoundFiles.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSound>

namespace {

std::function<void(const QString &)> &agentSoundPlayer()
{
    static std::function<void(const QString &)> player;
    return player;
}

} // namespace

NewSearch::NewSearch(const QString &name, const QString &urls, int syncSteps, int hasRead, int active,
                     QWidget *parent, bool notifyPerEmail, const QString &soundFile, const QString &ignoreWords)
    : QDialog(parent)
    , ui(new Ui::NewSearch)
{
    m_db = new Dbfunc(QStringLiteral("NewSearchDb"));
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_3);
    // The link goes through the program's browser opener (http/https only).
    ui->label_5->setOpenExternalLinks(false);
    connect(ui->label_5, &QLabel::linkActivated, this, [](const QString &link) { openUrlInBrowser(link); });

    ui->searchname->setText(name);
    ui->searchurl->setPlainText(urls);
    ui->ignoreThis->setPlainText(IgnoreWordsText::forDisplay(ignoreWords));
    ui->stepbox->setValue(syncSteps);
    ui->hasreadbox->setChecked(hasRead == 1);
    ui->searchactive->setChecked(active == 1);
    ui->NotifyPerEmail->setChecked(notifyPerEmail);
    ui->SoundFile->setText(soundFile);
    setSoundButtons();

    ui->searchurl->setFocus();
    adjustSize();
    ui->SizeLabelFix->hide();
}

NewSearch::~NewSearch()
{
    delete ui;
    if (m_db)
        m_db->deleteLater();
}

void NewSearch::setSoundPlayer(std::function<void(const QString &)> player)
{
    agentSoundPlayer() = std::move(player);
}

QString NewSearch::searchName() const
{
    return ui->searchname->text();
}

QString NewSearch::searchUrls() const
{
    return ui->searchurl->toPlainText();
}

QString NewSearch::ignoreWords() const
{
    return IgnoreWordsText::forStorage(ui->ignoreThis->toPlainText());
}

int NewSearch::syncSteps() const
{
    return ui->stepbox->value();
}

int NewSearch::isActive() const
{
    return ui->searchactive->isChecked() ? 1 : 0;
}

int NewSearch::hasRead() const
{
    return ui->hasreadbox->isChecked() ? 1 : 0;
}

bool NewSearch::notifyPerEmail() const
{
    return ui->NotifyPerEmail->isChecked();
}

QString NewSearch::soundFile() const
{
    return ui->SoundFile->text();
}

void NewSearch::accept()
{
    if (ui->searchname->text().trimmed().isEmpty()) {
        showMessage(tr("Bitte eine Suchbezeichnung angeben"), QMessageBox::Warning);
        ui->searchname->setFocus();
        return;
    }
    const QString urls = ui->searchurl->toPlainText();
    if (urls.trimmed().isEmpty()) {
        showMessage(tr("Bitte eine URL angeben, die durchsucht werden kann"), QMessageBox::Warning);
        ui->searchurl->setFocus();
        return;
    }
    if (!urls.toLower().contains(QLatin1String("http"))) {
        showMessage(tr("Die SuchURL scheint nicht richtig zu sein, bitte prüfen"), QMessageBox::Warning);
        ui->searchurl->setFocus();
        return;
    }
    QDialog::accept();
}

void NewSearch::showMessage(QString messageText, QMessageBox::Icon icon)
{
    const int kind = icon == QMessageBox::Critical ? 2 : icon == QMessageBox::Warning ? 1 : 0;
    ::showMessage(nullptr, messageText, kind);
}

void NewSearch::on_OpenSound_clicked()
{
    QString dir = m_db->getOption(QStringLiteral("lastSoundDir"));
    if (!dir.isEmpty() && !QDir(dir).exists())
        dir.clear();
    auto *dialog = new QFileDialog(this, tr("Sound laden"), dir);
    dialog->setNameFilters({ tr("Alle Soundformate") + QStringLiteral(" (*.wav)"), QStringLiteral("WAV (*.wav)") });
    dialog->setWindowTitle(tr("Wähle einen Sound aus"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open(this, SLOT(handleFileSaveAsBeforeCloseSelected(QString)));
}

void NewSearch::handleFileSaveAsBeforeCloseSelected(QString fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    // Only a ".wav", copied under a temporary name and renamed; a file that
    // already is the one in the data folder is kept as it is.
    QString error;
    const QString name = SoundFiles::importWav(fileName, m_db->dataPath(), &error);
    if (name.isNull()) {
        qWarning() << "Agent sound not taken:" << error;
        return;
    }
    m_db->setOption(QStringLiteral("lastSoundDir"), QFileInfo(fileName).absolutePath());
    ui->SoundFile->setText(name);
    setSoundButtons();
}

void NewSearch::on_PlaySound_clicked()
{
    const QString path = m_db->dataPath() + ui->SoundFile->text();
    if (ui->SoundFile->text().isEmpty() || !QFileInfo(path).isFile())
        return;
    if (agentSoundPlayer())
        agentSoundPlayer()(path);
    else
        QSound::play(path);
}

void NewSearch::on_DeleteSound_clicked()
{
    ui->SoundFile->clear();
    setSoundButtons();
}

void NewSearch::on_buttonBox_helpRequested()
{
    openUrlInBrowser(FolderSql::joinUrl(qApp->property("helpurl").toString(), QStringLiteral("/help-agent")));
}

void NewSearch::setSoundButtons()
{
    const bool has = !ui->SoundFile->text().isEmpty();
    ui->PlaySound->setEnabled(has);
    ui->DeleteSound->setEnabled(has);
}
