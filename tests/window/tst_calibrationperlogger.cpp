// Calibration files taken into q4Mu loggers plugged one after another, each
// way a file arrives: the production steps (the file fetched for the logger,
// then written once it is there), Logger > Get calibration from the server,
// the calibration page's Open then Set, and Logger > Open Calibration File.
// Each logger ends with its own file's calibration in the layout of its model:
// a high-temperature model's probe and, only when its file calibrates it, its
// ambient sensor with the ambient points' own count; a channel its file does
// not calibrate keeps what the logger held (ambient) or is cleared (humidity),
// never the previous file's values. A full or unwritable temporary folder
// changes none of it. A local HTTP server plays the maker's server.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "kit/temporaryfolderfault.h"

#include "appobj/localhttpserver.h"
#include "app/cdownloader.h"
#include "loggers/q4muimage.h"

#include "loggers/common/calibrationheader.h"
#include "loggers/common/headerfields.h"
#include "loggers/q4mu/cq4mu.h"
#include "shared/serverrequests.h"

#include <QNetworkProxy>
#include <QStatusBar>

using namespace WindowFixture;

namespace {

// A calibration file of sensor id: the probe's (or temperature's) three
// coefficients and, when given, the second channel's: ambient points of the
// HT layout, or humidity terms of the standard one.
QByteArray CalFile(const QByteArray &id, const QByteArray &coefficients, const QByteArray &second)
{
    const QList<QByteArray> c = coefficients.split(' ');
    QByteArray text = "[Settings]\nsensorId=" + id + "\ncalDate=03/04/2025\ncalDue=03/04/2026\ncalNbPoint=3\n";
    for (int i = 0; i < c.size(); ++i)
        text += "calCoeff" + QByteArray::number(i) + "=" + c.at(i) + "\n";
    if (second.startsWith("ambient ")) {
        const QList<QByteArray> a = second.mid(8).split(' ');
        text += "calNbPointAmbient=" + QByteArray::number(a.size()) + "\n";
        for (int i = 0; i < a.size(); ++i)
            text += "calCoeffAmbient" + QByteArray::number(i) + "=" + a.at(i) + "\n";
    } else if (second.startsWith("humidity ")) {
        const QList<QByteArray> h = second.mid(9).split(' ');
        text += "calNbPointHum=2\ncalCoeffHumC0=" + h.at(0) + "\ncalCoeffHumC1=" + h.at(1) + "\n";
    } else {
        text += "calNbPointAmbient=0\ncalNbPointHum=0\n";
    }
    return text;
}

QString Slots(const QByteArray &header, int at)
{
    QStringList values;
    for (int i = 0; i < 7; ++i)
        values << QString::number(CalibrationHeader::Float(header, at + 4 * i), 'g', 7);
    return values.join(QLatin1Char(','));
}

// Both channels' flags words and slots as the logger would apply them.
QString Calibration(const QByteArray &header)
{
    return QStringLiteral("%1 %2 | %3 %4")
        .arg(HeaderFields::U16(header, 118), 4, 16, QLatin1Char('0'))
        .arg(Slots(header, 120))
        .arg(HeaderFields::U16(header, 198), 4, 16, QLatin1Char('0'))
        .arg(Slots(header, 200));
}

}  // namespace

class TestCalibrationPerLogger : public QObject
{
    Q_OBJECT

    LocalHttpServer *m_http = nullptr;
    std::unique_ptr<MainWindow> m_window;

    CMainApp *App() const { return m_window->m_mainApp; }
    loggerStruct &Current() { return App()->m_loggers[App()->m_currentLogger]; }

    // A q4Mu of the model with the serial plugged and made current; its second
    // channel holds a calibration of its own (flags 0x0080, slot 0 = 7).
    void Plug(const QByteArray &model, const QByteArray &serial)
    {
        const bool ht = model.endsWith("HT");
        Bytes image = Q4MuImage::Header({}, ht ? 0x02000000u : Q4MuImage::TwoChannels, model);
        image.Text(261, serial, 17).U8(2, 6).U8(3, 5);
        auto driver = std::make_shared<Cq4Mu>(App());
        Q4MuImage::Load(driver.get(), image);
        CalibrationHeader::SetFloat(&driver->Vexlo, 200, 7.0);
        loggerStruct logger;
        driver->CopyToLog(&logger);
        CLoggerDriver::Attach(&logger, driver);
        logger.connected = 1;
        Append(m_window.get(), logger);
        m_window->UpdateControls();
    }

