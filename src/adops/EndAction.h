#pragma once

#include "AdActionHost.h"

#include <QCoreApplication>
#include <QStringList>

class AdActionFrame;

// "Beenden / Verkauft": asks the end dialog, ends the selected ads on the
// chosen platforms and records a reported sale.
//
// An ad is filed as ended (-8, and on to the sale folder with a sale price)
// when every platform that can end it did and none was kept; otherwise it
// stays where it was and the seller is told which platform failed and why.
// An entry with nothing to end there (a deleted account, a platform this
// action does not end, an adapter that cannot end, as Quoka's) does not
// keep the ad back; the summary names it. A sale is written onto an ad only once it is filed; an ad
// that stays online gets an offline copy in the sale folder instead, so its
// contact data is never overwritten.
class EndAction
{
    Q_DECLARE_TR_FUNCTIONS(EndAction)

public:
    explicit EndAction(const AdActionHost &host)
        : h(host)
    {
    }

    // The action on the selected ads.
    void run();
    // Ends the given ads with answers already given (the folder tree's end
    // window). targetFolder, when a sale folder, takes a sold ad instead of
    // the default one.
    void runWith(const QStringList &itemIds, const EndAnswers &answers, int targetFolder = 0);

private:
    struct Flags
    {
        bool ebay = false, markt = false, quoka = false, shpock = false, willhaben = false;
        bool any() const { return ebay || markt || quoka || shpock || willhaben; }
    };
    struct Ad
    {
        QString id;
        QString title;
    };
    void endAds(AdActionFrame &frame, const QList<Ad> &ads, const Flags &flags, const EndAnswers &answers,
                int targetFolder);
    bool askEndDialog(const EndAdRequest &request, EndAnswers &answers);

    AdActionHost h;
};
