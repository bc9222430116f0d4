/*
 * Opens the dialog for a folder name, types into it and checks the title, the name it returns and
 * the results of OK and Cancel. An empty current name makes it a dialog for a new folder, any
 * other name one for renaming.
 */
#include "categories/EditCategory.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestEditCategory : public QObject
{
    Q_OBJECT

private slots:
    void newAndRenamedNames_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // The spaces around the name are expected back: the dialog does not trim.
        QTest::newRow("new folder") << "" << "Neuer Ordner" << " Kisten " << " Kisten ";
        QTest::newRow("rename replaces the name") << "Alt" << "Ordner umbenennen" << "Neu" << "Neu";
    }
    void newAndRenamedNames()
    {
        QFETCH(QString, current);
        QFETCH(QString, title);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        EditCategory dialog(nullptr, current);
        dialog.show();
        // Found by object name, so renaming the field in the dialog makes this pointer null.
        auto *field = dialog.findChild<QLineEdit *>("CategoryName");
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.findChild<QLabel *>("label_2")->text(), QStringLiteral("Ordnername:"));
        QCOMPARE(field->text(), current);
        // The old name is selected as a whole, so typing replaces it: "Alt" becomes "Neu" and not
        // "AltNeu".
        QCOMPARE(field->selectedText(), current);
        QTest::keyClicks(field, typed);
        QCOMPARE(dialog.categoryName(), result);
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancelRejects()
    {
        EditCategory dialog(nullptr, "Alt");
        dialog.show();
        // Goes through the button, which also covers its connection to reject().
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestEditCategory)
#include "tst_editcategory.moc"
