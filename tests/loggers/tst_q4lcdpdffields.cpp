// q4Lcd logger-side PDF field table: the placeholder search on small template PDFs
// written here, and the table entries it leaves in the header (documented byte
// positions written out).
#include "kit/testmain.h"

#include "pdffieldcheck.h"
#include "q4lcdimage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>

namespace {

const char *const kLabels[] = {"Total Records:", "Battery:", "EH:", "H:", "L:", "EL:", "Status:", "Trip Number:",
                               "Trips Remaining:", "Maximum Temperature:", "Minimum Temperature:",
                               "Average Temperature:", "Mean Kinetic Temp:", "Active Bookmarks:", "Trip Duration:",
                               "Time within Spec:", "Started Time:", "Stopped Time:", "Started by:", "Stopped by:",
                               "Memory Used:", "File Created at:"};
const int kLabelPosition[] = {328, 330, 336, 338, 340, 342, 466, 470, 472, 344, 346,
                              348, 350, 352, 354, 356, 358, 360, 332, 334, 362, 468};
const int kLabelLength[] = {478, 479, 482, 483, 484, 485, 507, 509, 510, 486, 487,
                            488, 489, 490, 491, 492, 493, 494, 480, 481, 495, 508};

using PdfFieldCheck::kBar;
using PdfFieldCheck::kCurve;
using PdfFieldCheck::kMark;


struct Template {
    bool accented = false;    // "Battery:" written as "Batteri\351:"
    bool image = false;       // an image object before the graph
    QString dropMark;         // a mark left out
    int padTo = 0;            // total size the file is padded to

    QByteArray Build() const
    {
        QByteArray t = PdfFieldCheck::TemplateStart();
        // Width differs per row so that each length is its own.
        for (int i = 0; i < 22; ++i)
            t += PdfFieldCheck::LabelText(PdfFieldCheck::DrawnLabel(kLabels[i], accented), 5 + i);
        if (image)
            t += "ET\n2 0 obj << /Type /XObject /Subtype /Image >> stream\n(\\351\xE9)\nendstream\nBT\n";
        t += PdfFieldCheck::GraphMarks(dropMark);
        t += kCurve.toLatin1() + "260 410 l\nS\n";
        t += PdfFieldCheck::AlarmLines() + PdfFieldCheck::TemplateEnd();
        if (padTo > t.size())
            t += QByteArray(padTo - t.size(), '\n');
        return t;
    }
};

using PdfFieldCheck::U16;
using PdfFieldCheck::U8;
using PdfFieldCheck::AccentTranslator;

}  // namespace

