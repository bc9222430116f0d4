#include "MainWindow.h"
#include "ProgramHome.h"

#include "common/WorkerWait.h"
#include "db/Dbfunc.h"
#include "tools/BackupTarget.h"
#include "tools/FolderCompressor.h"
#include "editor/AddItem.h"
#include "widgets/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

// Quitting the real main window over open ad editors: one with changes the
// seller typed asks first, and a "No" keeps the program and the editor as
// they were; an untouched editor asks nothing.
class TestMainWindowQuitAsks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noKeepsTheProgramAndTheEditor_data();
    void noKeepsTheProgramAndTheEditor();
    void restoreNoKeepsTheProgramAndItsData();
    void yesEndsTheProgramAndAsksOnlyForChanges();
    void restoreYesEndsTheProgramForTheRestart();
    void editorClosedDuringAQuestionIsPassedOver();

private:
    // A new main window after the program ended.
    bool restartProgram();
    AddItem *openTypedEditor(const QString &title);
    // A new-ad editor as the seller opens it (Ctrl+N).
    AddItem *openEditor();
    void quitBy(const QString &way);
    // "Datenbank wiederherstellen" with a whole backup of the data.
    void restore();

    ProgramHome m_home;
    MainWindow *w = nullptr;
    QList<MessageBoxRequest> m_questions;
    bool m_answer = false;
    // Runs while a question is open, before it is answered.
    std::function<void(const MessageBoxRequest &)> m_whileAsked;
    QPointer<AddItem> m_typed;
};

void TestMainWindowQuitAsks::initTestCase()
{
    QVERIFY(m_home.use());
    setMessageBoxHandler([this](const MessageBoxRequest &r) {
        if (r.type == MessageBoxRequest::Question) {
            m_questions.append(r);
            if (m_whileAsked)
                std::exchange(m_whileAsked, {})(r);
        }
        return m_answer;
    });
    ProgramHome::rejectSettingsDialogs(this);
    m_home.accepted([](Dbfunc &db) {
        db.insertRecord({ { "platform", "eBay Kleinanzeigen" }, { "accountname", "Anna" }, { "active", 1 } },
                        QStringLiteral("accounts"));
    });
    w = new MainWindow;
    QVERIFY(!w->startupFailed());
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestMainWindowQuitAsks::cleanupTestCase()
{
    delete w;
    setMessageBoxHandler({});
}

AddItem *TestMainWindowQuitAsks::openEditor()
{
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    const int before = w->openWindows.size();
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    if (w->openWindows.size() != before + 1)
        return nullptr;
    auto *editor = qobject_cast<AddItem *>(w->openWindows.last().data());
    if (editor && !QTest::qWaitForWindowExposed(editor))
        return nullptr;
    return editor;
}

void TestMainWindowQuitAsks::quitBy(const QString &way)
{
    if (way == QLatin1String("Beenden"))
        w->findChild<QAction *>(QStringLiteral("actionBeenden_2"), Qt::FindDirectChildrenOnly)->trigger();
    else
        w->close();
}

void TestMainWindowQuitAsks::noKeepsTheProgramAndTheEditor_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Beenden") << "Beenden";
    QTest::newRow("main window's X") << "X";
}

void TestMainWindowQuitAsks::noKeepsTheProgramAndTheEditor()
{
    QFETCH(QString, way);
    if (!m_typed) {
        m_typed = openEditor();
        QVERIFY(m_typed);
        auto *title = m_typed->findChild<QLineEdit *>(QStringLiteral("title"));
        title->setFocus();
        QTest::keyClicks(title, QStringLiteral("Sofa"));
        QVERIFY(m_typed->hasTypedChanges());
    }
    m_questions.clear();
    m_answer = false;
    quitBy(way);
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_questions.first().parent.data(), static_cast<QWidget *>(m_typed.data()));
    QVERIFY2(m_questions.first().text.contains(QStringLiteral("„Neue Anzeige: Sofa“")),
             qPrintable(m_questions.first().text));
    QTest::qWait(50);
    QVERIFY(m_typed);
    QVERIFY(m_typed->isVisible());
    QCOMPARE(m_typed->findChild<QLineEdit *>(QStringLiteral("title"))->text(), QStringLiteral("Sofa"));
    QVERIFY(w->isVisible());
    QVERIFY(!isAppDown());
    QCOMPARE(w->openWindows.size(), 1);
}

void TestMainWindowQuitAsks::restore()
{
    const QString archive = m_home.filePath(QStringLiteral("ganz.backup"));
    if (!QFileInfo::exists(archive)) {
        FolderCompressor job(w->db->dataPath(), archive);
        job.work();
    }
    BackupTarget::setChooser([archive](const QString &) { return archive; });
    w->findChild<QAction *>(QStringLiteral("actionDatenbank_wiederherstellen"))->trigger();
    BackupTarget::setChooser({});
}

