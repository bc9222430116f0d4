/*
 * Builds input widgets into a layout and converts between them and "name=value|name=value" text.
 * The preset text has to be set first: each adder that takes a preset looks up its own name while
 * it creates the widget, and only then hooks up the edit callback where the signal would also fire
 * for a value set by code. Input widgets are appended to m_widgets, and text() and
 * missingRequired() later walk that one list, so creation order is also output order. The static
 * helpers at the end split and read entries for both directions.
 */
#include "AttributeForm.h"

#include "ClearLayout.h"
#include "DepentObj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Gives the lower-case class name that text() and missingRequired() compare with. The match is
// exact: a subclass with its own meta-object would fit no branch and drop out of the text.
QString className(const QWidget *widget)
{
    return QString::fromLatin1(widget->metaObject()->className()).toLower();
}

} // namespace

AttributeForm::AttributeForm(QVBoxLayout *layout, QObject *picker)
    : m_layout(layout)
    , m_picker(picker)
{
}

// Defined here, where DepentObj is a complete type, because destroying the unique_ptr vector needs
// its destructor.
AttributeForm::~AttributeForm()
{
    // The widgets on the layout go with the picker; detached lists and the
    // holders belong to the form alone.
    for (QWidget *w : qAsConst(m_widgets)) {
        if (!w->parent())
            delete w;
    }
}

void AttributeForm::clear()
{
    // The member list is emptied before the deletions, so m_widgets never holds a dangling
    // pointer. The parent test reads every widget and therefore has to run before clearLayout().
    // The preset survives a clear.
    const QList<QWidget *> old = m_widgets;
    m_widgets.clear();
    for (QWidget *w : old) {
        if (!w->parent())
            delete w;
    }
    clearLayout(m_layout);
    m_holders.clear();
}

void AttributeForm::setPreset(const QString &attributeText)
{
    // Widgets that already exist are not updated. An empty text yields one empty entry, which has
    // no "=" and so matches no name.
    m_preset = entries(attributeText);
}

// The position in m_widgets, not the place on screen, decides where the entry appears in text().
void AttributeForm::append(QWidget *widget)
{
    widget->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_widgets.append(widget);
}

QLabel *AttributeForm::addCaption(const QString &richText)
{
    auto *label = new QLabel(richText);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    m_layout->addWidget(label);
    return label;
}

QLineEdit *AttributeForm::addLineEdit(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setAccessibleName(name);
    // "|" and "=" separate the entries of the attribute text.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|=]*")), edit));
    // The validator drops a refused key silently, so the tooltip below the field tells the seller
    // why nothing appeared.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit]() {
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                           QCoreApplication::translate("Categories", "Die Zeichen \"|\" und \"=\" sind in Attributwerten nicht erlaubt."), edit);
    });
    bool found = false;
    const QString value = firstValue(m_preset, name, &found);
    if (found)
        edit->setText(value);
    watch(edit);
    append(edit);
    m_layout->addWidget(edit);
    return edit;
}

QSpinBox *AttributeForm::addSpinBox(const QString &name, int minimum, int maximum)
{
    auto *box = new QSpinBox;
    box->setAccessibleName(name);
    // The range has to be set before the value: a new spin box ends at 99 and would cut a preset
    // of 150 down to 99. A preset outside the given range is clamped to its nearest end, and one
    // that is not a number counts as 0.
    box->setRange(minimum, maximum);
    bool found = false;
    const QString value = firstValue(m_preset, name, &found);
    if (found)
        box->setValue(value.toInt());
    // valueChanged also fires for setValue(), so connecting any earlier would report the preset as
    // an edit by the seller.
    watch(box);
    append(box);
    m_layout->addWidget(box);
    return box;
}

QDoubleSpinBox *AttributeForm::addDoubleSpinBox(const QString &name, int decimals, double minimum, double maximum)
{
    auto *box = new QDoubleSpinBox;
    box->setAccessibleName(name);
    // Decimals come before range and value because both are rounded to them. With the default of
    // two, a preset of 1.2345 would become 1.23.
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    bool found = false;
    const QString value = firstValue(m_preset, name, &found);
    if (found)
        box->setValue(value.toDouble());
    watch(box);
    append(box);
    m_layout->addWidget(box);
    return box;
}

// Shared by placed and detached lists. Watching may start before the list is filled, since
// activated is emitted for user choices only.
void AttributeForm::prepareList(QComboBox *list, const QString &name)
{
    list->setAccessibleName(name);
    list->setEditable(false);
    list->installEventFilter(m_picker);
    watch(list);
}

QComboBox *AttributeForm::addComboBox(const QString &name, const QString &placeholder)
{
    auto *list = new QComboBox;
    prepareList(list, name);
    // Index 0 means "nothing chosen" throughout: text() leaves it out, missingRequired() objects
    // to it and selectFromPreset() does not select it.
    list->addItem(placeholder, QString());
    append(list);
    m_layout->addWidget(list);
    return list;
}

