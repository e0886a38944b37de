// The settings file as the program starts: a FIFO, a link to /dev/zero, a link
// to another file or a sparse gigabyte in its place is left aside at once. The
// start returns within seconds and small, the window says why it uses the
// default settings, and a save writes nothing through the link. A good file is
// read as before.
#include "kit/hostilefile.h"
#include "kit/peakmemory.h"
#include "kit/testmain.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "app/startup.h"
#include "platform/settingsstore.h"
#include "ui/cwebpage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

using namespace WindowFixture;

namespace {

// The program's settings file under the user's config folder.
QString StoreFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Vexlo/VexloManager.conf");
}

// A settings file in French whose home folder no default has.
const QByteArray kOtherFile("[Settings]\nappVersion=1.26.14\nlanguage=4\nHomePath=/elsewhere/home\n");

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestSettingsFileRefusals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CWebPage::AllowEngineAsRoot(); }
    void cleanup() { QFile::remove(StoreFile()); }

    void startUsesDefaultsForAFileThatIsNone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("link to /dev/zero") << QStringLiteral("link to /dev/zero");
        QTest::newRow("link to another file") << QStringLiteral("link to another file");
        QTest::newRow("sparse gigabyte") << QStringLiteral("oversized");
        QTest::newRow("good file") << QStringLiteral("good file");
    }
    void startUsesDefaultsForAFileThatIsNone()
    {
        QFETCH(QString, kind);
        const QString path = StoreFile();
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        const QString other = TestKit::Home() + QStringLiteral("/other.conf");
        std::unique_ptr<FifoGuard> fifo;
        bool made = false;
        if (kind == QLatin1String("link to another file")) {
            QFile file(other);
            made = file.open(QIODevice::WriteOnly) && file.write(kOtherFile) == kOtherFile.size();
            file.close();
            made = made && QFile::link(other, path);
        } else if (kind == QLatin1String("good file")) {
            QFile file(path);
            made = file.open(QIODevice::WriteOnly) && file.write(kOtherFile) == kOtherFile.size();
        } else {
            made = TestKit::MakeHostileFile(kind, path, &fifo);
        }
        if (!made)
            QSKIP("this system cannot make the file of this kind");
        const bool good = kind == QLatin1String("good file");

        // The start as main() makes it: the language first, then the window.
        QElapsedTimer timer;
        timer.start();
        const int language = LoadLanguageSetting();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("language after %1 ms").arg(timer.elapsed())));
        QCOMPARE(language, good ? 4 : 3);
        auto window = MakeWindow();
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QStringLiteral("window after %1 ms").arg(timer.elapsed())));
        // The program's own peak in either build: under the address sanitizer
        // PeakKiB leaves the sanitizer's shadow and quarantine out (kit/peakmemory.h).
        QVERIFY2(TestKit::PeakKiB() < TestKit::kWindowPeakKiB,
                 qPrintable(QStringLiteral("peak %1 KiB").arg(TestKit::PeakKiB())));

        settingStruct &settings = window->m_mainApp->m_settings;
        const auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        const QString said = failure && !failure->isHidden() ? failure->text() : QString();
        if (good) {
            QCOMPARE(settings.HomePath, QStringLiteral("/elsewhere/home"));
            QCOMPARE(said, QString());
            return;
        }
        QVERIFY(settings.HomePath != QStringLiteral("/elsewhere/home"));
        QVERIFY2(said.startsWith(QStringLiteral("The settings were not read; the program uses the default settings: "))
                     && said.contains(QDir::toNativeSeparators(path)),
                 qPrintable(said));

        // A preference changed and saved, as every edit does: nothing reaches
        // the file the link names, and the link stays a link.
        settings.HomePath = TestKit::Home() + QStringLiteral("/changed");
        window->on_showTitle();
        // The save that did not reach the store is said, and stays on show.
        QVERIFY2(!failure->isHidden() && failure->text().startsWith(QStringLiteral("The settings could not be saved: ")),
                 qPrintable(failure->text()));
        QVERIFY(!window->m_mainApp->m_file->SaveSettingChecked(&settings));
        if (kind == QLatin1String("link to another file")) {
            QCOMPARE(Contents(other), kOtherFile);
            QVERIFY(QFileInfo(path).isSymLink());
        }
        if (kind == QLatin1String("oversized"))
            QCOMPARE(QFileInfo(path).size(), TestKit::kOversizedFile);
    }

    // A store an earlier version filled with more profiles than are read: the
    // window says which it keeps before any save drops the others.
    void startSaysWhatItKeepsOfALongProfileList()
    {
        const QString path = StoreFile();
        QDir().mkpath(QFileInfo(path).path());
        QByteArray bytes("[Settings]\nappVersion=1.26.14\nflagForceModeUA4Dalvier=0\nprofilesCount=1500\n");
        for (int i = 0; i < 1500; ++i)
            bytes += "profileName" + QByteArray::number(i) + "=P" + QByteArray::number(i) + "\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        auto window = MakeWindow();
        QCOMPARE(window->m_mainApp->m_settings.profiles.size(), 1000);
        const auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure && !failure->isHidden());
        QVERIFY2(failure->text().contains(QLatin1String("1500 profiles")) && failure->text().contains(QLatin1String("first 1000")),
                 qPrintable(failure->text()));
    }

    // The window closed with the legend moved while the settings cannot be
    // stored: the program ends whole, and the lost save is in the debug log
    // (no window is left to show it).
    void closeWithASaveThatFails()
    {
        const QString path = StoreFile();
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        std::unique_ptr<FifoGuard> fifo;
        QVERIFY(TestKit::MakeHostileFile(QStringLiteral("fifo"), path, &fifo));
        auto window = MakeWindow();
        settingStruct &settings = window->m_mainApp->m_settings;
        settings.plotLegendPositionCurrent = QRectF(0.25, 0.25, 0.3, 0.2);
        QVERIFY(settings.plotLegendPositionCurrent != settings.plotLegendPosition);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The settings could not be saved: ")));
        window.reset();
        QVERIFY(QFileInfo(path).isFile() == false);
    }
};

VEXLO_TEST_MAIN(TestSettingsFileRefusals)
#include "tst_settingsfilerefusals.moc"