    // The file the user picks in the file box: the logger's ".ini" in the home folder.
    static void PickFile(const QString &serial, const QByteArray &file)
    {
        const QString path = TestKit::Home() + QStringLiteral("/") + serial + QStringLiteral(".ini");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file);
        out.close();
        TestKit::Prompts().AnswerFile(path);
    }

    // The file reaches the current logger the given way.
    void Calibrate(const QString &way, const QByteArray &file)
    {
        const QString serial = Current().serialNumber;
        if (way == QLatin1String("calibration page")) {
            PickFile(serial, file);
            m_window->on_m_pushButtonCalOpen_clicked();
            m_window->on_m_pushButtonCalSet_clicked();
            return;
        }
        m_http->Set(QStringLiteral("/Vexlo/calCert/") + serial + QStringLiteral(".ini"), file);
        if (way == QLatin1String("server action")) {
            m_window->on_m_actionGetCalibrationFromCloud_triggered();
            QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & ServerRequest::CalIniPending, 0u, 5000);
            return;
        }
        if (way == QLatin1String("menu")) {
            PickFile(serial, file);
            m_window->ui->m_actionOpenCalibrationFile->trigger();
            return;
        }
        // Production: its calibration step asks the window for the logger's
        // file, and once the file is in, writes it.
        m_window->CalGet();
        QVERIFY(App()->m_serverRequests & ServerRequest::CalIniPending);
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & ServerRequest::CalIniPending, 0u, 5000);
        QCOMPARE(App()->m_serverRequests & ServerRequest::CalIniNotFound, 0u);
        m_window->CalSet();
    }

