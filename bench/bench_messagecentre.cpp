#include "BenchRegistry.h"
#include "DataGenerator.h"
#include "TestDataDir.h"

#include "db/Dbfunc.h"
#include "messages/ConversationListItem.h"
#include "messages/ConversationListWidget.h"
#include "messages/Conversations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSqlQuery>

// The message centre over a large mailbox: conversations of about 10 KB
// each over five accounts, one in ten archived. Figures: the first 150 rows
// of the inbox shown (query, rows and the first conversation in the pane),
// "Alle anzeigen" (the list filled, shown and painted, its rows on screen
// read), an "Im Text" search for a word that only a message text
// holds, and the painting of one row (also while "Alle anzeigen" lists
// every conversation). KV_BENCH_MESSAGECENTRE_FULL=1 runs
// 50 000 conversations (default 5 000); KV_BENCH_MESSAGECENTRE_CONVERSATIONS
// sets any other number.
namespace {

int conversationCount()
{
    if (qEnvironmentVariableIsSet("KV_BENCH_MESSAGECENTRE_CONVERSATIONS"))
        return qEnvironmentVariableIntValue("KV_BENCH_MESSAGECENTRE_CONVERSATIONS");
    return qEnvironmentVariableIntValue("KV_BENCH_MESSAGECENTRE_FULL") == 1 ? 50000 : 5000;
}

// Shown: the layout and one paint of what is on screen.
void showNow(Conversations &c)
{
    QCoreApplication::processEvents();
    c.repaint();
}

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// One row painted (microseconds), the first 150 rows painted over and
// over, their pictures decoded and their columns read (as while scrolling).
double rowPaintUs(ConversationListWidget *list)
{
    QImage canvas(list->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    const int rows = qMin(list->count(), 150);
    QPainter painter(&canvas);
    auto paintRows = [&] {
        for (int i = 0; i < rows; ++i) {
            const QModelIndex index = list->model()->index(i, 0);
            option.rect = QRect(QPoint(0, 0), list->itemDelegate()->sizeHint(option, index));
            option.state = i == 0 ? QStyle::State_Selected | QStyle::State_Enabled : QStyle::State_Enabled;
            list->itemDelegate()->paint(&painter, option, index);
        }
    };
    paintRows();
    const int rounds = 20;
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < rounds; ++r)
        paintRows();
    return t.nsecsElapsed() / 1e3 / (rounds * qMax(1, rows));
}

} // namespace

KV_BENCH("messagecentre")
{
    const int count = conversationCount();
    TestDataDir dir;
    qApp->setProperty("datadir", dir.path());
    DataGenerator::Counts counts;
    counts.ads = 2000;
    counts.folders = 50;
    counts.conversations = count;
    counts.accounts = 5;
    counts.conversationAccounts = 5;
    counts.conversationKb = 10;
    counts.archivedEvery = 10;
    QString error;
    QElapsedTimer fill;
    fill.start();
    if (!DataGenerator::fillDataDir(dir.path(), counts, &error)) {
        BenchRegistry::report(QStringLiteral("message centre: data could not be written: ") + error, 0, "");
        return;
    }
    BenchRegistry::report(QStringLiteral("message centre: %1 conversations written").arg(count), msSince(fill), "ms");

    Dbfunc main(dir.path(), nullptr);
    // Pictures of the rows: a few ad pictures that many rows share.
    const QString pictures = main.messagesImagesPath();
    QDir().mkpath(pictures);
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(90, 140, 200));
    for (int i = 0; i < 20; ++i)
        picture.save(QDir(pictures).filePath(QStringLiteral("ad%1.jpg").arg(i)), "JPEG", 85);
    main.execSql(QStringLiteral("UPDATE conversationsx SET adimage = 'ad' || (id % 20) || '.jpg'"));

    {
        Conversations c;
        c.resize(1400, 900);
        c.show();
        QCoreApplication::processEvents();

        QElapsedTimer t;
        t.start();
        c.reloadList(0, QString(), false);
        showNow(c);
        BenchRegistry::report(QStringLiteral("message centre: first 150 inbox rows shown of %1").arg(count), msSince(t), "ms");
        BenchRegistry::report(QStringLiteral("message centre: rows"), c.messageList()->count(), "rows");

        auto *limit = c.findChild<QComboBox *>(QStringLiteral("Limitor"));
        t.restart();
        limit->setCurrentIndex(limit->findData(0));
        showNow(c);
        BenchRegistry::report(QStringLiteral("message centre: \"Alle anzeigen\""), msSince(t), "ms");
        BenchRegistry::report(QStringLiteral("message centre: rows of \"Alle anzeigen\""), c.messageList()->count(), "rows");
        // What the figure covers: the rows on screen read and painted (the
        // others are read when they are shown or asked for).
        {
            ConversationListWidget *list = c.messageList();
            int onScreen = 0, read = 0;
            for (int i = 0; i < list->count(); ++i) {
                if (!list->visualItemRect(list->item(i)).intersects(list->viewport()->rect())) {
                    if (onScreen > 0)
                        break;
                    continue;
                }
                ++onScreen;
                QListWidgetItem *item = list->item(i);
                if (item->type() != ConversationListItem::kType || static_cast<ConversationListItem *>(item)->isRead())
                    ++read;
            }
            BenchRegistry::report(QStringLiteral("message centre: rows on screen of \"Alle anzeigen\", read when shown"),
                                  read, onScreen > 0 && read == onScreen ? "rows (all)" : "rows (NOT ALL)");
        }
        // The same rows painted while the list holds every conversation.
        BenchRegistry::report(QStringLiteral("message centre: one row painted, \"Alle anzeigen\" listed"),
                              rowPaintUs(c.messageList()), "us");
        limit->setCurrentIndex(0);
        showNow(c);

        // The word stands in one message of one conversation in a thousand.
        auto *search = c.findChild<QLineEdit *>(QStringLiteral("SearchByConv"));
        auto *inText = c.findChild<QCheckBox *>(QStringLiteral("SearchByConvInText"));
        search->setText(QStringLiteral("Zitronenpresse"));
        t.restart();
        inText->click();
        showNow(c);
        BenchRegistry::report(QStringLiteral("message centre: \"Im Text\" search"), msSince(t), "ms");
        BenchRegistry::report(QStringLiteral("message centre: rows found"), c.messageList()->count(), "rows");
        search->clear();
        showNow(c);

        BenchRegistry::report(QStringLiteral("message centre: one row painted"), rowPaintUs(c.messageList()), "us");
    }
    Dbfunc::removeAllConnections();
}
