/*
 * Reads the beta feed shortly after the dialog is built, shows version and notes, and opens the OK
 * button only when a version is known. accept() does not close the dialog: it asks for the
 * announced size, startDownload then streams the installer into a QSaveFile, and finished() checks
 * it, puts it in place and closes as accepted. takeIn guards what is written. Failures meet in
 * failDownload, which sets m_failed so that later signals of the same reply stay quiet, and opens
 * the dialog for another try.
 */
#include "BetaDialog.h"

#include "common/FileReplace.h"
#include "common/HtmlPlainText.h"

#include "ui_BetaDialog.h"

#include "MakerDownloads.h"
#include "MakerFeed.h"
#include "UpdateInstaller.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/ProgramVersion.h"
#include "common/ReplyBody.h"
#include "common/TextBetween.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"

#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>

BetaDialog::BetaDialog(QWidget *parent, Dbfunc *db)
    : QDialog(parent)
    , ui(new Ui::BetaDialog)
    , m_db(db)
{
    ui->setupUi(this);
    // The notes are the maker's HTML: shown as they are, but nothing they
    // name (style sheets, pictures) is loaded, also once laid out.
    auto *notes = new HtmlPlainText;
    // QTextEdit::setDocument does not take ownership, so the parent set here is what deletes the
    // document with the editor.
    notes->setParent(ui->textEdit);
    ui->textEdit->setDocument(notes);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &BetaDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &BetaDialog::reject);
    // The label names the feed's version and its failures: text, never markup.
    ui->infoLabel->setTextFormat(Qt::PlainText);
    ui->infoLabel->setText(tr("Suche nach Informationen zur Beta..."));
    ui->textEdit->setHtml(QStringLiteral("<h3>") + tr("Updateinformationen") + QStringLiteral("</h3><p>")
                          + tr("Bitte warte einen Moment, ich lade die letzten Änderungen und prüfe Deine Version...")
                          + QStringLiteral("</p>"));
    ui->textEdit->setEnabled(false);
    ui->checkBox->setEnabled(false);
    // While the feed is read only Abbrechen can be pressed; it ends the read.
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(false);
    // A maximum of 0 is Qt's busy display when the minimum is 0 too; a known size replaces it once
    // the download starts.
    ui->progressBar->setMaximum(0);
    ui->progressBar->setValue(0);
    ui->progressBar->hide();
    {
        // setupUi connects on_checkBox_toggled by its name, so without the blocker showing a
        // stored "1" would write the option back to the database.
        const QSignalBlocker quiet(ui->checkBox);
        ui->checkBox->setChecked(qApp->property("getmebeta").toString() == QLatin1String("1"));
    }
    qApp->setProperty("betashown", 1);
    // Runs from the event loop, after the constructor has returned. With the dialog as context the
    // call is dropped if the dialog is gone by then.
    QTimer::singleShot(500, this, &BetaDialog::loadUpdates);
}

BetaDialog::~BetaDialog()
{
    // Still set only while a download runs. abort() emits the reply's signals at once, so they are
    // disconnected first; otherwise error() and finished() would run on a dialog that is being
    // destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    delete ui;
}

void BetaDialog::on_checkBox_toggled(bool checked)
{
    // The choice takes effect with the click, not with OK. The application property is what the
    // constructor reads next time; the database copy is left out when no database was given.
    const QString value = checked ? QStringLiteral("1") : QStringLiteral("0");
    qApp->setProperty("getmebeta", value);
    if (m_db)
        m_db->setOption(QStringLiteral("getmebeta"), value);
}

QString BetaDialog::dateHeading(QString date) const
{
    // With today being 05.03.2024, "05.03.2024 14:20" becomes "Heute, 14:20" and "04.03.2024
    // 09:00" becomes "Gestern, 09:00"; a date older than two days stays as it is. The day is read
    // once, so the three comparisons agree even around midnight.
    const int blank = date.indexOf(QLatin1Char(' '));
    const QString time = blank >= 0 ? date.mid(blank + 1) : QString();
    const QDate today = Clock::today();
    const QString format = QStringLiteral("dd.MM.yyyy");
    if (date.contains(today.toString(format)))
        date = tr("Heute, %1").arg(time);
    if (date.contains(today.addDays(-1).toString(format)))
        date = tr("Gestern, %1").arg(time);
    if (date.contains(today.addDays(-2).toString(format)))
        date = tr("Vorgestern, %1").arg(time);
    return date;
}

