// The uTote driver's field table found in the program's own uTote template: in
// English, French and Chinese, in °C and °F, every entry points at the field the
// template drew for it, and the template fits the table's 16-bit positions.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/pdffieldcheck.h"
#include "loggers/utoteimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/templatecheck.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using TemplateCheck::ReadAll;
using TemplateCheck::TableTranslator;

using PdfFieldCheck::U16;
using PdfFieldCheck::U8;

// Label entries of the table: position and length offsets in the block.
const int kLabelSlots[][2] = {{614, 762}, {616, 763}, {618, 764}, {620, 765}, {622, 766}, {624, 767}, {626, 768},
                              {628, 769}, {630, 770}, {632, 771}, {634, 772}, {636, 773}, {638, 774}, {640, 775},
                              {642, 776}, {644, 777}, {646, 778}, {648, 779}, {752, 791}, {754, 792}, {756, 793}};

}  // namespace

// Each row runs the whole chain: a uTote memory image goes into the driver, CPdf draws the
// template, the driver searches that file for its fields, and the entries it left in its memory
// block are checked against the bytes of the file. The rows share one temp.pdf path in m_dir, so
// the order create, measure, locate, read has to hold within a row.
class TestUToteTemplateFields : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The clock is pinned for the whole run, so time read through Clock is the same in every row;
    // cleanupTestCase undoes this.
    void initTestCase() { Clock::SetNow(QDateTime(QDate(2024, 6, 1), QTime(12, 0))); }
    void cleanupTestCase() { Clock::Reset(); }

    // Language 3 runs in both temperature units, languages 4 and 0 in Celsius alone.
    void tableOnTheTemplate_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("language");
        QTest::newRow("English, Celsius") << true << 3;
        QTest::newRow("English, Fahrenheit") << false << 3;
        QTest::newRow("French") << true << 4;
        QTest::newRow("Chinese") << true << 0;
    }
    void tableOnTheTemplate()
    {
        QFETCH(bool, celsius);
        QFETCH(int, language);
        QObject window;
        CMainApp app(&window);
        // With both timers stopped, their periodic work cannot run in the middle of a row.
        app.m_timer->stop();
        app.m_timer1Sec->stop();
        app.m_settings.modeCelsius = celsius;
        app.m_settings.language = language;
        // Language 0 needs its character codes set up before anything is drawn.
        if (language == 0)
            app.InitChineseCodes();
        loggerStruct logger;
        // The test keeps its own shared reference, because it reads the driver's block and
        // snippets after the logger has been drawn.
        auto driver = std::make_shared<CuTote>(&app);
        CLoggerDriver::Attach(&logger, driver);
        Bytes image = UToteImage::Memory();
        // The fill covers bytes 596 to 793, the span of the entries checked below. An entry that
        // is not written would read 0x5C5C as a position or 92 as a width, not a harmless-looking
        // zero.
        image.U16LE(118, 0x008F).Fill(596, 198, char(0x5C));
        UToteImage::Load(driver.get(), image);
        driver->CopyUTote2Log(&logger);

        // Translated labels differ in length from the English ones: "Trip Duration:" has 14
        // characters, "Durée du voyage:" has 16. Fields drawn after them therefore move in the
        // file.
        TableTranslator translator(language == 4 ? QHash<QString, QString>{{"Trip Duration:", "Durée du voyage:"},
                                                                             {"Sensor Serial:", "Série du capteur:"}}
                                   : language == 0 ? QHash<QString, QString>{{"Total Records:", "總錄總數:"},
                                                                             {"Sensor Serial:", "傳感器序號:"}}
                                                   : QHash<QString, QString>());
        // The translator has to cover both the drawing and the search, so that both see the same
        // label texts.
        QCoreApplication::installTranslator(&translator);
        const QString path = m_dir.filePath(QStringLiteral("temp.pdf"));
        CPdf pdf(&app);
        pdf.Create_uTotePdf(&logger, path);
        QCOMPARE(pdf.TemplateError(), QString());
        const int size = driver->SetPdfFileNameAndSize(path);
        // The result is held until the translator is removed, and only then checked.
        const bool located = driver->LocatePdfField(path);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(located, qPrintable(driver->ErrorText()));

        const QByteArray file = ReadAll(path);
        QCOMPARE(size, int(file.size()));
        QVERIFY(file.contains("/Subtype /Image"));
        // An unsigned 16-bit entry reaches 65535 at most, so a larger file could hold fields that
        // no entry can address.
        QVERIFY(file.size() < 65536);
        const QByteArray &b = driver->Vexlo;

        // Every label's entry is a placeholder of its own: "xx", padding and its
        // width, closed by ")".
        QSet<int> positions;
        // The width counts from the first "x" up to the closing bracket. With a width of 12, the
        // ten characters after "xx" must trim to "12" and the thirteenth must be ")".
        for (const auto &slot : kLabelSlots) {
            const int at = U16(b, slot[0]);
            const int width = U8(b, slot[1]);
            QVERIFY2(file.mid(at, 2) == "xx", qPrintable(QString::number(slot[0])));
            QCOMPARE(file.mid(at + 2, width - 2).trimmed().toInt(), width);
            QCOMPARE(file.at(at + width), ')');
            positions.insert(at);
        }
        // The set drops duplicates, so 21 positions mean that no two of the 21 slots share a
        // placeholder.
        QCOMPARE(positions.size(), 21);
        // "Sensor Serial:" is the last label row before "File Created at:"'s own.
        QVERIFY(U16(b, 756) > U16(b, 640));

        // Three runs of 13 two-byte entries follow each other: 650 to 674, 676 to 700 and 702 to
        // 726. The hexadecimal digit keeps every name one character long, so k = 12 looks for
        // "GDCxx008" at entry 674.
        for (int k = 0; k <= 0xC; ++k) {
            const QByteArray digit = QByteArray::number(k, 16).toUpper();
            QCOMPARE(file.mid(U16(b, 650 + 2 * k), 8), "GD" + digit + "xx008");
            QCOMPARE(file.mid(U16(b, 676 + 2 * k), 8), "GT" + digit + "xx008");
            QCOMPARE(file.mid(U16(b, 702 + 2 * k), 3), "GY" + digit);
        }
        // These texts end in their own length, as "HMax.000011" with 11 characters does. Cutting
        // with the width from the table checks position and width together.
        QCOMPARE(file.mid(U16(b, 732), U8(b, 784)), QByteArray("HMax.000011"));
        QCOMPARE(file.mid(U16(b, 734), U8(b, 785)), QByteArray("HRange......00017"));
        QCOMPARE(file.mid(U16(b, 748), U8(b, 789)), QByteArray("ALR05"));
        // Five colours share the width at 788. For k = 3 the position is entry 742 and the text
        // "0.99 0.99 0.993 rg"; the sixth colour below has a width of its own.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(file.mid(U16(b, 738 + 2 * (k - 1)), U8(b, 788)), "0.99 0.99 0.99" + QByteArray::number(k) + " rg");
        QCOMPARE(file.mid(U16(b, 750), U8(b, 790)), QByteArray("0.99 0.99 0.996 rg"));

        // Both curves start with the snippet; the histogram bar and the bookmark
        // square are where the table says.
        const QByteArray curve = driver->m_curveSnippet.toLatin1();
        // An empty snippet would match at any position and make the next comparisons pass without
        // proof.
        QVERIFY(!curve.isEmpty());
        QCOMPARE(file.mid(U16(b, 596), curve.size()), curve);
        QCOMPARE(file.mid(U16(b, 598), curve.size()), curve);
        // Both entries point at equal text, so their order shows that they are two separate
        // places.
        QVERIFY(U16(b, 598) > U16(b, 596));
        QCOMPARE(U16(b, 600), curve.split(' ').at(0).toInt());
        QCOMPARE(U16(b, 604), 312);
        const QByteArray bar = driver->m_histBarSnippet.toLatin1();
        // The stored position lies seven bytes inside the snippet, so the comparison steps back to
        // its start.
        QCOMPARE(file.mid(U16(b, 728) - 7, bar.size()), bar);
        QCOMPARE(U16(b, 730), 60);
        const QByteArray mark = driver->m_bookmarkSnippet.toLatin1();
        QCOMPARE(file.mid(U16(b, 736), U8(b, 786)), mark);
        QCOMPARE(U8(b, 787), 10);
        // The four numbers count down from the value at 602 plus 312. If that value were 100, they
        // would read 411, 410, 409 and 408, each followed by a space.
        for (int k = 0; k < 4; ++k) {
            const int at = U16(b, 606 + 2 * k);
            const int length = U8(b, 758 + k);
            QVERIFY(length > 0);
            QCOMPARE(file.at(at + length), ' ');
            QCOMPARE(file.mid(at, length).toInt(), U16(b, 602) + 312 - (k + 1));
        }
    }
};

VEXLO_TEST_MAIN(TestUToteTemplateFields)
#include "tst_utotetemplatefields.moc"
