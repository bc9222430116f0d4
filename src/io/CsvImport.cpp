/*
 * Runs the CSV import dialog: choosing or downloading a file, previewing it, assigning its columns
 * to item columns and starting the import. openFile detects encoding and separator, restores the
 * settings stored for that file name and lets buildPreviewAndMapping create one mapping box per
 * CSV column. OK checks the input, copies the widgets into a CsvImportSettings and hands all rows
 * to CsvImportRun, which calls back through hooks for progress, pictures, errors and cancelling.
 * finishCommitted then sends the state changes and updates the folder counts. While importRunning
 * is set, each way of closing the dialog only requests a cancel.
 */
#include "CsvImport.h"
#include "ui_CsvImport.h"

#include "CsvColumns.h"
#include "CsvImportRun.h"
#include "CsvReader.h"
#include "ImportPictures.h"
#include "MappingBox.h"
#include "StateCommands.h"

#include "categories/ClearLayout.h"
#include "common/BrowserOpener.h"
#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "db/AdHold.h"
#include "db/AdWrites.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerBatch.h"
#include "widgets/PeerWait.h"
#include "widgets/WidgetHelpers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// Data rows in the preview, not counting a header row.
constexpr int kPreviewRows = 20;
constexpr int kPreviewCellChars = 255;

QSettings programSettings()
{
    return QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
}

// A value the box does not list, such as the id of a deleted account, leaves the current selection
// as it is.
void selectByData(QComboBox *box, const QVariant &data)
{
    const int index = box->findData(data);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

CsvImport::CsvImport(int folder, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CsvImport)
{
    ui->setupUi(this);
    styleSeparatorLine(ui->line);
    styleSeparatorLine(ui->line_2);
    for (QToolButton *button : { ui->toolButton, ui->toolButtonURL }) {
        const QColor text = QPushButton().palette().color(QPalette::Text);
        button->setStyleSheet(QStringLiteral("color: ") + text.name());
        const QFontMetrics metrics(button->font());
        button->setMinimumSize(metrics.horizontalAdvance(tr("Wähle bitte eine Datei aus")),
                               metrics.height() + 8);
    }
    ui->progressBar->hide();
    ui->progressBar->setValue(0);
    restoreGeometry(programSettings().value(QStringLiteral("CsvImport/geometry")).toByteArray());
    // Has to exist before the widgets below are filled: setupUi has connected the on_... slots by
    // name, and setting the quote character or a check box can already run buildPreviewAndMapping,
    // which reads the item columns through db.
    db = new Dbfunc(QStringLiteral("CsvImport"));
    // Only user folders (1 and up) and folder -10 can take the new ads; a dialog opened from
    // folder 0 or -3 therefore imports into -10.
    targetFolder = (folder == -10 || folder >= 1) ? folder : -10;

    ui->TextClose->setText(QStringLiteral("\""));
    ui->Preview->setColumnCount(0);
    ui->FileToImport->setEnabled(false);
    ui->FirstHeaders->setChecked(true);
    ui->RemoveHtml->setChecked(true);
    fillAccountBox();
    ui->ImportModus->addItem(tr("Alle als neue Anzeige anlegen"), 0);
    ui->ImportModus->addItem(tr("Anzeigen aktualisieren, nichts neu anlegen"), 1);
    ui->ImportModus->addItem(tr("Anzeigen aktualisieren, neue anlegen"), 2);
    ui->URLField->setText(db->getOption(QStringLiteral("lastimporturl")));
    // Comes after the widgets are filled, because a rebuild set off by them ends with the controls
    // enabled. Until a file is open only the address field and the file buttons are of use.
    setControlsEnabled(false);
    ui->URLField->setEnabled(true);
    if (parentWidget()) {
        const int size = parentWidget()->height() / 3 * 2;
        setMinimumWidth(size);
        setMinimumHeight(size);
    }
}

CsvImport::~CsvImport()
{
    delete fileDialog;
    mappingBoxes.clear();
    delete db;
    delete ui;
}

// Uses the file name without its folder: "/a/list.csv" and "/b/list.csv" both give
// "Imp_list.csv_Separator", so a file that arrives under the same name elsewhere finds its
// settings again.
QString CsvImport::settingsKey(const QString &suffix) const
{
    return QStringLiteral("Imp_") + QFileInfo(ui->FileToImport->text()).fileName() + suffix;
}

// The box shows a tab as "{TAB}"; the reader needs the real character. The settings store the
// shown form, so this conversion belongs only in front of a read.
QString CsvImport::separatorText() const
{
    const QString text = ui->Separator->currentText();
    return text == QLatin1String("{TAB}") ? QStringLiteral("\t") : text;
}

void CsvImport::fillAccountBox()
{
    ui->AccountImport->clear();
    // Has to stay the first entry: on_buttonBox_accepted takes index 0 to mean that no account was
    // chosen.
    ui->AccountImport->addItem(tr("Ohne Kontenzuordnung"), QStringLiteral("0"));
    for (const DbRow &row : db->selectRows(QStringLiteral("SELECT * FROM accounts ORDER BY platform, accountname, username ASC"))) {
        const QString name = row.value(QStringLiteral("accountname")).toString();
        // An account without a name is listed by its user name alone, the others as "platform:
        // name".
        const QString text = name.trimmed().isEmpty()
            ? row.value(QStringLiteral("username")).toString()
            : row.value(QStringLiteral("platform")).toString() + QStringLiteral(": ") + name;
        // The id is kept as text because the stored setting is read back as text and looked up
        // with findData.
        ui->AccountImport->addItem(text, row.value(QStringLiteral("id")).toString());
    }
}

void CsvImport::setControlsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ ui->URLField, ui->AccountImport, ui->ImportModus, ui->Separator,
                                                        ui->FirstHeaders, ui->RemoveHtml, ui->TextClose, ui->Preview,
                                                        ui->UpdateField, ui->scrollArea })
        w->setEnabled(enabled);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(enabled);
    // Mode 0 only creates ads and needs no key, so enabling everything must not open the key box.
    // This repeats the rule of on_ImportModus_currentIndexChanged, which does not run here.
    if (enabled && ui->ImportModus->currentIndex() <= 0)
        ui->UpdateField->setEnabled(false);
}

