// Mean kinetic temperature and F0 accumulators.
#include "kit/testmain.h"

#include "shared/cf0.h"
#include "shared/cmkt.h"

#include <QTimeZone>

#include <cmath>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>

namespace {

// Whether this processor says which parts of its register state are in use
// (XGETBV with ECX = 1) and has the AVX registers.
bool TellsStateInUse()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX))
        return false;
    return __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & (1u << 2));
}

// The upper halves of the AVX registers are in use.
bool WideUpperInUse()
{
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return low & (1u << 2);
}

// As library code built for AVX may return: an upper half set.
__attribute__((target("avx"))) void UseWideUpper()
{
    __asm__ volatile("vpcmpeqd %%xmm0, %%xmm0, %%xmm0\n\tvinsertf128 $1, %%xmm0, %%ymm0, %%ymm0" ::: "xmm0");
}

}  // namespace
#endif

class TestMktF0 : public QObject
{
    Q_OBJECT

private slots:
    void mkt_data()
    {
        QTest::addColumn<double>("energy");
        QTest::addColumn<QList<double>>("temps");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("constant 25, default energy") << 83.1447 << QList<double>{25, 25, 25} << 25.0 << 1e-9;
        QTest::newRow("constant 25, energy 50") << 50.0 << QList<double>{25, 25} << 25.0 << 1e-9;
        QTest::newRow("20 and 30") << 83.1447 << QList<double>{20, 30} << 26.26 << 0.005;
        QTest::newRow("4, 4, 4 and 30") << 83.1447 << QList<double>{4, 4, 4, 30} << 18.86 << 0.005;
        QTest::newRow("single -18") << 83.1447 << QList<double>{-18} << -18.0 << 1e-9;
        // A word below absolute zero (a probe fault, the signed floor) is no
        // temperature: the figure is that of the readings around it.
        QTest::newRow("-327.68 among 5") << 83.1447 << QList<double>{5, -327.68, 5} << 5.0 << 1e-9;
        QTest::newRow("-273.15 among 5") << 83.1447 << QList<double>{5, 5, -273.15} << 5.0 << 1e-9;
        QTest::newRow("-300 among -196 (cryogenic)") << 83.1447 << QList<double>{-196, -300, -196} << -196.0 << 1e-9;
    }

    void mkt()
    {
        QFETCH(double, energy);
        QFETCH(QList<double>, temps);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        CMkt mkt(energy);
        QCOMPARE(mkt.m_k, energy * 1000.0 / 8.3144);
        for (double t : temps)
            mkt.AddTempIntoMkt(t);
        const double value = mkt.CalculateMkt();
        QVERIFY2(std::fabs(value - expected) < tolerance, qPrintable(QString::number(value, 'f', 6)));
        QCOMPARE(mkt.m_mkt, value);
        int real = 0;
        for (double t : temps)
            real += t + CMkt::KelvinOffset > 0 ? 1 : 0;
        QCOMPARE(mkt.m_count, real);
    }

    // Nothing but impossible readings: no figure, as for an empty series.
    void mktOfOnlyImpossibleReadings()
    {
        CMkt mkt(83.1447);
        mkt.AddTempIntoMkt(-327.68);
        mkt.AddTempIntoMkt(-273.15);
        QCOMPARE(mkt.m_count, 0);
        QVERIFY(std::isnan(mkt.CalculateMkt()));
        // Just above absolute zero is a reading, however cold.
        mkt.AddTempIntoMkt(-273.14);
        QCOMPARE(mkt.m_count, 1);
        QVERIFY(std::isfinite(mkt.CalculateMkt()));
    }

    void mktEmptyAndReset()
    {
        CMkt mkt(83.1447);
        QCOMPARE(mkt.m_mkt, 0.0);
        QVERIFY(std::isnan(mkt.CalculateMkt()));
        mkt.AddTempIntoMkt(5);
        QVERIFY(!std::isnan(mkt.CalculateMkt()));
        mkt.Reset();
        QCOMPARE(mkt.m_count, 0);
        QCOMPARE(mkt.m_mkt, 0.0);
        QCOMPARE(mkt.m_energy, 83.1447);
        QVERIFY(std::isnan(mkt.CalculateMkt()));
    }

    // Library code may return with the upper halves of the vector registers in
    // use (the C library's AVX-512 string functions never clear them, and Qt's
    // zone lookups leave them so); every exp() and pow() of the maths library
    // would then pay a state change, many times slower over a full memory. An
    // accumulator, made right before its decoder's loop, starts it released.
    void accumulatorsStartReleased_data()
    {
        QTest::addColumn<bool>("zoneLookup");
        QTest::addColumn<bool>("mkt");
        QTest::newRow("MKT after wide code") << false << true;
        QTest::newRow("F0 after wide code") << false << false;
        QTest::newRow("MKT after a zone lookup") << true << true;
    }

    void accumulatorsStartReleased()
    {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        QFETCH(bool, zoneLookup);
        QFETCH(bool, mkt);
        if (!TellsStateInUse())
            QSKIP("this processor does not say which registers are in use");
        if (zoneLookup)
            QVERIFY(QTimeZone(QByteArrayLiteral("America/New_York")).isValid());
        else
            UseWideUpper();
        if (!WideUpperInUse())
            QSKIP("the zone lookup of this Qt leaves the wide registers released");
        if (mkt) {
            CMkt accumulator(83.1447);
            QVERIFY(!WideUpperInUse());
        } else {
            CF0 accumulator(60, 121, 10);
            QVERIFY(!WideUpperInUse());
        }
#else
        QSKIP("an x86-64 check");
#endif
    }

    void f0_data()
    {
        QTest::addColumn<uint>("interval");
        QTest::addColumn<QList<double>>("temps");
        QTest::addColumn<double>("expected");
        QTest::newRow("none") << 60u << QList<double>{} << 0.0;
        QTest::newRow("one sample") << 60u << QList<double>{121} << 0.0;
        QTest::newRow("two at 121, 60 s") << 60u << QList<double>{121, 121} << 60.0;
        QTest::newRow("131, 121, 121, 1 s") << 1u << QList<double>{131, 121, 121} << 6.5;
        QTest::newRow("111 and 121, 10 s") << 10u << QList<double>{111, 121} << 5.5;
    }

    void f0()
    {
        QFETCH(uint, interval);
        QFETCH(QList<double>, temps);
        QFETCH(double, expected);
        CF0 f0(interval, 121, 10);
        for (double t : temps)
            f0.AddTempIntoF0(t);
        QCOMPARE(f0.m_values.size(), temps.size());
        QVERIFY(std::fabs(f0.CalculateF0() - expected) < 1e-9);
        QCOMPARE(f0.m_f0, f0.CalculateF0());
    }
};

VEXLO_TEST_MAIN(TestMktF0)
#include "tst_mktf0.moc"
