// The LCD menu dialog on a q4Lcd record: the menu word read from and built for
// the header (bytes 148-149); on q4LcdMu records also the humidity options and
// the range of the logger's own PDF graph (status bit 9 "Full", mode bit 7 "Set
// Max / Min" with the maximum and minimum at bytes 898 and 900, the sensor range
// at 74 and 76), read from the header and written back after OK.
#include "windowfixture.h"

#include "documents/clcdmenu.h"
#include "loggers/q4lcdmuimage.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace WindowFixture;

class TestLcdMenu : public QObject
{
    Q_OBJECT

private:
    static loggerStruct Logger(quint16 word)
    {
        loggerStruct logger = Q4Lcd(nullptr, QStringLiteral("XQ8A0001"), 0x21000042);
        logger.m_driver->Vexlo[148] = char(word & 0xFF);
        logger.m_driver->Vexlo[149] = char(word >> 8);
        return logger;
    }
    static QCheckBox *Box(CLcdMenu &d, const char *name) { return d.findChild<QCheckBox *>(QLatin1String(name)); }
    static QRadioButton *Radio(QDialog *d, const char *name)
    {
        return d->findChild<QRadioButton *>(QLatin1String(name));
    }
    static QSpinBox *Spin(QDialog *d, const char *name) { return d->findChild<QSpinBox *>(QLatin1String(name)); }

