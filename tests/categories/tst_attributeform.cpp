/*
 * Exercises the attribute form by adding widgets to a real layout and checking the
 * "name=value|name=value" text it produces, its check for required fields and its pre-fill from
 * such a text. Every test gets a new host widget and layout and builds its own form on them. The
 * form is local to the test, so it is gone before cleanup() deletes the host. A stub takes the
 * picker's place as the receiver of the date rows' check boxes.
 */
#include "categories/AttributeForm.h"
#include "categories/ClearLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

// Receives the date rows' check boxes like the picker does.
class PickerStub : public QObject
{
    Q_OBJECT
public slots:
    // One slot serves all date rows: sender() tells which box was toggled, and that box's focus
    // proxy leads to its date field. Called directly, without a signal, it finds no sender and
    // does nothing.
    void setSelectionMode(bool what)
    {
        auto *box = qobject_cast<QCheckBox *>(sender());
        if (auto *date = box ? qobject_cast<QDateEdit *>(box->focusProxy()) : nullptr)
            date->setEnabled(what);
    }
};

class TestAttributeForm : public QObject
{
    Q_OBJECT

    QWidget *host = nullptr;
    // Owned by host, so deleting host in cleanup() frees the layout and the widgets placed on it.
    QVBoxLayout *layout = nullptr;
    PickerStub picker;

private slots:
    void init()
    {
        host = new QWidget;
        layout = new QVBoxLayout(host);
    }
    void cleanup() { delete host; }

    void writesEveryKindOfWidget()
    {
        AttributeForm form(layout, &picker);
        // Left on the placeholder at index 0, so it is missing from the text. The next box is set
        // to index 1, its first real item, and is written with the item's data "neu", not its
        // label "Neu".
        QComboBox *unchosen = form.addComboBox("farbe", "Bitte wählen");
        unchosen->addItem("Rot", "rot");
        QComboBox *chosen = form.addComboBox("art", "Bitte wählen");
        chosen->addItem("Neu", "neu");
        chosen->setCurrentIndex(1);
        form.addCheckBox("versand", "Versand")->setChecked(true);
        form.addCheckBox("abholung", "Abholung");
        form.addLineEdit("marke")->setText("  Acme  ");
        form.addLineEdit("leer")->setText("   ");
        // Both spin boxes stay at 0, but only job.wage appears in the result: a zero is dropped
        // for zimmer and kept for that name.
        form.addSpinBox("zimmer", 0, 99);
        form.addSpinBox("job.wage", 0, 99);
        form.addDoubleSpinBox("preis", 2, 0, 9999999)->setValue(2.50);
        form.addDoubleSpinBox("flaeche", 2, 0, 9999999)->setValue(1500000);
        QDateEdit *year = form.addDateRow("baujahr", "yyyy", {}, {});
        year->setEnabled(true);
        year->setDate(QDate(2015, 1, 1));
        // The stored form differs from the displayed one: a field shown as MM/yyyy is written as
        // 2019-03, year first.
        QDateEdit *month = form.addDateRow("erstzulassung", "MM/yyyy", {}, {});
        month->setEnabled(true);
        month->setDate(QDate(2019, 3, 1));
        form.addDateRow("aus", QString(), {}, {});   // never enabled
        QDateEdit *day = form.addDateRow("termin", QString(), {}, {});
        day->setEnabled(true);   // never changed: the editor's initial date

        // Entries follow the order in which the widgets were added. The unticked box, the blank
        // line edit and the disabled date leave no entry, and "  Acme  " is written without its
        // outer spaces.
        QCOMPARE(form.text(), QStringLiteral("art=neu|versand=1|marke=Acme|job.wage=0|preis=2.5|flaeche=1500000|"
                                             "baujahr=2015|erstzulassung=2019-03|termin=2000-01-01"));
        QVERIFY(form.missingRequired("ebay kleinanzeigen").isEmpty());
    }

