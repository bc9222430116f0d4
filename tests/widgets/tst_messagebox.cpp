/*
 * Checks which heading, icon, buttons and result a confirm dialog gets from its constructor
 * arguments, and how the helper functions for messages, questions and refused links behave on top
 * of it. Some tests build the dialog directly; others go through the helpers while a local
 * recorder object notes real dialogs, message requests or launched links. These recorders live
 * only as long as the test function, so they must be created before the call they are meant to
 * observe.
 */
#include "MessageBoxRecorder.h"
#include "ShownDialogs.h"
#include "UrlRecorder.h"

#include "widgets/ConfirmDialog.h"
#include "widgets/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Returns a set because the order of buttons in a QDialogButtonBox depends on the platform. The
// dialog must have a button box with the object name "buttonBox".
QSet<QDialogButtonBox::StandardButton> buttons(ConfirmDialog &dialog)
{
    QSet<QDialogButtonBox::StandardButton> set;
    auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
    for (QAbstractButton *b : box->buttons())
        set.insert(box->standardButton(b));
    return set;
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data()
    {
        // Kinds 0 to 2 have a heading and icon of their own; 3 stands for a value beyond them and
        // gets the help icon.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("icon");
        QTest::newRow("information") << 0 << "Information" << ":/smallimages/images/Bulb32.png";
        QTest::newRow("warning") << 1 << "Warnung" << ":/image32/images32/Warning.png";
        QTest::newRow("error") << 2 << "Fehlerhinweis" << ":/image32/images32/delete-file.png";
        QTest::newRow("other") << 3 << "" << ":/smallimages/images/help-file.ico";
    }
    void kinds()
    {
        QFETCH(int, kind);
        // No title is passed, so the heading has to come from the kind. The flag true asks for a
        // lone Ok button.
        ConfirmDialog dialog(nullptr, QString(), "Text <a href=\"https://x.test\">Link</a>", true, kind);
        QTEST(dialog.headingText(), "heading");
        QTEST(dialog.iconPath(), "icon");
        QCOMPARE(buttons(dialog), (QSet<QDialogButtonBox::StandardButton>{ QDialogButtonBox::Ok }));
        // With this off, a QLabel does not open a clicked link by itself but emits linkActivated,
        // which leaves the decision to the program.
        QVERIFY(!dialog.findChild<QLabel *>("ContentLabel")->openExternalLinks());
        // Equal minimum and maximum mean that the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    void buttonSets()
    {
        // Here the title is given and the kind is -1, so the title serves as both heading and
        // window title. Without the Ok flag the buttons are Yes and No.
        ConfirmDialog question(nullptr, "Löschen?", "Wirklich?", false, -1);
        QCOMPARE(question.headingText(), QStringLiteral("Löschen?"));
        QCOMPARE(question.windowTitle(), QStringLiteral("Löschen?"));
        QCOMPARE(buttons(question), (QSet<QDialogButtonBox::StandardButton>{ QDialogButtonBox::Yes, QDialogButtonBox::No }));
        // The last argument replaces Yes and No by Retry and Abort; together with the Ok flag, as
        // in the third dialog, it adds them to Ok.
        ConfirmDialog retry(nullptr, "Ordner", "fehlt", false, -1, true);
        QCOMPARE(buttons(retry), (QSet<QDialogButtonBox::StandardButton>{ QDialogButtonBox::Retry, QDialogButtonBox::Abort }));
        ConfirmDialog both(nullptr, "Ordner", "fehlt", true, -1, true);
        QCOMPARE(buttons(both), (QSet<QDialogButtonBox::StandardButton>{ QDialogButtonBox::Ok, QDialogButtonBox::Retry,
                                                                         QDialogButtonBox::Abort }));
    }

    // Titles and texts carry outside words (names, a peer's error text):
    // the real dialogs show them literally, never as markup or links.
    void outsideTextIsShownLiterally_data()
    {
        QTest::addColumn<int>("call");   // 0 message, 1 question, 2 refused link
        QTest::newRow("message") << 0;
        QTest::newRow("question") << 1;
        QTest::newRow("refused link") << 2;
    }
    void outsideTextIsShownLiterally()
    {
        QFETCH(int, call);
        // Bold text, a link and an image: read as rich text, the tags would vanish from view, so
        // the test looks for the whole string unchanged.
        const QString hostile = QStringLiteral("<b>x</b><a href=\"file:///etc/passwd\">y</a><img src=\"file:///x\">");
        UrlRecorder urls;
        ShownDialogs dialogs;
        if (call == 0) {
            showMessage(nullptr, QStringLiteral("Fehler: ") + hostile, 2);
        } else if (call == 1) {
            // The outside text goes into title and question alike, since both are displayed. The
            // result is false because nobody answers Yes.
            QVERIFY(!askQuestion(nullptr, hostile, QStringLiteral("Blockade von ") + hostile + QStringLiteral(" aufheben?")));
        } else {
            // Makes a refused link appear as a message box. This has to happen after urls is
            // created, because that object sets a refusal handler too.
            installUrlRefusalMessage();
            QVERIFY(!openUrlInBrowser(hostile, QString()));
        }
        QCOMPARE(dialogs.shown.size(), 1);
        const ShownDialogs::Shown &d = dialogs.shown.first();
        QVERIFY(d.text.literal());
        QVERIFY(d.heading.literal());
        QVERIFY2(d.text.text.contains(hostile), qPrintable(d.text.text));
        // Only the question passes outside text as its title, so only there must the heading equal
        // it.
        if (call == 1)
            QCOMPARE(d.heading.text, hostile);
        QVERIFY(urls.launches.isEmpty());
    }

    void resultsFollowButtonRoles_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("retryAbort");
        QTest::addColumn<int>("result");
        // Results 1 and 0 are QDialog::Accepted and QDialog::Rejected. Retry counts as accepting,
        // Abort as rejecting, and closing the window without a button gives the same 0 as No.
        QTest::newRow("yes") << int(QDialogButtonBox::Yes) << false << 1;
        QTest::newRow("no") << int(QDialogButtonBox::No) << false << 0;
        QTest::newRow("retry") << int(QDialogButtonBox::Retry) << true << 1;
        QTest::newRow("abort") << int(QDialogButtonBox::Abort) << true << 0;
        QTest::newRow("closed") << 0 << false << 0;
    }
    void resultsFollowButtonRoles()
    {
        QFETCH(int, button);
        QFETCH(bool, retryAbort);
        // retryAbort must fit the button of the row, since button() returns null for one the box
        // does not contain.
        ConfirmDialog dialog(nullptr, "Frage", "Text", false, -1, retryAbort);
        // exec() blocks until the dialog ends, so the click is queued beforehand and runs once the
        // dialog's own event loop has started. Capturing by reference works because exec() returns
        // before these locals go away.
        QTimer::singleShot(0, &dialog, [&] {
            if (button == 0)
                dialog.close();
            else
                dialog.findChild<QDialogButtonBox *>("buttonBox")
                    ->button(QDialogButtonBox::StandardButton(button))->click();
        });
        QTEST(dialog.exec(), "result");
    }

    void recorderAnswersWithoutDialog()
    {
        MessageBoxRecorder boxes;
        // Holds for one question only: the first call uses it up and the second falls back to the
        // default.
        boxes.answerNext(true);
        QVERIFY(askQuestion(nullptr, "Titel", "Frage?"));
        QVERIFY(!askQuestion(nullptr, "Titel", "Noch eine?")); // default answer: No
        showMessage(nullptr, "Fertig", 2);
        // Questions and messages go into the same list in call order, here two questions and one
        // message, so last() is the message.
        QCOMPARE(boxes.count(), 3);
        QCOMPARE(boxes.shown.at(0).type, MessageBoxRequest::Question);
        QCOMPARE(boxes.shown.at(0).title, QStringLiteral("Titel"));
        QCOMPARE(boxes.last().type, MessageBoxRequest::Message);
        QCOMPARE(boxes.last().text, QStringLiteral("Fertig"));
        QCOMPARE(boxes.last().kind, 2);
    }

    void refusedLinkIsShownAsWarning()
    {
        MessageBoxRecorder boxes;
        UrlRecorder urls;
        installUrlRefusalMessage(); // replaces the recorder's refusal handler
        QVERIFY(!openUrlInBrowser("file:///etc/passwd", QString()));
        QCOMPARE(boxes.count(), 1);
        // Kind 1 is the warning kind from the table in kinds_data(). The text has to name the
        // refused address, so the user can see what was not opened.
        QCOMPARE(boxes.last().kind, 1);
        QVERIFY(boxes.last().text.contains("file:///etc/passwd"));
        QVERIFY(urls.launches.isEmpty());
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