    // A q4LcdMu record: status word, mode word (248), PDF range maximum and
    // minimum (898, 900) and sensor range (74, 76).
    struct muRange {
        quint32 status;
        quint32 mode;
        qint16 max, min, low, high;
    };
    static loggerStruct MuLogger(const muRange &r, CMainApp *app = nullptr)
    {
        auto driver = std::make_shared<Cq4LcdMu>(app);
        Bytes image = Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMu"), r.status);
        image.U32LE(248, r.mode).I16LE(898, r.max).I16LE(900, r.min).I16LE(74, r.low).I16LE(76, r.high);
        image.U16LE(148, 0x23FF);
        Q4LcdMuImage::Load(driver.get(), image);
        loggerStruct logger;
        CLoggerDriver::Attach(&logger, driver);
        logger.loggerType = LoggerType::q4LcdMu;
        logger.statusFlags = r.status;
        return logger;
    }
    static int U16(const QByteArray &h, int at) { return quint8(h.at(at)) | (quint8(h.at(at + 1)) << 8); }
    static quint32 U32(const QByteArray &h, int at) { return quint32(U16(h, at)) | quint32(U16(h, at + 2)) << 16; }

private slots:
    void defaultsGive0x23FF()
    {
        loggerStruct logger = Logger(0);
        CLcdMenu dialog(nullptr, &logger);
        dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonLcdMenu"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonLcdOption"))->click();
        QCOMPARE(dialog.GetLcdConf(), quint16(0x23FF));
    }

    // Bits 9-11 have no box: OK without a change gives the word as it was.
    void bitsWithoutABoxKept_data()
    {
        QTest::addColumn<int>("word");
        QTest::newRow("bits 9-11 set") << 0x0FFF;
        QTest::newRow("bit 9 clear") << 0x21FF;
        QTest::newRow("bit 11 alone") << 0x0800;
    }
    void bitsWithoutABoxKept()
    {
        QFETCH(int, word);
        loggerStruct logger = Logger(quint16(word));
        CLcdMenu dialog(nullptr, &logger);
        QCOMPARE(int(dialog.GetLcdConf()), word);
    }

    void showAlarmsClearsAlarmScreen()
    {
        loggerStruct logger = Logger(0x2208);
        CLcdMenu dialog(nullptr, &logger);
        Box(dialog, "m_checkBoxLcdOptionShowAlarm")->click();
        QVERIFY(!Box(dialog, "m_checkBoxLcdMenuAlarm")->isChecked());
        Box(dialog, "m_checkBoxLcdOptionShowAlarm")->click();
        QVERIFY(!Box(dialog, "m_checkBoxLcdMenuAlarm")->isChecked());
        QCOMPARE(dialog.GetLcdConf() & 0x2008, 0x2000);
    }

    void alternateAndBigExclusive()
    {
        loggerStruct logger = Logger(0x0200);
        CLcdMenu dialog(nullptr, &logger);
        dialog.m_humidityPresent = true;
        dialog.UpdateControls();
        Box(dialog, "m_checkBoxLcdOptionAlternateTH")->click();
        Box(dialog, "m_checkBoxLcdOptionHumBig")->click();
        QVERIFY(!Box(dialog, "m_checkBoxLcdOptionAlternateTH")->isChecked());
        Box(dialog, "m_checkBoxLcdOptionAlternateTH")->click();
        QVERIFY(!Box(dialog, "m_checkBoxLcdOptionHumBig")->isChecked());
        QCOMPARE(dialog.GetLcdConf() & 0xC000, 0x4000);
    }

    // What the dialog shows of a q4LcdMu header: the humidity options greyed
    // without humidity, the range choice, and spin boxes held between the other
    // end and the sensor range.
    void q4LcdMuShows_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<quint32>("mode");
        QTest::addColumn<bool>("humidityOptions");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<bool>("spinsEnabled");
        QTest::newRow("temperature, Full") << 0x21000240u << 0x00u << false << "Full" << false;
        QTest::newRow("humidity, Auto.") << 0x24000040u << 0x00u << true << "Auto" << false;
        QTest::newRow("humidity, Set Max / Min") << 0x24000040u << 0x80u << true << "Set" << true;
        QTest::newRow("other mode bits, Auto.") << 0x21000040u << 0xFFFFFF7Fu << false << "Auto" << false;
    }
    void q4LcdMuShows()
    {
        QFETCH(quint32, status);
        QFETCH(quint32, mode);
        QFETCH(bool, humidityOptions);
        QFETCH(QString, radio);
        QFETCH(bool, spinsEnabled);
        loggerStruct logger = MuLogger({status, mode, 50, 0, -40, 85});
        CLcdMenu dialog(nullptr, &logger);
        QCOMPARE(Box(dialog, "m_checkBoxLcdOptionAlternateTH")->isEnabled(), humidityOptions);
        QCOMPARE(Box(dialog, "m_checkBoxLcdOptionHumBig")->isEnabled(), humidityOptions);
        for (const QString &name : {QStringLiteral("Full"), QStringLiteral("Auto"), QStringLiteral("Set")})
            QCOMPARE(Radio(&dialog, qPrintable("m_radioButtonPdfRange" + name))->isChecked(), name == radio);
        QSpinBox *max = Spin(&dialog, "m_spinBoxPdfRangeMax");
        QSpinBox *min = Spin(&dialog, "m_spinBoxPdfRangeMin");
        QCOMPARE(max->isEnabled(), spinsEnabled);
        QCOMPARE(min->isEnabled(), spinsEnabled);
        QCOMPARE(max->value(), 50);
        QCOMPARE(min->value(), 0);
        // Maximum 1 to 85, minimum -40 to 49.
        QCOMPARE(max->minimum(), 1);
        QCOMPARE(max->maximum(), 85);
        QCOMPARE(min->minimum(), -40);
        QCOMPARE(min->maximum(), 49);
    }

    // Moving one end moves the other's limit: maximum 60 lets the minimum reach
    // 59, minimum -10 lets the maximum go down to -9; an end past the other is
    // refused.
    void q4LcdMuSpinLimits()
    {
        loggerStruct logger = MuLogger({0x21000040, 0x80, 50, 0, -40, 85});
        CLcdMenu dialog(nullptr, &logger);
        QSpinBox *max = Spin(&dialog, "m_spinBoxPdfRangeMax");
        QSpinBox *min = Spin(&dialog, "m_spinBoxPdfRangeMin");
        max->setValue(60);
        QCOMPARE(min->maximum(), 59);
        QCOMPARE(dialog.m_pdfRangeMax, qint16(60));
        min->setValue(-10);
        QCOMPARE(max->minimum(), -9);
        QCOMPARE(dialog.m_pdfRangeMin, qint16(-10));
        max->setValue(-30);
        QCOMPARE(max->value(), -9);
        QCOMPARE(dialog.m_pdfRangeMax, qint16(-9));
    }

    // After OK through the "LCD / PDF" button: the choice into status bit 9 and
    // mode bit 7 (their other bits kept), maximum and minimum into 898 and 900
    // (unchanged ones too); Cancel writes nothing.
    void q4LcdMuWriteBack_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<quint32>("mode");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<int>("newMax");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<quint32>("statusAfter");
        QTest::addColumn<quint32>("modeAfter");
        QTest::addColumn<int>("maxAfter");
        QTest::newRow("Set, maximum 60") << 0x24000240u << 0x21u << "Set" << 60 << true << 0x24000040u << 0xA1u << 60;
        QTest::newRow("Full") << 0x21000040u << 0xA1u << "Full" << 0 << true << 0x21000240u << 0x21u << 50;
        QTest::newRow("Auto. keeps maximum and minimum") << 0x21000240u << 0xFFFFFFFFu << "Auto" << 0 << true
                                                         << 0x21000040u << 0xFFFFFF7Fu << 50;
        QTest::newRow("Cancel") << 0x21000240u << 0x00u << "Set" << 60 << false << 0x21000240u << 0x00u << 50;
    }
    void q4LcdMuWriteBack()
    {
        QFETCH(quint32, status);
        QFETCH(quint32, mode);
        QFETCH(QString, choose);
        QFETCH(int, newMax);
        QFETCH(bool, accepted);
        QFETCH(quint32, statusAfter);
        QFETCH(quint32, modeAfter);
        QFETCH(int, maxAfter);
        TestKit::Prompts().Clear();
        auto window = MakeWindow();
        Append(window.get(), MuLogger({status, mode, 50, -5, -40, 85}, window->m_mainApp));
        window->UpdateControls();
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            Radio(dialog, qPrintable("m_radioButtonPdfRange" + choose))->click();
            if (newMax != 0)
                Spin(dialog, "m_spinBoxPdfRangeMax")->setValue(newMax);
            return accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        const QByteArray before = window->m_mainApp->m_loggers.at(0).m_driver->Vexlo;
        window->findChild<QPushButton *>(QStringLiteral("m_pushButtonConfLcdMenu"))->click();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CLcdMenu")});
        const QByteArray &h = window->m_mainApp->m_loggers.at(0).m_driver->Vexlo;
        QCOMPARE(U32(h, 8), statusAfter);
        QCOMPARE(U32(h, 248), modeAfter);
        QCOMPARE(qint16(U16(h, 898)), qint16(maxAfter));
        QCOMPARE(qint16(U16(h, 900)), qint16(-5));
        // The sensor range is only read.
        QCOMPARE(h.mid(74, 4), before.mid(74, 4));
        if (!accepted)
            QCOMPARE(h, before);
    }

    // A q4Lcd header has no PDF range: the range group is greyed out, and
    // whatever is set there, only the menu word reaches the header.
    void q4LcdKeepsNoRange()
    {
        loggerStruct logger = Logger(0x23FF);
        const QByteArray before = logger.m_driver->Vexlo;
        CLcdMenu dialog(nullptr, &logger);
        // The range group holds nothing of this logger: it is greyed out.
        QVERIFY(!dialog.findChild<QWidget *>(QStringLiteral("groupBox_3"))->isEnabled());
        Radio(&dialog, "m_radioButtonPdfRangeSet")->click();
        Spin(&dialog, "m_spinBoxPdfRangeMax")->setValue(150);
        Box(dialog, "m_checkBoxLcdMenuMkt")->click();
        dialog.WriteBack(logger.m_driver.get());
        QByteArray expected = before;
        expected[148] = char(0xFB);
        expected[149] = char(0x23);
        QCOMPARE(logger.m_driver->Vexlo, expected);
    }
};

VEXLO_TEST_MAIN(TestLcdMenu)
#include "tst_lcdmenu.moc"