void BetaDialog::loadUpdates()
{
    // Never reset: the feed is read once for each dialog, even if the slot is called again.
    if (m_feedAsked)
        return;
    m_feedAsked = true;
    // The feed is read off the window's thread; the dialog says meanwhile
    // that it loads, and fills when the feed is there.
    const QString url = MakerDownloads::betaFeedUrl();
    // The first function runs on another thread and therefore captures a copy of the address and
    // no member of the dialog. The second one clears m_feedCall before it shows the result, so
    // reject() no longer finds a call to cancel.
    m_feedCall = PeerCall::start<MakerFeed>(
        this, [url] { return MakerFeed::fetch(url, 10, QStringLiteral("<currentbeta>"), QStringLiteral("</")); },
        [this](const MakerFeed &read) {
            m_feedCall = nullptr;
            showUpdates(read);
            emit updatesShown();
        });
}

void BetaDialog::reject()
{
    // Abbrechen while the feed is read: the read ends, nothing more is told.
    if (m_feedCall)
        m_feedCall->cancel();
    m_feedCall = nullptr;
    QDialog::reject();
}

// Called for a failed read as well, which then ends in the warning and a disabled OK button.
// Otherwise a feed number above the installed one is announced as new, while an equal or lower one
// counts as current.
void BetaDialog::showUpdates(const MakerFeed &read)
{
    const QString feed = read.text();
    const QString own = QStringLiteral(KALVENTO_BETA);
    const QString newestText = read.version();
    const qint64 ownNumber = versionNumber(own);
    const qint64 newest = versionNumber(newestText);
    const QString appName = QCoreApplication::applicationName();
    // Without a version read there is nothing known to install.
    m_versionKnown = read.ok() && newest > 0;
    if (!m_versionKnown) {
        // Not asked is not "current": the label says why, and so does a
        // warning.
        const QString text = tr("Die neueste Beta konnte nicht abgefragt werden. %1").arg(read.failure());
        ui->infoLabel->setText(text);
        showMessage(this, text, 1);
    } else if (newest > 0 && ownNumber < newest) {
        ui->infoLabel->setText(appName + QStringLiteral(" Beta ") + newestText + QStringLiteral(" (")
                               + tr("Installiert:") + QLatin1Char(' ') + own + QLatin1Char(')'));
    } else {
        ui->infoLabel->setText(tr("Dein %1 ist bereits die aktuelle Beta").arg(appName));
    }

    QStringList html;
    QString rest = feed;
    // Both tags have to be there before an item is cut out. Each pass drops the text up to and
    // including "</item>" (7 characters), so the rest gets shorter every time and the loop ends;
    // an item cut off at the end of the feed is not shown.
    while (rest.contains(QLatin1String("<item>")) && rest.contains(QLatin1String("</item>"))) {
        const QString item = textBetween(rest, QStringLiteral("<item>"), QStringLiteral("</item>"));
        rest = rest.mid(rest.indexOf(QLatin1String("</item>")) + 7);
        const QString date = dateHeading(textBetween(item, QStringLiteral("<pubDateF>"), QStringLiteral("</pubDateF>")));
        const QString title = textBetween(item, QStringLiteral("<title><![CDATA["), QStringLiteral("]]>"));
        const QString description = textBetween(item, QStringLiteral("<description><![CDATA["), QStringLiteral("]]>"));
        // The notes are the maker's HTML; the date and title are plain text.
        html << QStringLiteral("<h3>") + date.toHtmlEscaped() + QStringLiteral(" - ") + title.toHtmlEscaped()
                    + QStringLiteral("</h3>");
        html << QStringLiteral("<p>") + description + QStringLiteral("</p>");
    }
    ui->textEdit->setHtml(html.join(QStringLiteral("\r\n")));

    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    if (ok) {
        // Only an equal number is offered as a repeat: installed 120 and feed 120 give "Erneut
        // installieren", installed 120 and feed 123 give "Installieren".
        ok->setText(m_versionKnown && newest == ownNumber ? tr("Erneut installieren") : tr("Installieren"));
        ok->setEnabled(m_versionKnown);
    }
    ui->buttonBox->setEnabled(true);
    ui->checkBox->setEnabled(true);
    ui->textEdit->setEnabled(true);
}

