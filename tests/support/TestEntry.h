#pragma once
// The test classes of one test folder are linked into one executable, so
// QTEST_MAIN and its siblings (redefined here, through the tests'
// precompiled header) register the class under its file name instead of
// defining main(). tests/support/TestRunner.cpp is the executable's main:
// it runs the class the program's name (or its first argument) names.
#include <QtTest>

namespace kvtest {
using TestMain = int (*)(int argc, char *argv[]);
// "tests/adops/tst_clipboard.cpp" registers as "clipboard".
bool registerTest(const char *sourceFile, TestMain main);
} // namespace kvtest

#define KV_TEST_ENTRY(...)                                                                         \
    namespace {                                                                                    \
    int kvTestMain(int argc, char *argv[]) { __VA_ARGS__ }                                         \
    [[maybe_unused]] const bool kvTestRegistered = ::kvtest::registerTest(__FILE__, &kvTestMain);  \
    }

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject) KV_TEST_ENTRY(QTEST_MAIN_IMPL(TestObject))

#undef QTEST_GUILESS_MAIN
#define QTEST_GUILESS_MAIN(TestObject)                                                             \
    KV_TEST_ENTRY(TESTLIB_SELFCOVERAGE_START(#TestObject)                                          \
                  QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();               \
                  QCoreApplication app(argc, argv); app.setAttribute(Qt::AA_Use96Dpi, true);       \
                  TestObject tc; QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)

#undef QTEST_APPLESS_MAIN
#define QTEST_APPLESS_MAIN(TestObject)                                                             \
    KV_TEST_ENTRY(TESTLIB_SELFCOVERAGE_START(TestObject) TestObject tc;                            \
                  QTEST_SET_MAIN_SOURCE_PATH return QTest::qExec(&tc, argc, argv);)
