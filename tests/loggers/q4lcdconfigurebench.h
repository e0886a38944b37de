// A q4Lcd logger plugged in for configure runs: its fake volume (memory file and
// an empty command file), a small template holding every field the logger fills
// in, and a fake logger that notes each command line and answers it with its
// readout and clock, as the logger does a moment after a write.
#pragma once

#include "kit/fakevolume.h"
#include "pdffieldcheck.h"
#include "q4lcdimage.h"

#include "documents/loggertemplate.h"

#include <QFile>
#include <QTimeZone>
#include <QTimer>
#include <functional>

namespace ConfigureBench {

using PdfFieldCheck::kBar;
using PdfFieldCheck::kCurve;
using PdfFieldCheck::kMark;

// A small template with every field the logger fills in.
inline QByteArray TemplateBytes()
{
    QByteArray t = PdfFieldCheck::TemplateStart();
    for (const char *label : {"Total Records:", "Battery:", "EH:", "H:", "L:", "EL:", "Status:", "Trip Number:",
                              "Trips Remaining:", "Maximum Temperature:", "Minimum Temperature:",
                              "Average Temperature:", "Mean Kinetic Temp:", "Active Bookmarks:", "Trip Duration:",
                              "Time within Spec:", "Started Time:", "Stopped Time:", "Started by:", "Stopped by:",
                              "Memory Used:", "File Created at:"})
        t += QByteArray("(") + label + ") Tj (xx005) Tj\n";
    t += PdfFieldCheck::GraphMarks();
    t += kCurve.toLatin1() + "260 410 l\nS\n";
    t += PdfFieldCheck::AlarmLines() + PdfFieldCheck::TemplateEnd();
    return t;
}

// Configure runs draw the given bytes as the logger template (with the snippets
// the field search of a q4Lcd looks for); an empty function restores the
// program's own.
inline void UseTemplate(const QByteArray &bytes)
{
    SetLoggerTemplateBuilder([bytes](loggerStruct *logger, QByteArray *pdf, QString *) {
        if (logger->m_q4Lcd) {
            logger->m_q4Lcd->m_curveSnippet = kCurve;
            logger->m_q4Lcd->m_histBarSnippet = kBar;
            logger->m_q4Lcd->m_bookmarkSnippet = kMark;
        }
        *pdf = bytes;
        return true;
    });
}

// The logger's side of the command file.
class FakeLogger : public QObject
{
public:
    FakeLogger(const FakeVolume *volume, const QDateTime &now) : m_volume(volume), m_now(now)
    {
        connect(&m_timer, &QTimer::timeout, this, [this]() { Poll(); });
        m_timer.start(10);
    }

    // Whether a command gets the readout answer; unanswered lines stay in the file.
    bool answer = true;
    // Runs once for each command line seen, before the answer.
    std::function<void(const QByteArray &)> onCommand;
    // Every command line seen, in order.
    QList<QByteArray> commands;

    // Whether the clock answered is the one the last clock line set, in
    // whatever zone it was given; else Berlin time.
    bool answerSetClock = false;
    // The readout the logger writes: temperature, tab, its clock.
    QByteArray Answer() const
    {
        const QDateTime clock = m_setClock.isValid() ? m_setClock : m_now.toTimeZone(QTimeZone("Europe/Berlin"));
        return "+21.50\\260C\t" + clock.toString(QStringLiteral("dd/MM/yy hh:mm:ss")).toLatin1();
    }

    void Poll()
    {
        if (!m_volume->IsPlugged())
            return;
        const QByteArray cmd = m_volume->Read(QStringLiteral("CMD.TXT"));
        if (!cmd.startsWith('.'))
            return;
        const QByteArray line = cmd.left(cmd.indexOf("\r\n") + 2);
        if (!m_seen.isEmpty() && m_seen == cmd)
            return;
        m_seen = cmd;
        commands << line;
        // ".31" then hour, minute, second, weekday, day, month, year - 2000 in hexadecimal.
        if (answerSetClock && line.startsWith(".31") && line.size() >= 17) {
            auto field = [&line](int k) { return line.mid(3 + 2 * k, 2).toInt(nullptr, 16); };
            m_setClock = QDateTime(QDate(2000 + field(6), field(5), field(4)), QTime(field(0), field(1), field(2)),
                                   Qt::UTC);
        }
        if (onCommand)
            onCommand(line);
        if (answer && m_volume->IsPlugged())
            m_volume->Write(QStringLiteral("CMD.TXT"), Answer());
    }

private:
    const FakeVolume *m_volume;
    QDateTime m_now;
    QByteArray m_seen;
    QDateTime m_setClock;
    QTimer m_timer;
};

// A mount root with the logger's volume plugged in, and the logger's side of
// its command file.
struct Plug {
    explicit Plug(const QDateTime &now, const QString &label = QStringLiteral("q4Lcd"))
        : volume(volumes.Plug(label)), logger(&volume, now)
    {
    }
    FakeVolumes volumes;
    FakeVolume volume;
    FakeLogger logger;
};

// The memory image of the plugged logger: the documented test header with the
// given serial (bytes 181-196) and description (bytes 198-229).
inline QByteArray MemoryImage(const QByteArray &serial = "XQ8A0001", const QByteArray &description = "Cold room 3")
{
    Bytes image = Q4LcdImage::Header({2000, 2010, 2020});
    image.Raw(181, serial.leftJustified(17, '\0', true));
    image.Raw(198, description.leftJustified(33, '\0', true));
    return image;
}

}  // namespace ConfigureBench
