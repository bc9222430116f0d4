/*
 * Fills a form with a suggested reply address and a block of facts, then sends it as one ticket.
 * accept() collects what it needs from the widgets and the database and hands copies to a PeerWait
 * call, whose worker builds the description and posts it. finishSend() judges the answer and
 * either closes the dialog or unlocks the form. m_sending is true from the start of that call
 * until its end or cancel callback runs, and the input is disabled for the same time.
 */
#include "Support.h"

#include "ui_Support.h"

#include "LogScrubber.h"
#include "SupportRequest.h"

#include "common/Clock.h"
#include "common/HttpHelpers.h"
#include "common/LogFile.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "db/Dbfunc.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"
#include "widgets/WidgetHelpers.h"

#include <QFile>
#include <QTextCursor>

#include <atomic>
#include <memory>

#include <utility>

Support::Support(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Support)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &Support::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &Support::reject);
    styleSeparatorLine(ui->line);
    m_db = std::make_unique<Dbfunc>(QStringLiteral("Support"));

    // The address of the last request the server took comes first. Without one, the first matching
    // account's user name is suggested, but only if it contains "@"; any other name leaves the
    // field empty.
    const QString last = m_db->getOption(QStringLiteral("lastSupportMail"), QString());
    if (!last.isEmpty()) {
        ui->lineEdit->setText(last);
    } else {
        const auto rows =
            m_db->selectRows(QStringLiteral("SELECT username FROM accounts WHERE platform LIKE 'ebay kleinanzeigen'"));
        if (!rows.isEmpty()) {
            const QString user = rows.first().value(QStringLiteral("username")).toString();
            if (user.contains(QLatin1Char('@')))
                ui->lineEdit->setText(user);
        }
    }

    // The facts begin with three empty lines, so moving the cursor to the start lets the user type
    // above the block.
    ui->plainTextEdit->setPlainText(SupportRequest::facts(m_db->isMySql));
    ui->plainTextEdit->moveCursor(QTextCursor::Start);
    ui->plainTextEdit->setFocus();

    // The minimum must be set before adjustSize(), which respects it, and before the resulting
    // size is fixed. A parent of 1200 by 900 gives at least 400 by 450.
    if (parent)
        setMinimumSize(parent->width() / 3, parent->height() / 2);
    adjustSize();
    setFixedSize(size());
}

Support::~Support()
{
    delete ui;
}

// The button box is locked along with the fields, so during a send the cancel comes from the
// wait's dialog and not from the form's own buttons.
void Support::setInputEnabled(bool enabled)
{
    ui->lineEdit->setEnabled(enabled);
    ui->plainTextEdit->setEnabled(enabled);
    ui->checkBox->setEnabled(enabled);
    ui->buttonBox->setEnabled(enabled);
}

// Overrides the dialog's slot, so OK starts a send and leaves the dialog open; only finishSend()
// closes it.
void Support::accept()
{
    // A second call during a send would post the same ticket twice.
    if (m_sending)
        return;
    const QString email = ui->lineEdit->text();
    const QString url = SupportRequest::ticketUrl();
    if (!isHttpsOrLoopback(QUrl(url))) {
        qWarning() << "Refused to send the support request over" << urlForLog(url);
        // An empty answer takes the failure branch of finishSend(), which shows the support
        // address and keeps the form.
        finishSend(QString(), QString(), email);
        return;
    }
    const QString typed = ui->plainTextEdit->toPlainText();
    QString logPath;
    LogScrubber scrubber;
    if (ui->checkBox->isChecked()) {
        logPath = SupportRequest::findLogFile(m_db->logsPath(), Clock::today());
        // What leaves the machine never carries a stored credential.
        scrubber = LogScrubber::fromDatabase(*m_db);
    }
    setInputEnabled(false);
    m_sending = true;
    // Reading, cleaning and packing a log of many megabytes and the post
    // run off the window's thread; "Abbrechen" ends the wait.
    // The answer and, when the reply was refused, why (read on the call's
    // thread, where the request ran).
    using Sent = std::pair<QString, QString>;
    // Set once the post has left: a cancel after that may come too late.
    const auto posted = std::make_shared<std::atomic_bool>(false);
    PeerWait::start<Sent>(
        this, tr("Die Support-Anfrage wird gesendet..."),
        [url, typed, logPath, scrubber, email, posted] {
            // A log that is missing or cannot be opened does not stop the request: the description
            // then goes out as typed.
            QString description = typed;
            QFile file(logPath);
            if (!logPath.isEmpty() && file.open(QIODevice::ReadOnly))
                description = SupportRequest::withLog(typed, scrubber.scrub(QString::fromUtf8(file.readAll())));
            else if (!logPath.isEmpty() || !scrubber.secrets().isEmpty())
                qInfo() << "No log file to attach";
            // Reading and scrubbing may take a while, so a cancel during them is caught here and
            // nothing is posted. The flag is raised before the request and not after it, so a
            // cancel in the middle of the post already counts as possibly arrived.
            if (PeerCall::cancelledHere())
                return Sent();
            *posted = true;
            const QString answer =
                httpJsonRequest(url, QString::fromUtf8(SupportRequest::ticketJson(email, description)), {}, 30);
            return Sent(answer, lastReplyRefusal());
        },
        [this, email](const Sent &sent) {
            // Cleared before finishSend(), so that a form kept open after a failure can be sent
            // again.
            m_sending = false;
            finishSend(sent.first, sent.second, email);
        },
        [this, posted] {
            // Nothing is told as sent; the request stays to be sent again.
            m_sending = false;
            setInputEnabled(true);
            // Once it went out, the request may have arrived all the same.
            if (*posted)
                showMessage(this,
                            tr("Das Senden wurde abgebrochen. Die Support-Anfrage kann trotzdem schon bei uns "
                               "angekommen sein: bitte warte auf unsere Antwort, bevor Du sie noch einmal sendest."),
                            1);
        });
}

void Support::finishSend(const QString &answer, const QString &refusal, const QString &email)
{
    if (SupportRequest::isReceived(answer)) {
        showMessage(this,
                    tr("Vielen Dank für Deine Nachricht, wir bearbeiten diese und melden uns schnellstmöglich bei Dir"),
                    0);
        // Stored only after success, so a failed request leaves the suggestion for next time as it
        // was. The base class is named because a plain accept() would start another send.
        m_db->setOption(QStringLiteral("lastSupportMail"), email);
        QDialog::accept();
        return;
    }
    showMessage(this,
                tr("Es tut mir leid, die Nachricht konnte nicht gesendet werden. Bitte nutze unsere Support-Email: ")
                    + ServiceEndpoints::instance().url(QStringLiteral("supportmail"))
                    + (refusal.isEmpty() ? QString() : QStringLiteral("\n\n") + refusal),
                1);
    setInputEnabled(true);
}
