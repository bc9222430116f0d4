#pragma once

#include "ResultPageReader.h"

#include <QDateTime>

// markt.de result pages, following the next-page link.
class MarktDeResultReader : public ResultPageReader
{
public:
    using ResultPageReader::ResultPageReader;

    SearchAgentResults read(const QString &address, int pageLimit, bool &blocked) override;
    // The blocks of one page; next receives the next page's address.
    static SearchAgentResults parsePage(const QString &page, QString *next = nullptr, bool *endOfResults = nullptr);
    // "Heute", "Gestern" or a day "dd.MM.yy"/"dd.MM.yyyy"; the time of
    // reading (with a warning) when unreadable. Quoka dates too.
    static QDateTime listDate(const QString &text);
};
