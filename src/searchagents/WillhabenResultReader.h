#pragma once

#include "ResultPageReader.h"

class Api_Willhaben;

// willhaben result pages, fetched through a willhaben adapter without an
// account (its cookies and csrf header): either the page data in JSON
// (first page only) or a plain result list that follows its next-page link.
// An empty page or unreadable JSON means the site refused the search.
class WillhabenResultReader : public ResultPageReader
{
public:
    using ResultPageReader::ResultPageReader;

    SearchAgentResults read(const QString &address, int pageLimit, bool &blocked) override;

    // The search address with "rows=25" when it names no row count.
    static QString withRowCount(const QString &address);
    // The adverts of the page data (the script's text as UTF-8); ok false
    // when it is no JSON.
    static SearchAgentResults parseJson(const QString &json, bool &ok);
    // The blocks of a plain result list (the page as Latin-1 text, one
    // character per byte); next receives the next page's address.
    static SearchAgentResults parseList(const QString &page, bool usedCars, QString *next = nullptr);
};