void CsvImport::storeGeometry()
{
    QSettings settings = programSettings();
    settings.setValue(QStringLiteral("CsvImport/geometry"), saveGeometry());
}

// Returns false when nothing is stored or the user declines. openFile calls it twice for one file:
// first with the question, to get the separator and quote character for the preview, then
// silently, once the mapping boxes exist.
bool CsvImport::loadFileSettings(bool withoutAsking)
{
    QSettings settings = programSettings();
    // The mode doubles as the sign that settings exist: storeFileSettings writes 0, 1 or 2, so -1
    // can only be the default given here.
    const int mode = settings.value(settingsKey(QStringLiteral("_ImportModus")), -1).toInt();
    if (mode <= -1)
        return false;
    if (!withoutAsking
        && !askQuestion(this, tr("Gespeicherte Einstellungen"),
                        tr("Sollen die zuletzt verwendeten Einstellungen zu dieser Datei geladen werden?")))
        return false;
    selectByData(ui->ImportModus, mode);
    selectByData(ui->AccountImport, settings.value(settingsKey(QStringLiteral("_AccountImport"))).toString());
    selectByData(ui->UpdateField, settings.value(settingsKey(QStringLiteral("_UpdateField"))).toString());
    ui->Separator->setCurrentText(settings.value(settingsKey(QStringLiteral("_Separator")), ui->Separator->currentText()).toString());
    ui->TextClose->setText(settings.value(settingsKey(QStringLiteral("_TextClose")), ui->TextClose->text()).toString());
    ui->FirstHeaders->setChecked(settings.value(settingsKey(QStringLiteral("_FirstHeaders")), true).toBool());
    ui->RemoveHtml->setChecked(settings.value(settingsKey(QStringLiteral("_RemoveHtml")), true).toBool());
    // Has to come last. A change of separator, quote character or check box above rebuilds the
    // mapping boxes through its slot, and assignments made before that would be lost.
    applyFieldMaps(settings.value(settingsKey(QStringLiteral("_FieldMaps"))).toString());
    return true;
}

void CsvImport::storeFileSettings()
{
    qDebug() << QFileInfo(ui->FileToImport->text()).fileName() << " < store settings";
    QSettings settings = programSettings();
    settings.setValue(settingsKey(QStringLiteral("_ImportModus")), ui->ImportModus->currentData().toInt());
    settings.setValue(settingsKey(QStringLiteral("_AccountImport")), ui->AccountImport->currentData().toString());
    settings.setValue(settingsKey(QStringLiteral("_UpdateField")), ui->UpdateField->currentData().toString());
    settings.setValue(settingsKey(QStringLiteral("_Separator")), ui->Separator->currentText());
    settings.setValue(settingsKey(QStringLiteral("_TextClose")), ui->TextClose->text());
    settings.setValue(settingsKey(QStringLiteral("_FirstHeaders")), ui->FirstHeaders->isChecked());
    settings.setValue(settingsKey(QStringLiteral("_RemoveHtml")), ui->RemoveHtml->isChecked());
    settings.setValue(settingsKey(QStringLiteral("_FieldMaps")), fieldMapsText());
}

