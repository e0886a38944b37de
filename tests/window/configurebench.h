// The q4Lcd configure bench in a main window: the detection tick finds the
// plugged logger and the tab is readied for a configure without questions.
#pragma once

#include "windowfixture.h"

#include "../loggers/q4lcdconfigurebench.h"
#include "kit/readonlypath.h"
#include "platform/clock.h"
#include "ui/configuretemplate.h"

#include <QProgressBar>
#include <QTemporaryDir>

#include <functional>

#include <memory>
#include <vector>

namespace ConfigureBench {

// A fresh window at now with an empty home, no server, no questions, no
// automation and PDF reports, the logger plugged and the bench's template in
// use.
inline void OpenBench(std::unique_ptr<MainWindow> &window, std::unique_ptr<QTemporaryDir> &home,
                      std::unique_ptr<Plug> &plug, const QDateTime &now)
{
    TestKit::Prompts().Clear();
    qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    ::Clock::SetNow(now);
    window = WindowFixture::MakeWindow();
    home = std::make_unique<QTemporaryDir>();
    settingStruct &settings = window->m_mainApp->m_settings;
    settings.flagAutoUpgradeDisable = true;
    settings.timeZone = QStringLiteral("Europe/Berlin");
    settings.HomePath = home->path();
    settings.subFolder = 0;
    settings.automtion = 0;
    settings.pdfstatus = 0x01;
    plug = std::make_unique<Plug>(now);
    UseTemplate(TemplateBytes());
}

// Plugs the logger, lets the detection tick find it and readies the tab for a
// configure without questions: manual start, recording duration.
inline bool Detect(MainWindow *window, const FakeVolume &volume, const QByteArray &image = MemoryImage())
{
    if (!volume.Write(QStringLiteral("LOG00001.VXL"), image) || !volume.Write(QStringLiteral("CMD.TXT"), QByteArray()))
        return false;
    QMetaObject::invokeMethod(window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
    if (window->m_mainApp->m_loggers.size() != 1)
        return false;
    window->m_mainApp->m_currentLogger = 0;
    window->UpdateControls();
    window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
    window->ui->m_checkBoxConfStartTime->setChecked(false);
    window->ui->m_checkBoxConfStopTime->setChecked(false);
    window->ui->m_checkBoxConfStartDelay->setChecked(true);
    return true;
}

// Configures as the Configure button does (the template removed at the end)
// and returns the template as it was drawn, taken once the writes begin.
inline QByteArray ConfigureKeepingTemplate(MainWindow *window)
{
    QByteArray drawn;
    const QMetaObject::Connection taking =
        QObject::connect(window->m_progressBar, &QProgressBar::valueChanged, window, [window, &drawn](int value) {
            if (value == 50)
                drawn = window->LoggerTemplate();
        });
    window->ConfigureLogger(true);
    QObject::disconnect(taking);
    return drawn;
}

// Descriptions holding what the field search looks for, or PDF operators and
// a path, for a table of cases: the image with the description (from
// described, given the description and whether the logger has two pages),
// whether the run programs the logger, and a part of the status bar's reason
// when it does not.
inline void AddDescriptionRows(const std::function<QByteArray(const QByteArray &, bool)> &described)
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("reason");
    QTest::newRow("label and placeholder, one page") << described("Total Records: xx005", false) << true << "";
    QTest::newRow("PDF operators and a path") << described(") Tj ET /../../etc/passwd", false) << true << "";
    QTest::newRow("label and placeholder, two pages") << described("Total Records: xx005", true) << false
                                                      << "holds \"Total Records:\"";
    QTest::newRow("graph mark") << described("GD0xx008", false) << false << "holds \"GD0\"";
    QTest::newRow("alarm mark") << described("ALR05", true) << false << "holds \"ALR\"";
    QTest::newRow("colour mark") << described("0.99 0.99 0.991 rg", false) << false << "holds \"0.99 0.99 0.99\"";
}

// Where the description of image, at offset in the header, is drawn in pdf:
// 40 characters before its last 6 (-1 when absent). A field position outside
// it and the 50 characters after it is not in the description.
inline int DescriptionAt(const QByteArray &pdf, const QByteArray &image, int offset)
{
    const QByteArray field = image.mid(offset, 33);
    const QByteArray text = field.left(field.indexOf('\0'));
    const qsizetype at = pdf.indexOf(text.right(6));
    return at < 0 ? -1 : int(at) - 40;
}

// What goes wrong during a configure run, for a table of cases: the fault
// ("unplug": the memory file goes; "volume": the volume goes; "clock": the
// logger never answers the clock line; "readonly": a read-only volume) and the
// progress step it happens at (-1: before the run).
inline void AddFaultRows()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("step");
    QTest::newRow("memory file gone before the run") << "unplug" << -1;
    QTest::newRow("memory file gone at 25 %") << "unplug" << 25;
    QTest::newRow("volume gone at 25 %") << "volume" << 25;
    QTest::newRow("memory file gone at 50 %") << "unplug" << 50;
    QTest::newRow("volume gone at 50 %") << "volume" << 50;
    QTest::newRow("memory file gone at 75 %") << "unplug" << 75;
    QTest::newRow("volume gone at 75 %") << "volume" << 75;
    QTest::newRow("clock never answered") << "clock" << -1;
    QTest::newRow("read-only volume") << "readonly" << -1;
}

