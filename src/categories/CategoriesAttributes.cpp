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
#include "common/ServiceEndpoints.h"
#include "db/FolderSql.h"
#include "widgets/MessageBoxes.h"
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

const char *const kEventCategories[] = {"1901000000", "1902000000", "1903000000", "1904000000",
                                        "1905000000", "1906000000", "1907000000"};

constexpr int kMaxValue = 9999999;

QString dayText(const QDate &day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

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

QTreeWidgetItem *Categories::selectedLeafFor(QString *id)
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    QTreeWidgetItem *item = selected.first();
    *id = item->data(0, IdRole).toString();
    m_categoryId = *id;
    if (*id == QLatin1String("NONE") || id->isEmpty() || item->childCount() > 0)
        return nullptr;
    return item;
}

// The description of a category, cached for the day in the options
// prefix + id (the day) and prefix + id + "_data" (the text). A cached text
// without marker is fetched again; a stale cache is stored only when the
// fetched text carries the marker.
bool Categories::cachedDescription(const QString &prefix, const QString &marker, const QString &id,
                                   const std::function<QString()> &fetch, QString *text)
{
    QPointer<Categories> alive(this);
    const QString dayOption = prefix + id;
    const QString dataOption = dayOption + QStringLiteral("_data");
    const QDate today = Clock::today();
    const QDate stored = QDate::fromString(db->getOption(dayOption, dayText(today.addDays(-10))),
                                           QStringLiteral("yyyy-MM-dd"));
    const bool fresh = stored.isValid() && Clock::now() < QDateTime(stored.addDays(1), QTime(0, 0));
    if (fresh) {
        *text = db->getOption(dataOption);
        if (!text->contains(marker)) {
            *text = fetch();
            if (!alive)
                return false;
            db->setOption(dayOption, dayText(today));
            db->setOption(dataOption, *text);
        }
        return true;
    }
    const bool wasEnabled = ui->treeWidget->isEnabled();
    setTreesEnabled(false);
    *text = fetch();
    if (!alive)
        return false;
    if (text->contains(marker)) {
        db->setOption(dayOption, dayText(today));
        db->setOption(dataOption, *text);
    }
    if (wasEnabled)
        setTreesEnabled(true);
    return true;
}

// --- eBay Kleinanzeigen ----------------------------------------------------

