// The data file written with the whole recording's header while a graph range is
// applied, with the edits made on the cut header since the cut.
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
        QTest::addColumn<QByteArray>("working");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("wholeAfter");
        QTest::newRow("no range: the working header")
            << false << true << QByteArray("cut") << QByteArray("cut") << QByteArray("whole");
        QTest::newRow("range: the whole header, marked by the writer")
            << true << true << QByteArray("cut") << QByteArray("whole") << QByteArray("whole+");
        QTest::newRow("range, failed write: working header back")
            << true << false << QByteArray("cut") << QByteArray("whole") << QByteArray("whole+");
        QTest::newRow("range with an edit: the whole header with the edit")
            << true << true << QByteArray("cXt") << QByteArray("wXole") << QByteArray("wXole+");
    }
    void withWholeHeader()
    {
        QFETCH(bool, ranged);
        QFETCH(bool, writes);
        QFETCH(QByteArray, working);
        const QByteArray kept = working;
        QByteArray whole("whole");
        QByteArray cut("cut");
        QByteArray written;
        const bool ok = HeaderSwap::WithWholeHeader(&working, &whole, &cut, ranged, [&] {
            written = working;
            if (ranged)
                working.append('+');
            return writes;
        });
        QCOMPARE(ok, writes);
        QTEST(written, "written");
        QTEST(whole, "wholeAfter");
        QCOMPARE(working, kept);
        // A later merge finds no edit twice: the whole header comes back as saved.
        if (ranged)
            QCOMPARE(HeaderSwap::WithEdits(whole, cut, working), whole);
    }
};

VEXLO_TEST_MAIN(TestHeaderSwap)
#include "tst_headerswap.moc"
