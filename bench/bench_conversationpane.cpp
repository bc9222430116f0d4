#include "BenchRegistry.h"
#include "TestDataDir.h"

#include "common/AttachmentFiles.h"
#include "db/Dbfunc.h"
#include "messages/ConversationListRole.h"
#include "messages/ConversationListWidget.h"
#include "messages/Conversations.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QSqlQuery>

#include <unistd.h>

// The conversation pane: conversations of 300 messages with 30 pictures of
// 4000 x 3000 each (every picture a file of its own, so none is decoded
// before its conversation is shown). Figures: the first conversation shown,
// arrowing down through the others (each shown until the next key), and a
// new message arriving for the shown conversation while a reply is typed.
// KV_BENCH_CONVERSATIONPANE_FULL=1 arrows through 200 conversations
// (default 5); KV_BENCH_CONVERSATIONPANE_COUNT sets any other number.
namespace {

constexpr int kMessages = 300;
constexpr int kPictures = 30;

int conversationCount()
{
    if (qEnvironmentVariableIsSet("KV_BENCH_CONVERSATIONPANE_COUNT"))
        return qMax(2, qEnvironmentVariableIntValue("KV_BENCH_CONVERSATIONPANE_COUNT"));
    return qEnvironmentVariableIntValue("KV_BENCH_CONVERSATIONPANE_FULL") == 1 ? 200 : 5;
}

// A photo-like picture (gradients and noise), so that decoding costs what a
// camera's picture costs.
QImage photo()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(random.bounded(40u));
            line[x] = qRgb((x / 16 + n) & 0xff, (y / 12 + n) & 0xff, ((x + y) / 28 + n) & 0xff);
        }
    }
    return image;
}

QJsonObject message(int n, const QString &date)
{
    return { { QStringLiteral("boundness"), n % 2 ? QStringLiteral("OUTBOUND") : QStringLiteral("INBOUND") },
             { QStringLiteral("type"), QStringLiteral("MESSAGE") },
             { QStringLiteral("textShort"),
               QStringLiteral("Nachricht %1: Hallo, ist das Sofa noch zu haben? Ich könnte am Samstag vorbeikommen "
                              "und es abholen, siehe https://example.org/sofa/%1").arg(n) },
             { QStringLiteral("receivedDate"), date } };
}

QString record(const QList<QJsonObject> &messages)
{
    QJsonArray a;
    for (const QJsonObject &m : messages)
        a.append(m);
    return QString::fromUtf8(QJsonDocument(QJsonObject { { QStringLiteral("messages"), a } }).toJson(QJsonDocument::Compact));
}

// Shown as the user sees it: the posted layout requests run and the whole
// window painted (list, messages and reply area).
void showNow(Conversations &c)
{
    QCoreApplication::processEvents();
    c.repaint();
}

} // namespace