    void emptyFormAndClassesOutsideTheContract()
    {
        AttributeForm form(layout, &picker);
        QCOMPARE(form.text(), QString());
        QCOMPARE(form.missingRequired("markt.de"), QString());
        // The pickup or shipping rule applies even when the form holds no check boxes at all.
        QCOMPARE(form.missingRequired("willhaben.at"),
                 QStringLiteral("Du hast weder Abholung noch Versand aktiviert, eine von beiden muss gewählt werden"));
    }

    void reportsOnlyTheFirstMissingAttribute()
    {
        AttributeForm form(layout, &picker);
        QComboBox *empty = form.addComboBox("nolist", "Bitte wählen");
        empty->clear();   // no item at all: never missing
        empty->setProperty("req", 1);
        // Empty but without the "req" property, so it is never reported.
        form.addLineEdit("optional");
        QComboBox *zustand = form.addComboBox("zustand", "Bitte wählen");
        zustand->addItem("Neu", "neu");
        zustand->setProperty("req", 1);
        QLineEdit *km = form.addLineEdit("km");
        km->setProperty("req", 1);
        km->setProperty("displayname", "Fahrzeug");
        // zustand and km are both unfilled at this point, yet only the earlier one is named. Once
        // it is chosen, km is reported under its "displayname", Fahrzeug.
        QCOMPARE(form.missingRequired("ebay kleinanzeigen"), QStringLiteral("ebay kleinanzeigen: zustand"));
        zustand->setCurrentIndex(1);
        QCOMPARE(form.missingRequired("ebay kleinanzeigen"), QStringLiteral("ebay kleinanzeigen: Fahrzeug"));
        km->setText("12");
        QCOMPARE(form.missingRequired("ebay kleinanzeigen"), QString());
    }

    void willhabenNeedsPickupOrShipping()
    {
        AttributeForm form(layout, &picker);
        form.addCheckBox("2536", "Abholung");
        QCheckBox *shipping = form.addCheckBox("2537", "Versand");
        QVERIFY(!form.missingRequired("willhaben.at").isEmpty());
        QVERIFY(form.missingRequired("Willhaben.at").isEmpty());   // the rule is for the exact name
        shipping->setChecked(true);
        QCOMPARE(form.missingRequired("willhaben.at"), QString());
    }

    void prefillsFromThePreset()
    {
        AttributeForm form(layout, &picker);
        // The preset must be set before the widgets are added, because the add methods read it to
        // fill them. It holds awkward entries on purpose: repeated names, empty values, a
        // non-numeric value and one entry without "=".
        form.setPreset("marke=Erste|marke=Zweite|leer=|zimmer=3|preis=65.5|kaputt=abc|versand=1|abholung=0|"
                       "farbe=rot|farbe=blau|baujahr=2011|monat=2018-07|tag=2020-01-02|ohne|art=");
        // For a repeated name a line edit takes the first entry, unlike the combo box further
        // down.
        QCOMPARE(form.addLineEdit("marke")->text(), QStringLiteral("Erste"));
        QLineEdit *leer = form.addLineEdit("leer");
        QCOMPARE(leer->text(), QString());
        QCOMPARE(form.addSpinBox("zimmer", 0, 9)->value(), 3);
        QCOMPARE(form.addSpinBox("kaputt", 0, 9)->value(), 0);
        QCOMPARE(form.addDoubleSpinBox("preis", 2, 0, 999)->value(), 65.5);
        QVERIFY(form.addCheckBox("versand", "")->isChecked());
        QVERIFY(!form.addCheckBox("abholung", "")->isChecked());
        QComboBox *farbe = form.addComboBox("farbe", "Bitte wählen");
        farbe->addItem("Rot", "rot");
        farbe->addItem("Blau", "blau");
        // The items are added after the box is created, so choosing from the preset is a separate,
        // later step. With the placeholder at 0, Rot is 1 and Blau is 2.
        form.selectFromPreset(farbe);
        QCOMPARE(farbe->currentIndex(), 2);   // the last matching item
        QComboBox *art = form.addComboBox("art", "Bitte wählen");
        art->addItem("Neu", "neu");
        form.selectFromPreset(art);           // only the placeholder matches
        QCOMPARE(art->currentIndex(), 0);
        QDateEdit *year = form.addDateRow("baujahr", "yyyy", {}, {});
        QVERIFY(year->isEnabled());
        // Parts the format does not cover are set to the first: 2011 becomes 1 January 2011, and
        // 2018-07 becomes 1 July 2018.
        QCOMPARE(year->date(), QDate(2011, 1, 1));
        QDateEdit *month = form.addDateRow("monat", "MM/yyyy", {}, {});
        QCOMPARE(month->date(), QDate(2018, 7, 1));
        QVERIFY(!form.addDateRow("tag", QString(), {}, {})->isEnabled());   // default format: no pre-fill
        QVERIFY(!form.addDateRow("leer", "yyyy", {}, {})->isEnabled());     // empty value: no pre-fill
    }

