// The debug page's certificate buttons in the running window, clicked through
// the form with three loggers of three families opened from their data files:
// the quality and heat-treatment reports and the statements of accuracy of
// every open logger, a numbered batch and a lot, each file in the data folder
// under its own name and with its own logger; nothing without a current
// logger; hostile names stay in the data folder; a folder that cannot be
// written is named in the status bar.
#include "documentfixture.h"
#include "ui_mainwindow.h"

#include "kit/readonlypath.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "reports/pdfcheck.h"

#include <QDir>
#include <QPushButton>
#include <QStatusBar>

using namespace DocumentFixture;

namespace {

QStringList Files(const QString &folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

QString Text(const QString &path)
{
    return QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path,
                                                                         QStringLiteral("-")}));
}

}  // namespace

class TestCertificateButtons : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    Ui::MainWindow *Ui() const { return m_window->ui; }
    QString Out() const { return App()->m_settings.HomePath; }

    // A q4Lcd (AB123456), a q4Mu (4M123456) and a q4LcdMu (XJ9A1234) opened
    // from their data files, the first current.
    void OpenThree()
    {
        const QString q4Lcd = WriteQ4LcdFile(QStringLiteral("in/AB123456.vxl"));
        QList<quint16> words;
        for (int i = 0; i < 40; ++i)
            words << quint16(2000 + 7 * i) << quint16(4500 + 11 * i);
        Cq4Mu mu(nullptr);
        Q4MuImage::Load(&mu, Q4MuImage::Header(words, Q4MuImage::TwoChannels, "q4MuH"));
        const QString q4Mu = PathOf(QStringLiteral("in/4M123456.vxl"));
        QVERIFY(mu.SaveLoggerFile(q4Mu));
        Cq4LcdMu lcdMu(nullptr);
        Q4LcdMuImage::Load(&lcdMu, Q4LcdMuImage::HumidityHeader(words));
        const QString q4LcdMu = PathOf(QStringLiteral("in/XJ9A1234.vxl"));
        QVERIFY(lcdMu.SaveLoggerFile(q4LcdMu));
        m_window->LoadFile({q4Lcd, q4Mu, q4LcdMu});
        QCOMPARE(App()->m_loggers.size(), 3);
        App()->m_currentLogger = 0;
    }

    void FillStatementFields(const QString &serial, const QString &count)
    {
        Ui()->m_lineEditDebugStatementBatchName->setText(QStringLiteral("q4LcdMuH"));
        Ui()->m_dateEditDebugStatementBatchDate->setDate(QDate(2024, 6, 3));
        Ui()->m_lineEditDebugStatementBatchSerial->setText(serial);
        Ui()->m_lineEditDebugStatementBatchNumber->setText(count);
    }

    QPushButton *Button(const QString &name) const
    {
        return m_window->findChild<QPushButton *>(QStringLiteral("m_pushButtonDebug") + name);
    }

