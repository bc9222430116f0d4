// Attribute loaders of the picker: eBay Kleinanzeigen, markt.de, Shpock and
// willhaben.
#include "Categories.h"
#include "ui_Categories.h"

#include "AttributeForm.h"
#include "CategorySource.h"
#include "DepentObj.h"

#include "common/Clock.h"
#include "db/Dbfunc.h"
#include "common/HttpHelpers.h"
#include "common/PeerCall.h"
#include "common/ServiceEndpoints.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PeerWait.h"
#include "widgets/PlainText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The relay puts the ad schema's namespace in braces before its keys.
const QString kEbaySchemaNamespace = QStringLiteral("{http://www.ebayclassifiedsgroup.com/schema/ad/v1}");

// Picking one of these ids adds the two contact fields in loadAttributeMarktDeFromString. The ids
// are compared as whole strings, so a sub-category with a longer id does not match unless it is
// listed itself.
const char *const kEventCategories[] = {"1901000000", "1902000000", "1903000000", "1904000000",
                                        "1905000000", "1906000000", "1907000000"};

// Upper end of a number box when the description names no bound of its own. All eBay number fields
// use it, since their loader reads no limits from the attribute.
constexpr int kMaxValue = 9999999;

// storeDescription writes the day in this form and cachedDescription parses it with the same
// pattern. If only one side changed, the stored days would parse as invalid and the cache would
// count as empty at each look-up.
QString dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

// A missing key and a value that is not a JSON string both give an empty string, so {"value": 5}
// reads as "". Ids that may arrive as numbers are therefore read through toVariant() in
// buildWillhabenForm instead.
QString str(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

bool isEventCategory(const QString &id)
{
    for (const char *e : kEventCategories) {
        if (id == QLatin1String(e))
            return true;
    }
    return false;
}

} // namespace

// Common gate of the loaders: they go on only for a non-null result. m_categoryId is set before
// the leaf test, so it follows the selection to inner nodes as well, while with nothing selected
// both it and *id stay as they were.
QTreeWidgetItem *Categories::selectedLeafFor(QString *id)
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    QTreeWidgetItem *item = selected.first();
    *id = item->data(0, IdRole).toString();
    m_categoryId = *id;
    // An item with children is only a step on the way to a category and has no attributes to load.
    // "NONE" and an empty id are entries that no source could be asked about.
    if (*id == QLatin1String("NONE") || id->isEmpty() || item->childCount() > 0)
        return nullptr;
    return item;
}

// The description of a category is cached for the day in the options
// prefix + id (the day) and prefix + id + "_data" (the text).
QString Categories::cachedDescription(const QString &prefix, const QString &id) const
{
    const QString dayOption = prefix + id;
    // The default lies ten days back, so an option that was never written reads as a valid but
    // expired day and needs no case of its own.
    const QDate stored = QDate::fromString(db->getOption(dayOption, dayText(Clock::today().addDays(-10))),
                                           QStringLiteral("yyyy-MM-dd"));
    // The text counts until the next midnight, not for 24 hours. Stored on 2024-05-14 at 23:50, it
    // is stale at 2024-05-15 00:00, ten minutes later. The empty result makes the caller fetch the
    // description anew.
    if (!stored.isValid() || Clock::now() >= QDateTime(stored.addDays(1), QTime(0, 0)))
        return QString();
    return db->getOption(dayOption + QStringLiteral("_data"));
}

// Only a description with its marker is one: an error reply is not cached.
void Categories::storeDescription(const QString &prefix, const QString &marker, const QString &id, const QString &text)
{
    if (!text.contains(marker))
        return;
    // Both options carry the platform's prefix, "attr_ref_" for eBay and "attr_ref_m_" for
    // markt.de, so equal ids of the two platforms do not overwrite each other.
    db->setOption(prefix + id, dayText(Clock::today()));
    db->setOption(prefix + id + QStringLiteral("_data"), text);
}