// Entry 0 of a box is "no assignment" and is left out. With the boxes for columns 0 and 2 set to
// title and price the result is "0==title!!!2==price".
QString CsvImport::fieldMapsText() const
{
    CsvColumns::Assignments assignments;
    for (QComboBox *box : mappingBoxes) {
        if (box->currentIndex() > 0)
            assignments << qMakePair(box->property("column").toInt(), box->currentData().toString());
    }
    return CsvColumns::formatFieldMaps(assignments);
}

// Compares the index as text, the way parseFieldMaps delivers it. Pieces for columns the file does
// not have find no box, and a column that is no longer offered leaves its box unchanged. If an
// index occurs twice, the later piece wins.
void CsvImport::applyFieldMaps(const QString &text)
{
    const auto pieces = CsvColumns::parseFieldMaps(text);
    for (QComboBox *box : mappingBoxes) {
        const QString column = QString::number(box->property("column").toInt());
        for (const auto &piece : pieces) {
            if (piece.first == column)
                selectByData(box, piece.second);
        }
    }
}

void CsvImport::on_toolButton_clicked()
{
    if (!fileDialog) {
        fileDialog = new QFileDialog(this, tr("CSV Datei laden"), QString(),
                                     tr("CSV oder Text Datei") + QStringLiteral(" (*.csv *.txt);;Alle Dateien (*.*)"));
    }
    fileDialog->setDirectory(db->getOption(QStringLiteral("lastImportFolder"), db->dataPath()));
    fileDialog->setWindowModality(Qt::WindowModal);
    // The dialog object is reused, so the connection of the previous click is removed first;
    // otherwise one selection would open the file once per click.
    disconnect(fileDialog, &QFileDialog::fileSelected, this, nullptr);
    connect(fileDialog, &QFileDialog::fileSelected, this, &CsvImport::onOpenFile);
    fileDialog->open();
}

void CsvImport::onOpenFile(const QString &path)
{
    openFile(path, false);
}

// Common end of both ways to a file, the file dialog and the download. fromWeb is remembered
// because importPictures passes it on to ImportPictures.
void CsvImport::openFile(const QString &path, bool fromWeb)
{
    if (fileDialog)
        fileDialog->close();
    // A file of this name is not imported: its source texts are written out as a CSV file and the
    // dialog stays as it was.
    if (path.contains(QLatin1String("TranslationExample_en.ts"))) {
        exportTranslationSources(path);
        return;
    }
    db->setOption(QStringLiteral("lastImportFolder"), QFileInfo(path).absolutePath());
    if (path.isEmpty())
        return;
    ui->FileToImport->setText(path);
    fileFromWeb = fromWeb;
    QFile file(path);
    if (!file.exists()) {
        showMessage(this, tr("Datei konnte nicht gefunden werden"), 2);
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        showMessage(this, tr("Die Datei konnte nicht geöffnet werden"), 2);
        return;
    }
    const CsvReader::Encoding encoding = CsvReader::detectEncoding(path);
    // Kept in members, because the preview and the import both read the file again later and have
    // to decode it in the same way.
    fileCodec = encoding.codec;
    fileBinary = encoding.binary;
    ui->ImportResult->clear();
    showEncoding();
    // Guesses the separator from the first line: the candidate that occurs earliest wins, not the
    // most frequent. In "title;price, net" the semicolon is at 5 and the comma at 11, so ";" is
    // chosen. A line without any of the three leaves the box as it is.
    if (file.size() > 0) {
        QTextCodec *codec = QTextCodec::codecForName(fileCodec);
        const QString line = codec ? codec->toUnicode(file.readLine()) : QString::fromUtf8(file.readLine());
        int best = 100000;
        QString chosen;
        const QPair<QChar, QString> candidates[] = { { QLatin1Char(','), QStringLiteral(",") },
                                                     { QLatin1Char(';'), QStringLiteral(";") },
                                                     { QLatin1Char('\t'), QStringLiteral("{TAB}") } };
        for (const auto &candidate : candidates) {
            const int at = line.indexOf(candidate.first);
            if (at >= 0 && at < best) {
                best = at;
                chosen = candidate.second;
            }
        }
        // A changed text already runs buildPreviewAndMapping through the slot, so FileToImport and
        // fileCodec have to be set before this point.
        if (!chosen.isEmpty())
            ui->Separator->setCurrentText(chosen);
    }
    file.close();
    // The first call sets the separator and quote character that the build needs; the second one
    // applies the field maps to the boxes the build has just created.
    if (loadFileSettings(false)) {
        buildPreviewAndMapping();
        loadFileSettings(true);
        return;
    }
    // Asked only when no stored settings were taken over. The answer stays in the member, so later
    // rebuilds of the same file assign equal names again.
    autoMapSameNames = askQuestion(this, tr("Gleichnamige Felder"), tr("Sollen gleichnamige Felder automatisch zugewiesen werden?"));
    buildPreviewAndMapping();
}