void Categories::loadAttributeEbay()
{
    QString id;
    QTreeWidgetItem *item = selectedLeafFor(&id);
    if (!item)
        return;
    const QString caption = item->text(0);
    form->clear();
    form->setPreset(attributeText);

    QPointer<Categories> alive(this);
    const AccountItem account = ebayAccount;
    QString failure;
    auto fetch = [account, id, &failure]() {
        std::unique_ptr<CategorySource> source
            = CategorySource::create(QStringLiteral("ebay kleinanzeigen"), account, nullptr);
        const QString reply = source->attributeDescription(id);
        if (reply.isEmpty())
            failure = source->lastError();
        return reply;
    };
    QString text;
    if (!cachedDescription(QStringLiteral("attr_ref_"), QStringLiteral("declaredType"), id, fetch, &text))
        return;
    text.remove(kEbaySchemaNamespace);
    if (text.isEmpty()) {
        reportAttributeFailure(QStringLiteral("eBay Kleinanzeigen"), failure);
        return;
    }
    form->addCaption(QStringLiteral("<b><u>") + tr("Attribute für die Kategorie %1").arg(caption.toHtmlEscaped())
                     + QStringLiteral("</u></b>"));

    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        text = fetch();
        if (!alive)
            return;
        text.remove(kEbaySchemaNamespace);
        db->setOption(QStringLiteral("attr_ref_") + id, dayText(Clock::today()));
        db->setOption(QStringLiteral("attr_ref_") + id + QStringLiteral("_data"), text);
        doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    }
    if (!doc.isObject()) {
        showMessage(this, error.errorString());
        return;
    }
    const QJsonObject value = doc.object().value(QStringLiteral("ad")).toObject().value(QStringLiteral("value")).toObject();
    if (value.contains(QLatin1String("attributes")))
        buildEbayAttributes(value.value(QStringLiteral("attributes")).toObject().value(QStringLiteral("attribute")).toArray());
    if (value.contains(QLatin1String("dependent-attributes")))
        buildEbayDependents(value.value(QStringLiteral("dependent-attributes"))
                                .toObject()
                                .value(QStringLiteral("dependent-attribute"))
                                .toArray());
    form->addStretch();
    const QList<QWidget *> widgets = form->widgets();
    for (QWidget *w : widgets) {
        auto *list = qobject_cast<QComboBox *>(w);
        if (list && qstrcmp(w->metaObject()->className(), "QComboBox") == 0 && list->currentIndex() > 0)
            currentIndexChangedSlot(list->currentIndex(), list);
    }
}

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
            if (group != lastHeading) {
                form->addCaption(QStringLiteral("<b>") + group.toHtmlEscaped() + QStringLiteral("</b>"));
                displayName = group;
                lastHeading = group;
            }
        }
        if (type != QLatin1String("BOOLEAN"))
            form->addCaption(mandatory ? QStringLiteral("<b>") + label.toHtmlEscaped() + QStringLiteral(" *</b>")
                                       : label.toHtmlEscaped());

        QWidget *input = nullptr;
        if (type == QLatin1String("BOOLEAN")) {
            form->addCheckBox(name, mandatory ? label + QLatin1Char('*') : label);
        } else if (type == QLatin1String("DATE")) {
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
            for (const QJsonValue &sv : a.value(QStringLiteral("supported-value")).toArray()) {
                const QJsonObject item = sv.toObject();
                if (item.contains(QLatin1String("localized-label")))
                    list->addItem(str(item, "localized-label"), str(item, "value"));
            }
            form->selectFromPreset(list);
            input = list;
        }
        if (input) {
            if (mandatory)
                input->setProperty("req", 1);
            if (!displayName.isNull())
                input->setProperty("displayname", displayName);
        }
    }
}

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
        for (int i = 0; i < layout->count(); ++i) {
            auto *list = qobject_cast<QComboBox *>(layout->itemAt(i)->widget());
            if (list && list->accessibleName() == controllingName) {
                controlling = list;
                position = i;
                break;
            }
        }
        if (!controlling)
            continue;
        holder->attach(controlling);
        connect(controlling, SIGNAL(currentIndexChanged(int)), this, SLOT(currentIndexChangedSlot(int)),
                Qt::UniqueConnection);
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
            QStringList choices{tr("Bitte wählen") + QStringLiteral("||")};
            for (const QJsonValue &sv : values.toArray()) {
                const QJsonObject item = sv.toObject();
                if (item.contains(QLatin1String("localized-label")))
                    choices << str(item, "localized-label") + QStringLiteral("||") + str(item, "value");
            }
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
    std::unique_ptr<CategorySource> source = CategorySource::create(code, anonymous, db);
    emit priceEnabled(source->categoryHasPrice(id));
    if (!alive)
        return;
    form->clear();
    form->setPreset(attributeText);
    CategorySource *s = source.get();
    auto fetch = [s, id]() {
        const QString reply = s->attributeDescription(id);
        if (reply.isEmpty())
            qWarning().noquote() << "markt.de attributes:" << s->lastError();
        return reply;
    };
    QString text;
    if (!cachedDescription(QStringLiteral("attr_ref_m_"), QStringLiteral("genericAttributes"), id, fetch, &text))
        return;
    if (text.isEmpty())
        reportAttributeFailure(QStringLiteral("markt.de"), s->lastError());
    else if (text != QLatin1String("[]"))
        loadAttributeMarktDeFromString(text);
}