// Runs work through PeerWait and hands its answer to build. Exactly one of the two handlers below
// ends the load: the first after an answer, the second when none is delivered, which puts the
// picker back to the state held in m_before. The work functions passed in this file capture copies
// and not this object, so they do not depend on the dialog while they run.
void Categories::fetchAttributes(std::function<AttributeAnswer()> work,
                                 std::function<void(const AttributeAnswer &)> build)
{
    m_attributeCall = PeerWait::start<AttributeAnswer>(
        this, tr("Die Merkmale der Kategorie werden gelesen..."), std::move(work),
        [this, build](const AttributeAnswer &answer) {
            // build can open a message window, and the picker may be gone when that window closes.
            // The guard is taken before the call, because afterwards reading a member to find out
            // would already be too late.
            QPointer<Categories> alive(this);
            m_attributeCall = nullptr;
            build(answer);
            if (alive)
                endAttributeLoad();
        },
        [this] {
            // The form still shows the attributes of the category before.
            m_attributeCall = nullptr;
            // Selection, id, path and attribute text go back together. Restoring only some of them
            // would pair the fields still on screen with the id of another category.
            previousItem = m_before.item;
            m_categoryId = m_before.id;
            m_categoryPath = m_before.path;
            attributeText = m_before.attributes;
            if (m_before.item)
                ui->treeWidget->setCurrentItem(m_before.item);
            else
                ui->treeWidget->clearSelection();
            // Called last, so that the tree and the members already agree again when the load is
            // declared over.
            endAttributeLoad();
        });
}

// --- eBay Kleinanzeigen ----------------------------------------------------

void Categories::loadAttributeEbay()
{
    QString id;
    QTreeWidgetItem *item = selectedLeafFor(&id);
    if (!item)
        return;
    // The caption is copied now, because the item pointer should not be relied on when the answer
    // comes in later.
    const QString caption = item->text(0);
    const QString prefix = QStringLiteral("attr_ref_");
    const QString marker = QStringLiteral("declaredType");
    QString cached = cachedDescription(prefix, id);
    // The cached text is stripped like a fetched one, so that the look-ups in buildEbayForm meet
    // plain keys such as "ad" whichever form was stored.
    cached.remove(kEbaySchemaNamespace);
    // storeDescription checks only for the marker, so a truncated text can have been cached.
    // Parsing it here sends such a text to a new fetch instead of showing the same parse error for
    // the rest of the day.
    if (cached.contains(marker) && QJsonDocument::fromJson(cached.toUtf8()).isObject()) {
        buildEbayForm(caption, cached, QString());
        return;
    }
    // The account is copied into the work function, which also passes no database to the source.
    // That keeps the call independent of this object's members.
    const AccountItem account = ebayAccount;
    fetchAttributes(
        [account, id]() {
            std::unique_ptr<CategorySource> source
                = CategorySource::create(QStringLiteral("ebay kleinanzeigen"), account, nullptr);
            AttributeAnswer answer;
            // An answer that does not parse is asked for once more.
            for (int attempt = 0; attempt < 2 && !PeerCall::cancelledHere(); ++attempt) {
                answer.text = source->attributeDescription(id);
                answer.text.remove(kEbaySchemaNamespace);
                // The error is overwritten on each attempt, so a reason never travels together
                // with a text that did arrive.
                answer.error = answer.text.isEmpty() ? source->lastError() : QString();
                // An empty answer ends the loop at once; only text that is present but unreadable
                // leads to the second attempt. If that is unreadable too, it is returned as it is
                // and buildEbayForm shows the parser's message.
                if (answer.text.isEmpty() || QJsonDocument::fromJson(answer.text.toUtf8()).isObject())
                    break;
            }
            return answer;
        },
        [this, prefix, marker, id, caption](const AttributeAnswer &answer) {
            // Stored before the form is built, because building may open a window and this object
            // need not outlive it.
            storeDescription(prefix, marker, id, answer.text);
            buildEbayForm(caption, answer.text, answer.error);
        });
}

