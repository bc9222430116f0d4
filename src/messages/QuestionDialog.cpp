/*
 * Sends a question about one ad through a stored account of the ad's platform. The constructor
 * opens a database connection, then loads shortcuts and accounts; picking an account fills name
 * and phone and refills the template box. accept() checks the input, expands the text, copies what
 * the request needs into a Question and hands send() to PeerWait, whose callbacks record the
 * result and close the dialog or tell why it stays open. In between m_sending locks accept() and
 * reject(), and m_maybeSent keeps texts that may already have reached the seller.
 */
#include "QuestionDialog.h"
#include "ui_QuestionDialog.h"

#include "db/AccountDatabase.h"
#include "db/AdWrites.h"
#include "db/ConnectionName.h"
#include "db/Dbfunc.h"
#include "db/FolderSql.h"
#include "db/ItemHelpers.h"
#include "platforms/ApiFactory.h"
#include "platforms/ebaykl/Api_Ebay_Kleinanzeigen.h"
#include "platforms/quoka/Api_Quoka.h"
#include "platforms/willhaben/Api_Willhaben.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// QSettings cannot be copied, so the object is returned straight from the expression; what a
// caller sets in its local one is written out at the latest when that goes out of scope.
QSettings enquirySettings()
{
    return QSettings(QStringLiteral("Tessarok"), QStringLiteral("KalventoV2"));
}

} // namespace

// The order matters: the widgets must exist before the boxes are filled, and m_db before
// loadShortcuts() and loadAccounts(), which query through it.
QuestionDialog::QuestionDialog(const QString &adId, const QString &platform, const QString &itemRowId,
                               const QString &title, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::QuestionDialog)
    , m_adId(adId)
    , m_platform(platform)
    , m_itemRowId(itemRowId)
    , m_title(title)
{
    // Besides making the widgets, setupUi connects the on_AccountBox and on_Templates slots by
    // their names, so filling a box further down already runs them.
    ui->setupUi(this);
    setWindowTitle(tr("Anfrage zu %1").arg(title));
    m_db = new Dbfunc(freeConnectionName(QStringLiteral("QuestionDialog")));

    QSettings settings = enquirySettings();
    const int width = settings.value(QStringLiteral("QuestionDialogWidth"), 500).toInt();
    const int height = settings.value(QStringLiteral("QuestionDialogHeight"), 430).toInt();
    resize(width, height);
    // width() and height() are read after the resize, which a minimum size may have enlarged. On a
    // 1920 x 1040 area at the origin the centre is (959, 519), so a 500 x 430 window moves to
    // (709, 304).
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(this->width() / 2, this->height() / 2));
    }

    ui->MessageField->installEventFilter(this);
    loadShortcuts();
    loadAccounts();
    ui->MessageField->setFocus();
    if (m_platform == QLatin1String("willhaben.at")) {
        // The contact form of that site takes neither.
        ui->YourName->setEnabled(false);
        ui->YourPhone->setEnabled(false);
    }
    // Return and the keypad's Enter are different keys to Qt, hence two shortcuts. WidgetShortcut
    // limits both to the time the message field has the focus.
    m_sendReturn = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Return), ui->MessageField);
    m_sendEnter = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_Enter), ui->MessageField);
    for (QShortcut *shortcut : { m_sendReturn, m_sendEnter }) {
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, &QuestionDialog::accept);
    }
}

// ui holds just pointers; the widgets themselves are children of the dialog and go with it. The
// connection is deleted later, from the event loop.
QuestionDialog::~QuestionDialog()
{
    delete ui;
    if (m_db)
        m_db->deleteLater();
}

// An empty key must stay out of the map: with the cursor right after a blank, eventFilter() looks
// up an empty word, and such a key would match it. Of two rows with the same key the later one
// wins.
void QuestionDialog::loadShortcuts()
{
    const DbRows rows = m_db->selectRows(QStringLiteral("SELECT * FROM textshortcuts"));
    for (const DbRow &row : rows) {
        const QString key = row.value(QStringLiteral("shortcut")).toString();
        if (!key.isEmpty())
            m_shortcuts.insert(key, row.value(QStringLiteral("mtext")).toString());
    }
}

