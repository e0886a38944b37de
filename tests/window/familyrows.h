// Where each family's header keeps the fields the configuration tab shows,
// for the tests that plug or open a logger of every family in the window and
// compare the bytes it saves. The test includes "ui_mainwindow.h" and
// "familyconfigure.h" before this file.
#pragma once

#include "../loggers/q4lcdmuimage.h"
#include "../loggers/q4muimage.h"
#include "../loggers/utoteimage.h"
#include "loggers/common/headerencode.h"
#include "service/production/cproduction.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFile>

namespace FamilyRows {

using FamilyConfigure::Family;
using FamilyConfigure::SaveWith;

struct Field {
    int at;
    int length;
};

struct Limit {
    int at;
    qint16 hundredths;
};

struct FamilyRow {
    Family family;
    QList<int> durationWords;  // HH delay and LL total of each channel
    int calibrationAt = -1;    // calibration date, due date 3 bytes after
    int header = 0;            // bytes of the logger's header
    QList<Field> texts;        // model, serial, description
    // Limits no editor of the tab can hold: a temperature below -40 (and above
    // the editor's top), a humidity above 100 %.
    QList<Limit> farLimits;
    // What a save writes from the recording, not from the tab: each channel
    // block's minimum, average, maximum and MKT (block + 10, 8 bytes), worked
    // out again from the records, and the q4LcdMu's battery capacity (888).
    QList<Field> derived;
    int passwordAt = 0;
    int channels = 1;  // of the row's image: the stop delay counts per channel
    // The first word of each channel's alarm delays (four delays, then four
    // totals) and of its measuring range (low, high).
    QList<int> alarmBlocks = {94};
    QList<int> ranges = {74};
};

inline FamilyRow RowOf(const QString &name)
{
    auto noClock = [](const QDateTime &) { return QByteArray(); };
    if (name == QLatin1String("q4Lcd"))
        return {{QStringLiteral("q4Lcd"), QStringLiteral("LOG00001.VXL"), QStringLiteral("XQ8A0001"),
                 ConfigureBench::MemoryImage(), 512, q4LcdHeader::pdfSize, SaveWith<Cq4Lcd>(Q4LcdImage::Load),
                 noClock},
                {94, 108},
                153,
                512,
                {{164, 17}, {181, 17}, {198, 33}},
                {{86, 20000}, {92, -8000}},
                {{78, 8}},
                231};
    if (name == QLatin1String("uTote"))
        return {{QStringLiteral("uTote"), QStringLiteral("LOG.VXL"), QStringLiteral("UT123456"),
                 UToteImage::Memory(UToteImage::Internal({2000, 2010})), 796, 440, SaveWith<CuTote>(UToteImage::Load),
                 noClock},
                {94, 108},
                -1,
                796,
                {{444, 17}, {461, 17}, {478, 33}},
                {{86, 20000}, {92, -5000}},
                {{78, 8}, {258, 8}},
                511};
    if (name == QLatin1String("q4LcdMu"))
        return {{QStringLiteral("q4LcdMu"), QStringLiteral("XJ9A1234.VXL"), QStringLiteral("XJ9A1234"),
                 Q4LcdMuImage::HumidityHeader({}), 1024, 160, SaveWith<Cq4LcdMu>(Q4LcdMuImage::Load), noClock},
                {94, 108, 538, 552},
                153,
                928,
                {{164, 17}, {181, 10}, {198, 33}},
                {{86, 20000}, {92, -8000}, {530, 12000}},
                {{78, 8}, {522, 8}, {888, 2}},
                231,
                2,
                {94, 538},
                {74, 518}};
    return {{QStringLiteral("q4Mu"), QStringLiteral("LOG00001.VXL"), QStringLiteral("4M123456"),
             Q4MuImage::Header({}, Q4MuImage::TwoChannels, "q4MuH"), 784, 240, SaveWith<Cq4Mu>(Q4MuImage::Load),
             noClock},
            {94, 108, 174, 188},
            233,
            784,
            {{244, 17}, {261, 17}, {278, 33}},
            {{86, 20000}, {92, -8000}, {166, 12000}},
            {{78, 8}, {158, 8}},
            311,
            2,
            {94, 174},
            {74, 154}};
}

inline QByteArray WithWord(QByteArray image, int at, quint16 value)
{
    image[at] = char(value & 0xFF);
    image[at + 1] = char(value >> 8);
    return image;
}

inline QByteArray WithLong(QByteArray image, int at, quint32 value)
{
    image = WithWord(image, at, quint16(value & 0xFFFF));
    return WithWord(image, at + 2, quint16(value >> 16));
}

// Arms the window's first template button with a data file of the row's
// family (its image with the sampling interval and the password given, saved
// in folder) for the production frame, whose log goes to folder/prod, and
// shows the production page; false when the file could not be made.
inline bool ArmTemplateButton(MainWindow *window, const FamilyRow &row, quint32 interval, const QString &password,
                              const QString &folder)
{
    settingStruct &settings = window->m_mainApp->m_settings;
    settings.HomePath = folder;
    settings.subFolder = 0;
    settings.automtion = 0;
    settings.prodPath = folder + QStringLiteral("/prod");
    if (!QDir().mkpath(settings.prodPath))
        return false;
    QFile::remove(settings.prodPath + QStringLiteral("/VexloManagerAdmin_2026.csv"));
    QByteArray image = WithLong(row.family.image, 12, interval);
    const QString path = folder + QStringLiteral("/template.vxl");
    if (!HeaderEncode::SetPassword(&image, row.passwordAt, password) || !row.family.save(image, path))
        return false;
    templateButtonStruct button;
    button.enable = 1;
    button.text = QStringLiteral("Bench");
    button.file = path;
    settings.templateButtons = {button};
    window->UpdateTemplateButton(-1);
    // The production page shows the run's line.
    window->ui->m_tabWidget->setCurrentWidget(window->ui->m_tabProduction);
    window->ui->m_pushButtonTemplate_1->click();
    return (settings.prodStatus & ProdStatus::BatchEnable) != 0;
}

// The bytes where actual differs from expected, "offset: actual (expected)",
// empty when they are the same.
inline QString Differences(const QByteArray &actual, const QByteArray &expected)
{
    QStringList lines;
    for (int i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const QString a = i < actual.size() ? QString::asprintf("%02x", quint8(actual.at(i))) : QStringLiteral("--");
        const QString e = i < expected.size() ? QString::asprintf("%02x", quint8(expected.at(i))) : QStringLiteral("--");
        if (a != e)
            lines << QStringLiteral("%1: %2 (%3)").arg(i).arg(a, e);
    }
    return lines.join(QLatin1String(", "));
}

// The window of a family's test: File > Save writes into a folder of its
// own, and further loggers are plugged or opened beside the first.
class SavingWindow : protected FamilyConfigure::FamilyWindow
{
protected:
    explicit SavingWindow(Family family) : FamilyWindow(std::move(family)) {}