// The order of the steps matters: clear, set the preset, build the plain attributes, then the
// dependent ones, which look for their controlling list among the widgets already in the layout.
// The form is cleared even on failure, so no fields of the previous category remain.
void Categories::buildEbayForm(const QString &caption, QString text, const QString &failure)
{
    form->clear();
    // Has to come before the fields are built, since selectFromPreset picks the stored choice
    // while each list is being filled.
    form->setPreset(attributeText);
    if (text.isEmpty()) {
        reportAttributeFailure(QStringLiteral("eBay Kleinanzeigen"), failure);
        return;
    }
    form->addCaption(QStringLiteral("<b><u>") + tr("Attribute für die Kategorie %1").arg(caption.toHtmlEscaped())
                     + QStringLiteral("</u></b>"));

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (!doc.isObject()) {
        showMessage(this, error.errorString());
        return;
    }
    // A missing step on this path yields an empty object and no error. The form then shows just
    // the category caption.
    const QJsonObject value = doc.object().value(QStringLiteral("ad")).toObject().value(QStringLiteral("value")).toObject();
    if (value.contains(QLatin1String("attributes")))
        buildEbayAttributes(value.value(QStringLiteral("attributes")).toObject().value(QStringLiteral("attribute")).toArray());
    if (value.contains(QLatin1String("dependent-attributes")))
        buildEbayDependents(value.value(QStringLiteral("dependent-attributes"))
                                .toObject()
                                .value(QStringLiteral("dependent-attribute"))
                                .toArray());
    form->addStretch();
    // The slot may change the form while the loop runs, so the loop goes over its own copy of the
    // list.
    const QList<QWidget *> widgets = form->widgets();
    for (QWidget *w : widgets) {
        auto *list = qobject_cast<QComboBox *>(w);
        // The preset was selected before buildEbayDependents connected the lists, so no signal
        // told the dependent lists about it; the slot is called by hand to make up for that. Index
        // 0 is the "Bitte wählen" entry and needs no call. The class name is compared because
        // qobject_cast would also accept subclasses of QComboBox.
        if (list && qstrcmp(w->metaObject()->className(), "QComboBox") == 0 && list->currentIndex() > 0)
            currentIndexChangedSlot(list->currentIndex(), list);
    }
}

// Turns each attribute into a caption and an input, in the order of the array. Entries without a
// type or a name are skipped, as there would be no way to choose a widget or to name its value.
void Categories::buildEbayAttributes(const QJsonArray &attributes)
{
    QString lastHeading;
    QString displayName;   // null before the first heading
    for (const QJsonValue &v : attributes) {
        const QJsonObject a = v.toObject();
        const bool mandatory = str(a, "write") == QLatin1String("required");
        if (!a.contains(QLatin1String("type")) || !a.contains(QLatin1String("name")))
            continue;
        const QString type = str(a, "type");
        const QString name = str(a, "name");
        const QString label = str(a, "localized-label");
        if (a.contains(QLatin1String("group-localized-label"))) {
            const QString group = str(a, "group-localized-label");
            // A heading is written only when the group changes from the one before. Groups A, A,
            // B, A give the headings A, B, A, so the array has to arrive sorted by group for each
            // heading to appear once.
            if (group != lastHeading) {
                form->addCaption(QStringLiteral("<b>") + group.toHtmlEscaped() + QStringLiteral("</b>"));
                displayName = group;
                lastHeading = group;
            }
        }
        // A check box carries its label itself, so a caption above it would show the text twice.
        if (type != QLatin1String("BOOLEAN"))
            form->addCaption(mandatory ? QStringLiteral("<b>") + label.toHtmlEscaped() + QStringLiteral(" *</b>")
                                       : label.toHtmlEscaped());

        // Set only by the branches that create a single line edit, number box or list. Where it
        // stays null, the properties at the end of the loop are not set.
        QWidget *input = nullptr;
        if (type == QLatin1String("BOOLEAN")) {
            form->addCheckBox(name, mandatory ? label + QLatin1Char('*') : label);
        } else if (type == QLatin1String("DATE")) {
            // An empty format is passed on when the attribute names no date type or an unknown
            // one. The unknown one is reported, but its date row is still added.
            QString format;
            if (a.contains(QLatin1String("date-type"))) {
                const QString dateType = str(a, "date-type");
                if (dateType == QLatin1String("YEAR_MONTH"))
                    format = QStringLiteral("MM/yyyy");
                else if (dateType == QLatin1String("YEAR"))
                    format = QStringLiteral("yyyy");
                else
                    showMessage(this, tr("Datumsformat nicht erkannt: ") + dateType);
            }
            // A bound that is missing or not in yyyy-MM-dd form reaches addDateRow as an invalid
            // QDate.
            form->addDateRow(name, format, QDate::fromString(str(a, "min-value"), QStringLiteral("yyyy-MM-dd")),
                             QDate::fromString(str(a, "max-value"), QStringLiteral("yyyy-MM-dd")));
        } else if (type == QLatin1String("STRING") || type == QLatin1String("DECIMAL")) {
            input = form->addLineEdit(name);
        } else if (type == QLatin1String("INTEGER")) {
            input = form->addSpinBox(name, 0, kMaxValue);
        } else if (type == QLatin1String("FLOAT")) {
            input = form->addDoubleSpinBox(name, 1, 0, kMaxValue);
        } else if (type == QLatin1String("LONG")) {
            input = form->addDoubleSpinBox(name, 2, 0, kMaxValue);
        } else if (type == QLatin1String("ENUM") && a.contains(QLatin1String("supported-value"))) {
            QComboBox *list = form->addComboBox(name, tr("Bitte wählen"));
            // The label is what the user sees and the value is kept as the item's data. Entries
            // without a label are left out, since they would show up as blank lines.
            for (const QJsonValue &sv : a.value(QStringLiteral("supported-value")).toArray()) {
                const QJsonObject item = sv.toObject();
                if (item.contains(QLatin1String("localized-label")))
                    list->addItem(str(item, "localized-label"), str(item, "value"));
            }
            // Only after the loop, because an item has to exist before it can be selected.
            form->selectFromPreset(list);
            input = list;
        }
        if (input) {
            if (mandatory)
                input->setProperty("req", 1);
            // The null test, not isEmpty(), tells "no heading so far" from a heading that was set.
            if (!displayName.isNull())
                input->setProperty("displayname", displayName);
        }
    }
}

