// The window used from the keyboard under the user's locale. Numbers typed
// with a point or a comma into the configuration tab, under English, Polish,
// German and Japanese: what the editor shows is what File > Save and Configure
// write into the logger's header (alarm limits at bytes 86-93 and the start
// temperature at 46, hundredths of a degree). Ctrl+Tab through the pages keeps
// the tree's selection. The graph takes the focus, opens its menu with the
// menu key or Shift+F10 and zooms with "+", "-" and "0".
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "multiloggerfixture.h"
#include "../loggers/q4lcdimage.h"
#include "../loggers/q4lcdmuimage.h"

#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "app/cfile.h"
#include "ui/decimalkeys.h"
#include "views/cplot.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTabBar>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>

#include <functional>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

Family Q4Lcd()
{
    return {QStringLiteral("q4Lcd"),
            QStringLiteral("LOG00001.VXL"),
            QStringLiteral("XQ8A0001"),
            ConfigureBench::MemoryImage(),
            512,
            q4LcdHeader::pdfSize,
            SaveWith<Cq4Lcd>(Q4LcdImage::Load),
            [](const QDateTime &) { return QByteArray(); }};
}

QLocale LocaleNamed(const QString &name)
{
    if (name == QLatin1String("Polish"))
        return QLocale(QLocale::Polish, QLocale::Poland);
    if (name == QLatin1String("German"))
        return QLocale(QLocale::German, QLocale::Germany);
    if (name == QLatin1String("Japanese"))
        return QLocale(QLocale::Japanese, QLocale::Japan);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

void AddLocaleRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mark");
    for (const char *locale : {"English", "Polish", "German", "Japanese"})
        for (const char *mark : {".", ","})
            QTest::addRow("%s, typed with \"%s\"", locale, mark) << QString::fromLatin1(locale)
                                                                 << QString::fromLatin1(mark);
}

// Numbers put into an editor by the other ways than keys: the clipboard and an
// input method's committed text. (The toolkit's number editors take no drops.)
void AddLocaleWayRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("way");
    for (const char *locale : {"English", "Polish", "German", "Japanese"})
        for (const char *mark : {".", ","})
            for (const char *way : {"pasted", "committed by an input method"})
                QTest::addRow("%s, %s with \"%s\"", locale, way, mark)
                    << QString::fromLatin1(locale) << QString::fromLatin1(mark) << QString::fromLatin1(way);
}

// Every keyboard key of text typed into the widget with the focus, each
// through the application as a user's key.
void TypeInto(QWidget *widget, const QString &text)
{
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
    QTest::keyClick(widget, Qt::Key_Return);
}

// Text put into a number editor or field the way named: Ctrl+V from the
// clipboard, or an input method's committed text.
void PutInto(QWidget *box, const QString &text, const QString &way)
{
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (way == QLatin1String("pasted")) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(box, Qt::Key_Delete);
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QCoreApplication::sendEvent(box, &composed);
    }
    QTest::keyClick(box, Qt::Key_Return);
}

// The alarm limits and the start temperature typed, in tenths, and where the
// q4Lcd header keeps each.
struct Typed {
    const char *editor;
    int tenths;
    int at;
};
const Typed kTyped[] = {{"m_spinBoxConfAlarm_IT_HH", 435, 86},
                        {"m_spinBoxConfAlarm_IT_H", 335, 88},
                        {"m_spinBoxConfAlarm_IT_L", 135, 90},
                        {"m_spinBoxConfAlarm_IT_LL", 35, 92},
                        {"m_spinBoxConfStartTemp", 235, 46}};

QString Tenths(int tenths, const QString &mark)
{
    return QString::number(tenths / 10) + mark + QString::number(tenths % 10);
}