// The restore ends the program: an editor with the seller's changes is
// asked first, and a "No" keeps the program, the editor and the data as
// they were, with nothing waiting for a restart.
void TestMainWindowQuitAsks::restoreNoKeepsTheProgramAndItsData()
{
    QVERIFY(m_typed);
    QVERIFY(m_typed->hasTypedChanges());
    const QString target = BackupTarget::restoreFolder(w->db->dataPath());
    m_questions.clear();
    m_answer = false;
    restore();
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_questions.first().parent.data(), static_cast<QWidget *>(m_typed.data()));
    QTest::qWait(50);
    QVERIFY(m_typed);
    QVERIFY(m_typed->isVisible());
    QVERIFY(m_typed->hasTypedChanges());
    QVERIFY(w->isVisible());
    QVERIFY(!isAppDown());
    QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), QString());
    QVERIFY(!QFileInfo::exists(target));
}

void TestMainWindowQuitAsks::yesEndsTheProgramAndAsksOnlyForChanges()
{
    QVERIFY(m_typed);
    QPointer<AddItem> untouched = openEditor();
    QVERIFY(untouched);
    QVERIFY(!untouched->hasTypedChanges());
    m_questions.clear();
    m_answer = true;
    quitBy(QStringLiteral("Beenden"));
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_questions.first().parent.data(), static_cast<QWidget *>(m_typed.data()));
    QTRY_VERIFY(!m_typed);
    QTRY_VERIFY(!untouched);
    QVERIFY(isAppDown());
}

// Answered yes, the restore is recorded and the program ends the normal
// way, the editor closing without a second question.
void TestMainWindowQuitAsks::restoreYesEndsTheProgramForTheRestart()
{
    QVERIFY(restartProgram());
    m_typed = openTypedEditor(QStringLiteral("Tisch"));
    QVERIFY(m_typed);
    const QString target = BackupTarget::restoreFolder(w->db->dataPath());
    m_questions.clear();
    m_answer = true;
    restore();
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_questions.first().parent.data(), static_cast<QWidget *>(m_typed.data()));
    QTRY_VERIFY(!m_typed);
    QVERIFY(isAppDown());
    QVERIFY(!w->isVisible());
    QCOMPARE(w->db->getOption(QStringLiteral("RESTOREMODE")), target);
    QVERIFY(QFileInfo(target).isDir());
}

bool TestMainWindowQuitAsks::restartProgram()
{
    delete w;
    Dbfunc::removeAllConnections();
    ProgramHome::endedProgramRestarts();
    w = new MainWindow;
    if (w->startupFailed())
        return false;
    w->show();
    return QTest::qWaitForWindowExposed(w) && !isAppDown();
}

AddItem *TestMainWindowQuitAsks::openTypedEditor(const QString &text)
{
    AddItem *editor = openEditor();
    if (!editor)
        return nullptr;
    auto *title = editor->findChild<QLineEdit *>(QStringLiteral("title"));
    title->setFocus();
    QTest::keyClicks(title, text);
    return editor->hasTypedChanges() ? editor : nullptr;
}

// A question waits for the seller in a loop of its own, and an editor the
// seller closes meanwhile is deleted: the quit passes over it and ends the
// program.
void TestMainWindowQuitAsks::editorClosedDuringAQuestionIsPassedOver()
{
    QVERIFY(restartProgram());
    QPointer<AddItem> sofa = openTypedEditor(QStringLiteral("Sofa"));
    QVERIFY(sofa);
    QPointer<AddItem> tisch = openTypedEditor(QStringLiteral("Tisch"));
    QVERIFY(tisch);
    m_questions.clear();
    m_answer = true;
    bool closedMeanwhile = false;
    m_whileAsked = [&](const MessageBoxRequest &first) {
        QPointer<AddItem> other = first.parent.data() == sofa.data() ? tisch : sofa;
        QTimer::singleShot(0, other.data(), &QWidget::close);
        QEventLoop question;
        QTimer::singleShot(200, &question, &QEventLoop::quit);
        question.exec();
        closedMeanwhile = !other;
    };
    quitBy(QStringLiteral("Beenden"));
    QVERIFY(closedMeanwhile);
    // The quit's question and the closed editor's own.
    QCOMPARE(m_questions.size(), 2);
    QTRY_VERIFY(!sofa && !tisch);
    QVERIFY(isAppDown());
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(TestMainWindowQuitAsks)
#include "tst_mainwindow_quitasks.moc"