// Compares whole entries: for a list named "color", an item with data "red" matches the preset
// entry "color=red". With several matches the last item wins; a match on the placeholder at index
// 0 changes nothing.
void AttributeForm::selectFromPreset(QComboBox *list) const
{
    const QString prefix = list->accessibleName() + QLatin1Char('=');
    int marked = -1;
    for (int i = 0; i < list->count(); ++i) {
        if (m_preset.contains(prefix + list->itemData(i).toString()))
            marked = i;
    }
    if (marked > 0)
        list->setCurrentIndex(marked);
}

QCheckBox *AttributeForm::addCheckBox(const QString &name, const QString &text)
{
    auto *box = new QCheckBox(text);
    box->setAccessibleName(name);
    // Only the exact entry "name=1" ticks the box. An unticked box writes no entry at all, so
    // there is no "=0" form to read.
    if (m_preset.contains(name + QStringLiteral("=1")))
        box->setChecked(true);
    watch(box);
    append(box);
    m_layout->addWidget(box);
    return box;
}

QDateEdit *AttributeForm::addDateRow(const QString &name, const QString &format, const QDate &minimum,
                                     const QDate &maximum)
{
    auto *row = new QHBoxLayout;
    auto *check = new QCheckBox;
    check->setMaximumWidth(25);
    auto *edit = new QDateEdit;
    edit->setAccessibleName(name);
    edit->setEnabled(false);
    if (minimum.isValid())
        edit->setMinimumDate(minimum);
    if (maximum.isValid())
        edit->setMaximumDate(maximum);
    if (!format.isEmpty())
        edit->setDisplayFormat(format);
    // setSelectionMode() finds the date editor through this focus proxy, so it must be set before
    // the box can be toggled.
    check->setFocusProxy(edit);
    QObject::connect(check, SIGNAL(toggled(bool)), m_picker, SLOT(setSelectionMode(bool)));
    row->addWidget(check);
    row->addWidget(edit);
    // Only the editor joins m_widgets. The check box counts indirectly: it enables or disables the
    // editor, and text() skips a disabled one.
    append(edit);
    m_layout->addLayout(row);

    for (const QString &entry : m_preset) {
        if (entryName(entry) != name || entryValue(entry).isEmpty())
            continue;
        // The stored text is turned into a full date: "2021-05" becomes 1 May 2021, and "2019" is
        // extended to "2019.01.01", which is 1 January 2019.
        QDate date;
        if (format == QLatin1String("MM/yyyy"))
            date = QDate::fromString(entryValue(entry), QStringLiteral("yyyy-MM"));
        else if (format == QLatin1String("yyyy"))
            date = QDate::fromString(entryValue(entry) + QStringLiteral(".01.01"), QStringLiteral("yyyy.MM.dd"));
        else
            break;
        if (date.isValid()) {
            edit->setDate(date);
            // Ticking the box emits toggled, and the picker's slot then enables the editor. That
            // is why the connection is made before the preset is read.
            check->setChecked(true);
        }
        break;
    }
    // Connected last because dateChanged also fires for the setDate() above.
    watch(check);
    watch(edit);
    return edit;
}

// The list has no parent until someone places it, and until then the form deletes it. While it is
// empty its index is -1, so text() omits it and missingRequired() does not count it as missing.
QComboBox *AttributeForm::createDetachedList(const QString &name)
{
    auto *list = new QComboBox;
    prepareList(list, name);
    list->setEnabled(false);
    append(list);
    return list;
}

void AttributeForm::watch(QLineEdit *edit)
{
    // textEdited, unlike textChanged, stays silent on setText(). In all these overloads the widget
    // is the context object, so the connection ends with it.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { edited(); });
}

void AttributeForm::watch(QSpinBox *box)
{
    QObject::connect(box, QOverload<int>::of(&QSpinBox::valueChanged), box, [this] { edited(); });
}

void AttributeForm::watch(QDoubleSpinBox *box)
{
    QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), box, [this] { edited(); });
}

// A list is chosen from by the seller; refills and preset choices do not
// count.
void AttributeForm::watch(QComboBox *list)
{
    QObject::connect(list, QOverload<int>::of(&QComboBox::activated), list, [this] { edited(); });
}

void AttributeForm::watch(QCheckBox *box)
{
    // clicked is not emitted by setChecked(), so ticking a box from the preset is not taken for an
    // edit.
    QObject::connect(box, &QCheckBox::clicked, box, [this] { edited(); });
}

void AttributeForm::watch(QDateEdit *edit)
{
    QObject::connect(edit, &QDateEdit::dateChanged, edit, [this] { edited(); });
}

void AttributeForm::edited() const
{
    if (m_edited)
        m_edited();
}

// The form keeps ownership; the returned pointer is valid until clear() or the form's end. Growth
// of the vector moves only the unique_ptr, not the holder.
DepentObj *AttributeForm::createHolder()
{
    m_holders.push_back(std::make_unique<DepentObj>());
    return m_holders.back().get();
}

void AttributeForm::addStretch()
{
    m_layout->addStretch();
}

