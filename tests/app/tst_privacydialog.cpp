/*
 * Checks the two forms of the terms dialog, chosen by the constructor's second argument: false
 * asks for consent, true only displays the text. The widgets are looked up by object name, so
 * renaming them in the dialog breaks these tests.
 */
#include "PrivacyDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

class TestPrivacyDialog : public QObject
{
    Q_OBJECT

private slots:
    void firstStartNeedsTheCheckBox()
    {
        PrivacyDialog d(nullptr, false);
        auto *buttons = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        auto *box = d.findChild<QCheckBox *>(QStringLiteral("checkBox"));
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->text(), QStringLiteral("Einverstanden"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Auf keinen Fall"));
        QCOMPARE(buttons->button(QDialogButtonBox::Help)->text(), QStringLiteral("Drucken"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Kalvento Nutzungsbedingungen und Datenschutz"));
        QVERIFY(!ok->isEnabled());
        // Enabling must follow the box both ways; unchecking it again withdraws the consent.
        box->setChecked(true);
        QVERIFY(ok->isEnabled());
        box->setChecked(false);
        QVERIFY(!ok->isEnabled());
    }

    void viewOnlyHasOkAndPrint()
    {
        PrivacyDialog d(nullptr, true);
        auto *buttons = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // The two buttons are OK and the Help button, which serves for printing.
        QCOMPARE(buttons->buttons().size(), 2);
        QVERIFY(!buttons->button(QDialogButtonBox::Cancel));
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QVERIFY(buttons->button(QDialogButtonBox::Ok)->isEnabled());
        // The dialog is never shown, so isVisible() would be false in any case; isHidden() is true
        // only for a widget that was explicitly hidden.
        QVERIFY(d.findChild<QCheckBox *>(QStringLiteral("checkBox"))->isHidden());
        QCOMPARE(d.size(), QSize(800, 500));
    }
};

QTEST_MAIN(TestPrivacyDialog)
#include "tst_privacydialog.moc"