// Reads the file again with the current separator, quote character and header choice, then
// replaces the preview and all mapping boxes. The slots below call it on each change, so
// assignments made by hand do not survive one; a caller that wants stored assignments has to apply
// them afterwards.
void CsvImport::buildPreviewAndMapping()
{
    ui->Preview->clear();
    // The preview needs the header row and 20 rows; the run reads the rest.
    const QList<QStringList> rows = CsvReader::readFile(ui->FileToImport->text(), separatorText(), ui->TextClose->text(),
                                                        kPreviewRows + 1, fileCodec);
    QStringList headers;
    if (!rows.isEmpty()) {
        // Without a header row the columns are named by their index: "0", "1", "2".
        for (int i = 0; i < rows.first().size(); ++i)
            headers << (ui->FirstHeaders->isChecked() ? rows.first().at(i) : QString::number(i));
    }
    // A row with more cells than the header shows them too, marked: no
    // mapping box reads them.
    int previewColumns = headers.size();
    // Widest row among those shown. With three headers and a row of five cells the result is 5, so
    // two columns are labelled "ohne Kopf" and cells 3 and 4 of that row are coloured.
    const int firstRow = ui->FirstHeaders->isChecked() ? 1 : 0;
    for (int r = firstRow; r < rows.size() && r < firstRow + kPreviewRows; ++r)
        previewColumns = qMax(previewColumns, rows.at(r).size());
    if (!rows.isEmpty()) {
        QStringList labels = headers;
        for (int i = headers.size(); i < previewColumns; ++i)
            labels << tr("ohne Kopf");
        ui->Preview->setColumnCount(labels.size());
        ui->Preview->setHeaderLabels(labels);
    }
    int shown = 0;
    for (int r = firstRow; r < rows.size() && shown < kPreviewRows; ++r, ++shown) {
        QStringList cells;
        for (QString cell : rows.at(r)) {
            // Line breaks inside a quoted cell would stretch the preview row. Only this copy is
            // changed; the import reads the file again.
            cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
            cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
            cells << cell.trimmed().left(kPreviewCellChars);
        }
        auto *item = new QTreeWidgetItem(cells);
        for (int c = headers.size(); c < cells.size(); ++c) {
            item->setBackground(c, QColor(255, 214, 214));
            item->setForeground(c, QColor(120, 0, 0));
            item->setToolTip(c, tr("Diese Zelle hat keine Spalte in der Kopfzeile und wird nicht importiert"));
        }
        ui->Preview->addTopLevelItem(item);
    }

    // The list is emptied before the layout, so that it never holds boxes of the previous build.
    mappingBoxes.clear();
    clearLayout(ui->itemshere);
    const QStringList columns = CsvImportRun::itemColumns(db);
    for (const QString &column : columns) {
        // Only missing keys are added and none are removed, so the chosen key survives a rebuild.
        if (CsvColumns::isUpdateKey(column) && ui->UpdateField->findData(column) < 0)
            ui->UpdateField->addItem(column, column);
    }
    for (int i = 0; i < headers.size(); ++i) {
        auto *box = new MappingBox;
        mappingBoxes << box;
        box->addItem(tr("- Keine Zuweisung -"), QString());
        for (const QString &column : columns) {
            if (!CsvColumns::isMappable(column))
                continue;
            box->addItem(CsvColumns::description(column), column);
            // The entry just added is the last one, hence count() - 1. Names have to match
            // exactly: "title" is assigned, "Title" is not.
            if (autoMapSameNames && column == headers.at(i))
                box->setCurrentIndex(box->count() - 1);
        }
        // The index of the CSV column travels with the box. Reading, saving and restoring the
        // assignments all rely on it.
        box->setProperty("column", i);
        // The header comes from the file: shown as it stands, never as markup.
        auto *label = new QLabel(headers.at(i));
        label->setTextFormat(Qt::PlainText);
        ui->itemshere->addRow(label, box);
    }
    setControlsEnabled(true);
}