// A q4Lcd document of 40 readings, 20.00 up by 0.10, or a q4LcdMu one with
// humidity, decoded.
template <class Driver>
loggerStruct Document(const std::shared_ptr<Driver> &driver)
{
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyQ4Lcd2Log(&logger);
    driver->FillData(&logger, false);
    logger.connected = 0;
    return logger;
}
loggerStruct GraphDocument(CMainApp *app, bool humidity)
{
    if (humidity) {
        auto driver = std::make_shared<Cq4LcdMu>(app);
        Q4LcdMuImage::Load(driver.get(), Q4LcdMuImage::HumidityHeader({2000, 5000, 2100, 5100, 2200, 5200}));
        return Document(driver);
    }
    QList<quint16> words;
    for (int i = 0; i < 40; ++i)
        words << quint16(2000 + 10 * i);
    auto driver = std::make_shared<Cq4Lcd>(app);
    Q4LcdImage::Load(driver.get(), Q4LcdImage::Header(words).Text(q4LcdHeader::strSerial, "K1", 17));
    return Document(driver);
}

}  // namespace

class TestKeyboardLocale : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestKeyboardLocale() : FamilyWindow(Q4Lcd()) {}

private:
    QLocale m_locale;

    // The row's locale, made the default before the window is built (a widget
    // takes the default locale of its making).
    QString UseRowLocale()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(LocaleNamed(locale));
        return locale;
    }

    // The q4Lcd logger plugged, the window shown on the configuration tab with
    // every alarm level of the temperature and the start on temperature ticked.
    void PlugAndShow()
    {
        Init();
        PlugToConfigure(m_family.image);
        if (QTest::currentTestFailed())
            return;
        m_window->resize(1366, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_configure);
        for (QCheckBox *box : {Ui()->m_checkBoxConfAlarm_IT_H, Ui()->m_checkBoxConfAlarm_IT_HH,
                               Ui()->m_checkBoxConfAlarm_IT_L, Ui()->m_checkBoxConfAlarm_IT_LL,
                               Ui()->m_checkBoxConfStartTemp})
            if (!box->isChecked())
                box->click();
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
    }
    void Reveal(QWidget *editor)
    {
        for (QWidget *up = editor->parentWidget(); up; up = up->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(up))
                area->ensureWidgetVisible(editor);
        QCoreApplication::processEvents();
    }
    QStringList DataFiles() const
    {
        QStringList files;
        QDirIterator it(App()->GetHomePath(), {QStringLiteral("*.vxl")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }
    QByteArray SaveByMenu()
    {
        TestKit::Prompts().AnswerMessage(Prompter::Ok);
        for (const QString &path : DataFiles())
            QFile::remove(path);
        Ui()->m_actionSave->trigger();
        const QStringList files = DataFiles();
        QFile file(files.value(0));
        return file.open(QIODevice::ReadOnly) ? file.read(m_family.headerSize) : QByteArray();
    }

    // The preferences opened by the window's menu, shown, and work done in
    // them before they close; the window saves the settings afterwards.
    void InPreferences(const std::function<void(QTabWidget *)> &work)
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            dialog->show();
            if (QTest::qWaitForWindowActive(dialog))
                work(dialog->findChild<QTabWidget *>(QStringLiteral("m_tabWidgetSettings")));
            return int(QDialog::Rejected);
        });
        Ui()->m_actionPreferences->trigger();
    }