KV_BENCH("conversationpane")
{
    const int count = conversationCount();
    TestDataDir dir;
    qApp->setProperty("datadir", dir.path());
    Dbfunc main(dir.path(), nullptr);
    const QString folder = main.messagesImagesPath();
    QDir().mkpath(folder);
    const QString source = QDir(dir.path()).filePath(QStringLiteral("photo.jpg"));
    photo().save(source, "JPEG", 85);
    BenchRegistry::report(QStringLiteral("conversation pane: picture file"), QFileInfo(source).size() / 1024.0, "KB");

    const int account = main.insertRecord({ { "accountname", "Laden" }, { "username", "laden@example.org" },
                                            { "platform", "eBay Kleinanzeigen" } },
                                          QStringLiteral("accounts"));
    main.database.transaction();
    QList<QJsonObject> lastMessages;
    for (int c = 0; c < count; ++c) {
        QList<QJsonObject> messages;
        for (int i = 0; i < kMessages; ++i) {
            QJsonObject m = message(i, QDateTime(QDate(2024, 3, 1), QTime(8, 0)).addSecs(i * 600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            if (i % (kMessages / kPictures) == 0) {
                const QString url = QStringLiteral("https://img.example/%1/%2").arg(c).arg(i);
                // A hard link: a file of its own for the program, no disk.
                const QString name = QDir(folder).filePath(AttachmentFiles::storedName(url, QStringLiteral("p.jpg")));
                if (::link(QFile::encodeName(source).constData(), QFile::encodeName(name).constData()) != 0)
                    QFile::copy(source, name);
                m.insert(QStringLiteral("attachments"),
                         QJsonArray { QJsonObject { { QStringLiteral("url"), url }, { QStringLiteral("title"), QStringLiteral("p.jpg") } } });
            }
            messages << m;
        }
        if (c == 0)
            lastMessages = messages;
        main.insertRecord({ { "account", account }, { "platform", "eBay Kleinanzeigen" }, { "role", "seller" },
                            { "buyername", QStringLiteral("Käufer %1").arg(c) }, { "adtitle", "Sofa" }, { "adid", "42" },
                            { "cid", QStringLiteral("c-%1").arg(c) },
                            { "receiveddate", QDateTime(QDate(2024, 3, 10), QTime(12, 0)).addSecs(-c * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) },
                            { "jsontextdata", record(messages) } },
                          QStringLiteral("conversationsx"));
    }
    main.database.commit();

    {
        Conversations c;
        c.resize(1400, 900);
        c.show();
        QCoreApplication::processEvents();

        // Every conversation in the list, not the first 150.
        auto *limit = c.findChild<QComboBox *>(QStringLiteral("Limitor"));
        limit->setCurrentIndex(limit->findData(0));
        QElapsedTimer t;
        t.start();
        c.reloadList(0, QString(), false);
        showNow(c);
        BenchRegistry::report(QStringLiteral("conversation pane: first conversation shown (%1 messages, %2 pictures)")
                                  .arg(kMessages).arg(kPictures),
                              t.nsecsElapsed() / 1e6, "ms");
        BenchRegistry::report(QStringLiteral("conversation pane: widgets in the pane"), c.paneWidgets.size(), "widgets");

        ConversationListWidget *list = c.messageList();
        double worst = 0;
        double sum = 0;
        for (int row = 1; row < list->count(); ++row) {
            t.restart();
            list->setCurrentRow(row);
            showNow(c);
            const double ms = t.nsecsElapsed() / 1e6;
            worst = qMax(worst, ms);
            sum += ms;
            // The widgets of the conversation left behind go, as the event
            // loop deletes them between two keys.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const int steps = qMax(1, list->count() - 1);
        BenchRegistry::report(QStringLiteral("conversation pane: arrowing through %1 conversations, mean").arg(list->count()), sum / steps, "ms");
        BenchRegistry::report(QStringLiteral("conversation pane: arrowing through %1 conversations, slowest").arg(list->count()), worst, "ms");

        // A reply being typed in the first conversation, then a new message.
        list->setCurrentRow(0);
        showNow(c);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *field = c.findChild<QPlainTextEdit *>(QStringLiteral("messageField"));
        field->setPlainText(QStringLiteral("Gerne, am Samstag passt es."));
        field->moveCursor(QTextCursor::End);
        lastMessages << message(kMessages, QStringLiteral("2024-03-10 12:01:00"));
        QSqlQuery update(main.database);
        update.prepare(QStringLiteral("UPDATE conversationsx SET jsontextdata = ?, unread = 1 WHERE id = ?"));
        update.addBindValue(record(lastMessages));
        update.addBindValue(list->item(0)->data(ConversationListRole::Id).toLongLong());
        update.exec();
        t.restart();
        c.messageArrived(c.selectedConversationId(), true);
        showNow(c);
        BenchRegistry::report(QStringLiteral("conversation pane: message arrived for the shown conversation (%1 messages)")
                                  .arg(kMessages + 1),
                              t.nsecsElapsed() / 1e6, "ms");
        BenchRegistry::report(QStringLiteral("conversation pane: reply untouched"),
                              field->toPlainText() == QLatin1String("Gerne, am Samstag passt es.") ? 1 : 0, "");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Dbfunc::removeAllConnections();
}
