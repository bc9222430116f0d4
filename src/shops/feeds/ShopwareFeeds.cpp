// The feed exports of the shop import worker.

#include "DataFeedExport.h"
#include "WillhabenFeedExport.h"

#include "shops/Shopware.h"

void Shopware::exportWillhabenFeeds(Dbfunc &db)
{
    WillhabenFeedExport(*this, db).run();
}

void Shopware::exportDataFeeds(Dbfunc &db)
{
    DataFeedExport(*this, db).run();
}
