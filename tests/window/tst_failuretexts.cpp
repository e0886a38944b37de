// What a failing medium makes the window say, in any language: every way a
// write the disk refuses is told (a box, the status bar's message or its
// failure line) is driven through the window with a translator that marks
// each text it is asked for, so that a word shown as written in the source
// (a text built outside the catalogues, a reason the system gave in its own
// language) is seen. Names (paths, serials) are the user's and stay as they
// are; no placeholder is left unfilled. In the longest languages, at the
// window's opening width, the status bar shows such a failure whole: the
// reason after a long path is not cut off.
#include "kit/bracketingtranslator.h"
#include "kit/failat.h"
#include "kit/fakevolume.h"
#include "loggers/q4lcdimage.h"
#include "uawindowfixture.h"
#include "window/documentfixture.h"
#include "window/multiloggerfixture.h"

#include "ui_mainwindow.h"

#include "app/notsavedlist.h"
#include "app/startup.h"
#include "service/production/cproduction.h"
#include "settings/csettings.h"
#include "ui/windowrules.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTranslator>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace UaWindow;

namespace {

// The words of a shown text that no catalogue was asked for: what is left once
// every looked-up text (innermost first, so that a sentence holding another
// goes too), every absolute path (folders, whose names may hold blanks, first)
// and the names given are taken out.
QStringList WordsAsWritten(QString text, const QStringList &folders, const QStringList &names)
{
    for (const QString &folder : folders)
        text.replace(folder, QStringLiteral("/folder"));
    static const QRegularExpression looked(QStringLiteral("\\[[A-Za-z_:]+\\|[^\\[\\]]*\\]"));
    while (text.contains(looked))
        text.replace(looked, QStringLiteral(" "));
    static const QRegularExpression path(QStringLiteral("(^|\\s)/\\S*"));
    text.replace(path, QStringLiteral(" "));
    for (const QString &name : names)
        text.replace(name, QStringLiteral(" "));
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}

// Whether the status bar shows text whole: on its one line when it fits
// there, else on a label of the bar that holds all of it within its bounds.
QString NotShownWhole(QStatusBar *bar, QWidget *beside, const QString &text)
{
    const QFontMetrics metrics(bar->font());
    if (bar->currentMessage() == text) {
        const int right = beside && beside->isVisible() ? beside->x() - 2 : bar->width() - 12;
        if (metrics.horizontalAdvance(text) <= right - 6)
            return QString();
    }
    for (QLabel *label : bar->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().remove(QChar(0x200B)) != text)
            continue;
        const QRect inside = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(inside, Qt::TextWordWrap | int(label->alignment()),
                                                              label->text());
        const QRect shown = QRect(label->mapTo(bar, inside.topLeft()), inside.size());
        if (needed.width() <= inside.width() && needed.height() <= inside.height() && bar->rect().contains(shown))
            return QString();
        return QStringLiteral("the label %1 needs %2 x %3, has %4 x %5")
            .arg(label->objectName())
            .arg(needed.width())
            .arg(needed.height())
            .arg(inside.width())
            .arg(inside.height());
    }
    return QStringLiteral("shown on one line of %1 pixels, needing %2")
        .arg((beside && beside->isVisible() ? beside->x() - 2 : bar->width() - 12) - 6)
        .arg(metrics.horizontalAdvance(text));
}

}  // namespace

class TestFailureTexts : public QObject
{
    Q_OBJECT

    BracketingTranslator m_translator;
    QTranslator m_language;
    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    // A home folder of a name as long as users give theirs.
    static QString Out() { return DocumentFixture::PathOf(QStringLiteral("out/") + Folder()); }
    // A row whose name says so has a folder whose name holds no blank.
    static QString Folder()
    {
        if (QByteArray(QTest::currentDataTag()).endsWith(", no blanks"))
            return QStringLiteral("Aufzeichnungen_der_Kuehlkette_Lager_Nord_Raum_3_Tiefkuehlzelle_Messreihe_Validierung");
        // Folders within folders, near the longest path the system takes.
        if (QByteArray(QTest::currentDataTag()).contains("deep folders")) {
            QStringList folders;
            for (int i = 0; i < 18; ++i)
                folders << QStringLiteral("Aufzeichnungen der Kuehlkette Lager Nord %1 ").arg(i).repeated(5).trimmed();
            return folders.join(QLatin1Char('/'));
        }
        return QStringLiteral("Aufzeichnungen der Kühlkette, Lager Nord");
    }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // Everything the window says of the failure: boxes, the status bar's
    // message and its failure line.
    QStringList Said() const
    {
        QStringList said = TestKit::Prompts().Texts();
        const QString message = m_window->statusBar()->currentMessage();
        if (!message.isEmpty())
            said << message;
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        if (failure && !failure->isHidden())
            said << failure->text();
        return said;
    }

