#pragma once

#include "ResultPageReader.h"

// eBay result pages: the first page of the search address, one block per
// listing in one of three layouts.
class EbayResultReader : public ResultPageReader
{
public:
    using ResultPageReader::ResultPageReader;

    SearchAgentResults read(const QString &address, int pageLimit, bool &blocked) override;
    static SearchAgentResults parsePage(const QString &page);
};
