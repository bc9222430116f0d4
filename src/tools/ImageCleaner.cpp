/*
 * Runs the one maintenance job that the mode selects, synchronously inside work(), by handing this
 * object to a temporary helper. finished() follows once the helper's call has returned.
 */
#include "ImageCleaner.h"

#include "AdDataJobs.h"
#include "OnlineAdCheck.h"
#include "PictureCleanupJobs.h"

#include "db/AdWriteResult.h"

ImageCleaner::ImageCleaner(int mode, QString argument)
    : m_mode(mode)
    , m_argument(std::move(argument))
{
}

QString ImageCleaner::withLeftAlone(const QString &text, const AdWriteResult &written)
{
    const QString alone = written.leftAloneText();
    return alone.isEmpty() ? text : text + QLatin1Char('\n') + alone;
}

void ImageCleaner::work()
{
    switch (m_mode) {
    case CleanUpPictures:
        PictureCleanupJobs(*this).cleanUp();
        break;
    case MarkMissingPictures:
        PictureCleanupJobs(*this).markMissing();
        break;
    case LinkSkus:
        AdDataJobs(*this).linkSkus();
        break;
    case CheckAdsOnline:
        OnlineAdCheck(*this).run(m_argument);
        break;
    case FindDuplicates:
        AdDataJobs(*this).findDuplicates();
        break;
    case CopyTemplateCategories:
        AdDataJobs(*this).copyTemplateCategories();
        break;
    default:
        // Leaves before the emit, so an unknown mode sends no finished().
        return;
    }
    // Sent here for all the jobs above, so a new case needs only its call and a break.
    emit finished();
}