    // The production bench on folder with a produced q4Lcd on a fake volume.
    void RunProduction(FakeVolumes *volumes, const QString &folder, quint32 options)
    {
        const FakeVolume volume = volumes->Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.PDF"), QByteArray("%PDF-1.4 the logger's own\n%%EOF\n")));
        settingStruct &settings = App()->m_settings;
        settings.prodPath = folder;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodStatus = 0x1;
        settings.pdfstatus = 0;
        Tick();
        QCOMPARE(App()->m_production->Step(), 2);
        Pump();
        App()->m_settings.prodStatus |= options;
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_production->Step(), 0, 20000);
    }

    // Does what the way names with every call of kind call refused with error
    // in the folder the way writes to; false when nothing was refused.
    bool Drive(const QString &way, const QString &call, const QString &error)
    {
        const auto refused = [&](const QString &folder, const std::function<void()> &action) {
            FailAt::Fault fault(folder, call, QStringLiteral("every"), error);
            if (!fault.Armed())
                return false;
            action();
            return fault.Failed() > 0;
        };
        settingStruct &settings = App()->m_settings;
        if (way == QLatin1String("automatic saving")) {
            settings.automtion = 0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0020;
            FakeVolumes volumes;
            volumes.Plug(QStringLiteral("q4Lcd"))
                .Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::Header(DocumentFixture::Readings(30)));
            return refused(Out(), [this]() {
                Tick();
                Pump();
            });
        }
        if (way == QLatin1String("File > Save") || way.startsWith(QLatin1String("Export Batch"))
            || way == QLatin1String("Save Text File")) {
            m_window->LoadFile(
                {DocumentFixture::WriteQ4LcdFile(QStringLiteral("out/%1/AB123456_0001.vxl").arg(Folder()))});
            Pump();
            App()->m_selectedLoggers = {0};
            App()->m_currentLogger = 0;
            return refused(Out(), [this, way]() {
                if (way == QLatin1String("File > Save"))
                    m_window->ui->m_actionSave->trigger();
                else if (way == QLatin1String("Save Text File"))
                    m_window->ui->m_actionSaveTextFile->trigger();
                else if (way.endsWith(QLatin1String("PDF")))
                    m_window->ui->m_actionExportBatchPdf->trigger();
                else
                    m_window->ui->m_actionExportBatchExcel->trigger();
            });
        }
        if (way == QLatin1String("Cal Save")) {
            const QString folder = Out() + QStringLiteral("/cal");
            QDir().mkpath(folder);
            settings.sensorId = QStringLiteral("ABC123");
            settings.calRepPdfPath = folder;
            settings.CalHomePath = folder;
            m_window->ui->m_lineEditCalReportPdfPath->setText(folder);
            return refused(folder, [this]() { m_window->on_m_pushButtonCalSave_clicked(); });
        }
        if (way.startsWith(QLatin1String("several-logger report"))) {
            settings.pdfstatus = 0x01 | 0x04 | 0x10;
            if (MultiLoggerFixture::OpenAndSelectThree(m_window.get(), QStringLiteral("in")) != 3)
                return false;
            FailAt::Spec spec;
            spec.call = call;
            spec.at = way.endsWith(QLatin1String("twin")) && call == QLatin1String("sync") ? QStringLiteral("2-")
                                                                                             : QStringLiteral("every");
            spec.error = error;
            spec.folder = Out();
            if (way.endsWith(QLatin1String("twin")))
                spec.after = Out() + QStringLiteral("/q4LcdMuH_20240601_120000.pdf");
            FailAt::Fault fault(spec);
            m_window->ui->m_actionSavePdfFile->trigger();
            return fault.Armed() && fault.Failed() > 0;
        }
        if (way == QLatin1String("certificate")) {
            m_window->LoadFile({DocumentFixture::WriteQ4LcdFile(QStringLiteral("in/AB123456.vxl"))});
            App()->m_currentLogger = 0;
            return refused(Out(), [this]() { m_window->on_m_pushButtonDebugCreateStatementFromVxl_clicked(); });
        }
        if (way == QLatin1String("production, the logger's PDF copy")) {
            const QString folder = DocumentFixture::PathOf(QStringLiteral("out/production"));
            QDir().mkpath(folder);
            FakeVolumes volumes;
            FailAt::Fault fault(folder, call, QStringLiteral("1"), error);
            RunProduction(&volumes, folder, 0x40);
            return fault.Armed() && fault.Failed() > 0;
        }
        if (way == QLatin1String("settings export") || way == QLatin1String("profiles export")) {
            const bool profiles = way.startsWith(QLatin1String("profiles"));
            settings.modeProfilesEnable = 1;
            const QString folder = Out() + QStringLiteral("/exports");
            QDir().mkpath(folder);
            const QString path = folder + QStringLiteral("/exported.json");
            const QString button = profiles ? QStringLiteral("m_pushButtonProfileExportAll")
                                            : QStringLiteral("m_pushButtonSettingsExport");
            return refused(folder, [this, path, button]() {
                TestKit::Prompts().AnswerDialog([path, button](QDialog *dialog) {
                    if (!qobject_cast<CSettings *>(dialog))
                        return int(QDialog::Rejected);
                    TestKit::Prompts().AnswerFile(path);
                    dialog->findChild<QPushButton *>(button)->click();
                    return int(QDialog::Rejected);
                });
                m_window->ui->m_actionPreferences->trigger();
            });
        }
        if (way == QLatin1String("settings")) {
            const QString folder = QFileInfo(SettingsStore::Open()->fileName()).path();
            return refused(folder, [this]() {
                TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
                    if (auto *preferences = qobject_cast<CSettings *>(dialog))
                        preferences->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit"))
                            ->setCurrentIndex(1);
                    return int(QDialog::Accepted);
                });
                m_window->ui->m_actionPreferences->trigger();
            });
        }
        if (way == QLatin1String("backup")) {
            const QString folder = Out() + QStringLiteral("/backup");
            QDir().mkpath(folder);
            return refused(folder, [this, folder]() {
                TestKit::Prompts().AnswerFile(folder);
                m_window->ui->m_actionUserAdminBackup->trigger();
            });
        }
        if (way == QLatin1String("users file")) {
            m_window->ui->m_listWidgetUserAdminList->setCurrentRow(1);
            return refused(App()->m_userAdmin->m_folder,
                           [this]() { m_window->ui->m_checkBoxUserAdminAccessDownload->click(); });
        }
        if (way == QLatin1String("production log")) {
            const QString folder = DocumentFixture::PathOf(QStringLiteral("out/production"));
            QDir().mkpath(folder);
            FakeVolumes volumes;
            FailAt::Fault fault(folder, call, QStringLiteral("every"), error);
            RunProduction(&volumes, folder, 0);
            return fault.Armed() && fault.Failed() > 0;
        }
        if (way == QLatin1String("audit trail")) {
            m_window->LoadFile({DocumentFixture::WriteQ4LcdFile(QStringLiteral("in/AB123456_0001.vxl"))});
            Pump();
            App()->m_currentLogger = 0;
            return refused(UsersFolder(), [this]() { m_window->ui->m_actionSaveTextFile->trigger(); });
        }
        return false;
    }