// The row's fault, laid on the volume whose memory file is memory while the
// run's progress bar moves; lifted again when it goes out of scope.
class Fault
{
public:
    Fault(const QString &kind, int step, const FakeVolume *volume, const QString &memory, QProgressBar *progress,
          FakeLogger *logger)
        : m_volume(volume), m_memory(memory), m_progress(progress), m_kind(kind), m_step(step)
    {
        logger->answer = kind != QLatin1String("clock");
    }
    ~Fault() { QObject::disconnect(m_connection); }

    // Lays the fault before the run; false when this system cannot make a
    // path read-only.
    bool Arm()
    {
        if (m_step < 0 && m_kind == QLatin1String("unplug"))
            Pull();
        if (m_step >= 0)
            m_connection = QObject::connect(m_progress, &QProgressBar::valueChanged, m_progress, [this](int value) {
                if (value == m_step)
                    Pull();
            });
        if (m_kind == QLatin1String("readonly")) {
            // The folder and both files.
            for (const QString &name : {m_memory, QStringLiteral("CMD.TXT"), QString()}) {
                m_readOnly.push_back(
                    std::make_unique<ReadOnlyPath>(name.isEmpty() ? m_volume->Path() : m_volume->FilePath(name)));
                if (!m_readOnly.back()->Holds())
                    return false;
            }
        }
        return true;
    }

    // After the run, the fault lifted: a volume that went away is not made
    // again, nothing is created beside a memory file that went away before the
    // writes, a run refused before the writes left the volume and the logger
    // untouched, and the clock line is in CMD.TXT when only the clock failed.
    void CheckVolume(const QString &pdf, const QByteArray &memoryBefore, const QList<QByteArray> &commands,
                     const QByteArray &clockLine)
    {
        QObject::disconnect(m_connection);
        m_readOnly.clear();
        if (m_kind == QLatin1String("volume"))
            QVERIFY(!m_volume->IsPlugged());
        if (m_kind == QLatin1String("unplug"))
            QVERIFY(!m_volume->Exists(m_memory));
        if (m_kind == QLatin1String("unplug") && m_step <= 50)
            QCOMPARE(QDir(m_volume->Path()).entryList(QDir::Files), QStringList{QStringLiteral("CMD.TXT")});
        if (m_step < 50 && m_kind != QLatin1String("clock")) {
            if (m_volume->IsPlugged()) {
                QVERIFY(!m_volume->Exists(pdf));
                QCOMPARE(m_volume->Read(QStringLiteral("CMD.TXT")), QByteArray());
            }
            QVERIFY(commands.isEmpty());
            if (m_kind == QLatin1String("readonly"))
                QCOMPARE(m_volume->Read(m_memory), memoryBefore);
        }
        if (m_kind == QLatin1String("clock"))
            QCOMPARE(m_volume->Read(QStringLiteral("CMD.TXT")), clockLine);
    }

    // Whether the program still holds the header it detected: until the header
    // is on the volume it keeps the logger's.
    bool KeepsDetectedHeader() const { return m_step < 75 && m_kind != QLatin1String("clock"); }

private:
    void Pull()
    {
        if (m_kind == QLatin1String("volume"))
            m_volume->Unplug();
        else
            QVERIFY(m_volume->Remove(m_memory));
    }

    const FakeVolume *m_volume;
    QString m_memory;
    QProgressBar *m_progress;
    QString m_kind;
    int m_step;
    QMetaObject::Connection m_connection;
    std::vector<std::unique_ptr<ReadOnlyPath>> m_readOnly;
};

}  // namespace ConfigureBench