// Adds lists whose choices depend on the value of another list. Each gets a DepentObj that ties it
// to its controlling list and maps every controlling value to the choices it allows. The lists
// start without these choices; they are kept in the holder for the time the controlling value is
// known.
void Categories::buildEbayDependents(const QJsonArray &dependents)
{
    QVBoxLayout *layout = form->layout();
    for (const QJsonValue &v : dependents) {
        const QJsonObject d = v.toObject();
        if (!d.contains(QLatin1String("name")))
            continue;
        const QString controllingName = str(d, "name");
        const bool mandatory = str(d, "write") == QLatin1String("required");
        if (str(d, "type") != QLatin1String("ENUM") || !d.contains(QLatin1String("dependent-supported-value")))
            continue;
        QComboBox *dependent = form->createDetachedList(str(d, "dependent-name"));
        DepentObj *holder = form->createHolder();
        holder->dependent = dependent;

        int position = -1;
        QComboBox *controlling = nullptr;
        // Finds the controlling list by its accessible name, first match in layout order. Items
        // without a widget, such as spacers, give a null pointer that qobject_cast passes through
        // as null.
        for (int i = 0; i < layout->count(); ++i) {
            auto *list = qobject_cast<QComboBox *>(layout->itemAt(i)->widget());
            if (list && list->accessibleName() == controllingName) {
                controlling = list;
                position = i;
                break;
            }
        }
        // With no controlling list in the form, nothing could ever supply choices, so the
        // dependent list is not placed in the layout.
        if (!controlling)
            continue;
        holder->attach(controlling);
        // Several dependent lists may hang on one controlling list. The unique connection keeps
        // the slot to one run per change; it needs the SIGNAL/SLOT form with a member slot, as Qt
        // cannot detect duplicates for lambdas.
        connect(controlling, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChangedSlot(int)),
                Qt::UniqueConnection);
        // List and caption are both inserted at position + 1, the list first. With the controlling
        // list at 4, the list lands at 5, then the caption takes 5 and pushes the list to 6.
        // Swapping the two inserts would put the caption below its list.
        layout->insertWidget(position + 1, dependent);
        auto *caption = new QLabel;
        setPlainText(caption, mandatory ? str(d, "localized-label") + QLatin1Char('*') : str(d, "localized-label"));
        layout->insertWidget(position + 1, caption);

        for (const QJsonValue &e : d.value(QStringLiteral("dependent-supported-value")).toArray()) {
            const QJsonObject element = e.toObject();
            const QJsonValue values = element.value(QStringLiteral("dependent-attribute")).toObject().value(
                QStringLiteral("supported-value"));
            if (!values.isArray())
                continue;
            // Each choice is one string of label and value joined by "||": label "Golf" with value
            // "golf" becomes "Golf||golf". The first entry has an empty value and stands for no
            // choice.
            QStringList choices{tr("Bitte wählen") + QStringLiteral("||")};
            for (const QJsonValue &sv : values.toArray()) {
                const QJsonObject item = sv.toObject();
                if (item.contains(QLatin1String("localized-label")))
                    choices << str(item, "localized-label") + QStringLiteral("||") + str(item, "value");
            }
            // The key is the value of the controlling item, not its label, and so matches the data
            // stored with the items in buildEbayAttributes.
            holder->choices.insert(element.value(QStringLiteral("supported-value")).toObject().value(
                                       QStringLiteral("value")).toString(),
                                   choices);
        }
    }
}