private slots:
    void initTestCase() { m_locale = QLocale(); }
    void cleanup()
    {
        Cleanup();
        QLocale::setDefault(m_locale);
    }

    // The alarm limits and the start temperature typed with either mark: the
    // editor shows the number typed, File > Save and Configure write it.
    void typedLimitsShownSavedConfigured_data() { AddLocaleRows(); }
    void typedLimitsShownSavedConfigured()
    {
        const QString locale = UseRowLocale();
        QFETCH(QString, mark);
        LimitsShownSavedConfigured(locale, mark, [](QAbstractSpinBox *box, const QString &text) { TypeInto(box, text); });
    }

    // The same numbers pasted or committed by an input method: the
    // editor takes either mark there too, never reading "3.5" as 35.
    void otherWaysInShownSavedConfigured_data() { AddLocaleWayRows(); }
    void otherWaysInShownSavedConfigured()
    {
        const QString locale = UseRowLocale();
        QFETCH(QString, mark);
        QFETCH(QString, way);
        LimitsShownSavedConfigured(locale, mark,
                                   [&](QAbstractSpinBox *box, const QString &text) { PutInto(box, text, way); });
    }

    // An input method in full-width mode (Japanese, and any other locale)
    // commits the digits and the mark in their wide forms, "４３．５": the
    // editor takes them as the number typed, shown, saved and configured,
    // never refusing them silently and keeping the value before.
    void fullWidthDigitsShownSavedConfigured_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("way");
        for (const char *locale : {"Japanese", "German", "English"})
            for (const char *mark : {"\uFF0E", "\uFF0C"})
                for (const char *way : {"committed by an input method", "pasted"})
                    QTest::addRow("%s, %s with \"%s\"", locale, way, mark)
                        << QString::fromLatin1(locale) << QString::fromUtf8(mark) << QString::fromLatin1(way);
    }
    void fullWidthDigitsShownSavedConfigured()
    {
        const QString locale = UseRowLocale();
        QFETCH(QString, mark);
        QFETCH(QString, way);
        LimitsShownSavedConfigured(locale, mark, [&](QAbstractSpinBox *box, const QString &text) {
            QString wide;
            for (const QChar c : text)
                wide += c.isDigit() ? QChar(0xFF10 + c.digitValue()) : c;
            PutInto(box, wide, way);
        });
    }

private:
    void LimitsShownSavedConfigured(const QString &locale, const QString &mark,
                                    const std::function<void(QAbstractSpinBox *, const QString &)> &enter)
    {
        PlugAndShow();
        if (QTest::currentTestFailed())
            return;
        for (const Typed &typed : kTyped) {
            auto *box = m_window->findChild<QDoubleSpinBox *>(QLatin1String(typed.editor));
            QVERIFY2(box && box->isEnabled(), typed.editor);
            Reveal(box);
            enter(box, Tenths(typed.tenths, mark));
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(box->text() == QLocale().toString(typed.tenths / 10.0, 'f', 1),
                     qPrintable(QStringLiteral("%1 shows %2").arg(QLatin1String(typed.editor), box->text())));
            QCOMPARE(qRound(box->value() * 10), typed.tenths);
        }
        const QByteArray saved = SaveByMenu();
        QCOMPARE(saved.size(), m_family.headerSize);
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        const QByteArray configured = m_volume->Read(m_family.memory).left(m_family.headerSize);
        QStringList table;
        for (const Typed &typed : kTyped) {
            const int savedWord = qint16(U16(saved, typed.at));
            const int written = qint16(U16(configured, typed.at));
            QVERIFY2(savedWord == typed.tenths * 10 && written == typed.tenths * 10,
                     qPrintable(QStringLiteral("%1: saved %2, written %3, typed %4")
                                    .arg(QLatin1String(typed.editor))
                                    .arg(savedWord)
                                    .arg(written)
                                    .arg(Tenths(typed.tenths, mark))));
            table << QStringLiteral("%1 %2 -> %3").arg(QLatin1String(typed.editor), Tenths(typed.tenths, mark),
                                                       QString::number(written / 100.0));
        }
        qInfo().noquote() << QStringLiteral("TABLE | %1 | %2").arg(locale, table.join(QLatin1String("; ")));
    }

