#pragma once

#include <QCoreApplication>
#include <QStringList>

class Dbfunc;
class ImageCleaner;

// The database jobs of ImageCleaner, no marketplace call:
// findDuplicates() (mode 5) marks online ads of one account that share a
// title (letter case of ASCII letters aside) with paypal = 5;
// linkSkus() (mode 2) links online, paused and ended ads to the shop item
// with exactly the same, non-empty SKU (the one with the lowest id when
// several share it); copyTemplateCategories() (mode 7) gives online and
// paused ads their template's category and attributes and puts them into
// the outbox.
//
// Modes 5 and 2 read their lists once and write through AdWrites in grouped
// statements (mode 5: kBatch ids each; mode 2: the ads that take the same
// columns, each only the columns that change), not one query per ad: titles and SKUs are compared in the program,
// exactly, so no LIKE pattern ("%", "_") can link an ad to the wrong shop
// item. Ads a publishing run holds are left alone and named in the
// notification.
class AdDataJobs
{
    Q_DECLARE_TR_FUNCTIONS(ImageCleaner)

public:
    explicit AdDataJobs(ImageCleaner &worker);

    void findDuplicates();
    void linkSkus();
    void copyTemplateCategories();

    // Title key of the duplicate finder: ASCII letters folded to lower case.
    static QString titleKey(const QString &title);
    static constexpr int kBatch = 500;

private:
    ImageCleaner &m_worker;
};