void CsvImport::on_FirstHeaders_toggled(bool)
{
    buildPreviewAndMapping();
}

void CsvImport::on_Separator_currentTextChanged(const QString &)
{
    buildPreviewAndMapping();
}

void CsvImport::on_TextClose_textChanged(const QString &)
{
    buildPreviewAndMapping();
}

void CsvImport::on_RemoveHtml_toggled(bool)
{
    buildPreviewAndMapping();
}

void CsvImport::on_ImportModus_currentIndexChanged(int index)
{
    ui->UpdateField->setEnabled(index > 0);
}

void CsvImport::on_buttonBox_helpRequested()
{
    openUrlInBrowser(qApp->property("helpurl").toString() + QStringLiteral("/help-import"));
}

void CsvImport::on_toolButtonURL_clicked()
{
    // One download at a time. Both callbacks below clear the pointer, otherwise the button would
    // stay without effect after the first use.
    if (m_download)
        return;
    const QString url = ui->URLField->text();
    // The same address always gives the same file name, and as settingsKey uses that name, the
    // settings stored for a web file are found again at the next download.
    const QString local = db->dataPath() + md5Hex(url.toLower()) + QStringLiteral(".csv");
    // Carries the result from the download to the callback that shows it; the worker part captures
    // only the two texts and no widget.
    struct Download
    {
        bool ok = false;
        QString failure;
    };
    // Only a 2xx reply of an http(s) address replaces the local file.
    m_download = PeerWait::start<Download>(
        this, tr("Die Datei wird geladen..."),
        [url, local] {
            Download d;
            d.ok = downloadToFile(url, local, true, QStringLiteral("Kalvento FileDownload"));
            if (!d.ok)
                d.failure = replyRefusalOr(tr("Die angegebene URL scheint nicht gültig zu sein"));
            return d;
        },
        [this, local](const Download &d) {
            m_download = nullptr;
            if (!d.ok) {
                showMessage(this, d.failure, 1);
                return;
            }
            ui->FileToImport->setText(local);
            openFile(local, true);
        },
        [this] { m_download = nullptr; });
}

// Returns true when an import is running, and the caller must then leave the dialog open. It stops
// nothing by force: the flag is read by the run through its hook, while a state request or picture
// download in flight is cancelled directly, as waiting for it could take long.
bool CsvImport::requestCancel()
{
    if (!importRunning)
        return false;
    cancelRequested = true;
    if (m_stateCall)
        cancelStateRequest();
    if (m_pictureBatch)
        m_pictureBatch->cancel();
    // One request is enough; the disabled button shows that it has been taken.
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setEnabled(false);
    return true;
}

void CsvImport::on_buttonBox_rejected()
{
    if (requestCancel())
        return;
    storeGeometry();
    done(QDialog::Rejected);
}

// Escape arrives here without passing the button box, so the running import has to be checked
// again.
void CsvImport::reject()
{
    if (!requestCancel())
        QDialog::reject();
}

