// A share of a test program (VEXLO_TEST_SHARD=k/n) runs every n-th row of
// the list the program gives of itself, not whole functions.
#include "kit/testmain.h"

#include <QCoreApplication>
#include <QFile>

// Checks how a test program's rows are dealt out to shares, using this program as its own sample.
// The four rows of listedRows and the one function without data make five entries, numbered from
// 0, so share 0/2 gets entries 0, 2 and 4 and share 1/2 gets 1 and 3. Adding, renaming or
// reordering a slot or row here changes the expected lists.
class TestTestShares : public QObject
{
    Q_OBJECT

private slots:
    void listedRows_data();
    void listedRows();
    void shareTakesEveryOtherRow();
};

void TestTestShares::listedRows_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("first") << 1;
    QTest::newRow("second") << 2;
    QTest::newRow("third") << 3;
    QTest::newRow("fourth") << 4;
}

void TestTestShares::listedRows()
{
    QFETCH(int, number);
    QVERIFY(number > 0);
}

void TestTestShares::shareTakesEveryOtherRow()
{
    // This program may itself be running as a share. The value is put back before the comparisons,
    // because a failing QCOMPARE returns at once.
    const QByteArray before = qgetenv("VEXLO_TEST_SHARD");
    QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    char *argv[] = {program.data(), nullptr};
    qputenv("VEXLO_TEST_SHARD", "0/2");
    const QStringList first = TestKit::TestArguments(staticMetaObject, 1, argv);
    qputenv("VEXLO_TEST_SHARD", "1/2");
    const QStringList second = TestKit::TestArguments(staticMetaObject, 1, argv);
    // A null value means the variable was not set, which differs from set but empty.
    if (before.isNull())
        qunsetenv("VEXLO_TEST_SHARD");
    else
        qputenv("VEXLO_TEST_SHARD", before);
    // mid(1) skips the program name.
    QCOMPARE(first.mid(1), (QStringList{QStringLiteral("listedRows:first"), QStringLiteral("listedRows:third"),
                                        QStringLiteral("shareTakesEveryOtherRow")}));
    QCOMPARE(second.mid(1), (QStringList{QStringLiteral("listedRows:second"), QStringLiteral("listedRows:fourth")}));
}

VEXLO_TEST_MAIN(TestTestShares)
#include "tst_testshares.moc"
