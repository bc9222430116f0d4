/*
 * Loads the program's settings into the dialog's widgets and stores them again on OK. The
 * constructor creates a Dbfunc of its own, fills the lists and tabs from it and, as one of its
 * last steps, locks the tabs if a password is stored. Until OK the widgets hold the edited values,
 * helped by a few dynamic properties and the language remembered at loading. accept() checks the
 * input first, then writes to the options table, the program settings, mysql.setup and local.setup
 * in turn. While m_transferRunning is set, the dialog can be neither accepted nor closed.
 */
#include "Setup.h"

#include "ui_Setup.h"

#include "SettingsPassword.h"

#include "common/AppFlags.h"
#include "common/BrowserOpener.h"
#include "common/CredentialCipher.h"
#include "common/HttpHelpers.h"
#include "common/ServiceEndpoints.h"
#include "db/BrowserPath.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/MySqlSettings.h"
#include "widgets/MessageBoxes.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>

namespace {

// QSettings cannot be copied, so this return by value relies on C++17 constructing the object
// directly in the caller. Keep it a single returned temporary; a named local would not compile.
QSettings programSettings()
{
    return QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
}

// The options table stores booleans as "1" and "0"; exactly "1" is on.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A QSettings store counts as written once it reached its file.
bool synced(QSettings &settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// The file name is appended without a separator, so dataPath() has to end in a slash; the
// constructor removes that slash only for display.
QString mysqlSetupFile(Dbfunc *db)
{
    return db->dataPath() + QStringLiteral("mysql.setup");
}

QString localSetupFile(Dbfunc *db)
{
    return db->dataPath() + QStringLiteral("local.setup");
}

} // namespace

// The order matters: the language and scale boxes get their entries before a stored value is
// selected in them, the password check needs the property that loadOptions() sets, and the size is
// fixed only after the fields are filled and the account buttons are shown or hidden.
Setup::Setup(QWidget *parent, Community *community)
    : QDialog(parent)
    , m_community(community)
    , ui(new Ui::Setup)
    , m_db(new Dbfunc(QStringLiteral("Setup")))
{
    ui->setupUi(this);
    for (QFrame *frame : findChildren<QFrame *>()) {
        if (frame->frameShape() == QFrame::HLine)
            styleSeparatorLine(frame);
        else if (frame->frameShape() == QFrame::VLine)
            styleVerticalSeparatorLine(frame);
    }
    const int h = ui->treeWidget->fontMetrics().height();
    // Icons grow with the font so that they do not look lost on large text: a font height of 20
    // gives icons of 22 by 22, while heights up to 16 keep the size from the form.
    if (h > 16)
        ui->treeWidget->setIconSize(QSize(h + 2, h + 2));

    const QString color = ui->MySQLLabel->palette().color(QPalette::WindowText).name();
    // The application property wins over the service endpoint when it is set. The path is joined
    // to whichever of the two applies.
    const QString helpUrl = FolderSql::joinUrl(qApp->property("helpurl").toString().isEmpty()
                                                   ? ServiceEndpoints::instance().url(QStringLiteral("helpurl"))
                                                   : qApp->property("helpurl").toString(),
                                               QStringLiteral("/help-mysql"));
    // Colour and address go into one arg() call, which replaces both places in a single pass.
    // Chained calls would scan the inserted address again, and a percent escape in it could be
    // taken for a placeholder.
    ui->MySQLLabel->setText(tr("Kalvento mit MySQL nutzen") + QStringLiteral(" [<a style=\"color:%1\" href=\"%2\">")
                                .arg(color, helpUrl.toHtmlEscaped())
                            + tr("Hilfe") + QStringLiteral("</a>]"));
    connect(ui->MySQLLabel, &QLabel::linkActivated, this, [this](const QString &url) {
        openUrlInBrowser(url, ownBrowserPath(m_db));
    });

    ui->progressBar->hide();
    QString dataDir = m_db->dataPath();
    if (dataDir.endsWith(QLatin1Char('/')))
        dataDir.chop(1);
    ui->ModDataFolder->setText(dataDir);
    ui->tabWidget->setCurrentIndex(0);

    // The positions of these entries are fixed by the language code below, which selects by index
    // 0 to 3. A new language belongs at the end, or those numbers have to change with it.
    ui->SelectLanguage->addItem(tr("Sprache des Betriebssystems automatisch wählen"), QString());
    ui->SelectLanguage->addItem(tr("Deutsch"), QStringLiteral("de_DE"));
    ui->SelectLanguage->addItem(tr("Englisch"), QStringLiteral("en_EN"));
    ui->SelectLanguage->addItem(tr("Italienisch"), QStringLiteral("it_IT"));
    const struct { const char *text; double factor; } scales[] = {
        { QT_TR_NOOP("Darstellungsskalierung 100%"), 1.0 }, { QT_TR_NOOP("Darstellungsskalierung 95%"), 0.95 },
        { QT_TR_NOOP("Darstellungsskalierung 90%"), 0.9 },  { QT_TR_NOOP("Darstellungsskalierung 85%"), 0.85 },
        { QT_TR_NOOP("Darstellungsskalierung 80%"), 0.8 },  { QT_TR_NOOP("Darstellungsskalierung 75%"), 0.75 },
        { QT_TR_NOOP("Darstellungsskalierung System"), 0.5 },
    };
    for (const auto &scale : scales)
        ui->UseScale->addItem(tr(scale.text), scale.factor);

    // Several stored codes can share one entry, so the original text is kept beside the index.
    // With "en_US" stored, entry 2 is shown although its data is "en_EN"; if the user leaves the
    // box alone, accept() writes "en_US" back. An unknown or empty code shows entry 0 and likewise
    // survives an OK.
    const QString language = m_db->getOption(QStringLiteral("currentLanguage"));
    int languageIndex = 0;
    if (language == QLatin1String("de_DE"))
        languageIndex = 1;
    else if (language == QLatin1String("en_EN") || language == QLatin1String("en_US"))
        languageIndex = 2;
    else if (language == QLatin1String("it_IT"))
        languageIndex = 3;
    else if (language == QLatin1String("nl_NL"))
        languageIndex = 1; // no Dutch catalogue ships: such a program runs in German
    ui->SelectLanguage->setCurrentIndex(languageIndex);
    m_initialLanguageIndex = languageIndex;
    m_storedLanguage = language;

    ui->treeWidget->setHeaderLabels({ tr("Bezeichnung") });
    ui->messageList->setHeaderLabels({ tr("Vorlagenname"), tr("Vorlagentext") });
    ui->ApiExtList->setHeaderLabels({ tr("Bezeichnung"), tr("Typ") });
    ui->MakroList->setHeaderLabels({ tr("Kürzel"), tr("Text") });

    loadAccountList();
    loadTemplateList();
    loadInterfaceList();
    loadShortcutList();
    loadOptions();
    loadMySqlTab();

    double scale = programSettings().value(QStringLiteral("UseScale"), 1.0).toDouble();
    if (scale <= 0)
        scale = 1.0;
    // Cleared first, so a stored factor that matches no entry leaves the box without a selection
    // instead of showing the first entry by chance. The comparison is fuzzy because the factors
    // are floating point values that may have passed through text.
    ui->UseScale->setCurrentIndex(-1);
    for (int i = 0; i < ui->UseScale->count(); ++i) {
        if (qFuzzyCompare(ui->UseScale->itemData(i).toDouble(), scale))
            ui->UseScale->setCurrentIndex(i);
    }

    const QString country = qApp->property("Country").toString();
    const bool germany = country == QLatin1String("Germany");
    ui->pushButton_2->setVisible(germany);
    ui->NewMarktdeAccount->setVisible(germany);
    ui->NewQuokaAccount->setVisible(germany);
    ui->NewShpockAccount->setVisible(germany);
    ui->NewKijijiItAccount->setVisible(country == QLatin1String("Italy"));
    ui->NewGebrauchtAccount->setVisible(false);
    ui->NewLocantoAccount->setVisible(false);

    // Callers may pass no community client, for instance when the dialog opens for the reply
    // templates; the tab then stays visible but disabled, and its fields are not loaded.
    if (m_community)
        loadCommunity();
    else
        ui->CommunityTab->setEnabled(false);

    m_loaded = true;
    adjustSize();
    setFixedSize(size());

    // With a stored password both the tabs and the button box are disabled. Enabling the OK button
    // alone, as on_tabWidget_currentChanged() does, has no effect while the box around it is
    // disabled.
    if (!ui->ProtectWithPassword->property("password").toString().isEmpty()) {
        ui->tabWidget->setEnabled(false);
        ui->buttonBox->setEnabled(false);
        ui->PasswordFrame->show();
        ui->UnlockPassword->setFocus();
    } else {
        ui->PasswordFrame->hide();
    }

    requestInterfaceKinds();
}

Setup::~Setup()
{
    delete m_db;
    delete ui;
}

bool Setup::inTrayChecked() const
{
    return ui->InTray->isChecked();
}

void Setup::showMessageTab()
{
    ui->tabWidget->setCurrentWidget(ui->MessageTab);
}

// Copies the stored options into the widgets. The second text given for an option is the value
// used when none is stored, so it decides what a new installation shows. Dependent widgets are
// enabled here from the loaded values, after the value they depend on has been set.
void Setup::loadOptions()
{
    const auto option = [this](const char *name, const char *fallback) {
        return m_db->getOption(QLatin1String(name), QLatin1String(fallback));
    };
    const auto box = [&](QCheckBox *check, const char *name, const char *fallback) {
        check->setChecked(option(name, fallback) == QLatin1String("1"));
    };

    ui->OwnBrowserPath->setText(ownBrowserPath(m_db));
    const bool ownBrowser = !ui->OwnBrowserPath->text().isEmpty();
    ui->UseDefaultBrowser->setEnabled(ownBrowser);
    ui->OwnBrowserTest->setEnabled(ownBrowser);

    // The stored digest is carried in a dynamic property, since no widget may show it. accept()
    // writes it back while the box is ticked and an empty text otherwise, which removes the lock.
    const QString lock = option("setuppw", "");
    ui->ProtectWithPassword->setProperty("password", lock);
    ui->ProtectWithPassword->setChecked(!lock.isEmpty());

    box(ui->DelIfOlder7Days, "DelIfOlder7Days", "0");
    box(ui->KillTemplate, "KillTemplate", "0");
    box(ui->DesktopNotification, "ShowDesktopNoti", "1");
    box(ui->ExtendAds, "ExtendAds", "1");
    box(ui->InTray, "InTray", "0");
    box(ui->AllFolders, "AllFolders", "0");
    box(ui->AllFoldersActive, "AllFoldersActive", "0");
    box(ui->AutoSync, "auto_sync", "1");
    // One default with the main window that acts on it: no pop-ups.
    const bool popUps = m_db->getOption(popUpOptionName(), QStringLiteral("0")) == QLatin1String("1");
    ui->PopUpConversations->setChecked(popUps);
    // Both 255 and 200 tick the box, but accept() knows only 200 and 65. A stored 255 therefore
    // becomes 200 with the next OK.
    const QString titleLength = option("ebaymaxlegth", "65");
    ui->eBayPremium->setChecked(titleLength == QLatin1String("255") || titleLength == QLatin1String("200"));
    // This option depends on the pop-ups: with them off it is shown disabled and unticked whatever
    // is stored, and accept() then stores "0" for it.
    ui->PopUpConversationsOld->setEnabled(popUps);
    ui->PopUpConversationsOld->setChecked(popUps && option("PopUpConversationsOld", "0") == QLatin1String("1"));
    ui->BackupPath->setText(m_db->getOption(
        QStringLiteral("backuppath"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Kalvento_Backups")));
    box(ui->EmailNotify, "EmailNotify", "0");
    ui->EmailTarget->setEnabled(ui->EmailNotify->isChecked());
    ui->EmailTarget->setText(option("EmailTarget", ""));
    ui->SearchAgentSound->setText(option("AgentSound", ""));
    ui->PlayAgentSound->setEnabled(!ui->SearchAgentSound->text().isEmpty());
    ui->DeleteSound->setEnabled(!ui->SearchAgentSound->text().isEmpty());
    ui->MessageSound->setText(option("MessageSound", ""));
    ui->PlayMessageSound->setEnabled(!ui->MessageSound->text().isEmpty());
    ui->DeleteMessageSound->setEnabled(!ui->MessageSound->text().isEmpty());
    box(ui->ShowAccounts, "ShowAccountList", "1");
    // Text that is no number becomes 0 here, and the spin box then moves it into its own range.
    ui->ExtSyncMin->setValue(option("ExtSyncMin", "60").toInt());

    // Three states in a file beside the data rather than in the options table: 0 is off, 1 is on,
    // and -1 or a missing entry gives the partly checked state. Any other number shows as partly
    // checked too and is stored as -1 on OK.
    const int dark = QSettings(localSetupFile(m_db), QSettings::IniFormat)
                         .value(QStringLiteral("darkmode"), -1).toInt();
    ui->DarkStyle->setCheckState(dark == 0 ? Qt::Unchecked : dark == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// On a shared MySQL database each workstation needs its own pop-up setting, so the name contains a
// digest of the host name; a local database uses the plain name. Loading and saving must both take
// the name from here, or a saved choice would not be found again.
QString Setup::popUpOptionName() const
{
    return m_db->isMySql ? QStringLiteral("PUC_") + md5Hex(localHostName()) : QStringLiteral("PopUpConversations");
}

void Setup::loadMySqlTab()
{
    const MySqlSettings settings = MySqlSettings::read(mysqlSetupFile(m_db));
    // A former address of the hosted service shows as the current one; the
    // file changes only when the dialog is accepted.
    ui->MySQLHostName->setText(MySqlSettings::currentHostName(settings.hostName));
    ui->MySQLPort->setValue(settings.port);
    ui->MySQLDatabaseName->setText(settings.databaseName);
    ui->MySQLUsername->setText(settings.userName);
    ui->MySQLPassword->setText(settings.password);
    ui->MySQLActive->setChecked(settings.active);
    ui->MySQLSyncWorkstation->setChecked(settings.syncWorkstation);
    ui->MySQLImagePath->setText(settings.imagePath);
    // Called last, once all the fields of the tab hold their loaded values.
    applyMySqlEnabling();
}

void Setup::loadCommunity()
{
    ui->communityUsername->setText(m_db->getOption(QStringLiteral("CommunityName")));
    const QString stored = m_db->getOption(QStringLiteral("CommunityPassword"));
    CredentialCipher cipher(CredentialCipher::Kind::Settings);
    const QString plain = stored.isEmpty() ? QString() : cipher.decryptText(stored);
    // A value that cannot be decrypted is shown as it is stored, so the field is not emptied by a
    // failed decryption. An empty option skips the decryption and gives an empty field.
    ui->communityPassword->setText(cipher.lastError() == CredentialCipher::ErrorNone && !plain.isNull() ? plain
                                                                                                       : stored);
    // Loading must not look like a click: without the blockers, setChecked() would emit the boxes'
    // signals and run whatever is connected to them. Both blockers last until the function ends.
    const QSignalBlocker privateBlock(ui->privateChat);
    const QSignalBlocker picsBlock(ui->CommunityPics);
    ui->privateChat->setChecked(m_db->getOption(QStringLiteral("private_accepted"), QStringLiteral("0"))
                                == QLatin1String("1"));
    ui->CommunityPics->setChecked(m_db->getOption(QStringLiteral("CommunityPics"), QStringLiteral("1"))
                                  == QLatin1String("1"));
    ui->communityUsername->setFocus();
    QImageReader reader(m_db->dataPath() + QStringLiteral("comimage"));
    // The file name has no extension, so the image format has to be found from the content. If the
    // file is missing or unreadable, the picture stays as the form defines it.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (!picture.isNull())
        ui->ProfilImage->setPixmap(QPixmap::fromImage(picture));
    const QString privacy = FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("makerweb")),
                                               QStringLiteral("datenschutz/"));
    ui->LinkToWebsite->setText(QStringLiteral("<a style=\"color:%1\" href=\"%2\">")
                                   .arg(ui->LinkToWebsite->palette().color(QPalette::WindowText).name(),
                                        privacy.toHtmlEscaped())
                               + tr("Datenschutzbestimmungen") + QStringLiteral("</a>"));
    connect(ui->LinkToWebsite, &QLabel::linkActivated, this, [this](const QString &url) {
        openUrlInBrowser(url, ownBrowserPath(m_db));
    });
}

// Passes ok through, so a caller can report a failure and stop in the same condition.
bool Setup::written(bool ok, const QString &what)
{
    if (!ok)
        showMessage(this, tr("Die Einstellung \"%1\" konnte nicht gespeichert werden. Die Einstellungen bleiben "
                             "geöffnet.").arg(what),
                    1);
    return ok;
}

// Both checks run before the first write, so a refused connection or address changes nothing.
// After that each step is stored at once: if a later one fails, the earlier ones stay written and
// the dialog remains open, and another OK writes the whole set again.
void Setup::accept()
{
    if (m_transferRunning)
        return;
    if (ui->MySQLActive->isChecked()) {
        QString error;
        if (!testMySqlConnection(error)) {
            showMessage(this, error, 1);
            return;
        }
    }
    if (ui->EmailNotify->isChecked()) {
        const QString target = ui->EmailTarget->text();
        if (target.isEmpty() || !target.contains(QLatin1Char('@')) || !target.contains(QLatin1Char('.'))) {
            showMessage(this, tr("Du musst eine gültige E-Mail-Adresse für E-Mailbenachrichtigungen angeben"), 1);
            return;
        }
    }

    const auto set = [this](const QString &name, const QString &value) {
        return written(m_db->setOption(name, value), name);
    };
    QStringList notices;

    // The chain stops at the first option that fails, so the user sees one message and the options
    // behind it are not tried.
    if (!set(QStringLiteral("EmailNotify"), flag(ui->EmailNotify->isChecked()))
        || !set(QStringLiteral("EmailTarget"), ui->EmailTarget->text())
        || !set(QStringLiteral("AgentSound"), ui->SearchAgentSound->text())
        || !set(QStringLiteral("MessageSound"), ui->MessageSound->text())
        || !set(QStringLiteral("ExtSyncMin"), QString::number(ui->ExtSyncMin->value()))
        || !set(QStringLiteral("ebaymaxlegth"),
                ui->eBayPremium->isChecked() ? QStringLiteral("200") : QStringLiteral("65")))
        return;
    // The running program reads the title limit from this property, so it is refreshed from the
    // stored value right away instead of at the next start.
    qApp->setProperty("ebaymaxlegth", m_db->getOption(QStringLiteral("ebaymaxlegth"), QStringLiteral("65")).toInt());

    const QString lock = ui->ProtectWithPassword->property("password").toString();
    if (!set(QStringLiteral("setuppw"),
             ui->ProtectWithPassword->isChecked() && !lock.isEmpty() ? lock : QString())
        || !set(QStringLiteral("ShowAccountList"), flag(ui->ShowAccounts->isChecked()))
        || !set(QStringLiteral("AllFolders"), flag(ui->AllFolders->isChecked()))
        || !set(QStringLiteral("AllFoldersActive"), flag(ui->AllFoldersActive->isChecked()))
        || !set(QStringLiteral("InTray"), flag(ui->InTray->isChecked()))
        || !set(QStringLiteral("ExtendAds"), flag(ui->ExtendAds->isChecked()))
        || !set(QStringLiteral("ShowDesktopNoti"), flag(ui->DesktopNotification->isChecked()))
        || !set(popUpOptionName(), flag(ui->PopUpConversations->isChecked()))
        || !set(QStringLiteral("PopUpConversationsOld"),
                flag(ui->PopUpConversationsOld->isChecked() && ui->PopUpConversationsOld->isEnabled()))
        || !set(QStringLiteral("DelIfOlder7Days"), flag(ui->DelIfOlder7Days->isChecked()))
        || !set(QStringLiteral("KillTemplate"), flag(ui->KillTemplate->isChecked()))
        || !set(QStringLiteral("auto_sync"), flag(ui->AutoSync->isChecked())))
        return;

    // The path is written only when the field is marked as modified. Otherwise an OK would store
    // the displayed path, which lacks its final slash, although nobody changed it.
    if (ui->ModDataFolder->accessibleDescription() == QLatin1String("modified")) {
        if (!set(QStringLiteral("datapath"), ui->ModDataFolder->text()))
            return;
        notices << tr("Bitte starte neu, um die Datenverzeichnisänderung zu aktivieren.");
    }

    {
        QSettings settings = programSettings();
        settings.setValue(QStringLiteral("UseScale"), ui->UseScale->currentData().toDouble());
        if (!written(synced(settings), tr("Darstellungsskalierung")))
            return;
    }
    if (!written(setOwnBrowserPath(m_db, ui->OwnBrowserPath->text()), tr("Eigener Browser"))
        || !set(QStringLiteral("backuppath"), ui->BackupPath->text())
        || !set(QStringLiteral("currentLanguage"), ui->SelectLanguage->currentIndex() == m_initialLanguageIndex
                                                       ? m_storedLanguage
                                                       : ui->SelectLanguage->currentData().toString()))
        return;
    if (ui->SelectLanguage->currentIndex() != m_initialLanguageIndex)
        notices << tr("Die Sprache wird beim nächsten Neustart geändert");

    // Keys the dialog does not show ("tls", "tlsca", "serverpublickey")
    // stay as stored.
    MySqlSettings mysql = MySqlSettings::read(mysqlSetupFile(m_db));
    mysql.hostName = ui->MySQLHostName->text();
    mysql.port = ui->MySQLPort->value();
    mysql.userName = ui->MySQLUsername->text();
    mysql.password = ui->MySQLPassword->text();
    mysql.databaseName = ui->MySQLDatabaseName->text();
    mysql.active = ui->MySQLActive->isChecked();
    mysql.syncWorkstation = ui->MySQLSyncWorkstation->isChecked();
    mysql.imagePath = ui->MySQLImagePath->text();
    if (!written(mysql.write(mysqlSetupFile(m_db)), QStringLiteral("mysql.setup")))
        return;

    // On a shared database every workstation holds its own value, so one
    // that must not synchronise stops at once; a database of its own has none.
    AppFlags::setSyncWorkstation(m_db->isMySql ? QVariant(ui->MySQLSyncWorkstation->isChecked()) : QVariant());

    // isMySql tells which database is in use now, the box which one is wanted at the next start.
    // Only a difference calls for a restart: local with the box ticked, or MySQL with it cleared.
    if (!m_db->isMySql && ui->MySQLActive->isChecked())
        notices << tr("Starte Kalvento neu, um die MySQL Datenbank zu nutzen");
    else if (m_db->isMySql && !ui->MySQLActive->isChecked())
        notices << tr("Starte Kalvento neu, um zurück auf die lokale Datenbank zu wechseln");

    {
        QSettings local(localSetupFile(m_db), QSettings::IniFormat);
        const Qt::CheckState dark = ui->DarkStyle->checkState();
        // The reverse of the mapping in loadOptions(); the two have to change together.
        local.setValue(QStringLiteral("darkmode"), dark == Qt::Checked ? 1 : dark == Qt::PartiallyChecked ? -1 : 0);
        if (!written(synced(local), QStringLiteral("local.setup")))
            return;
    }

    // The notices wait until everything is stored, so no restart is announced for a change whose
    // saving was stopped by a later failure.
    for (const QString &notice : qAsConst(notices))
        showMessage(this, notice, 0);
    done(QDialog::Accepted);
}

// Cancel and Escape both end here in QDialog, so this one check holds the dialog open against
// either during a transfer.
void Setup::reject()
{
    if (m_transferRunning)
        return;
    QDialog::reject();
}

void Setup::closeEvent(QCloseEvent *event)
{
    // A dialog deleted inside the transfer's event processing would take the
    // running transfer with it.
    if (m_transferRunning) {
        // An ignored close event keeps the window open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Setup::keyPressEvent(QKeyEvent *event)
{
    if (m_transferRunning && event->key() == Qt::Key_Escape) {
        // Accepting the event marks the key as handled, so it is not passed on to the parent
        // widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Besides refitting the columns, this switches OK off while the community tab is in front and on
// again for the others. The button is looked up at each change and may be absent, hence the null
// check.
void Setup::on_tabWidget_currentChanged(int index)
{
    fitSecondColumn(ui->messageList);
    fitSecondColumn(ui->MakroList);
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(index != ui->tabWidget->indexOf(ui->CommunityTab));
}

// Narrows the second column so that both fit, keeping 25 pixels in reserve; it never widens one.
// In a list 400 wide with columns of 150 and 300, 475 exceeds 400 and the second column becomes
// 225. If the first column alone takes up the width, the result is held at 0 instead of going
// negative.
void Setup::fitSecondColumn(QTreeWidget *list)
{
    if (list->columnWidth(0) + list->columnWidth(1) + 25 > list->width())
        list->setColumnWidth(1, qMax(0, list->width() - list->columnWidth(0) - 25));
}
