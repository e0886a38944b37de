// First-run settings and graph themes.
#include "kit/testmain.h"

#include "settings/csettings.h"
#include "shared/settingstruct.h"

// Hands a settingStruct to the CSettings dialog by pointer, calls SetGraphTheme() or
// SetAllDefault(), and reads the outcome back from the struct. Many fields are first filled with
// values that differ from the expected ones, so a setter that skips a field is noticed.
// FillRgbString() is static and is checked without a dialog.
class TestCSettingsDefaults : public QObject
{
    Q_OBJECT

private slots:
    void themes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("curve");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("grid");
        // This is the colour that themes() puts in the struct beforehand, so a row that expects it
        // says that the theme left the colour alone.
        const QColor keep(1, 2, 3);
        QTest::newRow("White") << 1 << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(230, 230, 230);
        QTest::newRow("Grey") << 2 << QColor(230, 230, 230) << QColor(0, 0, 0) << QColor(0, 0, 0) << QColor(204, 204, 204);
        QTest::newRow("Dark") << 3 << QColor(0, 0, 0) << QColor(255, 255, 0) << QColor(200, 200, 200) << QColor(76, 76, 76);
        QTest::newRow("- keeps colours") << 0 << keep << keep << keep << keep;
        QTest::newRow("unknown keeps colours") << 7 << keep << keep << keep << keep;
    }
    void themes()
    {
        QFETCH(int, theme);
        QFETCH(QColor, background);
        QFETCH(QColor, curve);
        QFETCH(QColor, text);
        QFETCH(QColor, grid);
        settingStruct s;
        s.backgroundColor = s.curveColor = s.textColor = s.gridColor = QColor(1, 2, 3);
        s.curveColor2 = QColor(1, 2, 3);
        s.alarmHHColor = QColor(9, 9, 9);
        s.alarmWidthH = 9;
        s.curveWidth = 9;
        s.gridWidth = 9;
        s.textSize = 30;
        CSettings dialog(nullptr, &s, nullptr);
        dialog.SetGraphTheme(theme);
        // The number is stored even when no colours belong to it: theme 7 leaves all four colours
        // at 1, 2, 3 but still becomes the current theme.
        QCOMPARE(s.currentGraphTheme, theme);
        QCOMPARE(s.backgroundColor, background);
        QCOMPARE(s.curveColor, curve);
        QCOMPARE(s.textColor, text);
        QCOMPARE(s.gridColor, grid);
        // This colour has no column because themes 1 to 3 share one value; for 0 and 7 the
        // starting colour must survive.
        QCOMPARE(s.curveColor2, (theme >= 1 && theme <= 3) ? QColor(0, 180, 0) : QColor(1, 2, 3));
        // The common part is written for every theme.
        QCOMPARE(s.alarmHHColor, QColor(255, 0, 0));
        QCOMPARE(s.alarmHColor, QColor(255, 102, 102));
        QCOMPARE(s.alarmLColor, QColor(102, 102, 255));
        QCOMPARE(s.alarmLLColor, QColor(0, 0, 255));
        QCOMPARE((QList<int>{s.alarmWidthHH, s.alarmWidthH, s.alarmWidthL, s.alarmWidthLL}), (QList<int>{3, 2, 2, 3}));
        // The starting widths of 9 become 3 and 1 and the text size falls from 30 to 12, also for
        // themes 0 and 7.
        QCOMPARE((QList<int>{s.curveWidth, s.curveWidth2, s.gridWidth, s.textSize}), (QList<int>{3, 3, 1, 12}));
    }

    void rgbString()
    {
        QCOMPARE(CSettings::FillRgbString(QColor(255, 102, 102)), QStringLiteral("255,102,102"));
        QCOMPARE(CSettings::FillRgbString(QColor(0, 180, 0)), QStringLiteral("0,180,0"));
    }

    void allDefault()
    {
        settingStruct s;
        s.modeCelsius = false;
        // Bit 0 is clear here and several others are set, while the expected result is 0x0001. The
        // default therefore has to replace the whole value, unlike the two flag fields below,
        // which are merged.
        s.automtion = 0xC0FE;
        s.pdfstatus = PdfStatus::OpenAfter | PdfStatus::FillTraces | PdfStatus::LegendTable;
        s.dataStatus = DataStatus::AlignFirstRecord | DataStatus::CellsText | DataStatus::RoundAlignedTimes;
        s.language = 9;
        s.subFolder = 0x18;
        s.csvSepIndex = 3;
        s.csvDecIndex = 1;
        s.calNbPoint = 5;
        // A high index is used so that a reset covering just the start of the array would fail.
        s.calRef[31] = 1.5;
        s.calLogg[0] = 2.5;
        s.calMergePathFinal = QStringLiteral("/x");
        s.flagRawData = s.flagSoundEnable = true;
        // This path, the start delay and the serial legend flag are set to recognisable values
        // because SetAllDefault() must leave them as they are.
        s.HomePath = QStringLiteral("/home/q");
        s.startButtonDelay = 7;
        s.showLegendSerial = true;

        CSettings dialog(nullptr, &s, nullptr);
        dialog.SetAllDefault();

        QVERIFY(s.modeCelsius);
        QCOMPARE(s.language, 3);
        QCOMPARE(s.currentGraphTheme, 1);
        QCOMPARE(s.backgroundColor, QColor(Qt::white));
        QCOMPARE(int(s.automtion), 0x0001);
        QCOMPARE(s.autoSetTab, 1);
        QCOMPARE(s.alarmStyle, 1);
        QVERIFY(!s.zoomFitToScreen && !s.showStatistics && s.showLegends);
        QCOMPARE(int(s.subFolder), 0);
        QCOMPARE(s.csvSepIndex, 1);
        QCOMPARE(s.csvDecIndex, 0);
        QCOMPARE(s.mktActivationEvergy, 83.1447);
        QCOMPARE(s.curveLogPdfColor, QColor(127, 0, 127));
        QCOMPARE(s.curveLog2PdfColor, QColor(0, 180, 0));
        QCOMPARE(s.curveLogPdfWidth, 2);
        QCOMPARE(s.logPdfAlarmWidthLL, 1);
        // Bits outside the defaults keep their values.
        QCOMPARE(int(s.pdfstatus), 0x01 | 0x04 | 0x08 | 0x10);
        // The bits add up to 0x1DF. Bit 0x20 is not among them, so the comparison also fails if a
        // default sets a bit too many.
        QCOMPARE(int(s.dataStatus), 0x01 | 0x02 | 0x04 | 0x08 | 0x80 | 0x10 | 0x40 | 0x100);
        QCOMPARE(s.calNbPoint, 0);
        // QCOMPARE allows a small relative error for doubles, but against 0.0 that margin shrinks
        // to nothing, so the element must be exactly zero.
        QCOMPARE(s.calRef[31], 0.0);
        QCOMPARE(s.calLogg[0], 0.0);
        QVERIFY(s.calMergePathFinal.isEmpty());
        QVERIFY(!s.flagRawData && !s.flagSoundEnable);
        // Untouched members.
        QCOMPARE(s.HomePath, QStringLiteral("/home/q"));
        QCOMPARE(s.startButtonDelay, 7);
        QVERIFY(s.showLegendSerial);
    }
};

VEXLO_TEST_MAIN(TestCSettingsDefaults)
#include "tst_csettingsdefaults.moc"
