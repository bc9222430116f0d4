#pragma once

#include <QCoreApplication>
#include <QString>

class ImageCleaner;

// The online check of selected ads (mode 3 of ImageCleaner): asks the relay
// service's "/adsdetails.php" through the eBay Kleinanzeigen adapter of the
// first active account about each ad and stores what the reply says.
//
// Only a reply that names a status other than "ACTIVE", "PAUSED" or
// "DELAYED" marks an ad "DELETEDAGENT". A network error, the time-out, an
// empty or unparsable reply, or an object without a status leaves the ad
// as it is and counts as not checked (named in the closing notification);
// an entry without an ad id touches no row. Prices are stored in fixed
// notation ("1000000", "12.5").
class OnlineAdCheck
{
    Q_DECLARE_TR_FUNCTIONS(ImageCleaner)

public:
    explicit OnlineAdCheck(ImageCleaner &worker);
    void run(const QString &argument);

    enum class Verdict { Online, Gone, NotChecked, NoChange };
    struct Result
    {
        Verdict verdict = Verdict::NotChecked;
        int priceType = 0;
        bool priceTypeKnown = false;   // the reply named a price type
        QString price;   // fixed notation; empty when the reply names no readable amount
    };
    // Reads one reply of "/adsdetails.php".
    static Result readReply(const QString &reply);
    static QString priceText(double price);

    // Relay calls in a row before a pause of kPauseMs.
    static constexpr int kRun = 20;
    static constexpr int kPauseMs = 4000;

private:
    ImageCleaner &m_worker;
};
