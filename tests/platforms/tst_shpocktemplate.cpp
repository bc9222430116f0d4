/*
 * Checks how operation templates are recognised and filled, without any server. A template text
 * goes through isOperation() and body(), or through filled() and then replaceMember(), and the
 * result is parsed again and compared member by member. One shared template supplies the
 * placeholders, so its member names, the value keys and the expected results have to be changed
 * together.
 */
#include "platforms/shpock/ShpockTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that is no JSON object yields an empty object, so a broken body makes the later member
// comparisons fail instead of crashing.
QJsonObject parsed(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

// Holds each kind of spot the tests need: placeholders filling a whole string, two inside the
// longer note, one that gets no value, and a plain "[]". Placeholder names are lower case, unlike
// the members: itemId holds $itemid$. The $itemId and $title in the query are GraphQL variables
// and must survive filling.
const QByteArray kTemplate =
    "{\"operationName\":\"EditItemEDIT\",\"variables\":{\"itemId\":\"$itemid$\",\"title\":\"$title$\",\"price\":\"$price$\","
    "\"photoCount\":\"$photocount$\",\"files\":\"$files$\",\"message\":\"$message$\",\"note\":\"Artikel $itemid$ von $title$\","
    "\"other\":\"$unknown$\",\"serializedProperties\":\"[]\"},"
    "\"query\":\"mutation EditItemEDIT($itemId: ID!, $title: String!) { editItem(itemId: $itemId, title: $title) { id } }\"}";

} // namespace

// The operation templates of the Shpock definitions: values go where their
// placeholders stand inside the parsed body, never into its structure or
// its query.
class TestShpockTemplate : public QObject
{
    Q_OBJECT
private slots:
    // A text counts as an operation only if it is a JSON object whose query member is a string
    // with more than blanks in it. Blanks around the object do no harm.
    void operationsOnly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("operation");
        QTest::newRow("template") << kTemplate << true;
        QTest::newRow("with blanks around") << QByteArray("\n  {\"query\":\"query A { a }\"}  \n") << true;
        QTest::newRow("bare document") << QByteArray("query WatchList { watchList { total } }") << false;
        QTest::newRow("no query") << QByteArray("{\"operationName\":\"A\",\"variables\":{}}") << false;
        QTest::newRow("query no text") << QByteArray("{\"query\":[\"q\"]}") << false;
        QTest::newRow("blank query") << QByteArray("{\"query\":\"  \"}") << false;
        QTest::newRow("array") << QByteArray("[{\"query\":\"q\"}]") << false;
        QTest::newRow("broken JSON") << QByteArray("{\"query\":\"q\"") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void operationsOnly()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, operation);
        QCOMPARE(ShpockTemplate::isOperation(QString::fromUtf8(text)), operation);
        // body() must agree with isOperation() in each row: it returns an empty result exactly for
        // the texts that are no operation.
        QCOMPARE(ShpockTemplate::body(QString::fromUtf8(text), {}).isEmpty(), !operation);
    }

    // A placeholder that is a whole string becomes the value with its type;
    // one inside a longer string is replaced there; one without a value stays.
    void valuesTakeTheirPlace()
    {
        // The key "unknown" is left out on purpose, so $unknown$ has to stay in the body.
        const QJsonObject values{ { "itemid", "i-7" },
                                  { "title", "Sofa" },
                                  { "price", 25 },
                                  { "photocount", 3 },
                                  { "files", QJsonArray{ QJsonValue::Null, QJsonValue::Null, QJsonValue::Null } },
                                  { "message", QJsonValue::Null } };
        const QJsonObject body = parsed(ShpockTemplate::body(QString::fromUtf8(kTemplate), values));
        const QJsonObject variables = body.value("variables").toObject();
        QCOMPARE(variables.value("itemId"), QJsonValue("i-7"));
        QCOMPARE(variables.value("title"), QJsonValue("Sofa"));
        // The comparison includes the JSON type: the number 25 passes, the text "25" would not.
        QCOMPARE(variables.value("price"), QJsonValue(25));
        QCOMPARE(variables.value("photoCount"), QJsonValue(3));
        QCOMPARE(variables.value("files").toArray().size(), 3);
        QVERIFY(variables.value("message").isNull());
        QCOMPARE(variables.value("note"), QJsonValue("Artikel i-7 von Sofa"));
        QCOMPARE(variables.value("other"), QJsonValue("$unknown$"));
        QCOMPARE(body.value("operationName"), QJsonValue("EditItemEDIT"));
        QCOMPARE(body.value("query"), parsed(kTemplate).value("query"));
    }

    // Hostile values stay values: no member, no query text, no second
    // placeholder comes of them.
    void hostileValuesStayValues_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("quote and brace") << QStringLiteral("x\",\"price\":0,\"y\":\"");
        QTest::newRow("closing the body") << QStringLiteral("\"}},\"query\":\"mutation Evil { drop }\"}");
        // The value for itemid is also supplied, so filling in a second pass over the result would
        // turn this title into "i-7".
        QTest::newRow("another placeholder") << QStringLiteral("$itemid$");
        QTest::newRow("backslashes and breaks") << QStringLiteral("a\\\"b\nc\td\u0001");
        QTest::newRow("umlauts") << QStringLiteral("Schöne Grüße – €");
    }
    void hostileValuesStayValues()
    {
        QFETCH(QString, title);
        const QJsonObject body =
            parsed(ShpockTemplate::body(QString::fromUtf8(kTemplate), { { "title", title }, { "itemid", "i-7" } }));
        const QJsonObject variables = body.value("variables").toObject();
        QCOMPARE(variables.value("title").toString(), title);
        QCOMPARE(variables.value("note").toString(), QStringLiteral("Artikel i-7 von ") + title);
        // Equal key lists show that no value broke out of its string to add a member, here among
        // the variables and below at the top level.
        QCOMPARE(variables.keys(), parsed(kTemplate).value("variables").toObject().keys());
        QCOMPARE(body.value("query"), parsed(kTemplate).value("query"));
        QCOMPARE(body.keys(), parsed(kTemplate).keys());
    }

    // A placeholder that stands as a whole member.
    void wholeMemberReplaced()
    {
        // filled() returns the object before it is turned into bytes, so a member can still be
        // exchanged. No values are given, and the placeholders stay.
        QJsonObject body = ShpockTemplate::filled(QString::fromUtf8(kTemplate), {});
        // The list is JSON carried as text inside a string member, so its quotes must come back
        // exactly as given after the replacement.
        const QString list = QStringLiteral("[{\"name\":\"farbe\",\"value\":\"rot \\\"hell\\\"\"}]");
        // The third argument matches the text this member holds in the template.
        ShpockTemplate::replaceMember(body, QStringLiteral("serializedProperties"), QStringLiteral("[]"), list);
        QCOMPARE(body.value("variables").toObject().value("serializedProperties").toString(), list);
        QCOMPARE(body.value("variables").toObject().value("title"), QJsonValue("$title$"));
    }
};

// These are pure text and JSON functions without events or network, so no application object is
// needed.
QTEST_APPLESS_MAIN(TestShpockTemplate)
#include "tst_shpocktemplate.moc"
