#include "JtlSetupLists.h"

#include "shops/jtl/JtlLookups.h"

#include <QComboBox>

namespace {

// Which entries of a list came from where (item data role + 1).
constexpr int kOriginRole = Qt::UserRole + 1;
// Built-in entries have no data in this role, so origin returns 0 for them, as it does for the
// index -1 of a list without a current entry.
constexpr int kFromDatabase = 1;
constexpr int kUnknown = 2;

int origin(const QComboBox *box, int index)
{
    return box->itemData(index, kOriginRole).toInt();
}

// Compares through text, so the number -10 and the text "-10" both match. Data that is not a
// number, an empty text included, does not pass for 0.
bool numberMatches(const QVariant &data, int value)
{
    bool ok = false;
    const int n = data.toString().trimmed().toInt(&ok);
    return ok && n == value;
}

} // namespace

JtlSetupLists::JtlSetupLists(QComboBox *price, QComboBox *description, QComboBox *title, QComboBox *stock,
                             QComboBox *pictures)
    : m_price(price)
    , m_description(description)
    , m_title(title)
    , m_stock(stock)
    , m_pictures(pictures)
{
}

// textData decides whether the ids are stored as text or as numbers; selectStored later takes the
// kind from the first entry.
void JtlSetupLists::addBuiltIn(QComboBox *box, const QList<QPair<int, QString>> &entries, bool textData)
{
    box->clear();
    for (const auto &e : entries)
        box->addItem(e.second, textData ? QVariant(QString::number(e.first)) : QVariant(e.first));
    box->setCurrentIndex(0);
}

void JtlSetupLists::reset()
{
    addBuiltIn(m_price,
               { { -10, tr("Standard Endkundenpreis") },
                 { -9, tr("UVP") },
                 { -8, tr("eBay Standard Preis") },
                 { -7, tr("Amazon Standard Preis") } },
               true);
    addBuiltIn(m_description,
               { { -10, tr("Kurzbeschreibung") },
                 { -9, tr("Langbeschreibung") },
                 { -30, tr("eBay Kurzbeschreibung") },
                 { -31, tr("eBay Langbeschreibung") },
                 { -50, tr("Amazon Kurzbeschreibung") },
                 { -51, tr("Amazon Langbeschreibung") },
                 { -10000, tr("Drucken/Mailen/Faxen Kurzbeschreibung") },
                 { -10001, tr("Drucken/Mailen/Faxen Langbeschreibung") } },
               true);
    addBuiltIn(m_title, { { 0, tr("Standard Titel") } }, true);
    addBuiltIn(m_stock,
               { { -10, tr("Bestände ignorieren") },
                 { -9, tr("Abhängig vom Bestand pausieren oder fortsetzen") },
                 { -8, tr("Anzeigen ohne Bestand beenden") } },
               true);
    // The one list with numbers as data, matching the int keys that appendPlatforms adds.
    addBuiltIn(m_pictures, { { 1, tr("Alle Bilder") } }, false);
}

bool JtlSetupLists::holdsDatabaseEntries(const QComboBox *box)
{
    for (int i = 0; i < box->count(); ++i) {
        if (origin(box, i) == kFromDatabase)
            return true;
    }
    return false;
}

// An entry has the form id!!!name: "123!!!Farbe" shows Farbe and stores the text 123. Entries
// without the separator are left out.
void JtlSetupLists::appendFields(QComboBox *box, const QStringList &fields)
{
    for (const QString &entry : fields) {
        const int split = entry.indexOf(QLatin1String("!!!"));
        if (split < 0)
            continue;
        box->addItem(entry.mid(split + 3), entry.left(split));
        box->setItemData(box->count() - 1, kFromDatabase, kOriginRole);
    }
}

void JtlSetupLists::appendPlatforms(QComboBox *box, const QMap<int, QString> &platforms)
{
    for (auto it = platforms.cbegin(); it != platforms.cend(); ++it) {
        if (it.key() == 1)
            continue; // "Alle Bilder" stands for platform 1
        box->addItem(it.value(), it.key());
        box->setItemData(box->count() - 1, kFromDatabase, kOriginRole);
    }
}

// A list that already holds database entries is left as it is; one that got nothing from fill is
// tried again the next time.
template <typename Fill> void JtlSetupLists::refill(QComboBox *box, Fill fill)
{
    if (holdsDatabaseEntries(box))
        return;
    // Value and origin are taken before the loop below removes the entry they belong to.
    const QVariant current = box->currentData();
    const bool wasUnknown = origin(box, box->currentIndex()) == kUnknown;
    const QSignalBlocker quiet(box);
    // Runs from the end, so that a removal does not shift the entries still to be looked at.
    for (int i = box->count() - 1; i >= 0; --i) {
        if (origin(box, i) == kUnknown)
            box->removeItem(i);
    }
    fill(box);
    // Say a stored 123 was shown as unknown. If fill has now added "123!!!Farbe", Farbe becomes
    // current; otherwise a new unknown entry is made. A known entry needs nothing here, since the
    // fills only append behind it.
    if (wasUnknown)
        selectStored(box, current.toString().toInt());
}

// Touches no widget; the result is handed to fillFromDatabase afterwards.
JtlSetupLists::DatabaseEntries JtlSetupLists::read(JtlLookups &lookups)
{
    DatabaseEntries entries;
    const int language = lookups.defaultLanguage();
    entries.texts = lookups.freeFields(language, false);
    entries.prices = lookups.freeFields(language, true);
    entries.pictureSets = lookups.imagePlatforms();
    return entries;
}

// Description and title are offered the same text fields. The stock list gets nothing from the
// database.
void JtlSetupLists::fillFromDatabase(const DatabaseEntries &entries)
{
    refill(m_description, [&](QComboBox *box) { appendFields(box, entries.texts); });
    refill(m_title, [&](QComboBox *box) { appendFields(box, entries.texts); });
    refill(m_price, [&](QComboBox *box) { appendFields(box, entries.prices); });
    refill(m_pictures, [&](QComboBox *box) { appendPlatforms(box, entries.pictureSets); });
}

// The first match wins, and nothing is added then.
void JtlSetupLists::selectStored(QComboBox *box, int value)
{
    for (int i = 0; i < box->count(); ++i) {
        if (numberMatches(box->itemData(i), value)) {
            box->setCurrentIndex(i);
            return;
        }
    }
    // Keep what is stored: the entry names it unknown, saving writes it back.
    const bool textData = box->count() > 0 && box->itemData(0).type() == QVariant::String;
    // The kind of data follows the first entry, so the unknown entry can be read like the others;
    // an empty list gets a number.
    box->addItem(tr("Unbekanntes Feld"), textData ? QVariant(QString::number(value)) : QVariant(value));
    box->setItemData(box->count() - 1, kUnknown, kOriginRole);
    box->setCurrentIndex(box->count() - 1);
}
