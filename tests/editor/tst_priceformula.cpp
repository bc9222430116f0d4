/*
 * Tests which texts PriceFormula::parse() accepts and what the resulting formula does to a price.
 * A plain number replaces the price, a signed one is added to it and a signed percentage scales
 * it. The second test stores a price, updates it with the SQL that assignment() builds, and then
 * holds applyTo() to the same expected number, so the database and the program have to agree.
 */
#include "EditorFixture.h"

#include "editor/EditorSql.h"
#include "editor/PriceFormula.h"

#include <QtTest>

// What the price field accepts, and what the database makes of it from
// the stored value on both engines.
class TestPriceFormula : public QObject
{
    Q_OBJECT

private slots:
    void readsTheField_data();
    void readsTheField();
    void appliesToTheStoredPrice_data();
    void appliesToTheStoredPrice();
};

void TestPriceFormula::readsTheField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    const int invalid = int(PriceFormula::Kind::Invalid), plain = int(PriceFormula::Kind::Plain),
              amount = int(PriceFormula::Kind::Amount), percent = int(PriceFormula::Kind::Percent);
    QTest::newRow("whole") << "50" << plain;
    QTest::newRow("one digit") << "5" << plain;
    QTest::newRow("blanks around") << "  12 " << plain;
    QTest::newRow("plus") << "+5" << amount;
    QTest::newRow("minus") << "-3" << amount;
    QTest::newRow("percent") << "+10%" << percent;
    // Decimals are accepted in a percentage but not in an amount or a plain price, as +2.5 and
    // 12.50 below show.
    QTest::newRow("minus decimal percent") << "-2.5%" << percent;
    QTest::newRow("empty") << "" << invalid;
    QTest::newRow("lone plus") << "+" << invalid;
    QTest::newRow("lone minus") << "-" << invalid;
    QTest::newRow("plus percent") << "+%" << invalid;
    QTest::newRow("minus percent") << "-%" << invalid;
    QTest::newRow("letter percent") << "+x%" << invalid;
    QTest::newRow("letters") << "-abc" << invalid;
    QTest::newRow("decimal") << "12.50" << invalid;
    QTest::newRow("decimal amount") << "+2.5" << invalid;
    QTest::newRow("comma") << "0,00" << invalid;
    QTest::newRow("text") << "VB" << invalid;
    QTest::newRow("sql") << "1; DROP TABLE items" << invalid;
    // Being all digits is not enough: 3000000000 is above 2147483647, the largest signed 32-bit
    // integer.
    QTest::newRow("too large") << "3000000000" << invalid;
    QTest::newRow("two signs") << "+1+0%" << invalid;
}

void TestPriceFormula::readsTheField()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    const PriceFormula f = PriceFormula::parse(text);
    QCOMPARE(int(f.kind()), kind);
    QCOMPARE(f.text(), text.trimmed());
    QVariantList values;
    // An empty assignment goes with an invalid formula and a filled one with a valid formula, so
    // callers can test either.
    QCOMPARE(f.assignment(QStringLiteral("price"), false, values).isEmpty(), !f.isValid());
}

void TestPriceFormula::appliesToTheStoredPrice_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("result");
    // Halves round up: 25 plus 10% is 27.5 and gives 28, 15 plus 10% is 16.5 and gives 17, 5 minus
    // 50% is 2.5 and gives 3. Amounts don't stop at zero: 0 minus 3 gives -3.
    const struct {
        const char *name;
        const char *text;
        int stored;
        int result;
    } cases[] = {
        { "plus 5", "+5", 10, 15 },      { "minus 3", "-3", 10, 7 },       { "minus from 0", "-3", 0, -3 },
        { "plus 10% half up", "+10%", 25, 28 }, { "minus 10%", "-10%", 20, 18 }, { "plus 100%", "+100%", 7, 14 },
        { "half of 15", "+10%", 15, 17 }, { "minus half", "-50%", 5, 3 },  { "decimal percent", "+2.5%", 200, 205 },
        { "plain", "50", 10, 50 },
    };
    // Each case runs once per engine, because assignment() is told which engine it writes for and
    // the rounding has to match on both.
    for (const char *engine : { "sqlite", "mysql" }) {
        for (const auto &c : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(engine), QLatin1String(c.name))))
                << QString::fromLatin1(engine) << QString::fromLatin1(c.text) << c.stored << c.result;
    }
}

void TestPriceFormula::appliesToTheStoredPrice()
{
    KV_EDITOR_FIXTURE(f);
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(int, result);
    Dbfunc *db = f.db.get();
    const int id = db->insertRecord({ { "title", "A" }, { "price", stored }, { "sale_price", 99 } },
                                    QStringLiteral("items"));
    QVariantList values;
    const QString set = PriceFormula::parse(text).assignment(QStringLiteral("price"), db->isMySql, values);
    // Placeholders are filled in order. assignment() has already added its values for the SET
    // part, so the id for WHERE must come last.
    values << id;
    QVERIFY(EditorSql::exec(db, QStringLiteral("UPDATE items SET price = %1 WHERE id = ?").arg(set), values));
    const QList<QVariantMap> rows =
        EditorSql::select(db, QStringLiteral("SELECT price, sale_price FROM items WHERE id = ?"), { id });
    // Compared as text, because toInt() would turn a stored 27.5 into 28 and hide that the SQL had
    // not rounded.
    QCOMPARE(rows.first().value("price").toString(), QString::number(result));
    // Still the 99 inserted above: changing price must leave the other price column alone.
    QCOMPARE(rows.first().value("sale_price").toInt(), 99);
    // The same outcome where the program works it out itself.
    qint64 computed = 0;
    QVERIFY(PriceFormula::parse(text).applyTo(stored, &computed));
    QCOMPARE(computed, qint64(result));
}

QTEST_MAIN(TestPriceFormula)
#include "tst_priceformula.moc"
