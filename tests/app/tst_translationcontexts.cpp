// Texts of the drivers and the application object are looked up in their own
// translation contexts, so a translator can reach them.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"

#include "app/cmainapp.h"
#include "kit/fakevolume.h"
#include "loggers/q4lcd/cq4lcd.h"

#include <QTimer>
#include <QTranslator>

namespace {

// Brackets every text it is asked for and names the context it was asked in.
class BracketingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("[%1|%2]").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
};

}  // namespace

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
};

VEXLO_TEST_MAIN(TestTranslationContexts)
#include "tst_translationcontexts.moc"