void Categories::loadAttributeMarktDeFromString(const QString &re)
{
    form->setPreset(attributeText);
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
        QLabel *caption = form->addCaption(bold ? QStringLiteral("<b>") + label.toHtmlEscaped() + QStringLiteral("*</b>")
                                                : label.toHtmlEscaped());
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
            if (constraints.contains(QLatin1String("minValue")))
                minimum = constraints.value(QStringLiteral("minValue")).toVariant().toInt();
            if (constraints.contains(QLatin1String("maxValue")))
                maximum = constraints.value(QStringLiteral("maxValue")).toVariant().toInt();
            QSpinBox *box = form->addSpinBox(name, minimum, qMax(minimum, maximum));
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
            if (hasMin || hasMax)
                suffix = QStringLiteral(" (%1-%2)").arg(QString::number(box->minimum(), 'g', 6),
                                                        QString::number(box->maximum(), 'g', 6));
            if (name == QLatin1String("attr_coldRent") || name == QLatin1String("attr_warmRent"))
                suffix += QStringLiteral(" (in €) *");
            else if (name == QLatin1String("attr_livingSpace"))
                suffix += QStringLiteral(" (in m²) *");
        } else if (type == QLatin1String("ENUM")
                   || (type == QLatin1String("BOOLEAN") && a.value(QStringLiteral("enumValues")).isArray())) {
            QComboBox *list = form->addComboBox(name, tr("Bitte wählen"));
            for (const QJsonValue &ev : a.value(QStringLiteral("enumValues")).toArray()) {
                const QJsonObject item = ev.toObject();
                if (item.contains(QLatin1String("label")))
                    list->addItem(str(item, "label"), str(item, "paramValue"));
            }
            form->selectFromPreset(list);
        } else if (type == QLatin1String("BOOLEAN")) {
            QComboBox *list = form->addComboBox(name, tr("keine Angabe"));
            list->addItem(tr("Ja"), QStringLiteral("true"));
            list->addItem(tr("Nein"), QStringLiteral("false"));
            if (entries.contains(name + QStringLiteral("=true")))
                list->setCurrentIndex(1);
            if (entries.contains(name + QStringLiteral("=false")))
                list->setCurrentIndex(2);
        }
        if (!suffix.isEmpty())
            caption->setText(caption->text() + suffix);

        if (label == QLatin1String("Wurfdatum")) {
            form->addCaption(tr("<b>Gesundheit *</b>"));
            const QString health[] = {tr("Mind. Pflichtimpfungen"), tr("Entwurmt"), tr("Tierarztcheck"),
                                      tr("Kastriert"), tr("Gechipt")};
            for (int i = 0; i < 5; ++i)
                form->addCheckBox(QStringLiteral("attr_health_") + QString::number(i), health[i]);
        }
    }
    form->addStretch();
}

// --- Shpock and willhaben ------------------------------------------------------

// The common start of the loaders without cache: the answer for the
// selected leaf, or false when there is nothing to build.
bool Categories::fetchUncached(const QString &platform, const std::function<QString(const QString &, int *)> &fetch,
                               QString *text, QString *id)
{
    if (!selectedLeafFor(id))
        return false;
    form->clear();
    form->setPreset(attributeText);
    QPointer<Categories> alive(this);
    int status = 0;
    *text = fetch(QString::fromLatin1(QUrl::toPercentEncoding(*id)), &status);
    if (!alive)
        return false;
    // An answer with an error status is no description.
    if (text->isEmpty() || status < 200 || status > 299) {
        text->clear();
        reportAttributeFailure(platform, status > 0 ? tr("Der Server antwortete mit dem Status %1.").arg(status)
                                                    : QString());
        return false;
    }
    return *text != QLatin1String("[]");
}

void Categories::reportAttributeFailure(const QString &platform, const QString &cause)
{
    const QString reason = cause.trimmed().isEmpty() ? tr("Der Server hat nicht oder nicht lesbar geantwortet.")
                                                     : cause.trimmed();
    qWarning().noquote() << "Attributes of" << platform << "could not be fetched:" << reason;
    // In the form every time, as a window once per platform: a failing
    // source is not announced again at every click on a category.
    form->addCaption(tr("Die Attribute konnten nicht geholt werden: %1").arg(reason).toHtmlEscaped());
    if (m_attributeFailureShown.contains(platform))
        return;
    m_attributeFailureShown.insert(platform);
    showMessage(this, tr("Die Attribute von %1 konnten nicht geholt werden.\n\nGrund: %2").arg(platform, reason), 1);
}

void Categories::loadAttributeShpock()
{
    QString id;
    QString text;
    const bool build = fetchUncached(
        QStringLiteral("Shpock"),
        [](const QString &encodedId, int *status) {
            // A GET gives no body on any failure, an error status included.
            const QString reply =
                httpRequest(FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("kvapiurl")),
                                               QStringLiteral("/shpock_attr.php?cat="))
                                + encodedId,
                            30, false);
            *status = reply.isEmpty() ? 0 : 200;
            return reply;
        },
        &text, &id);
    if (build)
        loadAttributeMarktDeFromString(text);
}

void Categories::loadAttributeWillhaben()
{
    QString id;
    QString text;
    const bool build = fetchUncached(
        QStringLiteral("willhaben"),
        [](const QString &encodedId, int *status) {
            return httpJsonRequest(FolderSql::joinUrl(ServiceEndpoints::instance().url(QStringLiteral("willhabenweb")),
                                                      QStringLiteral("/ajax/categorytree/pathfromroot/69/"))
                                       + encodedId + QStringLiteral("?isAnimalPermitted=false"),
                                   QString(), {{QStringLiteral("Accept"), QStringLiteral("application/json")}}, 30,
                                   nullptr, status);
        },
        &text, &id);
    if (!build)
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isArray())
        return;
    for (const QJsonValue &c : doc.array()) {
        const QJsonObject category = c.toObject();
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