    void lineEditsRefuseTheSeparators()
    {
        AttributeForm form(layout, &picker);
        QLineEdit *edit = form.addLineEdit("marke");
        // Real key events are sent because the test is about typing. If the separators got
        // through, "marke=a|b=c" would read back as two entries, marke=a and b=c.
        QTest::keyClicks(edit, "a|b=c");
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(form.text(), QStringLiteral("marke=abc"));
        // Empty pieces are kept, and an entry is split at its first "=" only, so a value may
        // itself contain one.
        QCOMPARE(AttributeForm::entries("a=1||b=x=y"), (QStringList{"a=1", "", "b=x=y"}));
        QCOMPARE(AttributeForm::entryValue("b=x=y"), QStringLiteral("x=y"));
        QCOMPARE(AttributeForm::entryName("ohne"), QString());
    }

    void formatsNumbersInFixedNotation_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 2.5 << "2.5";
        QTest::newRow("whole") << 3.0 << "3";
        // QString::number() with its default format would give 1.5e+06 here and 1e+07 for the next
        // row, losing the digits.
        QTest::newRow("million and a half") << 1500000.0 << "1500000";
        QTest::newRow("large with cents") << 9999999.99 << "9999999.99";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void formatsNumbersInFixedNotation()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(AttributeForm::formatNumber(value), text);
    }

    void datesFollowTheirCheckBoxAndClearingEmptiesTheForm()
    {
        AttributeForm form(layout, &picker);
        QDateEdit *date = form.addDateRow("baujahr", "yyyy", QDate(1990, 1, 1), QDate(2030, 1, 1));
        // A date row is a nested layout whose first item is the check box.
        auto *row = layout->itemAt(0)->layout();
        auto *check = qobject_cast<QCheckBox *>(row->itemAt(0)->widget());
        QVERIFY(check);
        QCOMPARE(check->focusProxy(), date);
        // Ticking the box reaches the date through PickerStub::setSelectionMode(), which relies on
        // the focus proxy checked above.
        check->setChecked(true);
        QVERIFY(date->isEnabled());
        QPointer<QDateEdit> gone(date);
        QPointer<QComboBox> detached(form.createDetachedList("dep"));
        // No event loop runs between this call and the checks, so clear() has to delete the
        // widgets at once; with deleteLater() the pointers would still be set. The detached list
        // must go as well.
        form.clear();
        QVERIFY(gone.isNull());
        QVERIFY(detached.isNull());
        QCOMPARE(layout->count(), 0);
        QVERIFY(form.widgets().isEmpty());
    }

    void clearLayoutEmptiesNestedLayouts()
    {
        auto *nested = new QHBoxLayout;
        QPointer<QLabel> a(new QLabel("a"));
        QPointer<QLabel> b(new QLabel("b"));
        nested->addWidget(a);
        nested->addWidget(b);
        layout->addLayout(nested);
        // The stretch is an item with neither widget nor layout, which the clearing loop must cope
        // with too. Deleting only the nested layout would not be enough either, since the labels
        // belong to the host widget.
        layout->addStretch();
        clearLayout(layout);
        QCOMPARE(layout->count(), 0);
        QVERIFY(a.isNull() && b.isNull());
    }
};

QTEST_MAIN(TestAttributeForm)
#include "tst_attributeform.moc"