void CsvImport::closeEvent(QCloseEvent *event)
{
    if (requestCancel()) {
        // Ignoring the event keeps the dialog open, since the run still uses its widgets and its
        // database object.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Writes each different source text of a translation file once, as one quoted CSV field per line.
// Quotes inside are doubled: say "Hi" becomes "say ""Hi""";. A file that cannot be opened ends the
// export without a message.
void CsvImport::exportTranslationSources(const QString &path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&source);
    QXmlStreamReader xml(stream.readAll());
    QFile target(db->dataPath() + QStringLiteral("transalate.csv"));
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QSet<QString> written;
    while (!xml.atEnd() && !xml.hasError()) {
        // readNext comes first in the condition, so each pass moves on by a token, even when it
        // continues early.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("source"))
            continue;
        QString text = xml.readElementText();
        if (written.contains(text))
            continue;
        written.insert(text);
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        target.write((QLatin1Char('"') + text + QStringLiteral("\";\n")).toUtf8());
    }
}

// Called by the run, through its pictures hook, with the id of an item and its record.
// ImportPictures decides what to fetch and hands each download to downloadPicture, which runs it
// in the batch created here.
void CsvImport::importPictures(int itemId, const QVariantMap &record)
{
    // One busy dialog for the row's downloads; its Abbrechen ends the
    // download in flight, fetches no more pictures and ends the import.
    PeerBatch downloads(this);
    m_pictureBatch = &downloads;
    ImportPictures pictures(db, ui->FileToImport->text(), !fileFromWeb,
                            [this](const QString &shown, int done, int total, std::function<bool()> work) {
                                return downloadPicture(shown, done, total, std::move(work));
                            });
    pictures.progressText = [this](const QString &text) { ui->progressBar->setFormat(text); };
    pictures.import(itemId, record);
    // The batch lives on this stack frame, so requestCancel must not find the pointer after the
    // return.
    m_pictureBatch = nullptr;
    // Summed over all rows; picturesNotice reports the total at the end of the import.
    m_picturesNotFetched += pictures.notFetched();
}

// An empty result means that the download was not completed or not even started, as opposed to
// false from a download that ran. Once stopped, the member flag stays set until the next import,
// so the pictures still waiting return here at once.
std::optional<bool> CsvImport::downloadPicture(const QString &shown, int done, int total, std::function<bool()> work)
{
    if (m_picturesStopped || !m_pictureBatch)
        return std::nullopt;
    m_pictureBatch->setProgress(done, total);
    const std::optional<bool> fetched = m_pictureBatch->run<bool>(shown, std::move(work));
    // The pointer is tested again because events are served while the download runs.
    if (m_pictureBatch && m_pictureBatch->stopped()) {
        m_picturesStopped = true;
        cancelRequested = true;
    }
    return fetched;
}

QString CsvImport::picturesNotice() const
{
    if (m_picturesNotFetched == 0)
        return QString();
    return tr("%1 Bild(er) wurden nicht geladen, weil der Download abgebrochen wurde; die Bildfelder dieser Anzeigen "
              "behalten ihre Adressen.")
        .arg(m_picturesNotFetched);
}

// Runs the commands collected by the import and returns their notice, empty when there is nothing
// to tell. Requests go out one after the other through sendStateRequest, which shares one busy
// dialog for the whole pass; the dialog is closed here and not after each request.
QString CsvImport::applyStateCommands(const QStringList &ids)
{
    StateCommands commands(db);
    commands.newsItem = [this](const NewsItem &item) { emit sendaddNewsItem(item); };
    // The last argument of changeFolderCount tells a new total (true) from a difference to the
    // current count (false, as in the other calls).
    commands.folderCountSet = [this](int folder, int count) { emit changeFolderCount(folder, count, true); };
    commands.progress = [this](int maximum, int value) {
        ui->progressBar->setMaximum(maximum);
        ui->progressBar->setValue(value);
    };
    commands.sender = [this](const StateCommands::Request &request) { return sendStateRequest(request); };
    commands.run(ids);
    PeerWait::closeDialog(m_stateBusy);
    m_stateBusy = nullptr;   // the next pass shows a dialog of its own
    m_stateNotice = commands.notice();
    return m_stateNotice;
}

// Makes an asynchronous call look synchronous to StateCommands: it starts the request, serves
// events until an answer or a cancel, and returns the answer, or nothing after a cancel.
std::optional<StateCommands::Answer> CsvImport::sendStateRequest(const StateCommands::Request &request)
{
    // Opened with the first request, so a pass that sends nothing shows no dialog.
    if (!m_stateBusy) {
        m_stateBusy = PeerWait::showDialog(this, tr("Die Statusänderungen werden an die Plattformen gesendet..."));
        connect(m_stateBusy, &QProgressDialog::canceled, this, &CsvImport::cancelStateRequest);
        // Escape on the busy dialog is a cancel too.
        connect(m_stateBusy, &QDialog::rejected, this, &CsvImport::cancelStateRequest);
    }
    // Shared with the callback, which may outlive this function; a plain local variable would be
    // written after its end.
    auto answer = std::make_shared<std::optional<StateCommands::Answer>>();
    m_stateCall = PeerCall::start<StateCommands::Answer>(
        m_stateBusy, [request] { return StateCommands::send(request); },
        [answer](const StateCommands::Answer &given) { *answer = given; });
    // A call that ends without its answer (cancelled, the program going
    // down) ends the wait too.
    PeerWait::serveUntilEnded(m_stateCall,
                              [this, answer] { return answer->has_value() || !m_stateCall || m_stateCall->isCancelled(); });
    m_stateCall.clear();
    return *answer;
}

void CsvImport::cancelStateRequest()
{
    // The request is aborted at once; its answer never comes.
    if (m_stateCall)
        m_stateCall->cancel();
    PeerWait::closeDialog(m_stateBusy);
}

void CsvImport::notifyMainWindow(const QString &text)
{
    // The main window's slot, called directly; the dialog knows no window class.
    if (parent())
        QMetaObject::invokeMethod(parent(), "sendNotification", Qt::DirectConnection, Q_ARG(QString, text));
}

void CsvImport::showEncoding()
{
    if (fileBinary) {
        ui->EncodingInfo->setText(tr("Keine Textdatei"));
        return;
    }
    const QString name = QString::fromLatin1(fileCodec);
    ui->EncodingInfo->setText(tr("Zeichenkodierung: %1").arg(name));
}

// Returns the text to show, or an empty one when the import may start. The order matters: a binary
// file is passed in without rows and would otherwise be reported as having no data row.
QString CsvImport::refusalReason(const QList<QStringList> &rows) const
{
    const QString notText = tr("Die Datei ist keine Textdatei im CSV-Format und kann nicht importiert werden.");
    if (fileBinary)
        return notText;
    // With a header row, one row alone is no data: 1 <= 1 refuses, and two rows pass. Without a
    // header a single row is enough.
    if (rows.size() <= (ui->FirstHeaders->isChecked() ? 1 : 0))
        return tr("Die Datei enthält keine Datenzeile, es gibt nichts zu importieren.");
    bool mapped = false;
    for (QComboBox *box : mappingBoxes)
        mapped = mapped || box->currentIndex() > 0;
    if (!mapped)
        return tr("Es wurde keine Spalte zugewiesen. Bitte weise mindestens einer Spalte ein Feld zu.");
    if (!CsvReader::isMostlyText(rows))
        return notText;
    return QString();
}

// Does what has to follow written rows, both after a complete run and after a stop, and builds the
// result text. It reads the counters of the run, so the run must have ended.
QString CsvImport::finishCommitted(CsvImportRun &run)
{
    QList<qlonglong> unfiled;
    for (const DbRow &row : db->selectRows(QStringLiteral("SELECT id FROM items WHERE folderactive IS NULL")))
        unfiled << row.value(QStringLiteral("id")).toLongLong();
    // The condition is repeated in the write, so that an ad that got a value since the query keeps
    // it.
    if (!unfiled.isEmpty())
        AdWrites(db).setStates(AdSelection::of(unfiled).where(QStringLiteral("folderactive IS NULL")),
                               { { QStringLiteral("folderactive"), 0 } });
    const QString stateNotice = applyStateCommands(run.commands());
    // Only after the state commands, so the online test sees the ads as those commands left them.
    for (int id : run.deferredOutbox())
        run.moveToOutboxIfOnline(id);
    // Planned ads are counted in folder -3 and the others in the target folder. For the user both
    // are created ads: 3 imported and 2 planned are reported as 5.
    if (run.imported() > 0)
        emit changeFolderCount(targetFolder, run.imported(), false);
    if (run.planned() > 0)
        emit changeFolderCount(-3, run.planned(), false);
    const int created = run.imported() + run.planned();
    // German has no translation file of its own: the singular is a text of its own.
    QString result = created == 1
        ? tr("1 Anzeige angelegt, %1 aktualisiert, %2 übersprungen").arg(run.updated()).arg(run.skipped())
        : tr("%1 Anzeigen angelegt, %2 aktualisiert, %3 übersprungen").arg(created).arg(run.updated()).arg(run.skipped());
    if (run.held() > 0)
        result += QLatin1Char('\n') + AdHold::leftAloneMessage(run.held());
    if (!stateNotice.isEmpty())
        result += QLatin1Char('\n') + stateNotice;
    if (!picturesNotice().isEmpty())
        result += QLatin1Char('\n') + picturesNotice();
    return result;
}

// Checks the input, runs the import and reports. Nothing is written to the items before the checks
// are passed, and a refusal leaves the dialog ready for another try.
void CsvImport::on_buttonBox_accepted()
{
    storeGeometry();
    db->setOption(QStringLiteral("lastimporturl"), ui->URLField->text());
    // The index serves as the mode, which holds because the constructor adds the modes in the
    // order 0, 1, 2.
    const int mode = ui->ImportModus->currentIndex();
    // -1 lifts the row limit of the preview. The file is read again here, so changes made to it
    // since the preview are imported too.
    const QList<QStringList> rows = fileBinary ? QList<QStringList>()
                                               : CsvReader::readFile(ui->FileToImport->text(), separatorText(),
                                                                     ui->TextClose->text(), -1, fileCodec);
    const QString refusal = refusalReason(rows);
    if (!refusal.isEmpty()) {
        ui->ImportResult->setText(refusal);
        showMessage(this, refusal, 1);
        return;
    }
    // Modes 0 and 2 create ads, and a new ad needs an account, either chosen for all rows or
    // mapped from a column. Mode 1 only updates ads and passes without one.
    if (ui->AccountImport->currentIndex() == 0 && (mode == 0 || mode == 2)) {
        bool mapped = false;
        for (QComboBox *box : mappingBoxes)
            mapped = mapped || box->currentData().toString() == QLatin1String("account");
        if (!mapped) {
            showMessage(this,
                        tr("Es wurde kein Konto zugewiesen, außerdem ist auch kein Feld als Konto gemappt. Vorlagen "
                           "müssen ein Konto beinhalten"),
                        1);
            ui->AccountImport->setFocus();
            return;
        }
    }
    setControlsEnabled(false);
    ui->ImportResult->clear();

    // A copy of the widget values: the run works from it and not from the dialog, whose controls
    // are locked by now.
    CsvImportSettings settings;
    settings.mode = mode;
    settings.keyColumn = ui->UpdateField->currentData().toString();
    settings.accountId = ui->AccountImport->currentData().toString();
    settings.firstHeaders = ui->FirstHeaders->isChecked();
    settings.removeHtml = ui->RemoveHtml->isChecked();
    settings.targetFolder = targetFolder;
    for (QComboBox *box : mappingBoxes) {
        if (box->currentIndex() > 0)
            settings.assignments << qMakePair(box->property("column").toInt(), box->currentData().toString());
    }
    settings.itemColumns = CsvImportRun::itemColumns(db);

    // From here on closing only requests a cancel. The flags and the picture count are reset
    // together, as a stopped import leaves the dialog open for another start with the old values.
    importRunning = true;
    cancelRequested = false;
    m_picturesStopped = false;
    m_picturesNotFetched = 0;
    // Counts every row of the file, the header included; the hook below stops at the maximum, so
    // extra calls do no harm.
    ui->progressBar->setMaximum(rows.size());
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    ui->toolButton->setEnabled(false);

    CsvImportRun::Hooks hooks;
    hooks.cancelRequested = [this] { return cancelRequested; };
    // The run works on the GUI thread. Without this the progress bar would stand still and a click
    // on the cancel button would not arrive before the end.
    hooks.processEvents = [] { QCoreApplication::processEvents(); };
    hooks.rowStarted = [this] {
        if (ui->progressBar->value() < ui->progressBar->maximum())
            ui->progressBar->setValue(ui->progressBar->value() + 1);
    };
    hooks.fatal = [this](const QString &text) { showMessage(this, text, 2); };
    // Returns true to end the import. The user may go on, in which case the run continues after
    // the failed row.
    hooks.stopAfterFailure = [this](int row, const QString &error) {
        const bool stop = askQuestion(this, tr("Importfehler"),
                                      tr("Beim Import sind Fehler aufgetreten, aktuell in der Zeile %1 (%2), soll ich abbrechen?")
                                          .arg(row)
                                          .arg(error));
        if (stop) {
            setControlsEnabled(true);
            ui->progressBar->hide();
        }
        return stop;
    };
    hooks.folderCount = [this](int folder, int change) { emit changeFolderCount(folder, change, false); };
    hooks.pictures = [this](int id, const QVariantMap &record) { importPictures(id, record); };

    CsvImportRun run(db, settings, hooks);
    if (run.run(rows) == CsvImportRun::Outcome::Stopped) {
        // The rows before the stop are written: they get what follows a
        // commit, and the dialog stays open with the outcome.
        ui->ImportResult->setText(finishCommitted(run));
        setControlsEnabled(true);
        importRunning = false;
        ui->progressBar->hide();
        return;
    }

    const QString result = finishCommitted(run);
    // Reached only when the import was not stopped after an error, so a mapping that led to a stop
    // is not stored for the file.
    storeFileSettings();
    ui->progressBar->hide();
    ui->ImportResult->setText(result);
    const QString summary = tr("Es wurden %1 Anzeige(n) importiert, %2 aktualisiert und %3 geplant")
                                .arg(run.imported())
                                .arg(run.updated())
                                .arg(run.planned());
    // Heading and text travel in one string, joined by "§§§".
    notifyMainWindow(tr("Import abgeschlossen") + QStringLiteral("§§§") + summary);
    // A desktop without a tray never shows the notification.
    showMessage(this, result, m_stateNotice.isEmpty() && picturesNotice().isEmpty() ? 0 : 1);
    importRunning = false;
    // A cancelled import closes as rejected although finishCommitted has already dealt with what
    // was written, so the caller must not read that result as "nothing changed".
    done(cancelRequested ? QDialog::Rejected : QDialog::Accepted);
}
