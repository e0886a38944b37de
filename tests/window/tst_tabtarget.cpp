// The configuration tab's edits go to the logger the tab shows. A logger read
// by the detection tick becomes current before the tab is filled from it: an
// edit left by the tab switch or the password prompt of the new logger, a
// click or keystroke before the refresh, and the statement-of-accuracy box
// the tick reads, belong to the logger shown before and must not reach the
// new one.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "shared/apphelpers.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace WindowFixture;

class TestTabTarget : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    Ui::MainWindow *Ui() { return m_window->ui; }
    CMainApp *App() { return m_window->m_mainApp; }

    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }

    // A q4LcdMu temperature logger, firmware 6.03, with its serial, a password
    // (empty: none), the statement-of-accuracy bit and, when calibrated, its own
    // coefficients (top bit of the flag word, bytes 120-147).
    static QByteArray Memory(const QByteArray &serial, const QString &password, bool statement, bool calibrated)
    {
        Bytes b(1024, 0);
        b.U8(0, 0xAA).U8(1, 0x12).U8(2, 6).U8(3, 3).U16LE(4, 1).U16LE(6, 0xFFFF);
        b.U32LE(8, 0x21000040).U32LE(12, 60).U16LE(66, 0xADFF);
        b.Raw(48, QByteArray("\x25\x00\x09\x03\x13\x07\x00\x00", 8));
        b.I16LE(74, -40).I16LE(76, 80);
        b.U16LE(68, 1 << 2);
        quint16 flags = 0x0080;
        if (statement)
            flags |= 0x0020;
        if (calibrated) {
            flags |= 0x8000;
            for (int i = 0; i < 28; ++i)
                b.U8(120 + i, quint8(0x31 + i));
        }
        b.U16LE(118, flags);
        b.Text(164, "q4LcdMu", 17).Text(181, serial, 10).U16LE(288, 275);
        if (!password.isEmpty())
            b.Raw(231, AppHelpers::EncodePassword(password) + '\0');
        b.U16LE(64, 2);
        b.U16BE(1024, 2000).U16BE(1026, 2010);
        return b;
    }

    QByteArray HeaderOf(const QString &serial)
    {
        for (const loggerStruct &logger : App()->m_loggers)
            if (logger.serialNumber == serial)
                return logger.m_driver->Vexlo;
        return QByteArray();
    }

    // The window shown and active, a q4Lcd document shown on the configuration
    // tab (with the statement of accuracy asked for when statement is true).
    bool ShowFirst(bool statement)
    {
        loggerStruct logger = Q4Lcd(App(), QStringLiteral("XQ8A0001"), 0x21000042, statement ? 0x20 : 0);
        logger.connected = 0;
        Append(m_window.get(), logger);
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return false;
        m_window->UpdateControls();
        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_configure);
        return Ui()->m_lineEditConfDeviceSerial->text() == QLatin1String("XQ8A0001");
    }

    // What the tab's edits may change of a record, beside its header.
    static QStringList RecordFields(const loggerStruct &logger)
    {
        return {logger.serialNumber,         logger.description,
                logger.password,             logger.givenPassword,
                QString::number(logger.currentTrip), QString::number(logger.maxTrip)};
    }

    const loggerStruct *RecordOf(const QString &serial)
    {
        for (const loggerStruct &logger : App()->m_loggers)
            if (logger.serialNumber == serial)
                return &logger;
        return nullptr;
    }

    // The user's edit or click on the tab's control of the row; the dialogs it
    // opens are answered with a change.
    void Act(const QString &handler)
    {
        auto click = [](QAbstractButton *button) {
            QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        };
        auto type = [](QWidget *edit, const QString &text) {
            QVERIFY2(edit->isVisible() && edit->isEnabled(), qPrintable(edit->objectName()));
            QTest::keyClicks(edit, text);
        };
        auto step = [](QWidget *edit) {
            QVERIFY2(edit->isVisible() && edit->isEnabled(), qPrintable(edit->objectName()));
            QTest::keyClick(edit, Qt::Key_Up);
        };
        Ui::MainWindow *ui = Ui();
        if (handler == QLatin1String("description"))
            type(ui->m_lineEditConfDeviceDescription, QStringLiteral("Z9"));
        else if (handler == QLatin1String("password Edit")) {
            WindowFixture::AnswerPasswordDialog(QStringLiteral("gamma"));
            click(ui->m_pushButtonConfPassword);
        } else if (handler == QLatin1String("current trip"))
            type(ui->m_lineEditConfCurrentTrip, QStringLiteral("7"));
        else if (handler == QLatin1String("maximum trips"))
            type(ui->m_lineEditConfMaxTrip, QStringLiteral("9"));
        else if (handler == QLatin1String("start time box"))
            click(ui->m_checkBoxConfStartTime);
        else if (handler == QLatin1String("start delay box"))
            click(ui->m_checkBoxConfStartDelay);
        else if (handler == QLatin1String("start temperature box"))
            click(ui->m_checkBoxConfStartTemp);
        else if (handler == QLatin1String("stop time box"))
            click(ui->m_checkBoxConfStopTime);
        else if (handler == QLatin1String("stop delay box"))
            click(ui->m_checkBoxConfStopDelay);
        else if (handler == QLatin1String("start time"))
            step(ui->m_dateTimeEditConfStartTime);
        else if (handler == QLatin1String("stop time"))
            step(ui->m_dateTimeEditConfStopTime);
        else if (handler == QLatin1String("sampling rate"))
            step(ui->m_dateTimeEditConfInterval);
        else if (handler == QLatin1String("alarm box"))
            click(ui->m_checkBoxConfAlarm_IT_H);
        else if (handler == QLatin1String("maximum duration"))
            click(ui->m_pushButtonConfMaxUnder);
        else if (handler == QLatin1String("LCD / PDF")) {
            TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
                dialog->findChild<QRadioButton *>(QStringLiteral("m_radioButtonPdfRangeFull"))->click();
                return int(QDialog::Accepted);
            });
            click(ui->m_pushButtonConfLcdMenu);
        } else
            QFAIL(qPrintable(QStringLiteral("no such handler: ") + handler));
    }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        m_window = MakeWindow();
        settingStruct &settings = App()->m_settings;
        settings.flagAutoUpgradeDisable = true;
        settings.modeDeviceEditEnable = 1;
        settings.automtion = 0;
    }
    void cleanup() { m_window.reset(); }

    // An identity edit typed for the shown logger and left when a new logger
    // takes the window (the automatic tab switch, or its password prompt)
    // writes nothing into the new logger's header.
    void editLeftForAnotherLogger_data()
    {
        QTest::addColumn<QString>("field");  // "serial", "name"
        QTest::addColumn<QString>("leftBy");  // "tab switch", "password prompt"
        QTest::newRow("serial, tab switch") << "serial" << "tab switch";
        QTest::newRow("serial, password prompt") << "serial" << "password prompt";
        QTest::newRow("device name, tab switch") << "name" << "tab switch";
        QTest::newRow("device name, password prompt") << "name" << "password prompt";
    }
    void editLeftForAnotherLogger()
    {
        QFETCH(QString, field);
        QFETCH(QString, leftBy);
        FakeVolumes volumes;
        QVERIFY(ShowFirst(false));
        const bool prompt = leftBy == QLatin1String("password prompt");
        if (!prompt) {
            App()->m_settings.automtion = Automation::SwitchTab;
            App()->m_settings.autoSetTab = 1;
        }
        QLineEdit *edit = field == QLatin1String("serial") ? Ui()->m_lineEditConfDeviceSerial
                                                           : Ui()->m_lineEditConfDeviceName;
        QVERIFY(edit->isEnabled() && !edit->isReadOnly());
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("ZZ777"));

        const FakeVolume second = volumes.Plug("q4LcdMu");
        QVERIFY(second.Write("XJ9B5678.VXL", Memory("XJ9B5678", prompt ? QStringLiteral("pw") : QString(), false, false)));
        TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
            // The prompt takes the keyboard as a shown window does.
            dialog->show();
            dialog->activateWindow();
            // Offscreen the activation may not come; the row's checks decide either way.
            (void)QTest::qWaitForWindowActive(dialog);
            if (QLineEdit *entry = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword")))
                entry->setText(QStringLiteral("pw"));
            dialog->accept();
            return int(QDialog::Accepted);
        });
        Tick();
        m_window->Timer();
        QCOMPARE(App()->m_loggers.size(), 2);
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")),
                 prompt ? QStringList{QStringLiteral("CPassAsk")} : QStringList());

        const QByteArray header = HeaderOf(QStringLiteral("XJ9B5678"));
        QCOMPARE(header.mid(181, 9), QByteArray("XJ9B5678\0", 9));
        QCOMPARE(header.mid(164, 8), QByteArray("q4LcdMu\0", 8));
        const loggerStruct &shown = App()->m_loggers.at(App()->m_currentLogger);
        QCOMPARE(shown.serialNumber, QStringLiteral("XJ9B5678"));
        QCOMPARE(shown.modelName, QStringLiteral("q4LcdMu"));
        // What the tab shows now is the new logger's own.
        QCOMPARE(Ui()->m_lineEditConfDeviceSerial->text(), QStringLiteral("XJ9B5678"));
    }

    // The detection tick asks whether a statement of accuracy is wanted before
    // the tab shows the new logger: the answer is the new logger's own, and a
    // logger calibrated on its own keeps its coefficients.
    void statementOfTheShownLogger()
    {
        FakeVolumes volumes;
        QVERIFY(ShowFirst(true));
        QVERIFY(Ui()->m_checkBoxConfStatementOfAccuracy->isChecked());
        const FakeVolume second = volumes.Plug("q4LcdMu");
        const QByteArray memory = Memory("XJ9B5678", QString(), false, true);
        QVERIFY(second.Write("XJ9B5678.VXL", memory));
        Tick();
        m_window->Timer();
        QCOMPARE(App()->m_loggers.size(), 2);
        const QByteArray header = HeaderOf(QStringLiteral("XJ9B5678"));
        QCOMPARE(header.mid(118, 30), memory.mid(118, 30));
        QVERIFY(!Ui()->m_checkBoxConfStatementOfAccuracy->isChecked());
    }
    // A click or a keystroke on the tab in the moment between the detection
    // tick, which makes a newly plugged logger current, and the window's
    // refresh that shows it: the tab still shows the first logger, and the
    // new logger's header and record stay as they were read. Once the tab
    // shows the new logger, the same action is its own (the rows marked
    // "writes" change it then).
    void actionBetweenTickAndRefresh_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<bool>("writes");
        QTest::newRow("description typed") << "description" << true;
        QTest::newRow("password Edit") << "password Edit" << true;
        QTest::newRow("current trip typed") << "current trip" << true;
        QTest::newRow("maximum trips typed") << "maximum trips" << true;
        QTest::newRow("start time box") << "start time box" << true;
        QTest::newRow("start delay box") << "start delay box" << true;
        QTest::newRow("start temperature box") << "start temperature box" << true;
        QTest::newRow("stop time box") << "stop time box" << false;
        QTest::newRow("stop delay box") << "stop delay box" << false;
        QTest::newRow("start time stepped") << "start time" << true;
        QTest::newRow("stop time stepped") << "stop time" << false;
        QTest::newRow("sampling rate stepped") << "sampling rate" << false;
        QTest::newRow("alarm box") << "alarm box" << false;
        QTest::newRow("maximum duration") << "maximum duration" << false;
        QTest::newRow("LCD / PDF") << "LCD / PDF" << true;
    }
    void actionBetweenTickAndRefresh()
    {
        QFETCH(QString, handler);
        QFETCH(bool, writes);
        // A q4Lcd logger plugged and shown on the configuration tab.
        FakeVolumes volumes;
        QList<quint16> words;
        for (int i = 0; i < 40; ++i)
            words << quint16(2000 + 10 * i);
        QVERIFY(volumes.Plug("q4Lcd").Write("LOG00001.VXL", Q4LcdImage::Header(words)));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        const QString firstSerial = App()->m_loggers.at(0).serialNumber;
        m_window->Timer();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_configure);
        QCOMPARE(Ui()->m_lineEditConfDeviceSerial->text(), firstSerial);
        // The editor of a start or stop time opens with its box.
        auto openEditor = [this, &handler]() {
            QCheckBox *box = handler == QLatin1String("start time") ? Ui()->m_checkBoxConfStartTime
                             : handler == QLatin1String("stop time") ? Ui()->m_checkBoxConfStopTime
                                                                      : nullptr;
            if (box && !box->isChecked())
                box->click();
        };
        openEditor();

        // A calibrated q4LcdMu logger found by the tick: current, not yet on the tab.
        const FakeVolume second = volumes.Plug("q4LcdMu");
        QVERIFY(second.Write("XJ9B5678.VXL", Memory("XJ9B5678", QString(), false, true)));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 2);
        const QString serial = App()->m_loggers.at(App()->m_currentLogger).serialNumber;
        QCOMPARE(serial, QStringLiteral("XJ9B5678"));
        QCOMPARE(Ui()->m_lineEditConfDeviceSerial->text(), firstSerial);
        const QByteArray header = HeaderOf(serial);
        const QStringList fields = RecordFields(*RecordOf(serial));

        Act(handler);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(HeaderOf(serial).toHex(' '), header.toHex(' '));
        QCOMPARE(RecordFields(*RecordOf(serial)), fields);

        // The refresh shows the new logger; the same action is now its own.
        m_window->Timer();
        QCOMPARE(Ui()->m_lineEditConfDeviceSerial->text(), serial);
        if (!writes)
            return;
        openEditor();
        const QByteArray shown = HeaderOf(serial);
        const QStringList shownFields = RecordFields(*RecordOf(serial));
        Act(handler);
        QVERIFY(HeaderOf(serial) != shown
                || RecordFields(*RecordOf(serial)) != shownFields);
    }
};

VEXLO_TEST_MAIN(TestTabTarget)
#include "tst_tabtarget.moc"
