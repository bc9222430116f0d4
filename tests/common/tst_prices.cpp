#include "common/PriceHelpers.h"

#include <QtTest>

class TestPrices : public QObject
{
    Q_OBJECT

private slots:
    void parsePriceText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("roundUp");
        QTest::addColumn<bool>("roundHalf");
        QTest::addColumn<QString>("expected");

        // whole-number mode
        QTest::newRow("german with sign") << "1.234,56 €" << false << false << "1234";
        QTest::newRow("comma decimals") << "12,99" << false << false << "12";
        QTest::newRow("point decimals") << "12.99" << false << false << "12";
        QTest::newRow("swiss apostrophe") << "1'299.–" << false << false << "1299";
        QTest::newRow("single point is decimal") << "1.299" << false << false << "1";
        QTest::newRow("no digits") << "VB" << false << false << "0";
        QTest::newRow("leading zeros") << "007" << false << false << "7";
        QTest::newRow("beyond 32 bits") << "99999999999" << false << false << "0";
        QTest::newRow("empty") << "" << false << false << "0";

        // round up
        QTest::newRow("up 12,10") << "12,10" << true << false << "13";
        QTest::newRow("up 12,05") << "12,05" << true << false << "13";
        QTest::newRow("up 12,5") << "12,5" << true << false << "13";
        QTest::newRow("up 12,00") << "12,00" << true << false << "12";
        QTest::newRow("up whole") << "12" << true << false << "12";
        QTest::newRow("up whole with sign") << "12 €" << true << false << "12";
        QTest::newRow("up thousands") << "1.234,01" << true << false << "1235";
        QTest::newRow("up no digits") << "VB" << true << false << "0";

        // round half
        QTest::newRow("half 12,49") << "12,49" << false << true << "12";
        QTest::newRow("half 12,50") << "12,50" << false << true << "13";
        QTest::newRow("half 12.5") << "12.5" << false << true << "13";
        QTest::newRow("half 12,05") << "12,05" << false << true << "12";
        QTest::newRow("half sign in front") << "€ 12,50" << false << true << "13";
        QTest::newRow("half german thousands") << "1.234,56 €" << false << true << "1235";
        QTest::newRow("both flags take half") << "12,30" << true << true << "12";
    }

    void parsePriceText()
    {
        QFETCH(QString, text);
        QFETCH(bool, roundUp);
        QFETCH(bool, roundHalf);
        QFETCH(QString, expected);
        QCOMPARE(::parsePriceText(text, roundUp, roundHalf), expected);
    }

    // Only a text that is a price reads as one; anything else is unknown.
    void isPriceText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("price");
        QTest::newRow("German") << "1.234,56" << true;
        QTest::newRow("point") << " 12.50 " << true;
        QTest::newRow("Swiss") << "1'234.50" << true;
        QTest::newRow("euro sign after") << "12,50 \u20AC" << true;
        QTest::newRow("EUR before") << "EUR 12" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "  " << false;
        QTest::newRow("word") << "auf Anfrage" << false;
        QTest::newRow("number among text") << "ab 12,50" << false;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("separator at the end") << "12," << false;
        QTest::newRow("currency sign alone") << "\u20AC" << false;
    }
    void isPriceText()
    {
        QFETCH(QString, text);
        QTEST(::isPriceText(text), "price");
    }

    void priceToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("german") << "1.234,56" << 1234.0;
        QTest::newRow("point") << "12.5" << 12.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("plain") << "80" << 80.0;
    }

    void priceToNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(::priceToNumber(text), expected);
    }

    void normalizePriceText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << "12.00" << "12";
        QTest::newRow("cents") << "12.50" << "12,50";
        QTest::newRow("thousands") << "1.234,00" << "1234";
        QTest::newRow("single point") << "1.200" << "1,200";
    }

    void normalizePriceText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(::normalizePriceText(text), expected);
    }

    void priceTypeSuffix_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negotiable") << "1" << "50" << "50 € VB";
        QTest::newRow("give away") << "2" << "50" << "Zu verschenken";
        QTest::newRow("swap") << "3" << "50" << "Tauschen";
        QTest::newRow("best price") << "4" << "50" << "Bester Preis";
        QTest::newRow("fixed") << "0" << "50" << "50 €";
        QTest::newRow("unknown type") << "9" << "50" << "50 €";
        QTest::newRow("null price") << "0" << QString() << " €";
    }

    void priceTypeSuffix()
    {
        QFETCH(QString, type);
        QFETCH(QString, price);
        QFETCH(QString, expected);
        QCOMPARE(::priceTypeSuffix(type, price), expected);
    }
};

QTEST_GUILESS_MAIN(TestPrices)
#include "tst_prices.moc"