void BetaDialog::accept()
{
    // Does not call QDialog::accept(), as the dialog has to stay open for the download. A second
    // press while the size is still being asked for is ignored.
    if (!m_versionKnown || m_sizeCall)
        return;
    // The announced size is asked off the window's thread, in a busy dialog
    // that can be cancelled (then nothing is downloaded).
    const QString sizeUrl = MakerDownloads::betaSizeUrl();
    // Both ways out clear m_sizeCall; if the cancelled one did not, the guard above could keep
    // turning OK away.
    m_sizeCall = PeerWait::start<QString>(
        this, tr("Die Größe der Beta wird abgefragt..."),
        [sizeUrl] { return httpRequest(sizeUrl, 30, false).trimmed(); },
        [this](const QString &sizeText) {
            m_sizeCall = nullptr;
            startDownload(sizeText);
        },
        [this] { m_sizeCall = nullptr; });
}

void BetaDialog::startDownload(const QString &sizeText)
{
    // Locks the whole dialog for the download, so no second one can be started; resetDownload and
    // the successful end in finished() unlock it.
    setEnabled(false);
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    // Cleared for each try: left over from a failed one, it would make takeIn, error and finished
    // ignore the new reply.
    m_failed = false;

    bool ok = false;
    m_announcedSize = sizeText.toLongLong(&ok);
    // An empty, unreadable or negative answer becomes 0, which stands for "not announced": takeIn
    // then uses the general limit and finished() leaves out the length comparison.
    if (!ok || m_announcedSize < 0)
        m_announcedSize = 0;
    // The bar counts in int, so a size beyond INT_MAX is capped there instead of wrapping to a
    // negative value.
    ui->progressBar->setMaximum(int(qMin<qint64>(m_announcedSize, INT_MAX)));

    const QUrl url(MakerDownloads::betaInstallerUrl());
    // Tested before anything is requested or created, so a refusal has only the locked dialog to
    // undo.
    if (!isHttpsOrLoopback(url)) {
        qWarning() << "Refused to download an installer over" << urlForLog(url.toString());
        failDownload(tr("die Adresse des Installers ist keine sichere Adresse (https)."));
        return;
    }

    m_downloadFolder = MakerDownloads::newDownloadFolder();
    m_file.reset();
    if (!m_downloadFolder.isEmpty()) {
        // QSaveFile writes under a temporary name until it is committed, so a partial download
        // never stands under the installer's path.
        m_file = std::make_unique<QSaveFile>(UpdateInstaller::installerPath(m_downloadFolder));
        if (!m_file->open(QIODevice::WriteOnly)) {
            qWarning() << "Can't write response to file" << m_file->fileName();
            m_file.reset();
        }
    }

    QNetworkRequest request(url);
    // Qt follows no redirect by itself this way, which could lead to an address the test above has
    // not seen. A reply that ends with a 3xx status is turned down in finished().
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The installer is written as it comes: asked for unpacked.
    request.setRawHeader("Accept-Encoding", "identity");
    m_reply = ReplyBody::send(*m_manager, request, "GET");
    // Caps what Qt holds in memory at 1 MiB; the transfer goes on only as takeIn empties the
    // buffer.
    m_reply->setReadBufferSize(1024 * 1024);
    m_received = 0;
    // Qt emits errorOccurred before finished: error() tells the cause and sets m_failed, then
    // finished() only tidies up.
    connect(m_reply, &QNetworkReply::errorOccurred, this, &BetaDialog::error);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &BetaDialog::updateProgress);
    connect(m_reply, &QNetworkReply::readyRead, this, &BetaDialog::downloadReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &BetaDialog::finished);
    ui->progressBar->show();
}

void BetaDialog::updateProgress(qlonglong read, qlonglong total)
{
    // Qt passes -1 when the server names no length; the maximum taken from the announced size then
    // stays.
    if (total > 0)
        ui->progressBar->setMaximum(int(qMin<qlonglong>(total, INT_MAX)));
    ui->progressBar->setValue(int(qMin<qlonglong>(read, INT_MAX)));
}

void BetaDialog::downloadReadyRead()
{
    if (m_reply)
        takeIn(m_reply);
}

bool BetaDialog::takeIn(QNetworkReply *reply)
{
    // Bytes that still arrive after the download was given up are not written.
    if (m_failed)
        return false;
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") {
        qWarning() << "Beta installer sent packed (" << encoding << "), download given up";
        // Set before abort(), which emits errorOccurred and finished at once: error() would
        // otherwise show a message of its own ahead of the one below. finished() only schedules
        // the reply's deletion, so it stays valid here.
        m_failed = true;
        reply->abort();
        failDownload(tr("der Installer kam gepackt an (%1) statt wie angefragt ungepackt.").arg(QString::fromLatin1(encoding)));
        return false;
    }
    const QByteArray chunk = reply->readAll();
    // Counted and compared before the chunk is written, so the file cannot grow past the limit.
    // With 5000 bytes announced and 4900 received, 100 more are fine, while 101 end the download
    // without being written.
    m_received += chunk.size();
    // Never more than announced, nor past the download limit when nothing
    // was announced: a server sending without end fills no drive.
    const qint64 limit = m_announcedSize > 0 ? m_announcedSize : qint64(kMaxInflatedDownloadBytes);
    if (m_received > limit) {
        qWarning() << "Beta installer larger than" << limit << "bytes, download given up";
        m_failed = true;
        reply->abort();
        failDownload(tr("der Installer ist größer als angekündigt (mehr als %1 Byte).").arg(limit));
        return false;
    }
    if (m_file)
        m_file->write(chunk);
    return true;
}

