// Texts of the drivers and the application object are looked up in their own
// translation contexts, so a translator can reach them; texts of helpers without
// a class of their own speak in the context of the class they serve.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "kit/bracketingtranslator.h"
#include "kit/fakevolume.h"
#include "loggers/common/firmwareimages.h"
#include "loggers/common/intelhex.h"
#include "loggers/common/pdffieldtable.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "shared/settingstruct.h"
#include "ui/windowrules.h"

#include <QBuffer>
#include <QTimer>

class TestTranslationContexts : public QObject
{
    Q_OBJECT

private:
    BracketingTranslator m_translator;

private slots:
    void initTestCase()
    {
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_translator); }

    void driverAndApplicationTextsAreTranslated()
    {
        FakeWindow window;
        CMainApp app(&window);
        app.m_timer1Sec->stop();
        app.m_timer->stop();
        // A volume whose memory file cannot be read is said in the status bar.
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        volume.Write(QStringLiteral("LOG00001.VXL"), QByteArray(100, '\0'));
        QMetaObject::invokeMethod(&app, "Timer1Sec", Qt::DirectConnection);
        const QString calls = window.Take().join(QLatin1Char('\n'));
        // The message is the application object's, its reason the driver's.
        QVERIFY2(calls.contains(QLatin1String("ShowMessage([CMainApp|Logger not read: [Cq4Lcd|")), qPrintable(calls));
    }

    void helperTextsSpeakForTheirClass_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        const QString missing = QStringLiteral("/nonexistent/folder/LOG.hex");

        // Firmware images and their HEX files, for the drivers.
        QByteArray image;
        QString error;
        QVERIFY(!FirmwareImages::Convert(missing, FirmwareImages::Kinds().first(), &image, &error));
        QTest::newRow("firmware image") << error
                                        << BracketingTranslator::Bracketed(
                                               "CLoggerDriver", QStringLiteral("The firmware file %1 cannot be opened."))
                                               .arg(missing);
        IntelHex::rules rules;
        rules.imageSize = 16;
        rules.endRecordRequired = true;
        error.clear();
        QVERIFY(!IntelHex::Read(QByteArray(), rules, &image, &error));
        QTest::newRow("HEX file") << error
                                  << BracketingTranslator::Bracketed(
                                         "CLoggerDriver",
                                         QStringLiteral("The firmware file does not close with the end record "
                                                        "\":00000001FF\"."));

        // The field search of a logger-side template, for the drivers.
        PdfFieldTable::fieldSearch search(QByteArray(512, '\0'));
        const QString template_ = QStringLiteral("/nonexistent/folder/LOG.PDF");
        QVERIFY(!search.Read(template_));
        QTest::newRow("template field search")
            << search.Error()
            << BracketingTranslator::Bracketed("CLoggerDriver", QStringLiteral("Cannot open the logger template %1."))
                   .arg(template_);

        // Calibration files, for the file services.
        CFile file(nullptr);
        settingStruct settings;
        settings.CalHomePath.clear();
        QVERIFY(!file.SaveCal(&settings, false));
        QTest::newRow("calibration file") << file.LastError()
                                          << BracketingTranslator::Bracketed(
                                                 "CFile", QStringLiteral("No folder is set for calibration files."));

        // The window's rights rule.
        QTest::newRow("window rights") << WindowRules::RefusedText()
                                       << BracketingTranslator::Bracketed(
                                              "MainWindow",
                                              QStringLiteral("The logged-in user has no right for this action."));

        // The q4LcdMu configuration tab's certificate link.
        FakeWindow window;
        CMainApp app(&window);
        app.m_timer1Sec->stop();
        app.m_timer->stop();
        Cq4LcdMu logger(&app);
        const QString link = logger.CalCertLinkText(QStringLiteral("q4LcdMu"), QStringLiteral("XJ6A0001"));
        QTest::newRow("q4LcdMu certificate link")
            << link.mid(link.indexOf(QLatin1String("\">")) + 2)
            << BracketingTranslator::Bracketed("Cq4LcdMu", QStringLiteral("Calibration Report")) + QStringLiteral("</a>");
    }
    void helperTextsSpeakForTheirClass()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }
};

VEXLO_TEST_MAIN(TestTranslationContexts)
#include "tst_translationcontexts.moc"