private slots:

    // Every number editor of the configuration tab: a decimal one takes either
    // mark; one of whole numbers refuses the mark and the decimals after it,
    // and says so at the editor.
    void everyConfigureEditorTakesEitherMark_data() { AddLocaleRows(); }
    void everyConfigureEditorTakesEitherMark()
    {
        const QString locale = UseRowLocale();
        QFETCH(QString, mark);
        PlugAndShow();
        if (QTest::currentTestFailed())
            return;
        const QList<QAbstractSpinBox *> editors = Ui()->m_configure->findChildren<QAbstractSpinBox *>();
        int typed = 0;
        for (QAbstractSpinBox *editor : editors) {
            auto *decimal = qobject_cast<QDoubleSpinBox *>(editor);
            auto *whole = qobject_cast<QSpinBox *>(editor);
            if (!decimal && !whole)
                continue;
            // Every editor open to typing, its range around the number typed.
            QSignalBlocker quiet(editor);
            editor->setEnabled(true);
            editor->setReadOnly(false);
            if (decimal)
                decimal->setRange(-100, 100);
            else
                whole->setRange(-100, 100);
            for (QWidget *up = editor; up && up->parentWidget(); up = up->parentWidget())
                if (auto *pages = qobject_cast<QTabWidget *>(up->parentWidget()->parentWidget());
                    pages && pages->indexOf(up) >= 0) {
                    pages->setTabEnabled(pages->indexOf(up), true);
                    pages->setCurrentWidget(up);
                }
            editor->show();
            Reveal(editor);
            TypeInto(editor, QStringLiteral("7") + mark + QStringLiteral("5"));
            const QString name = editor->objectName();
            if (decimal && decimal->decimals() > 0) {
                QVERIFY2(qFuzzyCompare(decimal->value(), 7.5), qPrintable(name + QStringLiteral(" shows ") + editor->text()));
                QCOMPARE(editor->text(), QLocale().toString(7.5, 'f', decimal->decimals()));
            } else {
                const int value = decimal ? int(decimal->value()) : whole->value();
                QVERIFY2(value == 7, qPrintable(name + QStringLiteral(" shows ") + editor->text()));
                QCOMPARE(QToolTip::text(), DecimalKeys::WholeNumbersText());
            }
            ++typed;
        }
        // The alarm limits, the offsets and the start temperature.
        QVERIFY2(typed >= 15, qPrintable(QString::number(typed)));
    }

    // The preferences through the window's menu: every spin box (whole
    // numbers) refuses the mark and the decimals after it and says so at the
    // box; what it shows is what is stored.
    void preferencesSpinBoxesRefuseDecimals_data() { AddLocaleRows(); }
    void preferencesSpinBoxesRefuseDecimals()
    {
        const QString locale = UseRowLocale();
        QFETCH(QString, mark);
        Init();
        QStringList wrong;
        int boxes = 0;
        InPreferences([&](QTabWidget *pages) {
            for (int p = 0; p < pages->count(); ++p) {
                pages->setCurrentIndex(p);
                for (QSpinBox *box : pages->widget(p)->findChildren<QSpinBox *>()) {
                    if (!box->isEnabled() || !box->isVisible() || box->minimum() > 7 || box->maximum() < 8)
                        continue;
                    TypeInto(box, QStringLiteral("7") + mark + QStringLiteral("5"));
                    ++boxes;
                    if (box->value() != 7 || QToolTip::text() != DecimalKeys::WholeNumbersText())
                        wrong << box->objectName() + QStringLiteral(" shows ") + box->text();
                    // Pasted, the decimals are refused too, never read as 85.
                    QToolTip::showText(box->mapToGlobal(QPoint()), QStringLiteral("-"), box);
                    PutInto(box, QStringLiteral("8") + mark + QStringLiteral("5"), QStringLiteral("pasted"));
                    if (box->value() != 7 || QToolTip::text() != DecimalKeys::WholeNumbersText())
                        wrong << box->objectName() + QStringLiteral(" pasted shows ") + box->text();
                }
            }
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        QVERIFY(boxes >= 8);
        settingStruct stored;
        App()->m_file->LoadSetting(&stored);
        QCOMPARE(stored.curveWidth, 7);
        QCOMPARE(stored.gridWidth, 7);
        qInfo().noquote() << QStringLiteral("TABLE | preferences | %1 | %2 spin boxes: %3 -> shown 7, stored 7")
                                 .arg(locale).arg(boxes).arg(QStringLiteral("7") + mark + QStringLiteral("5"));
    }

    // The MKT activation energy takes either mark; an energy no MKT can be
    // computed with is refused with a message and the kept one shown again.
    void activationEnergyTakenOrRefused_data() { AddLocaleRows(); }
    void activationEnergyTakenOrRefused()
    {
        const QString locale = UseRowLocale();
        QFETCH(QString, mark);
        Init();
        QString energyShown, absurdShown;
        InPreferences([&](QTabWidget *pages) {
            auto *energy = pages->findChild<QLineEdit *>(QStringLiteral("m_lineEditSettingsMktActivationEnergy"));
            for (int p = 0; p < pages->count(); ++p)
                if (pages->widget(p)->isAncestorOf(energy))
                    pages->setCurrentIndex(p);
            TypeInto(energy, QStringLiteral("83") + mark + QStringLiteral("5"));
            energyShown = energy->text();
            TypeInto(energy, QStringLiteral("1e308"));
            absurdShown = energy->text();
        });
        QCOMPARE(energyShown, QLocale().toString(83.5));
        QCOMPARE(absurdShown, energyShown);
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.value(0).contains(QLatin1String("1e308")), qPrintable(said.value(0)));
        settingStruct stored;
        App()->m_file->LoadSetting(&stored);
        QCOMPARE(stored.mktActivationEvergy, 83.5);
        qInfo().noquote() << QStringLiteral("TABLE | energy | %1 | %2 -> shown %3, stored %4 | 1e308 -> %5")
                                 .arg(locale, QStringLiteral("83") + mark + QStringLiteral("5"), energyShown)
                                 .arg(stored.mktActivationEvergy)
                                 .arg(said.value(0));
    }

    // The energy committed in the wide forms of a full-width input method:
    // "８３．５" is 83.5, stored and shown in the user's locale.
    void activationEnergyInWideForms_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        for (const char *locale : {"Japanese", "German"})
            for (const char *typed : {"\uFF18\uFF13\uFF0E\uFF15", "\uFF18\uFF13\uFF0C\uFF15"})
                QTest::addRow("%s, %s", locale, typed) << QString::fromLatin1(locale) << QString::fromUtf8(typed);
    }
    void activationEnergyInWideForms()
    {
        UseRowLocale();
        QFETCH(QString, typed);
        Init();
        QString shown;
        InPreferences([&](QTabWidget *pages) {
            auto *energy = pages->findChild<QLineEdit *>(QStringLiteral("m_lineEditSettingsMktActivationEnergy"));
            for (int p = 0; p < pages->count(); ++p)
                if (pages->widget(p)->isAncestorOf(energy))
                    pages->setCurrentIndex(p);
            PutInto(energy, typed, QStringLiteral("committed by an input method"));
            shown = energy->text();
        });
        QCOMPARE(shown, QLocale().toString(83.5));
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('|'))));
        settingStruct stored;
        App()->m_file->LoadSetting(&stored);
        QCOMPARE(stored.mktActivationEvergy, 83.5);
    }

    // Return in the preferences presses no button: the Home Path chooser
    // stays closed, whichever field has the focus.
    void returnInPreferencesOpensNoChooser()
    {
        Init();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QStringList defaults;
        bool stillOpen = false;
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            dialog->show();
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            for (const char *name : {"m_lineEditSettingsHomePath", "m_comboBoxLanguage",
                                     "m_lineEditSettingsMktActivationEnergy", "m_radioButtonSubFolderNone"}) {
                auto *field = dialog->findChild<QWidget *>(QLatin1String(name));
                field->setFocus(Qt::TabFocusReason);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            }
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->isDefault())
                    defaults << button->objectName();
            stillOpen = dialog->isVisible();
            return int(QDialog::Rejected);
        });
        Ui()->m_actionPreferences->trigger();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("folder")), QStringList());
        QCOMPARE(defaults, QStringList());
        QVERIFY(stillOpen);
    }

    // A document on the graph page, the window shown, the graph given the
    // focus by Tab from the page tabs.
    QCustomPlot *GraphWithFocus(bool humidity, bool reassessment)
    {
        Init();
        Append(m_window.get(), GraphDocument(App(), humidity));
        App()->m_settings.showStatistics = false;
        m_window->resize(1366, 768);
        m_window->show();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return nullptr;
        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_graph);
        if (reassessment) {
            const QSignalBlocker quiet(Ui()->m_actionReassessment);
            Ui()->m_actionReassessment->setChecked(true);
        }
        ShowOnGraph(m_window.get(), {0});
        QCustomPlot *graph = Ui()->m_widgetGraph;
        Ui()->m_tabWidget->tabBar()->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 60 && QApplication::focusWidget() != graph; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == graph ? graph : nullptr;
    }

    // The reassessment panel by keys alone under each locale: Tab to "Start",
    // Space, Tab into its editor, the time of the fourth reading typed digit by
    // digit, Return, Tab on to "Save and Update Data", Space: the recording
    // then starts at that reading.
    void reassessmentRangeTypedByKeys_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"English", "Polish", "German", "Japanese"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }
    void reassessmentRangeTypedByKeys()
    {
        UseRowLocale();
        QVERIFY(GraphWithFocus(false, false));
        App()->m_currentLogger = 0;
        App()->m_selectedLoggers = {0};
        m_window->UpdateControls();
        Ui()->m_actionReassessment->trigger();
        QVERIFY(Ui()->m_groupBoxReassessment->isVisible());
        const loggerStruct &logger = App()->m_loggers.at(0);
        const qsizetype readings = logger.dataY.value(0).size();
        const QDateTime fourth = logger.startTime.addSecs(qint64(logger.samplingInterval) * 3);
        const auto tabTo = [](QWidget *target) {
            for (int k = 0; k < 80 && QApplication::focusWidget() != target; ++k)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget() == target;
        };
        QVERIFY(tabTo(Ui()->m_checkBoxReassessmentStart));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(tabTo(Ui()->m_dateTimeEditReassessmentStart));
        QTest::keyClicks(QApplication::focusWidget(), fourth.toString(QStringLiteral("ddMMyyyyhhmmss")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Ui()->m_dateTimeEditReassessmentStart->dateTime(), fourth);
        QVERIFY(tabTo(Ui()->m_pushButtonReassessmentUpdateData));
        TestKit::Prompts().Clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(App()->m_loggers.at(0).startTime, fourth);
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0).size(), readings - 3);
    }

    // The same time put into the reassessment editor in the wide forms of a
    // full-width input method: keys carrying wide digits, the whole time
    // committed or pasted. The recording then starts at that
    // reading, never at the time the editor held before.
    void reassessmentRangeInWideForms_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("way");
        for (const char *locale : {"Japanese", "Polish"})
            for (const char *way : {"keys", "committed by an input method", "pasted"})
                QTest::addRow("%s, %s", locale, way) << QString::fromLatin1(locale) << QString::fromLatin1(way);
    }
    void reassessmentRangeInWideForms()
    {
        UseRowLocale();
        QFETCH(QString, way);
        QVERIFY(GraphWithFocus(false, false));
        App()->m_currentLogger = 0;
        App()->m_selectedLoggers = {0};
        m_window->UpdateControls();
        Ui()->m_actionReassessment->trigger();
        QVERIFY(Ui()->m_groupBoxReassessment->isVisible());
        const loggerStruct &logger = App()->m_loggers.at(0);
        const qsizetype readings = logger.dataY.value(0).size();
        const QDateTime fourth = logger.startTime.addSecs(qint64(logger.samplingInterval) * 3);
        const auto wide = [](const QString &text) {
            QString widened;
            for (const QChar c : text)
                widened += c.isDigit() ? QChar(0xFF10 + c.digitValue()) : c;
            return widened;
        };
        Ui()->m_checkBoxReassessmentStart->click();
        QDateTimeEdit *editor = Ui()->m_dateTimeEditReassessmentStart;
        editor->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), editor);
        if (way == QLatin1String("keys")) {
            for (const QChar c : fourth.toString(QStringLiteral("ddMMyyyyhhmmss"))) {
                const int key = Qt::Key_0 + c.digitValue();
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, wide(QString(c)));
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, wide(QString(c)));
                QCoreApplication::sendEvent(editor, &press);
                QCoreApplication::sendEvent(editor, &release);
            }
        } else {
            // The whole time as the editor shows it, over the time held.
            const QString shown = wide(editor->locale().toString(fourth, editor->displayFormat()));
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            if (way == QLatin1String("pasted")) {
                QGuiApplication::clipboard()->setText(shown);
                QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            } else {
                QInputMethodEvent composed;
                composed.setCommitString(shown);
                QCoreApplication::sendEvent(QApplication::focusWidget(), &composed);
            }
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY2(editor->dateTime() == fourth, qPrintable(editor->text()));
        TestKit::Prompts().Clear();
        Ui()->m_pushButtonReassessmentUpdateData->click();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(App()->m_loggers.at(0).startTime, fourth);
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0).size(), readings - 3);
    }

    // Every entry of the graph's menu, reached by keys alone: Tab to the
    // graph, the menu key or Shift+F10, Down to the entry, Return.
    void graphMenuByKeys_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("reassessment");
        QTest::addColumn<bool>("menuKey");
        const char *const entries[] = {"Zoom Fit to Screen", "Reset Zoom", "Show Title", "Show Statistics",
                                       "Show Legends", "Show Statistics Table", "Capture Graph", "Add / Edit Text",
                                       "Set Graph's range to Data"};
        bool menuKey = true;
        for (const char *entry : entries) {
            QTest::addRow("%s, %s", entry, menuKey ? "menu key" : "Shift+F10")
                << QString::fromLatin1(entry) << false << false << menuKey;
            menuKey = !menuKey;
        }
        QTest::newRow("Set Graph's range to Temperature PDF, menu key")
            << QStringLiteral("Set Graph's range to Temperature PDF") << true << false << true;
        QTest::newRow("Set Graph's range to Humidity PDF, Shift+F10")
            << QStringLiteral("Set Graph's range to Humidity PDF") << true << false << false;
        QTest::newRow("Set Report Start, menu key") << QStringLiteral("Set Report Start") << false << true << true;
        QTest::newRow("Set Report Stop, Shift+F10") << QStringLiteral("Set Report Stop") << false << true << false;
    }
    void graphMenuByKeys()
    {
        QFETCH(QString, entry);
        QFETCH(bool, humidity);
        QFETCH(bool, reassessment);
        QFETCH(bool, menuKey);
        QCustomPlot *graph = GraphWithFocus(humidity, reassessment);
        QVERIFY2(graph, "Tab never reached the graph");
        if (menuKey)
            QTest::keyClick(graph, Qt::Key_Menu);
        else
            QTest::keyClick(graph, Qt::Key_F10, Qt::ShiftModifier);
        QMenu *menu = m_window->findChild<QMenu *>(QStringLiteral("graphContextMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        // One menu, not a second one from the toolkit's own menu key.
        QCoreApplication::processEvents();
        int open = 0;
        for (QMenu *shown : m_window->findChildren<QMenu *>(QStringLiteral("graphContextMenu")))
            open += shown->isVisible() ? 1 : 0;
        QCOMPARE(open, 1);
        QAction *target = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == entry)
                target = action;
        QVERIFY2(target, qPrintable(entry));
        QSignalSpy triggered(target, &QAction::triggered);
        for (int k = 0; k <= menu->actions().size() && menu->activeAction() != target; ++k)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), target);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(triggered.count(), 1);
    }

    // "+" and "-" zoom the graph with the focus in and out, "0" shows the
    // whole range again; Left and Right move the cursor a pixel, ten with Shift.
    void graphZoomAndCursorKeys()
    {
        QCustomPlot *graph = GraphWithFocus(false, false);
        QVERIFY2(graph, "Tab never reached the graph");
        const QCPRange full = graph->xAxis->range();
        QTest::keyClick(graph, Qt::Key_Plus);
        QVERIFY(graph->xAxis->range().size() < full.size() * 0.9);
        QTest::keyClick(graph, Qt::Key_Minus);
        QVERIFY(qAbs(graph->xAxis->range().size() - full.size()) < full.size() * 1e-6);
        QTest::keyClick(graph, Qt::Key_Plus);
        QTest::keyClick(graph, Qt::Key_Plus);
        QTest::keyClick(graph, Qt::Key_0);
        QCOMPARE(graph->xAxis->range().lower, full.lower);
        QCOMPARE(graph->xAxis->range().upper, full.upper);
        const QPoint middle = graph->axisRect()->rect().center();
        QTest::keyClick(graph, Qt::Key_Right);
        QCOMPARE(m_window->m_graphMousePoint, middle + QPoint(1, 0));
        QTest::keyClick(graph, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(m_window->m_graphMousePoint, middle + QPoint(-9, 0));
    }

    // The pages stepped through with the keyboard in the tree's neighbourhood
    // (Tab x3, then Ctrl+Tab or Ctrl+Shift+Tab), with one logger selected and
    // with three: each press shows the next page whose tab is shown and open,
    // whatever has the focus on the page (the Data page's table too), and the
    // selected loggers stay selected on every page.
    void pageKeysKeepTheSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("loggers");
        for (int loggers : {1, 3}) {
            QTest::addRow("Ctrl+Tab, %d selected", loggers) << int(Qt::Key_Tab) << int(Qt::ControlModifier) << loggers;
            QTest::addRow("Ctrl+Shift+Tab, %d selected", loggers)
                << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << loggers;
        }
    }
    void pageKeysKeepTheSelection()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, loggers);
        if (loggers == 1) {
            PlugAndShow();
            if (QTest::currentTestFailed())
                return;
        } else {
            Init();
            QCOMPARE(MultiLoggerFixture::OpenAndSelectThree(m_window.get(), QString()), loggers);
            m_window->resize(1366, 768);
            m_window->show();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        }
        QTreeWidget *tree = Ui()->m_treeWidgetLogger;
        const QList<int> selected = App()->m_selectedLoggers;
        QCOMPARE(tree->selectedItems().size(), loggers);
        QCOMPARE(selected.size(), loggers);
        tree->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTabWidget *pages = Ui()->m_tabWidget;
        const int step = key == Qt::Key_Backtab ? -1 : 1;
        QSet<QWidget *> seen;
        for (int k = 0; k < 2 * pages->count(); ++k) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || !pages->isAncestorOf(focus))
                pages->currentWidget()->setFocus(Qt::TabFocusReason);
            int next = pages->currentIndex();
            do
                next = (next + step + pages->count()) % pages->count();
            while (!pages->isTabVisible(next) || !pages->isTabEnabled(next));
            const QString from = QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            seen << pages->currentWidget();
            QVERIFY2(pages->currentIndex() == next,
                     qPrintable(QStringLiteral("from %1 to %2, not %3")
                                    .arg(from, pages->currentWidget()->objectName(), pages->widget(next)->objectName())));
            QVERIFY2(tree->selectedItems().size() == loggers,
                     qPrintable(QStringLiteral("on %1").arg(pages->currentWidget()->objectName())));
            QCOMPARE(App()->m_selectedLoggers, selected);
        }
        QVERIFY(seen.contains(Ui()->m_table));
        QVERIFY(Ui()->m_actionSave->isEnabled());
    }
};

VEXLO_TEST_MAIN(TestKeyboardLocale)
#include "tst_keyboardlocale.moc"