// Fills the account box for the platform and preselects the account that last sent an enquiry
// there, as accept() stored it. Without a remembered account the first one by name stays selected.
void QuestionDialog::loadAccounts()
{
    const QString remembered = m_db->getOption(QStringLiteral("lastmessageaccount_") + m_platform);
    ui->AccountBox->clear();
    const QList<QVariantMap> rows = FolderSql::selectBound(
        m_db, QStringLiteral("SELECT * FROM accounts WHERE platform = ? ORDER BY accountname ASC"), { m_platform });
    for (const QVariantMap &row : rows) {
        QString text = row.value(QStringLiteral("accountname")).toString().trimmed();
        if (text.isEmpty())
            text = row.value(QStringLiteral("username")).toString();
        const QString id = row.value(QStringLiteral("id")).toString();
        ui->AccountBox->addItem(text, id);
        // setCurrentIndex emits nothing when the index stays the same, as it does for the first
        // row, so the slot is called directly; for a later row this merely fills the same values
        // twice.
        if (!remembered.isEmpty() && id == remembered) {
            ui->AccountBox->setCurrentIndex(ui->AccountBox->count() - 1);
            on_AccountBox_currentIndexChanged(ui->AccountBox->currentIndex());
        }
    }
    // With no account in the box no index change leads to loadTemplates(), so the templates for
    // all accounts are loaded here.
    if (ui->AccountBox->count() == 0)
        loadTemplates();
}

// Overwrites name and phone with the account's values, including what was typed there. If the
// index is -1 or the account's row is gone both fields stay as they are, and the templates are
// loaded anyway.
void QuestionDialog::on_AccountBox_currentIndexChanged(int index)
{
    const QString id = ui->AccountBox->itemData(index).toString();
    if (!id.isEmpty()) {
        const QList<QVariantMap> rows
            = FolderSql::selectBound(m_db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { id });
        if (!rows.isEmpty()) {
            ui->YourName->setText(rows.first().value(QStringLiteral("myname")).toString());
            ui->YourPhone->setText(rows.first().value(QStringLiteral("myphone")).toString());
        }
    }
    loadTemplates();
}

// m_loadingTemplates silences on_Templates_currentIndexChanged while the box is emptied and
// refilled, so it must be cleared again after the last change to the box.
void QuestionDialog::loadTemplates()
{
    m_loadingTemplates = true;
    ui->Templates->clear();
    ui->Templates->addItem(tr("Text aus Vorlage wählen..."), QString());
    const QString account = ui->AccountBox->currentData().toString();
    // Templates with account 0 belong to all accounts. Account 7 gets those of 0 and 7; without an
    // account both conditions ask for 0.
    const QList<QVariantMap> rows = FolderSql::selectBound(
        m_db, QStringLiteral("SELECT * FROM messagetemplates WHERE account = 0 OR account = ? ORDER BY messagename ASC"),
        { account.isEmpty() ? QStringLiteral("0") : account });
    for (const QVariantMap &row : rows)
        ui->Templates->addItem(row.value(QStringLiteral("messagename")).toString(),
                               row.value(QStringLiteral("messagetext")).toString());
    // The edit entry is recognised by its data, not by its translated label. Without templates the
    // box holds the prompt at 0, the separator at 1 and this entry at 2.
    ui->Templates->insertSeparator(ui->Templates->count());
    ui->Templates->addItem(tr("Vorlagen bearbeiten"), QStringLiteral("edittemplates"));
    ui->Templates->setCurrentIndex(0);
    m_loadingTemplates = false;
}

