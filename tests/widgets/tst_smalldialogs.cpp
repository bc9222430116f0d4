/*
 * Drives the input dialogs through child widgets found by object name, and checks the result code,
 * the returned text and the message boxes. Each test calls accept() directly and reads result()
 * afterwards, so no dialog is shown and no event loop has to be left. Message boxes go to a
 * handler that init() installs, which records the request in m_shown and answers true instead of
 * waiting for a click. Qt Test runs init() and cleanup() around every data row, so m_shown holds
 * the boxes of the current row only.
 */
#include "InputDialog.h"
#include "InputTextDialog.h"
#include "MessageBoxes.h"

#include "TestDataDir.h"
#include "db/Dbfunc.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

class TestSmallDialogs : public QObject
{
    Q_OBJECT

private:
    QList<MessageBoxRequest> m_shown;

private slots:
    void init()
    {
        m_shown.clear();
        setMessageBoxHandler([this](const MessageBoxRequest &r) {
            m_shown.append(r);
            return true;
        });
    }
    // The handler captures this object. It is taken out here because a failed QCOMPARE returns
    // from the test function at once, while cleanup() still runs.
    void cleanup() { setMessageBoxHandler({}); }

    void passwordEntries_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("accepted");
        // Equal entries are not enough: two empty ones are refused too, with the same message as a
        // mismatch.
        QTest::newRow("both empty") << "" << "" << false;
        QTest::newRow("mismatch") << "geheim" << "geheim2" << false;
        QTest::newRow("match") << "geheim" << "geheim" << true;
    }

    void passwordEntries()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, accepted);
        InputDialog d(nullptr, QStringLiteral("Passworteingabe"), QStringLiteral("Bitte Passwort eingeben"), QString(),
                      50, true);
        QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->echoMode(), QLineEdit::Password);
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("Passwort wiederholen"));
        d.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(first);
        d.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->setText(second);
        d.accept();
        // result() is 0, which is Rejected, until the dialog is finished, so a refused accept()
        // compares as false here.
        QCOMPARE(d.result() == QDialog::Accepted, accepted);
        QCOMPARE(m_shown.size(), accepted ? 0 : 1);
        if (!accepted) {
            // A wrong count has already ended the function above, so first() is not reached with
            // an empty list.
            QCOMPARE(m_shown.first().text, QStringLiteral("Die Passwörter stimmen nicht überein, bitte prüfen"));
            QCOMPARE(m_shown.first().kind, 1);
        } else {
            QCOMPARE(d.password(), first);
        }
    }

    void plainInputAcceptsEmptyAndCutsToMaximum()
    {
        InputDialog d(nullptr, QStringLiteral("Hinweis zu ausgewählten Nachrichten"), QStringLiteral("Dein Hinweis"),
                      QStringLiteral("abcdefghij"), 4, false);
        // isHidden() is asked because the dialog is never shown: isVisible() would be false for
        // every child, hidden on purpose or not.
        QVERIFY(d.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->isHidden());
        QVERIFY(d.findChild<QLabel *>(QStringLiteral("label_2"))->isHidden());
        QCOMPARE(d.windowTitle(), QStringLiteral("Hinweis zu ausgewählten Nachrichten"));
        // The maximum of 4 also applies to the preset text, so "abcdefghij" comes back as "abcd".
        QCOMPARE(d.password(), QStringLiteral("abcd"));
        auto *edit = d.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        edit->clear();
        // Sent as key events, so the limit is checked for typing as well: the 5 and the 6 are
        // dropped.
        QTest::keyClicks(edit, QStringLiteral("123456"));
        QCOMPARE(d.password(), QStringLiteral("1234"));
        edit->clear();
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(m_shown.isEmpty());
    }

    void removeBoxDisablesTextButKeepsIt()
    {
        InputTextDialog d(nullptr, QStringLiteral("Notiz"), true, true);
        auto *box = d.findChild<QCheckBox *>(QStringLiteral("RemoveCheckBox"));
        auto *text = d.findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
        QVERIFY(!box->isHidden());
        // Position 5 is the end of "Notiz", so typing continues after the existing text.
        QCOMPARE(text->textCursor().position(), 5);
        box->setChecked(true);
        QVERIFY(!text->isEnabled());
        QVERIFY(d.isRemoveChecked());
        box->setChecked(false);
        QVERIFY(text->isEnabled());
        QCOMPARE(d.text(), QStringLiteral("Notiz"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));

        InputTextDialog hidden(nullptr, QString(), true, false);
        QVERIFY(hidden.findChild<QCheckBox *>(QStringLiteral("RemoveCheckBox"))->isHidden());
    }

    void sqlModeRunsStatementAndStaysOpenOnError()
    {
        TestDataDir dir;
        // The dialogs are handed no database, yet the inserted row is read back through this
        // connection, so it has to be open before accept() runs a statement.
        Dbfunc main(dir.path(), nullptr);
        QVERIFY2(main.lastError.isEmpty(), qPrintable(main.lastError));

        InputTextDialog bad(nullptr, QStringLiteral("UPDATE nosuchtable SET x = 1"), false, false);
        bad.accept();
        QCOMPARE(bad.result(), int(QDialog::Rejected));
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.first().kind, 0);
        QVERIFY(!m_shown.first().text.isEmpty());

        InputTextDialog good(nullptr,
                             QStringLiteral("INSERT INTO options (optionname, optionvalue) VALUES ('fromsql','1')"),
                             false, false);
        good.accept();
        QCOMPARE(good.result(), int(QDialog::Accepted));
        QCOMPARE(main.getOption(QStringLiteral("fromsql")), QStringLiteral("1"));
    }
};

// The test class is declared in this source file, so its moc output has to be included below.
QTEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