class TestQ4LcdPdfFields : public QObject
{
    Q_OBJECT

private:
    struct Setup : PdfFieldCheck::templateFile {
        Cq4Lcd driver{nullptr};
        explicit Setup(const Template &t, quint16 maxTrips = 0xFFFF)
        {
            Bytes image = Q4LcdImage::Header();
            image.U16LE(6, maxTrips).Fill(310, 202, char(0x5C));
            Q4LcdImage::Load(&driver, image);
            driver.m_curveSnippet = kCurve;
            driver.m_histBarSnippet = kBar;
            driver.m_bookmarkSnippet = kMark;
            Write(t.Build());
        }
    };

private slots:
    void extract_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        QTest::newRow("padded width") << "(Battery:) Tj (xx       012) Tj" << "Battery:" << 15 << 12;
        QTest::newRow("blank before") << "(Battery:) ( xx            017)" << "Battery:" << 13 << 17;
        QTest::newRow("date mark GDA") << "(GDAxx008) Tj" << "GDA" << 1 << 8;
        QTest::newRow("value mark GY7") << "(GY7) Tj" << "GY7" << 1 << 3;
        QTest::newRow("HRange") << "(HRange......00017) Tj" << "HRange" << 1 << 17;
        QTest::newRow("HMax") << "(HMax.000011) Tj" << "HMax" << 1 << 11;
        QTest::newRow("ALR05") << "(ALR05) Tj" << "ALR" << 1 << 5;
        QTest::newRow("colour mark") << "q 0.99 0.99 0.993 rg" << "0.99 0.99 0.993 rg" << 2 << 18;
        QTest::newRow("not a number") << "(Status:) (xxabc)" << "Status:" << 11 << 0;
    }
    void extract()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(int, position);
        QFETCH(int, length);
        QString working = text + QStringLiteral(")");
        quint16 p = 0;
        quint8 n = 0;
        QVERIFY(Cq4Lcd::ExtractPdfField(&working, key, &p, &n));
        QCOMPARE(int(p), position);
        QCOMPARE(int(n), length);
        QCOMPARE(working.size(), text.size() + 1);
        QCOMPARE(working.mid(position, length), QString(length, QLatin1Char(' ')));
    }

    void extractMissing()
    {
        QString text = QStringLiteral("(Battery:) Tj (none) Tj");
        quint16 p = 77;
        quint8 n = 7;
        QVERIFY(!Cq4Lcd::ExtractPdfField(&text, QStringLiteral("Status:"), &p, &n));
        QVERIFY(!Cq4Lcd::ExtractPdfField(&text, QStringLiteral("Battery:"), &p, &n));
        QCOMPARE(int(p), 77);
        QCOMPARE(int(n), 7);
    }

    void labelTwice()
    {
        QString text = QStringLiteral("(T:) (xx003) (T:) (xx004)");
        quint16 p = 0;
        quint8 n = 0;
        QVERIFY(Cq4Lcd::ExtractPdfField(&text, QStringLiteral("T:"), &p, &n));
        QCOMPARE(int(p), 6);
        QCOMPARE(int(n), 3);
        QVERIFY(Cq4Lcd::ExtractPdfField(&text, QStringLiteral("T:"), &p, &n));
        QCOMPARE(int(p), 19);
        QCOMPARE(int(n), 4);
    }

    void replaceEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("result");
        const QString e = QString(QChar(0xE9));
        QTest::newRow("no image") << "(a\\351b) (c\\351)" << -1 << "(a" + e + "b   ) (c" + e + "   )";
        QTest::newRow("escape after the image stays")
            << "(a\\351b) /Type /XObject (c\\351)" << 9 << "(a" + e + "b   ) /Type /XObject (c\\351)";
    }
    void replaceEscapes()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, result);
        const QString out = Cq4Lcd::ReplaceCharInText(text, QStringLiteral("\\351"), QString(QChar(0xE9)), limit);
        QCOMPARE(out, result);
        QCOMPARE(out.size(), text.size());
    }

    void wholeTemplate_data()
    {
        QTest::addColumn<bool>("accented");
        QTest::addColumn<bool>("image");
        QTest::newRow("plain") << false << false;
        QTest::newRow("accented label") << true << false;
        QTest::newRow("image before the graph") << false << true;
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
        Setup s(t, 20);
        const QByteArray before = s.file;
        QVERIFY2(s.driver.LocatePdfField(s.path), qPrintable(s.driver.ErrorText()));
        QCoreApplication::removeTranslator(&translator);
        const QByteArray &h = s.driver.Vexlo;

        for (int i = 0; i < 22; ++i) {
            const QByteArray label = PdfFieldCheck::DrawnLabel(kLabels[i], accented);
            QCOMPARE(U16(h, kLabelPosition[i]), s.Placeholder(label));
            QCOMPARE(U8(h, kLabelLength[i]), 5 + i);
        }
        PdfFieldCheck::Marks(h, s.file, {364, 390, 416, 496, 497, 498, 446, 500, 448, 501, 462, 505, 452, 504, 464, 506});

        const int curve = int(s.file.indexOf("150 400 m"));
        QCOMPARE(U16(h, 310), curve + 4);
        QCOMPARE(U16(h, 312), int(s.file.indexOf("S\n", curve)) - 4);
        QCOMPARE(U16(h, 314), 150);
        QCOMPARE(U16(h, 316), 400 - 312);
        QCOMPARE(U16(h, 318), 312);
        QCOMPARE(U16(h, 444), 60);
        QCOMPARE(U16(h, 442), int(s.file.indexOf("500 300 -60")) + 7);
        QCOMPARE(U8(h, 499), 3);
        QCOMPARE(U16(h, 450), int(s.file.indexOf("200 300 10 10")));
        QCOMPARE(U8(h, 502), 13);
        QCOMPARE(U8(h, 503), 10);
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(U16(h, 320 + 2 * (k - 1)), int(s.file.indexOf("150 " + QByteArray::number(400 - k) + " m")) + 4);
            QCOMPARE(U8(h, 474 + k - 1), 3);
        }
        QCOMPARE(U8(h, 511), 0x5C);  // not part of the table

        QFile f(s.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(s.driver.SetPdfFileNameAndSize(s.path), int(before.size()));
    }

    void alarmRowsDistinct()
    {
        Setup s{Template()};
        QVERIFY(s.driver.LocatePdfField(s.path));
        QSet<int> positions;
        for (int at : {336, 338, 340, 342})
            positions.insert(U16(s.driver.Vexlo, at));
        QCOMPARE(positions.size(), 4);
        QCOMPARE(U16(s.driver.Vexlo, 338), s.Placeholder("H:"));
    }

    void unlimitedTripsKeepRemaining()
    {
        Setup s{Template()};
        QVERIFY(s.driver.LocatePdfField(s.path));
        QCOMPARE(U16(s.driver.Vexlo, 472), 0x5C5C);
        QCOMPARE(U8(s.driver.Vexlo, 510), 0x5C);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::addColumn<int>("padTo");
        QTest::addColumn<QString>("snippet");
        QTest::newRow("ALR missing") << "ALR05" << 0 << QString();
        QTest::newRow("HRange missing") << "HRange......00017" << 0 << QString();
        QTest::newRow("64 KiB") << QString() << 65536 << QString();
        QTest::newRow("curve not drawn") << QString() << 0 << "999 999 m\n";
        QTest::newRow("no snippet") << QString() << 0 << "";
    }
    void refused()
    {
        QFETCH(QString, drop);
        QFETCH(int, padTo);
        QFETCH(QString, snippet);
        Template t;
        t.dropMark = drop;
        t.padTo = padTo;
        Setup s(t);
        if (!snippet.isNull())
            s.driver.m_curveSnippet = snippet;
        const QByteArray before = s.driver.Vexlo;
        QVERIFY(!s.driver.LocatePdfField(s.path));
        QVERIFY(!s.driver.ErrorText().isEmpty());
        QCOMPARE(s.driver.Vexlo, before);
    }

    void unreadable()
    {
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header());
        const QByteArray before = driver.Vexlo;
        QVERIFY(!driver.LocatePdfField(QStringLiteral("/nonexistent/temp.pdf")));
        QCOMPARE(driver.Vexlo, before);
        QCOMPARE(driver.SetPdfFileNameAndSize(QStringLiteral("/nonexistent/temp.pdf")), 0);
    }
};

VEXLO_TEST_MAIN(TestQ4LcdPdfFields)
#include "tst_q4lcdpdffields.moc"