// --- markt.de ----------------------------------------------------------------

void Categories::loadAttributeMarktDe()
{
    QString id;
    if (!selectedLeafFor(&id))
        return;
    QPointer<Categories> alive(this);
    AccountItem anonymous;
    anonymous.platform = QStringLiteral("markt.de");
    emit priceEnabled(CategorySource::create(code, anonymous, db)->categoryHasPrice(id));
    // A receiver of priceEnabled may close the picker, so the members are used again only after
    // this test.
    if (!alive)
        return;
    const QString prefix = QStringLiteral("attr_ref_m_");
    const QString marker = QStringLiteral("genericAttributes");
    const QString cached = cachedDescription(prefix, id);
    // Shared by the cached and the fetched way, so both clear the form and set the preset in the
    // same manner.
    auto build = [this](const QString &text, const QString &failure) {
        form->clear();
        form->setPreset(attributeText);
        // Empty text means failure, while "[]" is a proper answer for a category without
        // attributes and leaves the form empty. As "[]" lacks the marker, it is not cached and is
        // asked for again at the next selection.
        if (text.isEmpty())
            reportAttributeFailure(QStringLiteral("markt.de"), failure);
        else if (text != QLatin1String("[]"))
            loadAttributeMarktDeFromString(text);
    };
    if (cached.contains(marker)) {
        build(cached, QString());
        return;
    }
    // Copied, since capturing the member would capture this and tie the work function to the
    // dialog.
    const QString platformCode = code;
    fetchAttributes(
        [platformCode, anonymous, id]() {
            std::unique_ptr<CategorySource> source = CategorySource::create(platformCode, anonymous, nullptr);
            AttributeAnswer answer;
            answer.text = source->attributeDescription(id);
            if (answer.text.isEmpty())
                answer.error = source->lastError();
            return answer;
        },
        [this, prefix, marker, id, build](const AttributeAnswer &answer) {
            storeDescription(prefix, marker, id, answer.text);
            build(answer.text, answer.error);
        });
}