void BetaDialog::finished()
{
    // The member is cleared first, so that neither the destructor nor a late readyRead touches a
    // reply that is done. It is deleted later because this slot runs inside one of its own
    // signals.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The message was already shown, by error() or by whoever set m_failed. Dropping the
    // uncommitted QSaveFile removes its temporary file.
    if (m_failed || reply->error() != QNetworkReply::NoError) {
        m_file.reset();
        return;
    }
    // A redirect that is not followed is no error to Qt, so the status needs a test of its own;
    // otherwise the body of a 302 could be saved as the installer.
    if (status < 200 || status > 299) {
        qWarning() << "Beta download answered with HTTP" << status;
        failDownload(tr("der Downloadserver hat die Anfrage abgelehnt (HTTP %1).").arg(status));
        return;
    }
    if (!m_file) {
        // No folder could be made: nothing was written, nothing to start.
        setEnabled(true);
        done(QDialog::Accepted);
        return;
    }
    // Takes what arrived after the last readyRead. It has to come before the size is compared, or
    // a complete installer could look too short.
    if (!takeIn(reply))
        return;
    // The length is asked of the file, not taken from m_received, so bytes that were received but
    // not written count as missing too.
    const qint64 written = m_file->size();
    if (m_announcedSize > 0 && written != m_announcedSize) {
        qWarning() << "Beta installer incomplete:" << written << "of" << m_announcedSize << "bytes";
        failDownload(tr("der Installer kam unvollständig an (%1 von %2 Byte).").arg(written).arg(m_announcedSize));
        return;
    }
    QString why;
    // Comes after the length check because committing is what gives the file its final name.
    if (!finishFile(*m_file, &why)) {
        qWarning() << "Can't write response to file" << m_file->fileName();
        failDownload(tr("der Installer konnte nicht gespeichert werden (%1).").arg(why));
        return;
    }
    m_file.reset();
    setEnabled(true);
    done(QDialog::Accepted);
}

void BetaDialog::error(QNetworkReply::NetworkError err)
{
    if (m_failed)
        return;   // given up already, and said so
    // Stays 0 when no HTTP answer came. The default case below uses this: a 404 is told with its
    // number, a failed TLS handshake with Qt's own text.
    const int status = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    QString cause;
    switch (err) {
    case QNetworkReply::ConnectionRefusedError:
        cause = tr("der Downloadserver hat die Verbindung abgelehnt.");
        break;
    case QNetworkReply::HostNotFoundError:
        cause = tr("der Downloadserver wurde nicht gefunden (keine Internetverbindung?).");
        break;
    case QNetworkReply::TimeoutError:
        cause = tr("der Downloadserver antwortet nicht (Zeitüberschreitung).");
        break;
    case QNetworkReply::RemoteHostClosedError:
        cause = tr("die Verbindung zum Downloadserver ist abgebrochen.");
        break;
    default:
        cause = status > 0 ? tr("der Downloadserver hat die Anfrage abgelehnt (HTTP %1).").arg(status)
                           : tr("die Verbindung zum Downloadserver ist gescheitert (%1).")
                                 .arg(m_reply ? m_reply->errorString() : QString::number(int(err)));
        break;
    }
    // The reply is left alone here; the finished signal that follows releases it.
    failDownload(cause);
}

void BetaDialog::failDownload(const QString &cause)
{
    // Set ahead of the message, so that signals of the reply delivered while it is shown find the
    // download already given up.
    m_failed = true;
    showMessage(this, tr("Die Beta konnte nicht heruntergeladen werden: %1").arg(cause), 1);
    resetDownload();
}

void BetaDialog::resetDownload()
{
    // Leaves m_versionKnown and the OK button as showUpdates set them, so the next press starts
    // again with the size request.
    setEnabled(true);
    m_file.reset();
    ui->progressBar->hide();
    ui->progressBar->setValue(0);
    ui->progressBar->setMaximum(0);
}