    QString m_out;

    void Use(const QString &family)
    {
        m_family = RowOf(family).family;
        Init();
        m_out = m_files.filePath(QStringLiteral("out"));
        QDir().mkpath(m_out);
        App()->m_settings.HomePath = m_out;
        App()->m_settings.subFolder = 0;
        App()->m_settings.automtion = 0;
        App()->m_settings.pdfstatus = 0x01;
    }

    // The window and logger closed and the output folder emptied.
    void CleanupOut()
    {
        Cleanup();
        QDir(m_out).removeRecursively();
    }

    // File > Save of the current record: the bytes of the data file it wrote
    // (at *path when asked).
    QByteArray Saved(QString *path = nullptr)
    {
        const QStringList before = Files(m_out);
        m_window->on_m_actionSave_triggered();
        const QStringList after = Files(m_out);
        if (after.size() != before.size() + 1)
            return QByteArray();
        QFile file(m_out + QLatin1Char('/') + after.last());
        if (path)
            *path = file.fileName();
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // File > Save into an emptied output folder: two records of one serial are
    // saved under one name.
    QByteArray SavedAfresh()
    {
        QDir(m_out).removeRecursively();
        QDir().mkpath(m_out);
        return Saved();
    }

    // A further logger plugged and found by the detection tick, which makes it
    // current.
    void PlugAnother(const QByteArray &image)
    {
        const int before = int(App()->m_loggers.size());
        PlugVolume(image);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(int(App()->m_loggers.size()), before + 1);
        QCOMPARE(App()->m_currentLogger, before);
        QVERIFY(Record().connected);
    }

    // The data file at path opened as a further document, shown on the tab.
    void ShowDocument(const QString &path)
    {
        const int before = int(App()->m_loggers.size());
        m_window->LoadFile({path});
        QCOMPARE(int(App()->m_loggers.size()), before + 1);
        App()->m_currentLogger = before;
        m_window->UpdateControls();
    }

};

}  // namespace FamilyRows