void Categories::loadAttributeMarktDeFromString(const QString &re)
{
    form->setPreset(attributeText);
    // Read after setPreset, so the entries belong to this category. They have the form name=value
    // and are compared whole further down.
    const QStringList &entries = form->presetEntries();
    if (isEventCategory(m_categoryId)) {
        form->addCaption(tr("<b>Kontakt Name (nicht sichtbar) *</b>"));
        form->addLineEdit(QStringLiteral("attr_eventcontact_name"));
        form->addCaption(tr("<b>Kontakt Adresse (nicht sichtbar) *</b>"));
        form->addLineEdit(QStringLiteral("attr_eventcontact_address"));
    }
    const QJsonDocument doc = QJsonDocument::fromJson(re.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonArray attributes
        = doc.object().value(QStringLiteral("result")).toObject().value(QStringLiteral("genericAttributes")).toArray();
    for (const QJsonValue &v : attributes) {
        const QJsonObject a = v.toObject();
        if (!a.contains(QLatin1String("type")))
            continue;
        const QString name = str(a, "paramName");
        const QString label = str(a, "label");
        const QString type = str(a, "type");
        const bool bold = a.value(QStringLiteral("mandatory")).toBool() || name == QLatin1String("attr_startdatetime_events");
        // The caption pointer is kept because the allowed range is known only after the input
        // below it has been created; the suffix is then appended to this label.
        QLabel *caption = form->addCaption(bold ? QStringLiteral("<b>") + label.toHtmlEscaped() + QStringLiteral("*</b>")
                                                : label.toHtmlEscaped());
        // Without constraints this is an empty object, and the boxes keep their default range of 0
        // to kMaxValue.
        const QJsonObject constraints = a.value(QStringLiteral("integerConstraints")).toObject();
        const bool hasConstraints = a.contains(QLatin1String("integerConstraints"));
        QString suffix;

        if (type == QLatin1String("STRING") || type == QLatin1String("URL")) {
            form->addLineEdit(name);
        } else if (type == QLatin1String("DATE") || type == QLatin1String("DATETIME")) {
            form->addLineEdit(name);
            QLabel *hint = form->addCaption(type == QLatin1String("DATE") ? tr("Format 01.01.2020")
                                                                          : tr("Format 01.01.2020 14:30"));
            hint->setStyleSheet(QStringLiteral("color: gray"));
        } else if (type == QLatin1String("INTEGER") || type == QLatin1String("LONG")) {
            int minimum = 0;
            int maximum = kMaxValue;
            // Going through QVariant accepts a bound sent as a number or as a string: 5 and "5"
            // both give 5, where QJsonValue::toInt() would turn the string into 0.
            if (constraints.contains(QLatin1String("minValue")))
                minimum = constraints.value(QStringLiteral("minValue")).toVariant().toInt();
            if (constraints.contains(QLatin1String("maxValue")))
                maximum = constraints.value(QStringLiteral("maxValue")).toVariant().toInt();
            // qMax keeps the range from being reversed: with a minimum of 10 and a maximum of 5
            // the box is fixed to 10.
            QSpinBox *box = form->addSpinBox(name, minimum, qMax(minimum, maximum));
            // The bounds are read back from the box, so the caption shows the range that really
            // applies. A minValue of 1 without a maxValue gives " (1-9999999)".
            if (hasConstraints)
                suffix = QStringLiteral(" (%1-%2)").arg(box->minimum()).arg(box->maximum());
        } else if (type == QLatin1String("FLOAT")) {
            double minimum = 0;
            double maximum = kMaxValue;
            const bool hasMin = constraints.contains(QLatin1String("minValue"));
            const bool hasMax = constraints.contains(QLatin1String("maxValue"));
            if (hasMin)
                minimum = constraints.value(QStringLiteral("minValue")).toVariant().toLongLong();
            if (hasMax)
                maximum = constraints.value(QStringLiteral("maxValue")).toVariant().toLongLong();
            QDoubleSpinBox *box = form->addDoubleSpinBox(name, 2, minimum, qMax(minimum, maximum));
            // Unlike for whole numbers, the range is shown only if at least one bound was actually
            // sent.
            if (hasMin || hasMax)
                suffix = QStringLiteral(" (%1-%2)").arg(QString::number(box->minimum(), 'g', 6),
                                                        QString::number(box->maximum(), 'g', 6));
            if (name == QLatin1String("attr_coldRent") || name == QLatin1String("attr_warmRent"))
                suffix += QStringLiteral(" (in €) *");
            else if (name == QLatin1String("attr_livingSpace"))
                suffix += QStringLiteral(" (in m²) *");
        } else if (type == QLatin1String("ENUM")
                   || (type == QLatin1String("BOOLEAN") && a.value(QStringLiteral("enumValues")).isArray())) {
            // A BOOLEAN that brings its own enumValues is handled as a list, so its labels and
            // values come from the description and not from the fixed yes and no below.
            QComboBox *list = form->addComboBox(name, tr("Bitte wählen"));
            for (const QJsonValue &ev : a.value(QStringLiteral("enumValues")).toArray()) {
                const QJsonObject item = ev.toObject();
                if (item.contains(QLatin1String("label")))
                    list->addItem(str(item, "label"), str(item, "paramValue"));
            }
            form->selectFromPreset(list);
        } else if (type == QLatin1String("BOOLEAN")) {
            // A list and not a check box, because there are three states: index 0 leaves the
            // question open, 1 is "true" and 2 is "false". The two index numbers below rely on
            // this order.
            QComboBox *list = form->addComboBox(name, tr("keine Angabe"));
            list->addItem(tr("Ja"), QStringLiteral("true"));
            list->addItem(tr("Nein"), QStringLiteral("false"));
            // The whole entry has to match: for a field named attr_x only "attr_x=true" selects
            // index 1. With neither entry present the list stays at no answer.
            if (entries.contains(name + QStringLiteral("=true")))
                list->setCurrentIndex(1);
            if (entries.contains(name + QStringLiteral("=false")))
                list->setCurrentIndex(2);
        }
        if (!suffix.isEmpty())
            caption->setText(caption->text() + suffix);

        // The health boxes hang on the label of the birth date field, not on an attribute of their
        // own, and follow directly below it.
        if (label == QLatin1String("Wurfdatum")) {
            form->addCaption(tr("<b>Gesundheit *</b>"));
            const QString health[] = {tr("Mind. Pflichtimpfungen"), tr("Entwurmt"), tr("Tierarztcheck"),
                                      tr("Kastriert"), tr("Gechipt")};
            // The number in the name is the position in the array above, attr_health_0 to
            // attr_health_4. Reordering the texts would give an existing name another meaning, and
            // the loop limit has to match the length of the array.
            for (int i = 0; i < 5; ++i)
                form->addCheckBox(QStringLiteral("attr_health_") + QString::number(i), health[i]);
        }
    }
    form->addStretch();
}

// --- Shpock and willhaben ------------------------------------------------------

// The common start of the loaders without cache: build follows with the
// answer for the selected leaf when there is something to build.
void Categories::fetchUncached(const QString &platform, const std::function<AttributeAnswer(const QString &)> &fetch,
                               const std::function<void(const QString &, const QString &)> &build)
{
    QString id;
    if (!selectedLeafFor(&id))
        return;
    // Only the request gets the encoded id. build receives the plain one, because
    // buildWillhabenForm compares it with ids from the answer.
    const QString encodedId = QString::fromLatin1(QUrl::toPercentEncoding(id));
    // fetch, platform and build are references to the caller's arguments, which are gone when the
    // answer arrives; both lambdas therefore hold copies.
    fetchAttributes([fetch, encodedId] { return fetch(encodedId); },
                    [this, platform, build, id](const AttributeAnswer &answer) {
                        form->clear();
                        form->setPreset(attributeText);
                        const int status = answer.status;
                        // An answer with an error status is no description.
                        if (answer.text.isEmpty() || status < 200 || status > 299) {
                            reportAttributeFailure(platform, status > 0
                                                                 ? tr("Der Server antwortete mit dem Status %1.").arg(status)
                                                                 : QString());
                            return;
                        }
                        // As with markt.de, "[]" means a category without attributes: no failure
                        // is reported and the form stays empty.
                        if (answer.text != QLatin1String("[]"))
                            build(answer.text, id);
                    });
}

void Categories::reportAttributeFailure(const QString &platform, const QString &cause)
{
    // A cause of blanks alone counts as none, so neither the caption nor the window ends with an
    // empty reason.
    const QString reason = cause.trimmed().isEmpty() ? tr("Der Server hat nicht oder nicht lesbar geantwortet.")
                                                     : cause.trimmed();
    qWarning().noquote() << "Attributes of" << platform << "could not be fetched:" << reason;
    // In the form every time, as a window once per platform: a failing
    // source is not announced again at every click on a category.
    form->addCaption(tr("Die Attribute konnten nicht geholt werden: %1").arg(reason).toHtmlEscaped());
    if (m_attributeFailureShown.contains(platform))
        return;
    // Marked before the window opens, so that another failure of the same platform arriving
    // meanwhile does not open a second one. Nothing of this object is used after the window.
    m_attributeFailureShown.insert(platform);
    showMessage(this, tr("Die Attribute von %1 konnten nicht geholt werden.\n\nGrund: %2").arg(platform, reason), 1);
}

void Categories::loadAttributeShpock()
{
    // The address is put together here, so the work function needs only a string and no access to
    // the endpoint settings.
    const QString url = FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("kvapiurl")),
                                           QStringLiteral("/shpock_attr.php?cat="));
    fetchUncached(
        QStringLiteral("Shpock"),
        [url](const QString &encodedId) {
            // A GET gives no body on any failure, an error status included.
            AttributeAnswer answer;
            answer.text = httpRequest(url + encodedId, 30, false);
            // httpRequest hands back no status, so one is derived: 0 for an empty body, which
            // fetchUncached reports with its general reason, and 200 for any text, which passes
            // its range check.
            answer.status = answer.text.isEmpty() ? 0 : 200;
            return answer;
        },
        [this](const QString &text, const QString &) { loadAttributeMarktDeFromString(text); });
}