// Acts on the entry's data: the marker asks for the settings, an empty text (the prompt) does
// nothing, and other text goes into the message field, replacing one that holds nothing but
// blanks.
void QuestionDialog::on_Templates_currentIndexChanged(int index)
{
    if (m_loadingTemplates)
        return;
    const QString data = ui->Templates->itemData(index).toString();
    if (data == QLatin1String("edittemplates")) {
        // The settings open on their template tab (or come to the front
        // when open already); the box is filled anew once they are closed.
        {
            const QSignalBlocker block(ui->Templates);
            ui->Templates->setCurrentIndex(0);
        }
        emit editTemplatesRequested();
        return;
    }
    if (data.isEmpty())
        return;
    if (ui->MessageField->toPlainText().trimmed().isEmpty())
        ui->MessageField->setPlainText(data);
    else
        ui->MessageField->textCursor().insertText(data);
    // Back on the prompt, the same template can be picked again. This runs the slot once more,
    // which returns at the empty data.
    ui->Templates->setCurrentIndex(0);
}

// On Return or Enter, replaces the word before the cursor if it is a shortcut. Other events, and a
// Return without a match, go to the base class, so the field still gets its line break.
bool QuestionDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->MessageField || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);

    QTextCursor cursor = ui->MessageField->textCursor();
    const int p = cursor.positionInBlock();
    if (p == 0)
        return QDialog::eventFilter(watched, event);
    const QString line = cursor.block().text();
    // Back to the first blank; a blank as the line's first character
    // belongs to the word.
    int start = p - 1;
    // For "ich mfg" with the cursor at 7, start runs from 6 back to the blank at 3 and is then
    // moved to 4, which gives "mfg". In "mfg" alone it stops at 0 and is not moved.
    while (start > 0 && line.at(start) != QLatin1Char(' '))
        --start;
    if (start > 0)
        ++start;
    const QString word = line.mid(start, p - start).toLower();
    // Letter case is ignored, so keys that differ just in case compete; the map's order decides,
    // and "MFG" comes before "mfg".
    for (auto it = m_shortcuts.constBegin(); it != m_shortcuts.constEnd(); ++it) {
        if (it.key().toLower() != word)
            continue;
        // start and p count within the block, while setPosition wants document positions, so the
        // block's own position is added to both.
        cursor.setPosition(cursor.block().position() + start);
        cursor.setPosition(cursor.block().position() + p, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.insertText(it.value());
        ui->MessageField->setTextCursor(cursor);
        // Swallows the key; otherwise the expansion would be followed by a line break.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void QuestionDialog::accept()
{
    // Ctrl+Return during the wait of a send would send the enquiry again.
    if (m_sending)
        return;
    QCoreApplication::processEvents();
    // Checked again because processEvents may have delivered another accept() that has started a
    // send by now.
    if (m_sending)
        return;
    // The size is stored before the checks, so it is kept even when one of them fails. reject()
    // does not store it.
    QSettings settings = enquirySettings();
    settings.setValue(QStringLiteral("QuestionDialogWidth"), width());
    settings.setValue(QStringLiteral("QuestionDialogHeight"), height());

    // willhaben's form takes no name, and its name field cannot be edited.
    const bool nameNeeded = m_platform != QLatin1String("willhaben.at");
    if (nameNeeded && ui->YourName->text().trimmed().isEmpty()) {
        showMessage(this, tr("Du musst einen Namen angeben, was soll Dein Gegenüber denken :)"), 1);
        ui->YourName->setFocus();
        return;
    }
    if (ui->MessageField->toPlainText().trimmed().isEmpty()) {
        showMessage(this, tr("Du musst eine Anfrage hinterlegen, auf was soll Dein Gegenüber antworten?"), 1);
        ui->MessageField->setFocus();
        return;
    }
    const QString accountId = ui->AccountBox->currentData().toString();
    // The account is read anew, since it may have been deleted while the dialog was open. An empty
    // box ends in the same message.
    const QList<QVariantMap> accounts = accountId.isEmpty()
        ? QList<QVariantMap>()
        : FolderSql::selectBound(m_db, QStringLiteral("SELECT * FROM accounts WHERE id = ?"), { accountId });
    if (accounts.isEmpty()) {
        showMessage(this, tr("Das ausgewähle Konto ist nicht mehr vorhanden"), 2);
        return;
    }
    const QVariantMap account = accounts.first();
    QString senderName = account.value(QStringLiteral("username")).toString();
    if (!account.value(QStringLiteral("accountname")).toString().trimmed().isEmpty())
        senderName = account.value(QStringLiteral("accountname")).toString().trimmed();

    QString message = ui->MessageField->toPlainText();
    bool numeric = false;
    // A row id that is not a number leaves rowId at 0 and no item is looked up; the text is then
    // expanded with an empty row.
    const qlonglong rowId = m_itemRowId.toLongLong(&numeric);
    const QList<QVariantMap> items = numeric
        ? FolderSql::selectBound(m_db, QStringLiteral("SELECT * FROM items WHERE id = ?"), { rowId })
        : QList<QVariantMap>();
    expandEnquiryText(items.isEmpty() ? QVariantMap() : items.first(), message, m_db);

    // Compares the expanded text, which is what went out. The account plays no part: the same text
    // is refused through another account too, for as long as this dialog lives.
    if (m_maybeSent.contains(message)) {
        showMessage(this,
                    tr("Diese Anfrage ist vielleicht schon beim Verkäufer angekommen (das Senden wurde abgebrochen). "
                       "Sieh in Deinen Nachrichten nach; um noch einmal zu fragen, ändere den Text."),
                    1);
        return;
    }

    // Everything the send needs is read here; the request runs off the
    // window's thread, with a connection of its own there.
    Question question;
    question.account = AccountDatabase::fromRow(DbRow(account));
    // send() compares lower-case names, so "eBay Kleinanzeigen" has to arrive there as "ebay
    // kleinanzeigen".
    question.platform = m_platform.toLower();
    question.message = message;
    question.name = ui->YourName->text();
    question.phone = ui->YourPhone->text();
    question.adId = m_adId;
    question.adUrl = adUrl;
    // Set before the wait starts, so that an accept() or reject() arriving during it returns at
    // once.
    m_sending = true;
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    if (ok)
        ok->setEnabled(false);
    auto finish = [this, ok] {
        m_sending = false;
        if (ok)
            ok->setEnabled(true);
    };
    // The work gets its own copy of the question and does not capture the dialog; send() is static
    // for the same reason. Widgets and m_db are used in the two callbacks, the first for a result,
    // the second for a cancel.
    PeerWait::start<Outcome>(
        this, tr("Die Anfrage wird an den Verkäufer gesendet..."), [question] { return send(question); },
        [this, finish, account, senderName, rowId, message](const Outcome &outcome) {
            finish();
            if (outcome.maybeSent) {
                // The request went out and its answer was lost: it may have
                // arrived, so the same text is not sent again unchecked.
                m_maybeSent.insert(message);
                showMessage(this,
                            tr("Die Antwort auf die Anfrage ist ausgeblieben (%1). Die Anfrage ist vielleicht trotzdem "
                               "schon beim Verkäufer angekommen; sieh in Deinen Nachrichten nach, bevor Du noch einmal "
                               "fragst.")
                                .arg(outcome.error),
                            1);
                return;
            }
            // Reached with maybeSent false, so the enquiry counts as not sent and the same text
            // may be tried again. known is false just for a platform that send() has no branch
            // for.
            if (!outcome.sent) {
                showMessage(this, outcome.error, outcome.known ? 0 : 2);
                return;
            }
            // One time for both the item's state and the work log, so the two entries agree.
            const QString now = FolderSql::nowText();
            AdWrites(m_db).setStates(AdSelection::one(rowId), { { QStringLiteral("questionsend"), 1 },
                                                                { QStringLiteral("questionsenddate"), now },
                                                                { QStringLiteral("questionsfromac"), senderName } });
            m_db->setOption(QStringLiteral("lastmessageaccount_") + m_platform, account.value(QStringLiteral("id")).toString());
            m_db->logWorkAction(account.value(QStringLiteral("id")).toString(), m_adId, QStringLiteral("question"), now);
            emit neueanfrage(int(rowId), m_title, m_adId);
            emit RemoveMeFromList(this);
            // done() rather than accept(), which is overridden here and would start another send.
            done(QDialog::Accepted);
        },
        [this, finish, message] {
            // The request may have gone out before the cancel: the same text
            // is not sent again unchecked.
            finish();
            m_maybeSent.insert(message);
            showMessage(this,
                        tr("Das Senden wurde abgebrochen. Die Anfrage ist vielleicht trotzdem schon beim Verkäufer "
                           "angekommen; sieh in Deinen Nachrichten nach, bevor Du noch einmal fragst."),
                        1);
        });
}

// Picks the adapter by platform and turns its result into an Outcome. Runs off the window's
// thread, so it works from q alone and touches no widget.
QuestionDialog::Outcome QuestionDialog::send(const Question &q)
{
    Outcome outcome;
    QString factoryError;
    std::unique_ptr<Dbfunc> db;
    // A Qt database connection may be used only in the thread that made it, so one is opened here
    // when a branch asks for it. db lives until send() returns, longer than the adapter using it.
    auto ownDb = [&db] {
        db = std::make_unique<Dbfunc>(freeConnectionName(QStringLiteral("QuestionSend")));
        return db.get();
    };
    if (q.platform == QLatin1String("ebay kleinanzeigen")) {
        auto api = ApiFactory::createAs<Api_Ebay_Kleinanzeigen>(q.account, nullptr, &factoryError);
        if (!api) {
            outcome.error = factoryError;
            return outcome;
        }
        outcome.sent = api->sendQuestion(q.message, q.name, q.phone, q.adId, q.account.postalcode, q.account.street);
        // A lost answer counts only if the adapter did not report success; accept() then blocks
        // this text instead of offering a plain retry.
        outcome.maybeSent = !outcome.sent && api->answerLost;
        if (!outcome.sent)
            outcome.error = tr("Nachricht konnte nicht gesendet werden") + QStringLiteral(": ") + api->lastError();
        return outcome;
    }
    if (q.platform == QLatin1String("quoka")) {
        auto api = ApiFactory::createAs<Api_Quoka>(q.account, ownDb(), &factoryError);
        if (!api) {
            outcome.error = factoryError;
            return outcome;
        }
        outcome.sent = api->sendMail(q.adId, q.name, q.message);
        outcome.maybeSent = !outcome.sent && api->answerLost;
        if (!outcome.sent)
            outcome.error = api->lastError().isEmpty() ? tr("Nachricht konnte nicht gesendet werden") : api->lastError();
        return outcome;
    }
    if (q.platform == QLatin1String("willhaben.at")) {
        auto api = ApiFactory::createAs<Api_Willhaben>(q.account, ownDb(), &factoryError);
        if (!api) {
            outcome.error = factoryError;
            return outcome;
        }
        // This form gets the text and the page's address; name, phone and ad id are not passed on.
        outcome.sent = api->sendContactForm(q.message, q.adUrl);
        outcome.maybeSent = !outcome.sent && api->answerLost;
        if (!outcome.sent)
            outcome.error = api->lastError().isEmpty() ? tr("Nachricht konnte nicht gesendet werden") : api->lastError();
        return outcome;
    }
    outcome.known = false;
    outcome.error = tr("Anfragen für diese Plattform werden derzeit noch nicht unterstüzt");
    return outcome;
}

// Closing the window by its frame or with Escape ends up here as well, so during a send the dialog
// stays open. Otherwise it leaves the list of open windows before it closes.
void QuestionDialog::reject()
{
    if (m_sending)
        return;
    emit RemoveMeFromList(this);
    done(QDialog::Rejected);
}
