#pragma once

#include "ResultPageReader.h"

// Quoka result pages, following the next-page link.
class QuokaResultReader : public ResultPageReader
{
public:
    using ResultPageReader::ResultPageReader;

    SearchAgentResults read(const QString &address, int pageLimit, bool &blocked) override;
    static SearchAgentResults parsePage(const QString &page, QString *next = nullptr, bool *endOfResults = nullptr);
    // The whole-euro amount of a price text: cut at its decimal comma, then
    // the digits ("12,50 €" -> 12, "1.250,- €" -> 1250).
    static int priceOf(const QString &text);
};
