// uTote logger-side PDF field table (block bytes 596-793): the placeholder search
// on small template PDFs written here. Table offsets are the block's documented
// positions, written out.
#include "kit/testmain.h"

#include "pdffieldcheck.h"
#include "utotetemplate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>

using namespace UToteTemplate;

namespace {


using PdfFieldCheck::U16;
using PdfFieldCheck::U8;
using PdfFieldCheck::AccentTranslator;

}  // namespace

// Checks the search that finds, in a template PDF, the byte positions and lengths of the places a
// logger fills in. Setup loads a block, hands the driver its drawing snippets and writes the
// template; LocatePdfField then reads that file and stores its findings in the driver's memory,
// Vexlo. The expected positions are searched for independently in the same file bytes. A failed
// search must leave the block untouched, and a successful one must not alter the PDF.
class TestUTotePdfFields : public QObject
{
    Q_OBJECT

private:
    struct Setup : PdfFieldCheck::templateFile {
        CuTote driver{nullptr};
        explicit Setup(const Template &t)
        {
            Bytes image = UToteImage::Memory();
            // The filler runs from 596 to 795, two bytes past the table's end at 793, so a write
            // beyond the table shows up, as does a table byte changed by a failed search.
            image.Fill(596, 200, char(0x5C));
            UToteImage::Load(&driver, image);
            SetSnippets(&driver);
            Write(t.Build());
        }
    };

private slots:
    void wholeTemplate_data()
    {
        QTest::addColumn<bool>("accented");
        QTest::addColumn<bool>("image");
        QTest::newRow("plain") << false << false;
        QTest::newRow("accented label") << true << false;
        QTest::newRow("escape after the image") << true << true;
    }
    void wholeTemplate()
    {
        QFETCH(bool, accented);
        QFETCH(bool, image);
        AccentTranslator translator;
        if (accented)
            QCoreApplication::installTranslator(&translator);
        Template t;
        t.accented = accented;
        t.image = image;
        Setup s(t);
        const QByteArray hash = QCryptographicHash::hash(s.file, QCryptographicHash::Sha256);
        QVERIFY2(s.driver.LocatePdfField(s.path), qPrintable(s.driver.ErrorText()));
        QCoreApplication::removeTranslator(&translator);
        const QByteArray &b = s.driver.Vexlo;
        QCOMPARE(b.size(), 796);

        // The expected lengths rise by one per row, 5, 6, 7 and so on, so two labels mixed up in
        // the table cannot go unnoticed.
        int i = 0;
        for (const LabelRow &row : kLabels) {
            const QByteArray label = PdfFieldCheck::DrawnLabel(row.label, accented);
            QCOMPARE(U16(b, row.position), s.Placeholder(label));
            QCOMPARE(U8(b, row.length), 5 + i++);
        }
        PdfFieldCheck::Marks(b, s.file, {650, 676, 702, 780, 781, 782, 732, 784, 734, 785, 748, 789, 738, 788, 750, 790});

        // The curve starts at its snippet; it ends where the second channel's begins.
        const int first = int(s.file.indexOf(kCurve.toLatin1()));
        QCOMPARE(U16(b, 596), first);
        QCOMPARE(U16(b, 598), int(s.file.indexOf(kCurve.toLatin1(), first + 1)));
        QVERIFY(U16(b, 598) > first);
        QCOMPARE(U16(b, 600), 150);
        QCOMPARE(U16(b, 602), 400 - 312);
        QCOMPARE(U16(b, 604), 312);
        for (int k = 1; k <= 4; ++k) {
            // The stored offset points at the second number and not at the line start. For k = 1
            // the text is "150 399 m"; adding 4 skips "150 " and lands on 399, whose three digits
            // are the length at 758.
            QCOMPARE(U16(b, 606 + 2 * (k - 1)), int(s.file.indexOf("150 " + QByteArray::number(400 - k) + " m")) + 4);
            QCOMPARE(U8(b, 758 + (k - 1)), 3);
        }
        QCOMPARE(U16(b, 728), int(s.file.indexOf(kBar.toLatin1())) + 7);
        QCOMPARE(U16(b, 730), 60);
        // The length counts the minus sign as well, while word 730 holds the bare 60.
        QCOMPARE(U8(b, 783), 3);  // "-60"
        QCOMPARE(U16(b, 736), int(s.file.indexOf(kMark.toLatin1())));
        QCOMPARE(U8(b, 786), kMark.size());
        QCOMPARE(U8(b, 787), 10);
        // Block bytes 794-795 are no part of the table.
        QCOMPARE(U16(b, 794), 0x5C5C);

        QFile after(s.path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(QCryptographicHash::hash(after.readAll(), QCryptographicHash::Sha256), hash);
    }

    // A template the logger could not fill in leaves the block as it was.
    void unusableTemplate_data()
    {
        QTest::addColumn<int>("curves");
        QTest::addColumn<int>("padTo");
        QTest::addColumn<QString>("snippet");  // the curve snippet the template handed over
        QTest::newRow("one curve") << 1 << 0 << kCurve;
        // Offsets are stored in 16 bits, so 65535 is the largest that fits; a file padded to 65536
        // bytes is refused.
        QTest::newRow("64 KiB") << 2 << 65536 << kCurve;
        QTest::newRow("no curve snippet") << 2 << 0 << QString();
        QTest::newRow("snippet not drawn") << 2 << 0 << QStringLiteral("151 400 m\n252 400 l\n");
    }
    void unusableTemplate()
    {
        QFETCH(int, curves);
        QFETCH(int, padTo);
        QFETCH(QString, snippet);
        Template t;
        t.curves = curves;
        t.padTo = padTo;
        Setup s(t);
        // This must follow Setup, whose constructor has already set the regular snippets.
        s.driver.m_curveSnippet = snippet;
        const QByteArray before = s.driver.Vexlo;
        QVERIFY(!s.driver.LocatePdfField(s.path));
        QVERIFY(!s.driver.ErrorText().isEmpty());
        QCOMPARE(s.driver.Vexlo, before);
    }

    void sizeTakenFromTheFile()
    {
        Setup s(Template{});
        QCOMPARE(s.driver.SetPdfFileNameAndSize(s.path), int(s.file.size()));
        QCOMPARE(s.driver.m_pdfSize, quint32(s.file.size()));
        // A missing file yields size 0, and the search on the same path fails too.
        QCOMPARE(s.driver.SetPdfFileNameAndSize(s.dir.filePath(QStringLiteral("none.pdf"))), 0);
        QVERIFY(!s.driver.LocatePdfField(s.dir.filePath(QStringLiteral("none.pdf"))));
    }
};

VEXLO_TEST_MAIN(TestUTotePdfFields)
#include "tst_utotepdffields.moc"
