// One family's logger, plugged or a document, in a main window whose audit
// lines are noted: the fixture of the family configure tests, and the checks of
// the configuration tab and of the configure run that every family passes with
// its own header offsets. The test includes "ui_mainwindow.h" before this file.
#pragma once

#include "configurebench.h"
#include "kit/failat.h"
#include "kit/volumefault.h"

#include "admin/cuseradmin.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace FamilyConfigure {

const QDateTime kNow(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC);
const QDateTime kLocalNow(QDate(2026, 12, 12), QTime(13, 0, 0));  // Berlin
const QByteArray kClockLine = ".310D0000060C0C1A\r\n";

inline int U16(const QByteArray &b, int at)
{
    return quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8);
}

inline quint32 U32(const QByteArray &b, int at)
{
    return quint32(U16(b, at)) | (quint32(U16(b, at + 2)) << 16);
}

// The window with the audit lines noted, and the calibration commands too when
// noteCalibration is set (they are then not sent).
class NotingWindow : public MainWindow
{
public:
    QStringList calls;
    bool noteCalibration = false;
    void CalClr() override
    {
        if (noteCalibration)
            calls << QStringLiteral("CalClr");
        else
            MainWindow::CalClr();
    }
    bool CalSet() override
    {
        if (!noteCalibration)
            return MainWindow::CalSet();
        calls << QStringLiteral("CalSet");
        return true;
    }
    // Lines go into the audit trail too, for a test that reads it back.
    bool keepTrail = false;
    bool AddStrInAuditTrail(const QString &text) override
    {
        calls << QStringLiteral("Audit(%1)").arg(text);
        return !keepTrail || MainWindow::AddStrInAuditTrail(text);
    }
};

// What the fixture needs to know of a family. The template goes beside the
// memory file under its name with "PDF" for "VXL"; a document is saved under
// the serial.
struct Family {
    QString volume;       // the volume's label
    QString memory;       // the memory file on the volume
    QString serial;       // the serial of image
    QByteArray image;     // the logger most tests open
    int headerSize = 0;   // bytes of header before the records
    int templateSizeAt = 0;
    // Saves image as a data file at path.
    std::function<bool(const QByteArray &image, const QString &path)> save;
    // The header's clock bytes of a local time.
    std::function<QByteArray(const QDateTime &)> clockBytes;

    QString Pdf() const { return memory.chopped(3) + QStringLiteral("PDF"); }
    QString Document() const { return serial + QStringLiteral(".vxl"); }
};

// A family's save: image loaded into a Driver by load and saved as its data file.
template <class Driver>
std::function<bool(const QByteArray &, const QString &)> SaveWith(void (*load)(Driver *, const QByteArray &))
{
    return [load](const QByteArray &image, const QString &path) {
        Driver writer(nullptr);
        load(&writer, image);
        return writer.SaveLoggerFile(path);
    };
}

// Where one family keeps the fields the identity edits write.
struct IdentityFields {
    QString serialTyped;   // what the user types as serial
    QString serialKept;    // the part of it the logger keeps
    int serialAt = 0;
    int serialLength = 0;  // with its NUL
    QString model;
    int modelAt = 0;
    int descriptionAt = 0;
};

class FamilyWindow
{
protected:
    explicit FamilyWindow(Family family) : m_family(std::move(family)) {}

    Family m_family;
    std::unique_ptr<NotingWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<FakeVolume> m_volume;
    std::unique_ptr<ConfigureBench::FakeLogger> m_logger;
    QTemporaryDir m_files;

