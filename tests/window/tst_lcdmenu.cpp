// The LCD menu dialog on a q4Lcd record: the menu word read from and built for
// the header (bytes 148-149).
#include "windowfixture.h"

#include "documents/clcdmenu.h"

#include <QCheckBox>
#include <QPushButton>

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

private slots:
    void defaultsGive0x23FF()
    {
        loggerStruct logger = Logger(0);
        CLcdMenu dialog(nullptr, &logger);
        dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonLcdMenu"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonLcdOption"))->click();
        QCOMPARE(dialog.GetLcdConf(), quint16(0x23FF));
    }

    void bitsTenAndElevenCleared()
    {
        loggerStruct logger = Logger(0x0FFF);
        CLcdMenu dialog(nullptr, &logger);
        QCOMPARE(dialog.GetLcdConf(), quint16(0x03FF));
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
};

VEXLO_TEST_MAIN(TestLcdMenu)
#include "tst_lcdmenu.moc"
