#pragma once

#include <QList>
#include <QString>

// One entry of a country box: the German name shown and the code stored.
struct CountryEntry
{
    QString name;
    QString code;
};

// The country lists of the account editor.
class CountryList
{
public:
    // 203 countries, the code of each as the accounts table stores it.
    static QList<CountryEntry> longList();
    // The 16 countries willhaben offers, with willhaben's codes.
    static QList<CountryEntry> willhabenList();
};