    CMainApp *App() const { return m_window->m_mainApp; }
    Ui::MainWindow *Ui() const { return m_window->ui; }
    QByteArray &Header() { return App()->m_loggers[App()->m_currentLogger].m_driver->Vexlo; }
    loggerStruct &Record() { return App()->m_loggers[App()->m_currentLogger]; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    // The reason of a failed run, shown beside the progress bar.
    QString FailureText() const
    {
        const auto *label = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        return label ? label->text() : QString();
    }
    QStringList Files(const QString &folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    // The window of a test slot, its clock set, a user logged in.
    void Init()
    {
        TestKit::Prompts().Clear();
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        ::Clock::SetNow(kNow);
        WindowFixture::UseLocalHomePage();
        m_window = std::make_unique<NotingWindow>();
        WindowFixture::HoldTimers(m_window.get());
        App()->m_settings.flagAutoUpgradeDisable = true;
        App()->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        App()->m_settings.GMT = 0x0102;
        // Configure and Start/Stop lines are audited while a user is logged in.
        App()->m_userAdmin->m_loggedUser = 0;
    }
    void Cleanup()
    {
        SetLoggerTemplateBuilder({});
        m_logger.reset();
        m_window.reset();
        m_volume.reset();
        m_volumes.reset();
        ::Clock::Reset();
    }

    // The family's volume holding image plugged, and one detection tick.
    void PlugVolume(const QByteArray &image)
    {
        m_volumes = std::make_unique<FakeVolumes>();
        m_volume = std::make_unique<FakeVolume>(m_volumes->Plug(m_family.volume));
        QVERIFY(m_volume->Write(m_family.memory, image));
        QVERIFY(m_volume->Write(QStringLiteral("CMD.TXT"), QByteArray()));
        m_logger = std::make_unique<ConfigureBench::FakeLogger>(m_volume.get(), kNow);
        Tick();
    }

    // A plugged logger, found by the tick, its tab filled and readied.
    void Plug(const QByteArray &image)
    {
        PlugVolume(image);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        QVERIFY(Record().connected);
        Ready();
    }

    // A plugged logger readied for a Configure: a uTote takes its commands in
    // a folder of its own.
    void PlugToConfigure(const QByteArray &image)
    {
        Plug(image);
        if (QTest::currentTestFailed() || m_family.volume != QLatin1String("uTote"))
            return;
        QVERIFY(QDir().mkpath(m_volume->FilePath(QStringLiteral("SYSTEM"))));
        QVERIFY(m_volume->Write(QStringLiteral("SYSTEM/CMD.TXT"), QByteArray()));
    }

    // A data file of the family opened as a document.
    void OpenDocument(const QByteArray &image)
    {
        const QString path = m_files.filePath(m_family.Document());
        QVERIFY(m_family.save(image, path));
        m_window->LoadFile({path});
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        QVERIFY(!Record().connected);
        Ready();
    }

    void Open(bool plugged, const QByteArray &image)
    {
        if (plugged)
            Plug(image);
        else
            OpenDocument(image);
    }
    void Open(bool plugged) { Open(plugged, m_family.image); }

    // Readied for runs without questions: manual start, recording duration.
    void Ready()
    {
        m_window->UpdateControls();
        Ui()->m_checkBoxTemplateNoPrompt->setChecked(true);
        m_window->m_updatingControls = true;
        Ui()->m_checkBoxConfStartTime->setChecked(false);
        Ui()->m_checkBoxConfStopTime->setChecked(false);
        Ui()->m_checkBoxConfStartDelay->setChecked(true);
        Ui()->m_checkBoxConfStopDelay->setChecked(true);
        m_window->m_updatingControls = false;
        m_window->calls.clear();
    }

    // The run ended red with its reason after the failure text, audited as
    // failed, and is over.
    void CheckRed(const QString &reason = QString())
    {
        // Only a run that reached its read-back failed a verification.
        const bool verified = m_window->m_configureVerifying;
        const QString failed = (verified ? QStringLiteral("Verification Failed, Logger: ")
                                         : QStringLiteral("Configuration Failed, Logger: "))
                               + m_family.serial;
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(), failed);
        QVERIFY(m_window->m_progressBar->styleSheet().contains(QLatin1String("rgb(200,0,0)")));
        // The reason stands after the failure's words beside the bar.
        const QString message = FailureText();
        const QString lead = verified ? failed + QStringLiteral(": ") : QStringLiteral("Configuration failed: ");
        QVERIFY2(message.startsWith(lead) && message.size() > lead.size(), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure failed: ") + m_family.serial + ')'});
        QVERIFY(!App()->m_configureRunning);
    }

    // --- the tab's handlers ---

    // The tab of a plugged logger and of a document, each tab test run on both.
    void AddPluggedRows()
    {
        QTest::addColumn<bool>("plugged");
        QTest::newRow("plugged") << true;
        QTest::newRow("document") << false;
    }

    // "Auto Start Time" sets the start timer to now and bit 3; the other start
    // modes set their bits; the last start mode cannot be unticked; one stop mode.
    void CheckStartOptions()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        Header().replace(24, 8, QByteArray(8, '\0'));
        Ui()->m_checkBoxConfStartTime->click();
        QCOMPARE(Header().mid(24, 8), m_family.clockBytes(kLocalNow));
        QVERIFY(U32(Header(), 8) & (1u << 3));
        Ui()->m_checkBoxConfStartTemp->click();
        QVERIFY(U32(Header(), 8) & (1u << 10));
        Ui()->m_checkBoxConfStartDelay->click();
        QVERIFY(U32(Header(), 8) & (1u << 1));
        Ui()->m_checkBoxConfStartDelay->click();
        Ui()->m_checkBoxConfStartTime->click();
        QCOMPARE(U32(Header(), 8) & ((1u << 1) | (1u << 3) | (1u << 10)), 1u << 10);
        // The start time stays as it was when its box is unticked.
        QCOMPARE(Header().mid(24, 8), m_family.clockBytes(kLocalNow));
        Ui()->m_checkBoxConfStartTemp->click();
        QVERIFY(Ui()->m_checkBoxConfStartTemp->isChecked());
        // Exactly one stop mode: "Auto Stop Time" replaces "Recording Duration".
        Ui()->m_checkBoxConfStopTime->click();
        QCOMPARE(U32(Header(), 8) & ((1u << 2) | (1u << 4)), 1u << 4);
    }

    // Serial, model and description into header and record; trips into bytes
    // 4-7, the maximum held to 65,535; the statement of accuracy unticked
    // clears word 118 bit 5. afterSerial checks what the serial alone changed.
    void CheckIdentity(const IdentityFields &fields, const std::function<void()> &afterSerial = {})
    {
        QFETCH(bool, plugged);
        Open(plugged);
        Ui()->m_lineEditConfDeviceSerial->setReadOnly(false);
        Ui()->m_lineEditConfDeviceSerial->setMaxLength(100);
        Ui()->m_lineEditConfDeviceSerial->setText(fields.serialTyped);
        emit Ui()->m_lineEditConfDeviceSerial->editingFinished();
        QCOMPARE(Header().mid(fields.serialAt, fields.serialLength),
                 fields.serialKept.toLatin1().leftJustified(fields.serialLength, '\0'));
        QCOMPARE(Record().serialNumber, fields.serialKept);
        QCOMPARE(Record().reportSerialNumber, fields.serialKept);
        if (afterSerial)
            afterSerial();
        if (QTest::currentTestFailed())
            return;

        Ui()->m_lineEditConfDeviceName->setReadOnly(false);
        Ui()->m_lineEditConfDeviceName->setText(fields.model);
        emit Ui()->m_lineEditConfDeviceName->editingFinished();
        QCOMPARE(Header().mid(fields.modelAt, 17), fields.model.toLatin1().leftJustified(17, '\0'));
        QCOMPARE(Record().modelName, fields.model);

        Ui()->m_lineEditConfDeviceDescription->setText(QStringLiteral("..Fr:eezer/2.."));
        QCOMPARE(Header().mid(fields.descriptionAt, 33), QByteArray("Freezer2").leftJustified(33, '\0'));
        QCOMPARE(Record().description, QStringLiteral("Freezer2"));

        Ui()->m_lineEditConfCurrentTrip->setText(QStringLiteral("3"));
        Ui()->m_lineEditConfMaxTrip->setText(QStringLiteral("70000"));
        QCOMPARE(Ui()->m_lineEditConfMaxTrip->text(), QStringLiteral("65535"));
        QCOMPARE(Header().mid(4, 4), QByteArray("\x03\x00\xFF\xFF", 4));
        QCOMPARE(Record().currentTrip, 3);
        QCOMPARE(Record().maxTrip, 65535);

        Header()[118] = char(0xA0);
        Header()[119] = char(0x80);
        Ui()->m_checkBoxConfStatementOfAccuracy->setChecked(true);
        Ui()->m_checkBoxConfStatementOfAccuracy->click();
        QCOMPARE(U16(Header(), 118) & 0x0020, 0);
    }

    // The password dialog's choice goes to the edit, the record and the field at
    // passwordAt (coded bytes and a zero).
    void CheckPassword(int passwordAt)
    {
        QFETCH(bool, plugged);
        Open(plugged);
        WindowFixture::AnswerPasswordDialog(QStringLiteral("Kx9"));
        Ui()->m_pushButtonConfPassword->click();
        QCOMPARE(Record().password, QStringLiteral("Kx9"));
        const QByteArray coded = AppHelpers::EncodePassword(QStringLiteral("Kx9"));
        QCOMPARE(Header().mid(passwordAt, coded.size() + 1), coded + '\0');
    }

    // --- Start/Stop ---

    // The logger of image is sent line through CMD.TXT beside its memory file,
    // read again at the next tick, and the command audited.
    void CheckStartStop(const QByteArray &image, const QByteArray &line)
    {
        Plug(image);
        App()->m_vxlOnce = 0;
        m_window->on_m_pushButtonStartStopLogger_clicked();
        m_logger->Poll();
        QCOMPARE(m_logger->commands, QList<QByteArray>{line});
        QCOMPARE(App()->m_vxlOnce, 1);
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Start/Stop: ") + m_family.serial + ')'});
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    // A document has no logger: nothing is asked, nothing is written beside its
    // file.
    void CheckStartStopOnADocument(const QByteArray &image)
    {
        OpenDocument(image);
        Ui()->m_checkBoxTemplateNoPrompt->setChecked(false);
        m_window->on_m_pushButtonStartStopLogger_clicked();
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(Files(m_files.path()), QStringList{m_family.Document()});
        QVERIFY(m_window->calls.filter(QStringLiteral("Audit(Start/Stop: ")).isEmpty());
    }

    // --- configure runs ---

    // The row's fault laid on a plugged image during a configure: red with its
    // reason; until the header is on the volume the program keeps the header
    // the logger holds, and only a verified run updates the record.
    void CheckFailure(const QByteArray &image, const QString &fault, int step)
    {
        Plug(image);
        const QByteArray headerDetected = Header();
        const int recordsDetected = Record().recordCount;
        const QByteArray memoryBefore = m_volume->Read(m_family.memory);
        ConfigureBench::Fault laid(fault, step, m_volume.get(), m_family.memory, m_window->m_progressBar,
                                   m_logger.get());
        if (!laid.Arm())
            QSKIP("this system cannot make a path read-only");
        m_window->ConfigureLogger(true);
        CheckRed();
        laid.CheckVolume(m_family.Pdf(), memoryBefore, m_logger->commands, kClockLine);
        if (laid.KeepsDetectedHeader())
            QCOMPARE(Header(), headerDetected);
        QCOMPARE(Record().recordCount, recordsDetected);
    }

    // A configure of a plugged image on a medium that refuses a call (call,
    // error) of the write of one file of the logger (the memory file, the
    // template or the command file beside it): the run ends red with the
    // system's reason, the
    // trail says it failed, and the program keeps the header it detected.
    void CheckMediumRefusal(const QByteArray &image, const QString &file, const QString &call, const QString &error)
    {
        Plug(image);
        const QByteArray headerDetected = Header();
        const int recordsDetected = Record().recordCount;
        const QString path = m_volume->FilePath(file == QLatin1String("memory")    ? m_family.memory
                                                : file == QLatin1String("command") ? QStringLiteral("CMD.TXT")
                                                                                    : m_family.Pdf());
        {
            FailAt::Fault fault(path, call, QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            m_window->ConfigureLogger(true);
            QVERIFY(fault.Failed() > 0);
        }
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        CheckRed(QString::fromLocal8Bit(std::strerror(code)));
        QCOMPARE(Header(), headerDetected);
        QCOMPARE(Record().recordCount, recordsDetected);
    }

    // A configure of a plugged image whose volume, once everything is
    // written (75 %), cannot give back one file for the verification (the
    // memory file, the template, or the command file with the logger's
    // clock): the run ends red, verified, with the system's reason, and the
    // trail says it failed.
    void CheckVerifyReadRefusal(const QByteArray &image, const QString &file)
    {
        Plug(image);
        const QString path = m_volume->FilePath(file == QLatin1String("memory")    ? m_family.memory
                                                : file == QLatin1String("command") ? QStringLiteral("CMD.TXT")
                                                                                    : m_family.Pdf());
        std::unique_ptr<VolumeFault> fault;
        QProgressBar *bar = m_window->m_progressBar;
        const QMetaObject::Connection arming = QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int value) {
            if (value == 75 && !fault)
                fault = std::make_unique<VolumeFault>(path, VolumeFault::ReadError, 0);
        });
        m_window->ConfigureLogger(true);
        QObject::disconnect(arming);
        QVERIFY(fault);
        fault.reset();
        QVERIFY(m_window->m_configureVerifying);
        CheckRed(QString::fromLocal8Bit(std::strerror(EIO)));
    }

    // A configure of a plugged image whose description sits at descriptionAt:
    // when configured, the page 1 field table at table points every labelled
    // field at a placeholder of the template, none into the description; else
    // red with reason and nothing on the volume. The volume's PDF into *pdf.
    void CheckDescription(const QByteArray &image, bool configured, const QString &reason, int descriptionAt,
                          int table, QByteArray *pdf)
    {
        Plug(image);
        const QByteArray memoryBefore = m_volume->Read(m_family.memory);
        m_window->ConfigureLogger(true);
        if (configured) {
            QCOMPARE(m_window->m_progressBar->format(),
                     QStringLiteral("Ready, please disconnect logger: ") + m_family.serial);
            *pdf = m_volume->Read(m_family.Pdf());
            const QByteArray header = m_volume->Read(m_family.memory).left(m_family.headerSize);
            // The description is drawn after the labels.
            const int described = ConfigureBench::DescriptionAt(*pdf, image, descriptionAt);
            QVERIFY(described > 0);
            QCOMPARE(pdf->mid(U16(header, table + 18), quint8(header.at(table + 168))), QByteArray("xx005"));
            for (int at = table + 18; at <= table + 52; at += 2)
                QVERIFY(U16(header, at) < described || U16(header, at) > described + 50);
            for (int at = table + 156; at <= table + 160; at += 2)
                QVERIFY(U16(header, at) < described || U16(header, at) > described + 50);
            return;
        }
        CheckRed(reason);
        QCOMPARE(Files(m_volume->Path()), (QStringList{QStringLiteral("CMD.TXT"), m_family.memory}));
        QCOMPARE(m_volume->Read(m_family.memory), memoryBefore);
        QVERIFY(m_logger->commands.isEmpty());
    }

    // An erased logger (everything 0xFF but marker and family: texts without
    // their NUL, clocks without a date, measuring range -1 to -1, interval 0,
    // 200 bookmarks at bookmarksAt, and the 65,535 records it claims): a
    // configure refuses it, red with its reason, nothing on the volume; once
    // the user sets a rate the tab's values replace the erased ones and a sound
    // header (marker, family byte, rate, no records, no bookmarks, the
    // template's size) goes out with its template, into *header and *pdf.
    void CheckErasedLogger(int bookmarksAt, quint8 familyByte, QByteArray *header, QByteArray *pdf)
    {
        Bytes erased;
        erased.Raw(0, m_family.image).Fill(4, m_family.headerSize - 4, char(0xFF)).Append(QByteArray(2 * 65535, char(0xFF)));
        erased.U32LE(12, 0).I16LE(74, -1).I16LE(76, -1).U8(bookmarksAt, 200);
        Plug(erased);
        const QString serial = Record().reportSerialNumber;
        const QByteArray memoryBefore = m_volume->Read(m_family.memory);
        m_window->ConfigureLogger(true);
        // Refused before anything was written: no verification failed.
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Configuration Failed, Logger: ") + serial);
        QVERIFY2(FailureText().contains(QLatin1String("The sampling rate is 0")), qPrintable(FailureText()));
        QCOMPARE(Files(m_volume->Path()), (QStringList{QStringLiteral("CMD.TXT"), m_family.memory}));
        QCOMPARE(m_volume->Read(m_family.memory), memoryBefore);
        QVERIFY(m_logger->commands.isEmpty());

        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(300));
        const QByteArray kept = ConfigureBench::ConfigureKeepingTemplate(m_window.get());
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + serial);
        *header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        QCOMPARE(quint8(header->at(0)), quint8(0xAA));
        QCOMPARE(quint8(header->at(1)), familyByte);
        QCOMPARE(U32(*header, 12), quint32(300));
        QCOMPARE(U16(*header, 64), 0);                         // no records
        QCOMPARE(quint8(header->at(bookmarksAt)), quint8(0));  // no bookmarks
        *pdf = m_volume->Read(m_family.Pdf());
        QCOMPARE(*pdf, kept);
        QCOMPARE(U32(*header, m_family.templateSizeAt), quint32(pdf->size()));
    }

    // Configure of a plugged image with the program's own template: green, the
    // volume's PDF is the template as drawn with its pages, its size in the
    // header, the clock line in CMD.TXT, one audit line. The header as written
    // into *header, the PDF into *pdf.
    void CheckConfiguredWithTheProgramsTemplate(const QByteArray &image, int pages, QByteArray *header,
                                                QByteArray *pdf)
    {
        Plug(image);
        m_window->ConfigureLogger(false);
        QVERIFY2(m_window->m_progressBar->format()
                     == QStringLiteral("Ready, please disconnect logger: ") + m_family.serial,
                 qPrintable(m_window->m_progressBar->format() + QStringLiteral(" / ")
                            + m_window->statusBar()->currentMessage()));
        *pdf = m_volume->Read(m_family.Pdf());
        QCOMPARE(*pdf, m_window->LoggerTemplate());
        QVERIFY(pdf->startsWith("%PDF-"));
        QVERIFY(pdf->size() < 65536);
        QCOMPARE(pdf->count("/Type /Page\n") + pdf->count("/Type /Page\r") + pdf->count("/Type /Page "), pages);
        *header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        QCOMPARE(U32(*header, m_family.templateSizeAt), quint32(pdf->size()));
        QCOMPARE(m_logger->commands, QList<QByteArray>{kClockLine});
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure: ") + m_family.serial + ')'});
    }

    // A document is no logger: Configure ends red before anything is drawn or
    // written, and is never audited as configured.
    void CheckConfigureADocument()
    {
        OpenDocument(m_family.image);
        const QByteArray before = Header();
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Configuration Failed, Logger: ") + m_family.serial);
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure failed: ") + m_family.serial + ')'});
        QCOMPARE(Files(m_files.path()), QStringList{m_family.Document()});
        QVERIFY(m_window->LoggerTemplate().isEmpty());
        QCOMPARE(Header(), before);
    }
};

}  // namespace FamilyConfigure
