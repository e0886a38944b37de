// The main window starts offscreen and closes cleanly.
#include "kit/testmain.h"

#include "ui/mainwindow.h"

// Shows one MainWindow, checks its title prefix and that Arg returns the path given to SetArg,
// then closes and deletes it.
class TestMainWindowSmoke : public QObject
{
    Q_OBJECT

private slots:
    void startsAndCloses()
    {
        auto *window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("VexloManager")));
        window->SetArg(QStringLiteral("/tmp/only-first.vxl"));
        QCOMPARE(window->Arg(), QStringLiteral("/tmp/only-first.vxl"));
        QVERIFY(window->close());
        delete window;
        // Checked after the delete, so calls recorded while closing or destroying the window count
        // too.
        QVERIFY(TestKit::Prompts().calls.isEmpty());
    }
};

VEXLO_TEST_MAIN(TestMainWindowSmoke)
#include "tst_mainwindowsmoke.moc"
