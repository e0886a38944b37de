// What the window takes from the family table and the drivers instead of asking
// the family code: the File > New entries, the production names, the Q5 image
// test, the form table, and the q4LcdMu header fields it shows and sets.
#include "kit/testmain.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "loggers/loggerforms.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "shared/loggerstruct.h"
#include "ui_mainwindow.h"

#include <QMainWindow>

class TestFamilyWindowRows : public QObject
{
    Q_OBJECT

private slots:
    // Every File > New action of the form but the Q5 one (which makes nothing)
    // names a family whose driver makes the new header of that family.
    void newActionsHaveAFamily()
    {
        QMainWindow window;
        Ui::MainWindow form;
        form.setupUi(&window);
        int checked = 0;
        const QList<QAction *> actions = window.findChildren<QAction *>();
        for (const QAction *action : actions) {
            const QString name = action->objectName();
            if (!name.startsWith(QLatin1String("m_actionNew_")) || name == QLatin1String("m_actionNew_q5"))
                continue;
            quint16 type = 0;
            const loggerNewDocument *entry = FindNewDocument(name, &type);
            QVERIFY2(entry, qPrintable(name));
            const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(type, nullptr);
            QVERIFY2(driver, qPrintable(name));
            QVERIFY2(driver->PopulateNewLog(entry->model ? QString::fromLatin1(entry->model) : QString()),
                     qPrintable(name));
            QCOMPARE(driver->HeaderFamilyByte(), quint8(type));
            ++checked;
        }
        QCOMPARE(checked, 12);
        quint16 type = 0;
        QVERIFY(!FindNewDocument(QStringLiteral("m_actionNew_q5"), &type));
    }

    void productionDeviceName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << "q4Lcd";
        QTest::newRow("uTote") << int(LoggerType::uTote) << "uTote";
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu) << "q4Mu";
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << "q4LcdMu";
        QTest::newRow("Q5 takes the multi-use display logger's") << int(LoggerType::Q5) << "q4LcdMu";
        QTest::newRow("unknown code likewise") << 0x99 << "q4LcdMu";
    }
    void productionDeviceName()
    {
        QFETCH(int, type);
        QTEST(ProductionDeviceName(quint16(type)), "name");
    }

    void imageDocument_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("image");
        QTest::newRow("Q5 code in word 2") << 0x20 << 0x00 << true;
        QTest::newRow("zero image of another family") << 0x00 << 0x00 << false;
        QTest::newRow("high byte set") << 0x20 << 0x01 << false;
    }
    void imageDocument()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        loggerStruct logger;
        logger.loggerInternal.bytes[2] = quint8(low);
        logger.loggerInternal.bytes[3] = quint8(high);
        QTEST(HoldsImageDocument(logger), "image");
    }

    // A form row casts the driver to its family: each row's code must create a
    // driver of that very family.
    void formRowsMatchTheirDrivers()
    {
        for (const loggerFormRow &row : LoggerForms()) {
            const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(row.type, nullptr);
            QVERIFY(driver);
            QCOMPARE(driver->FamilyCode(), row.type);
        }
        // Without a driver, nothing is filled or read.
        LoggerForm::UpdateControls(nullptr, nullptr, nullptr);
        LoggerForm::PopulateRecordFromControls(nullptr, nullptr, nullptr);
    }

    void profileId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("short") << "ID42" << "ID42" << QByteArray("ID42\0\0\0\0", 8);
        QTest::newRow("seven bytes fit") << "ABCDEFG" << "ABCDEFG" << QByteArray("ABCDEFG\0", 8);
        QTest::newRow("longer is cut") << "ABCDEFGHI" << "ABCDEFG" << QByteArray("ABCDEFG\0", 8);
        QTest::newRow("cut before a two-byte character") << QString::fromUtf8("abcdef\xc3\xa9") << "abcdef"
                                                         << QByteArray("abcdef\0\0", 8);
        QTest::newRow("cut before a four-byte character") << QString::fromUtf8("abcd\xf0\x9f\x98\x80") << "abcd"
                                                          << QByteArray("abcd\0\0\0\0", 8);
        QTest::newRow("empty clears") << "" << "" << QByteArray(8, '\0');
    }
    void profileId()
    {
        QFETCH(QString, id);
        Cq4LcdMu driver(nullptr);
        driver.Vexlo.replace(q4LcdMuHeader::profileId, 8, QByteArray(8, 'x'));
        driver.SetProfileId(id);
        QTEST(driver.Vexlo.mid(q4LcdMuHeader::profileId, 8), "field");
        QTEST(driver.ProfileId(), "stored");
        QCOMPARE(driver.Vexlo.size(), q4LcdMuHeader::Size);
    }

    void tripOptionsAndHumidity()
    {
        Cq4LcdMu driver(nullptr);
        QCOMPARE(driver.TripModeOptions(), quint8(0));
        QVERIFY(!driver.HumidityChannelPresent());
        driver.Vexlo[q4LcdMuHeader::status2] = char(0x60);
        driver.SetU32(q4LcdMuHeader::status, q4LcdMuHeader::StatusHumidity);
        QCOMPARE(driver.TripModeOptions(), quint8(0x60));
        QVERIFY(driver.HumidityChannelPresent());
        // A header too short for the option byte has none.
        driver.Vexlo.truncate(q4LcdMuHeader::status2);
        QCOMPARE(driver.TripModeOptions(), quint8(0));
    }

    // The humidity report range is held within the humidity channel's measuring
    // range, as the temperature range is within the temperature channel's.
    void humidityReportRangeClamped()
    {
        Cq4LcdMu driver(nullptr);
        driver.SetS16(q4LcdMuHeader::intHum + q4LcdMuHeader::rangeLow, 0);
        driver.SetS16(q4LcdMuHeader::intHum + q4LcdMuHeader::rangeHigh, 100);
        const QDateTime start(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC);
        driver.SetReportGraphRange(true, -5, 120, start, start.addSecs(60));
        QVERIFY(driver.m_pdfHumRangeSet);
        QVERIFY(!driver.m_pdfTempRangeSet);
        QCOMPARE(driver.m_pdfHumMin, 0.0);
        QCOMPARE(driver.m_pdfHumMax, 100.0);
        QCOMPARE(driver.m_pdfHumStart, start);
        QCOMPARE(driver.m_pdfHumStop, start.addSecs(60));
    }
};

VEXLO_TEST_MAIN(TestFamilyWindowRows)
#include "tst_familywindowrows.moc"