private slots:
    void init()
    {
        FixClock();
        // Each case starts from an empty data folder.
        QDir(PathOf(QStringLiteral("out"))).removeRecursively();
        m_window = MakeWindow();
    }
    void cleanup()
    {
        m_window.reset();
        Clock::Reset();
    }

    // Without a current logger no button writes anything.
    void nothingWithoutACurrentLogger()
    {
        FillStatementFields(QStringLiteral("4MF30001"), QStringLiteral("3"));
        for (const char *name : {"CreateStatement", "CreateStatementBatch", "CreateStatementFromVxl",
                                 "CreateStatementForLot", "CreateQualityReport", "CreateHeatReport"}) {
            QPushButton *button = Button(QString::fromLatin1(name));
            QVERIFY2(button, name);
            button->click();
        }
        QCOMPARE(Files(Out()), QStringList());
    }

    // One report per open logger, named after its serial number, with that
    // logger's own serial; the current logger does not matter.
    void reportsOfEveryLogger_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("title");
        QTest::newRow("quality") << "CreateQualityReport" << "QualityReport_" << "Quality Report";
        QTest::newRow("heat") << "CreateHeatReport" << "VexloVirusHeatTreatProtocolReport_"
                              << "Specification & Configuration";
    }
    void reportsOfEveryLogger()
    {
        QFETCH(QString, button);
        QFETCH(QString, prefix);
        QFETCH(QString, title);
        OpenThree();
        App()->m_currentLogger = 2;
        Button(button)->click();
        const QStringList serials{QStringLiteral("4M123456"), QStringLiteral("AB123456"), QStringLiteral("XJ9A1234")};
        QStringList expected;
        for (const QString &serial : serials)
            expected << prefix + serial + QStringLiteral(".pdf");
        QCOMPARE(Files(Out()), expected);
        for (const QString &serial : serials) {
            const QString path = Out() + QLatin1Char('/') + prefix + serial + QStringLiteral(".pdf");
            QCOMPARE(PdfCheck::PageCount(path), 1);
            const QString text = Text(path);
            QVERIFY2(text.contains(serial), qPrintable(text));
            QVERIFY2(text.contains(title), qPrintable(text));
            for (const QString &other : serials)
                if (other != serial)
                    QVERIFY2(!text.contains(other), qPrintable(other));
        }
        QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    }

    // With a sub-folder per serial number or model, each logger's certificate
    // lands in that logger's own sub-folder, whichever logger is current.
    void everyLoggerInItsOwnSubFolder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("subFolder");
        QTest::newRow("quality, serial") << "CreateQualityReport" << "QualityReport_" << int(SubFolder::Serial);
        QTest::newRow("heat, serial") << "CreateHeatReport" << "VexloVirusHeatTreatProtocolReport_"
                                      << int(SubFolder::Serial);
        QTest::newRow("statements, serial") << "CreateStatementFromVxl" << "VexloStatementOfAccuracy_"
                                            << int(SubFolder::Serial);
        QTest::newRow("quality, model") << "CreateQualityReport" << "QualityReport_" << int(SubFolder::Model);
    }
    void everyLoggerInItsOwnSubFolder()
    {
        QFETCH(QString, button);
        QFETCH(QString, prefix);
        QFETCH(int, subFolder);
        OpenThree();
        FillStatementFields(QString(), QString());
        App()->m_settings.subFolder = quint8(subFolder);
        App()->m_currentLogger = 1;
        Button(button)->click();
        for (const loggerStruct &logger : std::as_const(App()->m_loggers)) {
            const QString folder = subFolder == SubFolder::Serial ? logger.serialNumber : logger.modelName;
            const QString path =
                Out() + QLatin1Char('/') + folder + QLatin1Char('/') + prefix + logger.serialNumber + ".pdf";
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY2(Text(path).contains(logger.serialNumber), qPrintable(path));
        }
        QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    }

    // A numbered batch: prefix and number from the serial field, one
    // statement per number; no statement for a count below 1 or not a number.
    void batch_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("serials");
        QTest::newRow("across a hundred") << "4MF30099" << "2" << QStringList{"4MF30099", "4MF30100"};
        QTest::newRow("three characters") << "ABC" << "2" << QStringList{"ABC0000", "ABC0001"};
        QTest::newRow("last four not digits") << "4MF3XY" << "1" << QStringList{"4MF30000"};
        QTest::newRow("count 0") << "4MF30001" << "0" << QStringList();
        QTest::newRow("count empty") << "4MF30001" << "" << QStringList();
        QTest::newRow("count text") << "4MF30001" << "three" << QStringList();
        QTest::newRow("count past 32 bits") << "4MF30001" << "4294967297" << QStringList();
    }
    void batch()
    {
        QFETCH(QString, serial);
        QFETCH(QString, count);
        QFETCH(QStringList, serials);
        OpenThree();
        FillStatementFields(serial, count);
        Button(QStringLiteral("CreateStatementBatch"))->click();
        QStringList expected;
        for (const QString &s : serials)
            expected << QStringLiteral("VexloStatementOfAccuracy_") + s + QStringLiteral(".pdf");
        QCOMPARE(Files(Out()), expected);
        for (const QString &s : serials) {
            const QString text = Text(Out() + QStringLiteral("/VexloStatementOfAccuracy_") + s + QStringLiteral(".pdf"));
            QVERIFY2(text.contains(s), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("06/03/2024")) || text.contains(QStringLiteral("03/06/2024")),
                     qPrintable(text));
        }
    }

    // One statement per open logger, and one for the lot named after the
    // serial field (also when it is empty) listing every serial.
    void statementsOfTheOpenLoggers()
    {
        OpenThree();
        FillStatementFields(QString(), QString());
        Button(QStringLiteral("CreateStatementFromVxl"))->click();
        QCOMPARE(Files(Out()), (QStringList{"VexloStatementOfAccuracy_4M123456.pdf",
                                            "VexloStatementOfAccuracy_AB123456.pdf",
                                            "VexloStatementOfAccuracy_XJ9A1234.pdf"}));
        Button(QStringLiteral("CreateStatementForLot"))->click();
        const QString lot = Out() + QStringLiteral("/VexloStatementOfAccuracy_.pdf");
        QVERIFY(QFile::exists(lot));
        const QString text = Text(lot);
        for (const char *serial : {"AB123456", "4M123456", "XJ9A1234"})
            QVERIFY2(text.contains(QLatin1String(serial)), serial);

        // The current logger's statement, dated by the clock.
        Button(QStringLiteral("CreateStatement"))->click();
        const QString single = Text(Out() + QStringLiteral("/Statement.pdf"));
        QVERIFY2(single.contains(QStringLiteral("AB123456")), qPrintable(single));
    }

    // A lot named "../../x" is written inside the data folder.
    void hostileNameStaysInTheFolder()
    {
        OpenThree();
        FillStatementFields(QStringLiteral("../../x"), QStringLiteral("1"));
        Button(QStringLiteral("CreateStatementForLot"))->click();
        const QStringList written = Files(Out());
        QCOMPARE(written.size(), 1);
        QVERIFY(written.first().startsWith(QStringLiteral("VexloStatementOfAccuracy_")));
        QVERIFY(!QFile::exists(PathOf(QStringLiteral("x.pdf"))));
        QVERIFY(!QFile::exists(QDir(Out()).absoluteFilePath(QStringLiteral("../../x.pdf"))));
    }

    // A data folder that cannot be written: no file, the file named in the
    // status bar.
    void unwritableFolder()
    {
        OpenThree();
        ReadOnlyPath readOnly(Out());
        if (!readOnly.Holds())
            QSKIP("this system cannot make a path read-only");
        Button(QStringLiteral("CreateQualityReport"))->click();
        QCOMPARE(Files(Out()), QStringList());
        QVERIFY2(m_window->statusBar()->currentMessage().contains(QStringLiteral("QualityReport_")),
                 qPrintable(m_window->statusBar()->currentMessage()));
    }
};

VEXLO_TEST_MAIN(TestCertificateButtons)
#include "tst_certificatebuttons.moc"