void Categories::loadAttributeWillhaben()
{
    const QString url = FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("willhabenweb")),
                                           QStringLiteral("/ajax/categorytree/pathfromroot/69/"));
    fetchUncached(
        QStringLiteral("willhaben"),
        [url](const QString &encodedId) {
            AttributeAnswer answer;
            // The real status is written into the answer, so fetchUncached can turn away an error
            // page that has a body and name its status to the user.
            answer.text = httpJsonRequest(url + encodedId + QStringLiteral("?isAnimalPermitted=false"), QString(),
                                          {{QStringLiteral("Accept"), QStringLiteral("application/json")}}, 30,
                                          nullptr, &answer.status);
            return answer;
        },
        [this](const QString &text, const QString &id) { buildWillhabenForm(text, id); });
}

// The answer lists several categories, and only the one whose treeId equals the selected id
// supplies fields. Text that is not a JSON array leaves the form empty.
void Categories::buildWillhabenForm(const QString &text, const QString &id)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isArray())
        return;
    for (const QJsonValue &c : doc.array()) {
        const QJsonObject category = c.toObject();
        // The number is turned into whole digits before the comparison. Formatting the JSON double
        // directly could give a long id in exponent form, which would never equal the id as text.
        if (QString::number(category.value(QStringLiteral("treeId")).toVariant().toLongLong()) != id)
            continue;
        for (const QJsonValue &v : category.value(QStringLiteral("treeAttributes")).toArray()) {
            const QJsonObject a = v.toObject();
            const QString name = str(a, "name");
            const bool required = a.value(QStringLiteral("required")).toBool();
            form->addCaption(QStringLiteral("<b>") + name.toHtmlEscaped()
                             + (required ? QStringLiteral("*</b>") : QStringLiteral("</b>")));
            const QString selection = str(a, "selectionType");
            const QJsonArray values = a.value(QStringLiteral("possibleValues")).toArray();
            // Here every possible value becomes a check box of its own, named by the treeId of the
            // value. A SINGLE_SELECT is instead one list named by the attribute, with the treeId
            // as the data of each item.
            if (selection == QLatin1String("MULTI_SELECT") || selection == QLatin1String("SINGLE_VALUE")) {
                for (const QJsonValue &pv : values) {
                    const QJsonObject value = pv.toObject();
                    form->addCheckBox(QString::number(value.value(QStringLiteral("treeId")).toVariant().toLongLong()),
                                      str(value, "label"));
                }
            } else if (selection == QLatin1String("SINGLE_SELECT")) {
                QComboBox *list = form->addComboBox(name, tr("Bitte wählen"));
                for (const QJsonValue &pv : values) {
                    const QJsonObject value = pv.toObject();
                    if (value.contains(QLatin1String("label")))
                        list->addItem(str(value, "label"),
                                      QString::number(value.value(QStringLiteral("treeId")).toVariant().toLongLong()));
                }
                // Only the stored value of this very list selects an item.
                form->selectFromPreset(list);
            }
        }
    }
    form->addStretch();
}
