#include "MessageBoxRecorder.h"
#include "UrlRecorder.h"

#include "widgets/ConfirmDialog.h"
#include "widgets/MessageBoxes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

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
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("icon");
        QTest::newRow("information") << 0 << "<h3>Information</h3>" << ":/smallimages/images/Bulb32.png";
        QTest::newRow("warning") << 1 << "<h3>Warnung</h3>" << ":/image32/images32/Warning.png";
        QTest::newRow("error") << 2 << "<h3>Fehlerhinweis</h3>" << ":/image32/images32/delete-file.png";
        QTest::newRow("other") << 3 << "<h3></h3>" << ":/smallimages/images/help-file.ico";
    }
    void kinds()
    {
        QFETCH(int, kind);
        ConfirmDialog dialog(nullptr, QString(), "Text <a href=\"https://x.test\">Link</a>", true, kind);
        QTEST(dialog.headingText(), "heading");
        QTEST(dialog.iconPath(), "icon");
        QCOMPARE(buttons(dialog), (QSet<QDialogButtonBox::StandardButton>{ QDialogButtonBox::Ok }));
        QVERIFY(dialog.findChild<QLabel *>("ContentLabel")->openExternalLinks());
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    void buttonSets()
    {
        ConfirmDialog question(nullptr, "Löschen?", "Wirklich?", false, -1);
        QCOMPARE(question.headingText(), QStringLiteral("<h3>Löschen?</h3>"));
        QCOMPARE(question.windowTitle(), QStringLiteral("Löschen?"));
        QCOMPARE(buttons(question), (QSet<QDialogButtonBox::StandardButton>{ QDialogButtonBox::Yes, QDialogButtonBox::No }));
        ConfirmDialog retry(nullptr, "Ordner", "fehlt", false, -1, true);
        QCOMPARE(buttons(retry), (QSet<QDialogButtonBox::StandardButton>{ QDialogButtonBox::Retry, QDialogButtonBox::Abort }));
        ConfirmDialog both(nullptr, "Ordner", "fehlt", true, -1, true);
        QCOMPARE(buttons(both), (QSet<QDialogButtonBox::StandardButton>{ QDialogButtonBox::Ok, QDialogButtonBox::Retry,
                                                                         QDialogButtonBox::Abort }));
    }

    void resultsFollowButtonRoles_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("retryAbort");
        QTest::addColumn<int>("result");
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
        ConfirmDialog dialog(nullptr, "Frage", "Text", false, -1, retryAbort);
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
        boxes.answerNext(true);
        QVERIFY(askQuestion(nullptr, "Titel", "Frage?"));
        QVERIFY(!askQuestion(nullptr, "Titel", "Noch eine?")); // default answer: No
        showMessage(nullptr, "Fertig", 2);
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
        QCOMPARE(boxes.last().kind, 1);
        QVERIFY(boxes.last().text.contains("file:///etc/passwd"));
        QVERIFY(urls.launches.isEmpty());
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
