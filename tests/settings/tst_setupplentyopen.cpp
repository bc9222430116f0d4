/*
 * Checks two ways to the SetupPlentymarkets dialog: a click on the settings' add button, and
 * InterfaceDialogs::create() with the type name. The first runs the dialog modally and closes it
 * from a timer, the second only builds it and looks at its class.
 */
#include "DbTestEngine.h"
#include "MessageBoxRecorder.h"

#include "settings/InterfaceDialogs.h"
#include "settings/Setup.h"
#include "shops/setup/SetupPlentymarkets.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// The settings' interface tab opens the plentymarkets dialog for the kind.
class TstSetupPlentyOpen : public QObject
{
    Q_OBJECT

private slots:
    void addButtonOpensTheDialog()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        MessageBoxRecorder boxes;
        Setup setup;
        bool opened = false;
        // Queued before the click, because click() returns only after the modal dialog has been
        // closed. The timer runs in that dialog's event loop.
        QTimer::singleShot(0, [&opened] {
            auto *d = qobject_cast<SetupPlentymarkets *>(QApplication::activeModalWidget());
            opened = d != nullptr;
            if (d)
                d->reject();
        });
        auto *add = setup.findChild<QPushButton *>(QStringLiteral("AddExtApi_Plenty"));
        QVERIFY(add);
        add->click();
        QVERIFY(opened);
    }

    void storedKindOpensTheDialog()
    {
        DbTestEngine env(QStringLiteral("sqlite"));
        QVERIFY(env.isValid());
        auto db = env.openMain();
        InterfaceDialogRequest request;
        request.id = 0;
        request.type = QStringLiteral("PlentyMarkets");
        // Created without a parent, so the unique_ptr is its only owner and deletes it when the
        // test ends.
        std::unique_ptr<QDialog> d(InterfaceDialogs::create(request, nullptr));
        QVERIFY(qobject_cast<SetupPlentymarkets *>(d.get()));
    }
};

QTEST_MAIN(TstSetupPlentyOpen)
#include "tst_setupplentyopen.moc"