private:
    // The window shown at its opening size, in the given language (3 is
    // English, the program's own).
    bool OpenedIn(int language)
    {
        if (language != 3
            && !(LoadTranslation(&m_language, language) && QCoreApplication::installTranslator(&m_language)))
            return false;
        m_window->show();
        m_window->resize(WindowRules::kOpeningWidth, WindowRules::kOpeningHeight);
        return QTest::qWaitForWindowExposed(m_window.get());
    }

private slots:
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);
        DocumentFixture::FixClock();
    }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        if (QTest::currentTestFunction() == QByteArrayLiteral("aRefusedWriteIsSaidInTheWindowsLanguage"))
            QVERIFY(QCoreApplication::installTranslator(&m_translator));
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        settingStruct &settings = App()->m_settings;
        settings.HomePath = Out();
        QDir(DocumentFixture::PathOf(QStringLiteral("out"))).removeRecursively();
        QDir().mkpath(Out());
        settings.subFolder = 0;
        settings.automtion = 0;
        settings.pdfstatus = 0x01;
        settings.dataStatus = 0x01 | 0x08;
        TestKit::Prompts().Clear();
    }
    void cleanup()
    {
        m_window.reset();
        for (const char *folder : {"out", "in"})
            QDir(DocumentFixture::PathOf(QLatin1String(folder))).removeRecursively();
        QFile::remove(NotSavedList::Path());
        TestKit::Prompts().Clear();
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::removeTranslator(&m_language);
    }

    // Each way a refused write is told, with each call the disk refuses and
    // each answer it gives: what is said holds no word the catalogues were not
    // asked for, and no placeholder.
    void aRefusedWriteIsSaidInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        const char *ways[] = {"automatic saving", "File > Save", "Save Text File", "Export Batch, Excel",
                              "Export Batch, PDF", "Cal Save", "several-logger report", "several-logger report, twin",
                              "certificate", "production, the logger's PDF copy", "settings export",
                              "profiles export", "settings", "backup", "users file", "production log",
                              "audit trail"};
        const std::pair<const char *, const char *> refusals[] = {
            {"write", "EIO"}, {"sync", "ENOSPC"}, {"rename", "EROFS"}};
        // The trail and the production log are appended to, never renamed.
        const std::pair<const char *, const char *> appended[] = {
            {"write", "EIO"}, {"sync", "ENOSPC"}, {"write", "EROFS"}};
        for (const char *way : ways)
            for (const auto &[call, error] :
                 qstrcmp(way, "audit trail") == 0 || qstrcmp(way, "production log") == 0 ? appended : refusals)
                QTest::addRow("%s, %s refused, %s", way, call, error)
                    << QString::fromLatin1(way) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }
    void aRefusedWriteIsSaidInTheWindowsLanguage()
    {
        QFETCH(QString, way);
        QFETCH(QString, call);
        QFETCH(QString, error);
        const bool failed = Drive(way, call, error);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(failed, "the disk refused nothing");
        const QStringList said = Said();
        QVERIFY2(!said.isEmpty(), "nothing was said");
        // The failure itself, with the system's reason in the window's language.
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        const QString reason = BracketingTranslator::Bracketed("SystemReason", QString::fromLocal8Bit(std::strerror(code)));
        QVERIFY2(said.join(QLatin1Char('\n')).contains(reason), qPrintable(said.join(QLatin1Char('\n'))));
        for (const QString &text : said) {
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("%\\d"))), qPrintable(text));
            const QStringList names{QStringLiteral("AB123456"), QStringLiteral("XQ8A0001"),
                                    QStringLiteral("q4LcdMuH"), QStringLiteral("ABC123")};
            const QStringList words = WordsAsWritten(text, {Out()}, names);
            QVERIFY2(words.isEmpty(), qPrintable(words.join(QLatin1Char(' ')) + QStringLiteral(" in: ") + text));
        }
    }

    // The failures said in the status bar, in English, in the two languages
    // whose sentences are the longest and in one written without blanks, at
    // the window's opening size: the whole sentence can be read, its reason too.
    void aFailureInTheStatusBarIsReadWhole_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("language");  // 3 English, 2 German, 7 Polish, 9 Japanese
        for (const char *way : {"Cal Save", "several-logger report, twin", "certificate", "automatic saving",
                                "audit trail"})
            for (const auto &[name, language] : {std::pair{"English", 3}, {"German", 2}, {"Polish", 7}, {"Japanese", 9}})
                QTest::addRow("%s, %s", way, name) << QString::fromLatin1(way) << language;
        // A long folder name without a blank, in the message the status bar
        // draws on its one line.
        for (const char *way : {"Cal Save", "several-logger report, twin", "certificate", "audit trail", "automatic saving"})
            for (const auto &[name, language] : {std::pair{"English", 3}, {"German", 2}, {"Japanese", 9}})
                QTest::addRow("%s, %s, no blanks", way, name) << QString::fromLatin1(way) << language;
    }
    void aFailureInTheStatusBarIsReadWhole()
    {
        QFETCH(QString, way);
        QFETCH(int, language);
        QVERIFY(OpenedIn(language));
        const bool failed = Drive(way, QStringLiteral("write"), QStringLiteral("EIO"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(failed);
        QStatusBar *bar = m_window->statusBar();
        QString text = bar->currentMessage();
        if (text.isEmpty()) {
            const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
            QVERIFY(failure && !failure->isHidden());
            text = failure->text();
        }
        QVERIFY(!text.isEmpty());
        // Drawn as the window shows it.
        m_window->grab();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QPixmap shown = m_window->grab();
        if (const QString dir = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR"); !dir.isEmpty())
            shown.save(QStringLiteral("%1/failure-%2-%3.png")
                           .arg(dir, QString(way).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_")),
                                QString::number(language)));
        const QString cut = NotShownWhole(bar, m_window->m_progressBar, text);
        QVERIFY2(cut.isEmpty(), qPrintable(cut + QStringLiteral(": ") + text));
        QVERIFY(m_window->rect().contains(QRect(bar->mapTo(m_window.get(), QPoint(0, 0)), bar->size())));
    }

    // A failure naming a path of thousands of characters, at the opening width
    // and in a narrow window: the status bar grows by a quarter of the window's
    // height at most, the
    // window keeps its size and its work area, the start of the sentence and
    // its reason are shown, the whole text is in the tool tip; the bar takes
    // its own height again when the message goes, and the window stays still.
    void aVeryLongFailureLeavesTheWindowItsRoom_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("language");
        for (const char *way : {"Cal Save", "automatic saving", "audit trail"})
            for (const auto &[name, language] :
                 {std::pair{"English", 3}, {"German", 2}, {"Polish", 7}, {"Japanese", 9}, {"Chinese", 0}})
                for (const int width : {WindowRules::kOpeningWidth, 520})
                    QTest::addRow("%s, %s, %d wide, deep folders", way, name, width)
                        << QString::fromLatin1(way) << width << language;
    }
    void aVeryLongFailureLeavesTheWindowItsRoom()
    {
        QFETCH(QString, way);
        QFETCH(int, width);
        QFETCH(int, language);
        if (language != 3) {
            QVERIFY(LoadTranslation(&m_language, language));
            QVERIFY(QCoreApplication::installTranslator(&m_language));
        }
        QVERIFY2(Out().size() > 3800, qPrintable(QString::number(Out().size())));
        m_window->show();
        m_window->resize(width, WindowRules::kOpeningHeight);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QStatusBar *bar = m_window->statusBar();
        QCoreApplication::processEvents();
        const int barHeight = bar->height();
        const QSize size = m_window->size();
        QVERIFY(Drive(way, QStringLiteral("write"), QStringLiteral("EIO")));
        QLabel *lines = bar->findChild<QLabel *>(QStringLiteral("m_labelMessageLines"));
        QString text = bar->currentMessage();
        if (text.isEmpty()) {
            lines = bar->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
            QVERIFY(lines && !lines->isHidden());
            text = lines->toolTip();
        }
        QVERIFY(text.contains(Out()));
        QTest::qWait(50);
        QCoreApplication::processEvents();
        const QPixmap shown = m_window->grab();
        if (const QString dir = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR"); !dir.isEmpty())
            shown.save(QStringLiteral("%1/long-failure-%2-%3-%4.png")
                           .arg(dir, QString(way).replace(QLatin1Char(' '), QLatin1Char('_')))
                           .arg(width)
                           .arg(language));
        qDebug() << "bar" << barHeight << "->" << bar->height() << "window" << size << "->" << m_window->size()
                 << "central" << m_window->centralWidget()->height();
        QVERIFY(lines && lines->isVisible());
        QCOMPARE(lines->toolTip(), text);
        QCOMPARE(m_window->size(), size);
        // At most a quarter of the window's height, and the margins of its line
        // (a loaded machine lays the window out later).
        QTRY_VERIFY2(bar->height() <= size.height() / 4 + bar->fontMetrics().lineSpacing(),
                     qPrintable(QString::number(bar->height())));
        const QRect inside = lines->contentsRect();
        const QString drawn = lines->text().remove(QChar(0x200B));
        QVERIFY2(lines->fontMetrics().boundingRect(inside, Qt::TextWordWrap | int(lines->alignment()), lines->text()).height()
                     <= inside.height(),
                 "the lines shown are cut");
        // The reason, last in the sentence.
        QVERIFY2(drawn.endsWith(text.right(24)), qPrintable(drawn.right(200)));
        QVERIFY2(drawn.startsWith(text.left(20)), qPrintable(drawn.left(200)));
        // Still: nothing moves once the message stands.
        int resized = 0;
        struct Filter : QObject {
            int *count;
            explicit Filter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
                    ++*count;
                return false;
            }
        } filter(&resized);
        bar->installEventFilter(&filter);
        QTest::qWait(200);
        bar->removeEventFilter(&filter);
        QCOMPARE(resized, 0);
        // Someone at the window; the next message takes the failure's place.
        QTest::keyClick(m_window.get(), Qt::Key_Shift);
        m_window->ShowMessage(QStringLiteral("Ready."), 10);
        QTRY_COMPARE(bar->height(), barHeight);
        QVERIFY(lines->isHidden());
        QCOMPARE(m_window->size(), size);
    }

    // A failure naming a path of thousands of characters standing on the
    // failure line while the window is made shorter, or narrower too: the
    // line follows the window's new height, a quarter of it at most, its
    // start and its reason shown, none of its lines cut, the whole text in
    // the tool tip.
    void aLongFailureFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("language");
        for (const auto &[name, language] : {std::pair{"English", 3}, {"Japanese", 9}, {"Chinese", 0}})
            QTest::addRow("shorter, %s, deep folders", name)
                << QSize(WindowRules::kOpeningWidth, 620) << language;
        QTest::newRow("narrower and shorter, English, deep folders") << QSize(560, 620) << 3;
    }
    void aLongFailureFollowsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(int, language);
        QVERIFY(OpenedIn(language));
        QStatusBar *bar = m_window->statusBar();
        QVERIFY(Drive(QStringLiteral("automatic saving"), QStringLiteral("write"), QStringLiteral("EIO")));
        auto *failure = bar->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure && failure->isVisible());
        const QString text = failure->toolTip();
        QVERIFY(text.contains(Out()));
        QTest::qWait(50);
        QCoreApplication::processEvents();

        m_window->resize(size);
        QTest::qWait(50);
        QCoreApplication::processEvents();
        if (const QString dir = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR"); !dir.isEmpty())
            m_window->grab().save(QStringLiteral("%1/long-failure-resized-%2x%3-%4.png")
                                      .arg(dir)
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(language));
        QCOMPARE(m_window->size(), size);
        QVERIFY(failure->isVisible());
        QCOMPARE(failure->toolTip(), text);
        // A loaded machine lays the window out later.
        QTRY_VERIFY2(bar->height() <= size.height() / 4 + bar->fontMetrics().lineSpacing(),
                     qPrintable(QStringLiteral("%1 of %2").arg(bar->height()).arg(size.height())));
        const QRect inside = failure->contentsRect();
        QVERIFY2(failure->fontMetrics()
                         .boundingRect(inside, Qt::TextWordWrap | int(failure->alignment()), failure->text())
                         .height()
                     <= inside.height(),
                 "the lines shown are cut");
        const QString drawn = failure->text().remove(QChar(0x200B));
        QVERIFY2(drawn.endsWith(text.right(24)), qPrintable(drawn.right(200)));
        QVERIFY2(drawn.startsWith(text.left(20)), qPrintable(drawn.left(200)));
    }

    // The same failure standing through a run of changes of the window (made
    // shorter step by step without a pause, taller again, maximised and back,
    // narrower, the progress bar showing work meanwhile): after each, the line
    // takes a quarter of the window's height at most, beside the progress bar,
    // its start and reason shown, none of its lines cut; with room again it
    // shows more of the text, the whole text where it fits.
    void aLongFailureFollowsEachChange_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("language");
        const QList<std::pair<const char *, QStringList>> runs{
            {"shorter step by step", {"steps down to 560"}},
            {"shorter, then taller", {"620", "950"}},
            {"taller, then shorter, then taller", {"950", "560", "950"}},
            {"maximised, then back", {"maximised", "normal"}},
            {"shorter, then maximised", {"560", "maximised"}},
            {"progress shown, then shorter", {"progress", "560"}},
            {"shorter, then progress shown", {"560", "progress"}},
            {"narrower, then wider", {"narrow", "wide"}},
            {"a short failure after, then shorter", {"short failure", "560"}},
        };
        for (const auto &[name, changes] : runs)
            for (const auto &[language, code] : {std::pair{"English", 3}, {"German", 2}, {"Japanese", 9}})
                QTest::addRow("%s, %s", name, language) << changes << code;
    }
    void aLongFailureFollowsEachChange()
    {
        QFETCH(QStringList, changes);
        QFETCH(int, language);
        QVERIFY(OpenedIn(language));
        QStatusBar *bar = m_window->statusBar();
        QVERIFY(Drive(QStringLiteral("automatic saving"), QStringLiteral("write"), QStringLiteral("EIO")));
        auto *failure = bar->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure && failure->isVisible());
        QString text = failure->toolTip();
        QVERIFY(text.contains(Out()));
        const auto settle = []() {
            QTest::qWait(50);
            QCoreApplication::processEvents();
        };
        settle();
        for (const QString &change : changes) {
            if (change == QLatin1String("steps down to 560")) {
                for (int height = WindowRules::kOpeningHeight; height >= 560; height -= 20) {
                    m_window->resize(m_window->width(), height);
                    QCoreApplication::processEvents();
                }
            } else if (change == QLatin1String("maximised")) {
                m_window->showMaximized();
            } else if (change == QLatin1String("normal")) {
                m_window->showNormal();
                m_window->resize(WindowRules::kOpeningWidth, WindowRules::kOpeningHeight);
            } else if (change == QLatin1String("progress")) {
                m_window->m_progressBar->setFormat(QStringLiteral("Daten werden gelesen und geprüft %p%"));
                m_window->m_progressBar->setValue(42);
                m_window->m_progressBar->updateGeometry();
            } else if (change == QLatin1String("narrow")) {
                m_window->resize(560, m_window->height());
            } else if (change == QLatin1String("wide")) {
                m_window->resize(WindowRules::kOpeningWidth, m_window->height());
            } else if (change == QLatin1String("short failure")) {
                text = QStringLiteral("Cannot write %1/a.txt: Input/output error").arg(Out());
                m_window->ShowFailure(text);
            } else {
                m_window->resize(m_window->width(), change.toInt());
            }
            settle();
            const QByteArray after = change.toUtf8();
            const int height = m_window->height();
            QVERIFY2(failure->isVisible(), after.constData());
            QCOMPARE(failure->toolTip(), text);
            // The bar's new height and the lines as the label lays them out
            // and draws them, once the layout has gone round again (tens of
            // milliseconds on a busy machine).
            QTRY_VERIFY2_WITH_TIMEOUT(bar->height() <= qMax(height / 4, 3 * failure->fontMetrics().lineSpacing())
                                                           + bar->fontMetrics().lineSpacing(),
                                      qPrintable(QStringLiteral("%1: %2 of %3").arg(change).arg(bar->height()).arg(height)),
                                      500);
            QTRY_VERIFY2_WITH_TIMEOUT(failure->heightForWidth(failure->width()) <= failure->height(),
                                      qPrintable(QStringLiteral("%1: the lines shown are cut (%2 needed, %3 there)")
                                                     .arg(change)
                                                     .arg(failure->heightForWidth(failure->width()))
                                                     .arg(failure->height())),
                                      500);
            const QRect inside = failure->contentsRect();
            const QRect placed = failure->geometry();
            const QRect progress = m_window->m_progressBar->geometry();
            QVERIFY2(!m_window->m_progressBar->isVisible() || !placed.intersects(progress),
                     qPrintable(QStringLiteral("%1: %2 over %3").arg(change).arg(placed.right()).arg(progress.left())));
            const QString drawn = failure->text().remove(QChar(0x200B));
            QVERIFY2(drawn.endsWith(text.right(24)), qPrintable(change + QStringLiteral(": ") + drawn.right(200)));
            QVERIFY2(drawn.startsWith(text.left(20)), qPrintable(change + QStringLiteral(": ") + drawn.left(200)));
            // With room for it, the whole text; cut, as much as the room takes.
            const int room = qMax(3 * failure->fontMetrics().lineSpacing(), height / 4);
            const bool fits = failure->fontMetrics()
                                  .boundingRect(QRect(0, 0, inside.width(), 1 << 24), Qt::TextWordWrap, text)
                                  .height()
                              <= room;
            if (fits)
                QVERIFY2(drawn == text, qPrintable(change + QStringLiteral(": cut though it fits")));
            else
                QVERIFY2(failure->fontMetrics()
                                 .boundingRect(QRect(0, 0, inside.width(), 1 << 24), Qt::TextWordWrap,
                                               failure->text())
                                 .height()
                             > room - 3 * failure->fontMetrics().lineSpacing(),
                         qPrintable(change + QStringLiteral(": far less shown than the room takes")));
        }
    }

    // A long message standing while the window changes around it: the lines
    // follow, stay within the message's place and the window's size, and
    // never move on their own once placed.
    void aLongMessageFollowsTheWindow_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"narrower", "wider", "shorter", "progress shown", "right to left",
                                   "replaced by another long one", "replaced by a short one", "timed out"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    void aLongMessageFollowsTheWindow()
    {
        QFETCH(QString, change);
        m_window->show();
        m_window->resize(WindowRules::kOpeningWidth, WindowRules::kOpeningHeight);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QStatusBar *bar = m_window->statusBar();
        QCoreApplication::processEvents();
        const int barHeight = bar->height();
        const QString folder = QStringLiteral("/home/lab/Aufzeichnungen der Kühlkette/Lager Nord/").repeated(30);
        const QString longText = QStringLiteral("Calibration file not saved: Cannot write %1ABC123.ini: "
                                                "Input/output error")
                                     .arg(folder);
        m_window->ShowMessage(longText, change == QLatin1String("timed out") ? 1 : 10);
        QCoreApplication::processEvents();
        QString expected = longText;
        QSize size(WindowRules::kOpeningWidth, WindowRules::kOpeningHeight);
        if (change == QLatin1String("narrower"))
            size = QSize(560, WindowRules::kOpeningHeight);
        else if (change == QLatin1String("wider"))
            size = QSize(1400, WindowRules::kOpeningHeight);
        else if (change == QLatin1String("shorter"))
            size = QSize(WindowRules::kOpeningWidth, 620);
        m_window->resize(size);
        if (change == QLatin1String("progress shown")) {
            m_window->m_progressBar->setFormat(QStringLiteral("Daten werden gelesen und geprüft %p%"));
            m_window->m_progressBar->setValue(42);
            m_window->m_progressBar->updateGeometry();
        } else if (change == QLatin1String("right to left")) {
            m_window->setLayoutDirection(Qt::RightToLeft);
        } else if (change == QLatin1String("replaced by another long one")) {
            expected = QStringLiteral("שמירה נכשלה: %1").arg(folder.repeated(2));
            m_window->ShowMessage(expected, 10);
        } else if (change == QLatin1String("replaced by a short one")) {
            expected = QStringLiteral("Copy Graph to Clipboard.");
            m_window->ShowMessage(expected, 10);
        } else if (change == QLatin1String("timed out")) {
            expected.clear();
            QTest::qWait(1200);
        }
        QTest::qWait(50);
        QCoreApplication::processEvents();
        if (const QString dir = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR"); !dir.isEmpty())
            m_window->grab().save(QStringLiteral("%1/long-message-%2.png").arg(dir, QString(change).replace(' ', '_')));
        QCOMPARE(m_window->size(), size);
        QCOMPARE(bar->currentMessage(), expected);
        auto *lines = bar->findChild<QLabel *>(QStringLiteral("m_labelMessageLines"));
        QVERIFY(lines);
        const QFontMetrics metrics(bar->font());
        if (expected.isEmpty() || metrics.horizontalAdvance(expected) < bar->width() / 3) {
            QTRY_VERIFY(lines->isHidden());
            QTRY_COMPARE(bar->height(), barHeight);
            return;
        }
        QVERIFY(lines->isVisible());
        QCOMPARE(lines->toolTip(), expected);
        // A slow build (the address checker) lays the window out later.
        QTRY_VERIFY2(bar->height() <= size.height() / 4 + metrics.lineSpacing(),
                     qPrintable(QString::number(bar->height())));
        // Within the bar, beside the progress bar, its lines all shown.
        QTRY_VERIFY(bar->rect().contains(lines->geometry()));
        const QRect placed = lines->geometry();
        const QRect progress = m_window->m_progressBar->geometry();
        QVERIFY2(!placed.intersects(progress), qPrintable(QStringLiteral("%1 %2").arg(placed.right()).arg(progress.left())));
        QVERIFY(metrics.boundingRect(lines->contentsRect(), Qt::TextWordWrap, lines->text()).height()
                <= lines->contentsRect().height());
        QVERIFY(lines->text().remove(QChar(0x200B)).endsWith(expected.right(20)));
        // Placed once: no resize or layout keeps going.
        int moved = 0;
        struct Counter : QObject {
            int *count;
            explicit Counter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Resize || event->type() == QEvent::Move
                    || event->type() == QEvent::LayoutRequest)
                    ++*count;
                return false;
            }
        } counter(&moved);
        bar->installEventFilter(&counter);
        lines->installEventFilter(&counter);
        // A loaded machine may still be ending the first placing: the bar
        // comes to rest within a few quiet spells, where a loop never does.
        bool rested = false;
        for (int spell = 0; spell < 10 && !rested; ++spell) {
            moved = 0;
            QTest::qWait(200);
            rested = moved == 0;
        }
        QVERIFY2(rested, qPrintable(QString::number(moved)));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestFailureTexts)
#include "tst_failuretexts.moc"