QString AttributeForm::text() const
{
    QStringList out;
    for (QWidget *w : m_widgets) {
        const QString kind = className(w);
        const QString name = w->accessibleName();
        if (kind == QLatin1String("qcombobox")) {
            auto *list = static_cast<QComboBox *>(w);
            // Leaves out both the placeholder (0) and an empty list (-1).
            if (list->currentIndex() > 0)
                out << name + QLatin1Char('=') + list->currentData().toString();
        } else if (kind == QLatin1String("qcheckbox")) {
            if (static_cast<QCheckBox *>(w)->isChecked())
                out << name + QStringLiteral("=1");
        } else if (kind == QLatin1String("qlineedit")) {
            const QString value = static_cast<QLineEdit *>(w)->text().trimmed();
            if (!value.isEmpty())
                out << name + QLatin1Char('=') + value;
        } else if (kind == QLatin1String("qspinbox")) {
            const int value = static_cast<QSpinBox *>(w)->value();
            // Zero normally means "not filled in" and is omitted. Names containing ".wage" are the
            // exception: there a 0 is written as "=0".
            if (value > 0 || name.contains(QLatin1String(".wage")))
                out << name + QLatin1Char('=') + QString::number(value);
        } else if (kind == QLatin1String("qdoublespinbox")) {
            const double value = static_cast<QDoubleSpinBox *>(w)->value();
            if (value > 0 || name.contains(QLatin1String(".wage")))
                out << name + QLatin1Char('=') + formatNumber(value);
        } else if (kind == QLatin1String("qdateedit")) {
            auto *edit = static_cast<QDateEdit *>(w);
            if (!edit->isEnabled())
                continue;
            // The stored pattern follows the display format, not the displayed text: an editor
            // showing 05/2021 writes "2021-05", the shape addDateRow() parses.
            QString pattern = QStringLiteral("yyyy-MM-dd");
            if (edit->displayFormat() == QLatin1String("yyyy"))
                pattern = QStringLiteral("yyyy");
            else if (edit->displayFormat() == QLatin1String("MM/yyyy"))
                pattern = QStringLiteral("yyyy-MM");
            out << name + QLatin1Char('=') + edit->date().toString(pattern);
        }
    }
    return out.join(QLatin1Char('|'));
}

QString AttributeForm::missingRequired(const QString &platform) const
{
    const bool willhaben = platform == QLatin1String("willhaben.at");
    bool pickupOrShipping = false;
    for (QWidget *w : m_widgets) {
        const QString kind = className(w);
        bool missing = false;
        // The mere presence of the "req" property makes a widget mandatory; its value is not
        // looked at.
        if (kind == QLatin1String("qcombobox"))
            missing = static_cast<QComboBox *>(w)->currentIndex() == 0 && w->property("req").isValid();
        else if (kind == QLatin1String("qlineedit"))
            missing = static_cast<QLineEdit *>(w)->text().trimmed().isEmpty() && w->property("req").isValid();
        else if (willhaben && kind == QLatin1String("qcheckbox")
                 && (w->accessibleName() == QLatin1String("2536") || w->accessibleName() == QLatin1String("2537"))
                 && static_cast<QCheckBox *>(w)->isChecked())
            pickupOrShipping = true;
        // Returns at the first gap in form order, so the seller is told about one attribute at a
        // time.
        if (missing) {
            QString display = w->property("displayname").toString();
            if (!w->property("displayname").isValid() || w->property("displayname").isNull())
                display = w->accessibleName();
            return platform + QStringLiteral(": ") + display;
        }
    }
    // Reached only when no mandatory field is empty. For willhaben.at at least one of the check
    // boxes 2536 and 2537 must also be ticked.
    if (willhaben && !pickupOrShipping)
        return QCoreApplication::translate("Categories", "Du hast weder Abholung noch Versand aktiviert, eine von beiden muss gewählt werden");
    return QString();
}

QStringList AttributeForm::entries(const QString &attributeText)
{
    return attributeText.split(QLatin1Char('|'));
}

QString AttributeForm::entryName(const QString &entry)
{
    const int eq = entry.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : entry.left(eq);
}

QString AttributeForm::entryValue(const QString &entry)
{
    // Splits at the first "=" only, so "a=b=c" gives "b=c". An entry without "=" gives an empty
    // string, the same as "a=".
    const int eq = entry.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : entry.mid(eq + 1);
}

// found separates an entry with an empty value ("name=") from no entry at all; both return an
// empty string.
QString AttributeForm::firstValue(const QStringList &entries, const QString &name, bool *found)
{
    for (const QString &entry : entries) {
        const int eq = entry.indexOf(QLatin1Char('='));
        if (eq >= 0 && entry.leftRef(eq) == name) {
            *found = true;
            return entry.mid(eq + 1);
        }
    }
    *found = false;
    return QString();
}

QString AttributeForm::formatNumber(double value)
{
    // Six decimals are written and then trimmed: 12.500000 becomes "12.5", and 100.000000 becomes
    // "100." and then "100". The loop stops at the point, so zeros of the whole part survive.
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is trimmed to "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
