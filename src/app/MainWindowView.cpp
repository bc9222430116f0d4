// The "Ansicht" menu and the saved window layout.

#include "MainWindow.h"

#include "ui_MainWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSettings>

#include "common/ProgramSettings.h"
#include "community/CommunityWidget.h"
#include "db/Dbfunc.h"
#include "messages/Conversations.h"
#include "widgets/MessageBoxes.h"

namespace {

// Both limits can be reached, because the handlers refuse only when the step already stands on
// one: 5 still goes to 6.
constexpr int LargestTextStep = 6;
constexpr int SmallestTextStep = -6;

} // namespace

void MainWindow::on_actionToolbar_anzeigen_2_triggered()
{
    // isHidden() reports the bar's own flag and not whether it is on screen, so the toggle also
    // works while the window itself is not visible.
    ui->mainToolBar->setHidden(!ui->mainToolBar->isHidden());
    ui->actionToolbar_anzeigen_2->setChecked(!ui->mainToolBar->isHidden());
}

void MainWindow::on_actionStatusbar_anzeigen_triggered()
{
    ui->statusBar->setHidden(!ui->statusBar->isHidden());
    ui->actionStatusbar_anzeigen->setChecked(!ui->statusBar->isHidden());
}

void MainWindow::on_actionToolbar_verkleinern_triggered()
{
    // Icons follow the tree's font only when its lines are taller than 16 pixels: a height of 20
    // gives 22 by 22 icons, while 16 leaves the icon size alone.
    const int lineHeight = QFontMetrics(ui->treeView->font()).height();
    if (lineHeight > 16)
        ui->mainToolBar->setIconSize(QSize(lineHeight + 2, lineHeight + 2));
    const bool small = ui->actionToolbar_verkleinern->isChecked();
    ui->mainToolBar->setToolButtonStyle(small ? Qt::ToolButtonTextBesideIcon
                                              : Qt::ToolButtonTextUnderIcon);
    if (db)
        db->setOption(QStringLiteral("toolbarstyle"), small ? QStringLiteral("2") : QStringLiteral("1"));
    ui->actionToolbar_verkleinern->setChecked(small);
}

void MainWindow::on_actionAktivit_ten_anzeigen_triggered()
{
    ui->RightActWidget->setHidden(!ui->RightActWidget->isHidden());
    const bool shown = !ui->RightActWidget->isHidden();
    ui->actionAktivit_ten_anzeigen->setChecked(shown);
    if (db)
        db->setOption(QStringLiteral("RightActWidget"), shown ? QString() : QStringLiteral("hidden"));
}

// The next step is counted from the application property, so it is set even without a database.
// The stored key ends in the localName property, which keeps a separate step for each such name.
static void storeTextStep(Dbfunc *db, int step)
{
    qApp->setProperty("TextSizeSteps", step);
    if (db)
        db->setOption(QStringLiteral("ts_") + qApp->property("localName").toString(),
                      QString::number(step));
}

void MainWindow::on_actionSchriftgr_e_vergr_ern_triggered()
{
    // An unset property converts to 0, so the first enlargement stores step 1.
    const int step = qApp->property("TextSizeSteps").toInt();
    if (step >= LargestTextStep) {
        showMessage(this, tr("Das ist zu groß, kann man kaum noch lesen"), 0);
        return;
    }
    storeTextStep(db, step + 1);
    if (conversations) {
        QWidget *area = conversations->messageArea();
        QFont font = area->font();
        font.setPointSize(font.pointSize() + 1);
        area->setFont(font);
        conversations->reloadList(conversations->currentFolder, QString(), false);
    }
    if (communityWidget) {
        communityWidget->applyTextSize();
        communityWidget->reloadMessages();
    }
}

void MainWindow::on_actionSchriftgr_e_verkleinern_triggered()
{
    const int step = qApp->property("TextSizeSteps").toInt();
    if (step <= SmallestTextStep) {
        showMessage(this, tr("Das ist zu klein, kann man kaum noch lesen"), 0);
        return;
    }
    storeTextStep(db, step - 1);
    if (conversations) {
        conversations->applyTextSize();
        conversations->reloadList(conversations->currentFolder, QString(), false);
    }
    if (communityWidget) {
        communityWidget->applyTextSize();
        communityWidget->reloadMessages();
    }
}

void MainWindow::applyFirstStartLayout()
{
    // The splitters' sizes until the seller has moved them (a stored state
    // replaces these): the left column wide enough for folder names, the
    // tree with most of its height and the chat list below it a few rows;
    // a wider window widens the ad list, not the columns beside it.
    const QFontMetrics metrics(ui->treeView->font());
    // A font height of 15 gives 21, so the floor of 22 applies. With characters 7 wide on average,
    // the left column then gets 210 + 88 = 298 pixels.
    const int rowHeight = qMax(metrics.height() + 6, 22);
    const int left = metrics.averageCharWidth() * 30 + 4 * rowHeight;
    // The splitter may not have its final width before the window is laid out, so the larger of
    // the two widths counts.
    const int total = qMax(ui->splitter_3->width(), width());
    ui->splitter_3->setStretchFactor(0, 0);
    ui->splitter_3->setStretchFactor(1, 1);
    ui->splitter_3->setSizes({ left, qMax(1, total - left) });
    const int chatRows = 5;
    const int chat = rowHeight * (chatRows + 1);
    const int tall = qMax(ui->splitter_2->height(), height() - 120);
    ui->splitter_2->setStretchFactor(0, 1);
    ui->splitter_2->setStretchFactor(1, 0);
    // Rows of 22 make the chat 132 high, and a tall of 680 leaves the tree 548. The tree is never
    // given less than the chat; QSplitter scales both sizes to the space it really has.
    ui->splitter_2->setSizes({ qMax(chat, tall - chat), chat });
    const int activity = metrics.averageCharWidth() * 40 + 2 * rowHeight;
    // This splitter shares only what the left column leaves: of 1200 - 298 = 902 pixels the
    // activities take 324 and the ad list 578.
    const int list = qMax(ui->splitter->width(), total - left);
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 0);
    ui->splitter->setSizes({ qMax(1, list - activity), activity });
}

// Missing keys give empty byte arrays, which the restore calls reject without changing anything,
// so sizes set earlier stay. applyFirstStartLayout() has to run before this, or it would overwrite
// the stored splitter sizes.
void MainWindow::restoreWindowLayout()
{
    const QSettings settings = programSettings();
    restoreGeometry(settings.value(QStringLiteral("MainWindow/geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("MainWindow/windowState")).toByteArray(), 0);
    ui->splitter_3->restoreState(settings.value(QStringLiteral("splitter_3/geometry")).toByteArray());
    ui->splitter_2->restoreState(settings.value(QStringLiteral("splitter_2/geometry")).toByteArray());
    ui->splitter->restoreState(settings.value(QStringLiteral("splitter/geometry")).toByteArray());
}
