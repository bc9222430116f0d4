#pragma once

#include "ResultPageReader.h"

// Shpock result pages: the JSON the page carries in its "__NEXT_DATA__"
// script, first page only. An empty page means the site refused the search.
class ShpockResultReader : public ResultPageReader
{
public:
    using ResultPageReader::ResultPageReader;

    SearchAgentResults read(const QString &address, int pageLimit, bool &blocked) override;
    static SearchAgentResults parsePage(const QString &page);
};
