// Entry point of every test executable: a fresh HOME and XDG folders per run,
// headless platform, and the prompter and opener seams answered by the kit.
#pragma once

#include "kit/failat.h"
#include "kit/testprompter.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QTest>

namespace TestKit {
// Makes a temporary HOME (with XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME
// below it) before the application exists, so settings never touch the user's.
void PrepareEnvironment();
// Installs the test prompter and the recording opener.
void InstallSeams();
// Gives the application object the parts the window's library makes (the data
// table and the production test); for tests that link that library. Exports
// and reports written beside the window are over when their action returns.
void InstallWindowSeams();
// The temporary home folder of this run.
QString Home();
// Statuses the program asked to end with since the last clear; the process
// itself never ends.
QList<int> &EndStatuses();
// Empties the settings store and writes values into its group "Settings".
void ReplaceStoredSettings(const QVariantMap &values);
// A first start of the program: an empty settings store and no users folder,
// so that no user administration is left from an earlier test (an empty store
// beside a users file keeps the user administration on).
void StartAfresh();
// The arguments the test runs with: those given, or, given none while the
// environment names a share of the program ("VEXLO_TEST_SHARD=k/n"), the
// rows numbered k, k + n, k + 2n ... of all its test functions' rows in the
// order they run (a function without rows counts as one).
QStringList TestArguments(const QMetaObject &test, int argc, char *argv[]);
}  // namespace TestKit

// A test of the core runs without widgets (VEXLO_CORE_TEST, set by the build).
#ifdef VEXLO_CORE_TEST
#include <QGuiApplication>
#define VEXLO_TEST_APPLICATION QGuiApplication
#define VEXLO_TEST_WINDOW_SEAMS()
#else
#include <QApplication>
#define VEXLO_TEST_APPLICATION QApplication
#define VEXLO_TEST_WINDOW_SEAMS() TestKit::InstallWindowSeams()
#endif

#define VEXLO_TEST_MAIN(TestObject) VEXLO_TEST_MAIN_STARTING(TestObject, )

// The same for a test that makes calls of its own process fail (kit/failat.h):
// the program starts itself again under the failure injector first.
#define VEXLO_TEST_MAIN_WITH_FAILURES(TestObject) VEXLO_TEST_MAIN_STARTING(TestObject, FailAt::Preload(argc, argv);)

#define VEXLO_TEST_MAIN_STARTING(TestObject, first) \
    int main(int argc, char *argv[])                \
    {                                               \
        first                                       \
        TestKit::PrepareEnvironment();              \
        VEXLO_TEST_APPLICATION app(argc, argv);     \
        app.setAttribute(Qt::AA_Use96Dpi, true);    \
        TestKit::InstallSeams();                    \
        VEXLO_TEST_WINDOW_SEAMS();                  \
        TestObject tc;                              \
        QTEST_SET_MAIN_SOURCE_PATH                  \
        return QTest::qExec(&tc, TestKit::TestArguments(*tc.metaObject(), argc, argv)); \
    }
