// The data file written with the whole recording's header while a graph range is applied.
#include "kit/testmain.h"

#include "loggers/common/headerswap.h"

class TestHeaderSwap : public QObject
{
    Q_OBJECT

private slots:
    void withWholeHeader_data()
    {
        QTest::addColumn<bool>("ranged");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("wholeAfter");
        QTest::newRow("no range: the working header") << false << true << QByteArray("cut") << QByteArray("whole");
        QTest::newRow("range: the whole header, marked by the writer")
            << true << true << QByteArray("whole") << QByteArray("whole+");
        QTest::newRow("range, failed write: working header back")
            << true << false << QByteArray("whole") << QByteArray("whole+");
    }
    void withWholeHeader()
    {
        QFETCH(bool, ranged);
        QFETCH(bool, writes);
        QByteArray working("cut");
        QByteArray whole("whole");
        QByteArray written;
        QByteArray cut("cut");
    const bool ok = HeaderSwap::WithWholeHeader(&working, &whole, &cut, ranged, [&] {
            written = working;
            if (ranged)
                working.append('+');
            return writes;
        });
        QCOMPARE(ok, writes);
        QTEST(written, "written");
        QTEST(whole, "wholeAfter");
        QCOMPARE(working, QByteArray("cut"));
    }
};

VEXLO_TEST_MAIN(TestHeaderSwap)
#include "tst_headerswap.moc"