private slots:
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        m_http = new LocalHttpServer;
        qputenv("VEXLO_SERVER", m_http->Base().toLatin1());
    }
    void cleanupTestCase() { delete m_http; }
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        App()->m_settings.flagAutoUpgradeDisable = true;
        App()->m_settings.CalHomePath = TestKit::Home();
        App()->m_serverPage->SetTimeoutMs(300);
    }
    void cleanup() { m_window.reset(); }

    void eachLoggerItsOwnFile_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("second1");  // the first logger's file: its second channel
        QTest::addColumn<QByteArray>("second2");
        QTest::addColumn<QString>("after1");      // each logger's calibration afterwards
        QTest::addColumn<QString>("after2");
        const QString probe1 = QStringLiteral("8080 0.0001,1.002,0.25,0,0,0,0");
        const QString probe2 = QStringLiteral("8080 -0.0002,0.998,-0.5,0,0,0,0");
        const QString ownSecond = QStringLiteral("0080 7,0,0,0,0,0,0");
        for (const QString &way : {QStringLiteral("production"), QStringLiteral("server action"),
                                  QStringLiteral("calibration page")}) {
            const QByteArray w = way.toLatin1();
            QTest::newRow(w + ", q4MuHT, ambient then none")
                << way << QByteArray("q4MuHT") << QByteArray("ambient 0.5 0.9 0.01") << QByteArray()
                << probe1 + " | 8080 0.01,0.9,0.5,0,0,0,0" << probe2 + " | " + ownSecond;
            QTest::newRow(w + ", q4MuHT, none then ambient")
                << way << QByteArray("q4MuHT") << QByteArray() << QByteArray("ambient 0.5 0.9 0.01")
                << probe1 + " | " + ownSecond << probe2 + " | 8080 0.01,0.9,0.5,0,0,0,0";
            QTest::newRow(w + ", q4MuH, humidity then none")
                << way << QByteArray("q4MuH") << QByteArray("humidity -1.5 1.02") << QByteArray()
                << probe1 + " | 8080 -1.5,1.02,0,0,0,0,0" << probe2 + " | 0080 0,0,0,0,0,0,0";
            QTest::newRow(w + ", q4MuH, none then humidity")
                << way << QByteArray("q4MuH") << QByteArray() << QByteArray("humidity -1.5 1.02")
                << probe1 + " | 0080 0,0,0,0,0,0,0" << probe2 + " | 8080 -1.5,1.02,0,0,0,0,0";
        }
    }
    void eachLoggerItsOwnFile()
    {
        QFETCH(QString, way);
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, second1);
        QFETCH(QByteArray, second2);
        QFETCH(QString, after1);
        QFETCH(QString, after2);
        Plug(model, "4MA00001");
        const std::shared_ptr<CLoggerDriver> first = Current().m_driver;
        Calibrate(way, CalFile("4MA00001", "0.25 1.002 0.0001", second1));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Calibration(first->Vexlo), after1);
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Set Calibration to the logger: 4MA00001"));

        Plug(model, "4MA00002");
        const std::shared_ptr<CLoggerDriver> second = Current().m_driver;
        Calibrate(way, CalFile("4MA00002", "-0.5 0.998 -0.0002", second2));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Calibration(second->Vexlo), after2);
        QCOMPARE(Calibration(first->Vexlo), after1);
        qInfo().noquote() << QStringLiteral("%1 | %2 | logger 1: %3 | logger 2: %4")
                                 .arg(way, QString::fromLatin1(model), Calibration(first->Vexlo),
                                      Calibration(second->Vexlo));
    }

    // With the temporary folder full or unwritable, the logger's file still
    // reaches it each way a file arrives (nothing of it passes through that
    // folder), and nothing says the file could not be read.
    void temporaryFolderOutOfUse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        for (const char *kind : {"full", "unwritable"})
            for (const char *way : {"production", "server action", "calibration page", "menu"})
                QTest::addRow("%s, %s", kind, way) << kind << way;
    }
    void temporaryFolderOutOfUse()
    {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        Plug("q4MuHT", "4MA00001");
        const std::shared_ptr<CLoggerDriver> logger = Current().m_driver;
        {
            const TemporaryFolderFault fault(kind, TestKit::Home() + QStringLiteral("/tmp-") + kind);
            QVERIFY(fault.Holds());
            Calibrate(way, CalFile("4MA00001", "0.25 1.002 0.0001", "ambient 0.5 0.9 0.01"));
        }
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Calibration(logger->Vexlo),
                 QStringLiteral("8080 0.0001,1.002,0.25,0,0,0,0 | 8080 0.01,0.9,0.5,0,0,0,0"));
        QCOMPARE(App()->m_serverRequests & ServerRequest::CalIniNotFound, 0u);
        if (way == QLatin1String("menu")) {
            const QStringList boxes = TestKit::Prompts().Texts();
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().startsWith(QStringLiteral("New calibration coeficient")), qPrintable(boxes.first()));
        } else {
            QCOMPARE(m_window->statusBar()->currentMessage(),
                     QStringLiteral("Set Calibration to the logger: 4MA00001"));
        }
    }

    // A file read in the layout of one kind of model (opened on the calibration
    // page while such a logger was current), then Set on a logger of the other
    // kind: the write is refused, said in the status bar, and the logger keeps
    // its calibration. The file is opened again with the logger current and
    // then goes in, in the logger's layout.
    void otherLayoutRefused_data()
    {
        QTest::addColumn<QByteArray>("openedOn");
        QTest::addColumn<QByteArray>("setOn");
        QTest::addColumn<QString>("after");  // once the file is opened again for the logger
        QTest::newRow("standard file, Set on q4MuHT")
            << QByteArray("q4MuH") << QByteArray("q4MuHT")
            << QStringLiteral("8080 0.0001,1.002,0.25,0,0,0,0 | 8080 0.01,0.9,0.5,0,0,0,0");
        QTest::newRow("HT file, Set on q4MuH")
            << QByteArray("q4MuHT") << QByteArray("q4MuH")
            << QStringLiteral("8080 0.0001,1.002,0.25,0,0,0,0 | 0080 0,0,0,0,0,0,0");
        QTest::newRow("HT file, Set on q4Mu")
            << QByteArray("q4MuHT") << QByteArray("q4Mu")
            << QStringLiteral("8080 0.0001,1.002,0.25,0,0,0,0 | 0080 0,0,0,0,0,0,0");
    }
    void otherLayoutRefused()
    {
        QFETCH(QByteArray, openedOn);
        QFETCH(QByteArray, setOn);
        QFETCH(QString, after);
        Plug(openedOn, "4MA00001");
        const QString path = TestKit::Home() + QStringLiteral("/4MA00002.ini");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(CalFile("4MA00002", "0.25 1.002 0.0001", "ambient 0.5 0.9 0.01"));
        out.close();
        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_pushButtonCalOpen_clicked();
        Plug(setOn, "4MA00002");
        const QString before = Calibration(Current().m_driver->Vexlo);
        m_window->on_m_pushButtonCalSet_clicked();
        QCOMPARE(Calibration(Current().m_driver->Vexlo), before);
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QStringLiteral("Calibration write refused: the calibration file was read for another kind of "
                                "model; open it again with this logger current"));
        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_pushButtonCalOpen_clicked();
        m_window->on_m_pushButtonCalSet_clicked();
        QCOMPARE(Calibration(Current().m_driver->Vexlo), after);
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Set Calibration to the logger: 4MA00002"));
    }

    // The calibration page's Open of one logger's file, then another logger of
    // the same model made current and Set: the file is not that logger's, so
    // the write is refused, said in the status bar, and the logger keeps its
    // calibration.
    void fileOfAnotherLoggerRefused_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::newRow("q4MuHT") << QByteArray("q4MuHT");
        QTest::newRow("q4MuH") << QByteArray("q4MuH");
    }
    void fileOfAnotherLoggerRefused()
    {
        QFETCH(QByteArray, model);
        Plug(model, "4MA00001");
        Calibrate(QStringLiteral("calibration page"),
                  CalFile("4MA00001", "0.25 1.002 0.0001", model.endsWith("HT") ? "ambient 0.5 0.9 0.01"
                                                                                 : "humidity -1.5 1.02"));
        Plug(model, "4MA00002");
        const QString before = Calibration(Current().m_driver->Vexlo);
        m_window->on_m_pushButtonCalSet_clicked();
        QCOMPARE(Calibration(Current().m_driver->Vexlo), before);
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QStringLiteral("Calibration write refused: the calibration is that of 4MA00001, not of this "
                                "logger's 4MA00002"));
    }

    // Logger > Get calibration from the server for one logger, and another
    // logger made current before the file arrives: the file is the first
    // logger's, so it is not loaded and neither logger is written.
    void fileArrivesForAnotherLogger_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::newRow("q4MuHT") << QByteArray("q4MuHT");
        QTest::newRow("q4MuH") << QByteArray("q4MuH");
    }
    void fileArrivesForAnotherLogger()
    {
        QFETCH(QByteArray, model);
        Plug(model, "4MA00001");
        const std::shared_ptr<CLoggerDriver> first = Current().m_driver;
        const QString before1 = Calibration(first->Vexlo);
        m_http->Set(QStringLiteral("/Vexlo/calCert/4MA00001.ini"),
                    CalFile("4MA00001", "0.25 1.002 0.0001", "ambient 0.5 0.9 0.01"));
        m_window->on_m_actionGetCalibrationFromCloud_triggered();
        QVERIFY(App()->m_serverRequests & ServerRequest::CalIniPending);
        Plug(model, "4MA00002");
        const QString before2 = Calibration(Current().m_driver->Vexlo);
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & ServerRequest::CalIniPending, 0u, 5000);
        QCOMPARE(Calibration(Current().m_driver->Vexlo), before2);
        QCOMPARE(Calibration(first->Vexlo), before1);
        QCOMPARE(App()->m_settings.calNbPoint, 0);
    }

    // The calibration page's Save of a file it opened, then Open of the saved
    // file: the logger gets what the file first opened gave it, both channels.
    void savedFileReadsBack_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("q4MuHT, ambient points") << QByteArray("q4MuHT") << QByteArray("ambient 0.5 0.9 0.01");
        QTest::newRow("q4MuH, humidity terms") << QByteArray("q4MuH") << QByteArray("humidity -1.5 1.02");
    }
    void savedFileReadsBack()
    {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, second);
        Plug(model, "4MA00001");
        Calibrate(QStringLiteral("calibration page"), CalFile("4MA00001", "0.25 1.002 0.0001", second));
        const QString opened = Calibration(Current().m_driver->Vexlo);
        const QString folder = TestKit::Home() + QStringLiteral("/saved-") + QString::fromLatin1(model);
        QVERIFY(QDir().mkpath(folder));
        m_window->ui->m_lineEditCalReportPdfPath->setText(folder);
        m_window->on_m_pushButtonCalSave_clicked();
        const QStringList saved = QDir(folder).entryList({QStringLiteral("*.ini")}, QDir::Files);
        QCOMPARE(saved.size(), 1);

        Plug(model, "4MA00001");
        TestKit::Prompts().AnswerFile(folder + QLatin1Char('/') + saved.first());
        m_window->on_m_pushButtonCalOpen_clicked();
        m_window->on_m_pushButtonCalSet_clicked();
        QCOMPARE(Calibration(Current().m_driver->Vexlo), opened);
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestCalibrationPerLogger)
#include "tst_calibrationperlogger.moc"
