// A plugged logger read by this window, then changed on its volume by another
// program (a calibration station writing new coefficients, production giving
// it a serial) before this window configures it: the logger keeps what the
// other program gave it, and goes out with this window's configuration and
// with whatever of its own fields this window changed itself. Offsets: the
// first channel's calibration coefficients (7 floats) q4Lcd 120, uTote 136,
// q4LcdMu 120, q4Mu 120; serials and descriptions as the family rows say.
#include "ui_mainwindow.h"
#include "familyconfigure.h"
#include "familyrows.h"

#include "platform/clock.h"

#include <QtEndian>

using namespace FamilyConfigure;
using FamilyRows::RowOf;

namespace {

// Seven coefficients no configuration or template would write.
QByteArray Coefficients()
{
    const float values[7] = {0.125f, 1.0025f, -0.0003f, 0.0f, 0.0f, 0.0f, 0.0f};
    QByteArray bytes;
    for (float value : values) {
        char word[4];
        qToLittleEndian(value, word);
        bytes.append(word, 4);
    }
    return bytes;
}

int CoefficientsAt(const QString &family)
{
    return family == QLatin1String("uTote") ? 136 : 120;
}

QByteArray SerialField(const QString &serial, int length) { return serial.toLatin1().leftJustified(length, '\0', true); }

}  // namespace

class TestLoggerChangedMeanwhile : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestLoggerChangedMeanwhile() : FamilyWindow(RowOf(QStringLiteral("q4Lcd")).family) {}

private slots:
    void cleanup() { Cleanup(); }

    void configureKeepsWhatAnotherProgramGaveTheLogger_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("calibratedElsewhere");
        QTest::addColumn<QString>("serialElsewhere");  // empty: left
        QTest::addColumn<QString>("serialTyped");      // empty: left
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s, calibrated elsewhere", family) << family << true << QString() << QString();
            QTest::addRow("%s, given a serial elsewhere", family)
                << family << false << QStringLiteral("XZ9C0099") << QString();
            QTest::addRow("%s, serial typed here, calibrated elsewhere", family)
                << family << true << QString() << QStringLiteral("XZ7B0042");
            QTest::addRow("%s, serial typed here and given elsewhere", family)
                << family << false << QStringLiteral("XZ9C0099") << QStringLiteral("XZ7B0042");
        }
    }
    void configureKeepsWhatAnotherProgramGaveTheLogger()
    {
        QFETCH(QString, family);
        QFETCH(bool, calibratedElsewhere);
        QFETCH(QString, serialElsewhere);
        QFETCH(QString, serialTyped);
        const FamilyRows::FamilyRow row = RowOf(family);
        m_family = row.family;
        Init();
        PlugToConfigure(m_family.image);
        if (QTest::currentTestFailed())
            return;
        m_logger->answerSetClock = true;
        const int serialAt = row.texts.at(1).at;
        const int serialLength = row.texts.at(1).length;
        const int descriptionAt = row.texts.at(2).at;
        const QByteArray asRead = m_volume->Read(m_family.memory).left(m_family.headerSize);

        // This window's configuration: a start now, a description, and maybe a serial.
        Ui()->m_checkBoxConfStartTime->click();
        Ui()->m_lineEditConfDeviceDescription->selectAll();
        QTest::keyClicks(Ui()->m_lineEditConfDeviceDescription, QStringLiteral("Freezer 9"));
        if (!serialTyped.isEmpty()) {
            Ui()->m_lineEditConfDeviceSerial->setReadOnly(false);
            Ui()->m_lineEditConfDeviceSerial->setText(serialTyped);
            emit Ui()->m_lineEditConfDeviceSerial->editingFinished();
        }

        // The other program writes the logger meanwhile.
        QByteArray memory = m_volume->Read(m_family.memory);
        const int coefficientsAt = CoefficientsAt(family);
        if (calibratedElsewhere)
            memory.replace(coefficientsAt, 28, Coefficients());
        if (!serialElsewhere.isEmpty())
            memory.replace(serialAt, serialLength, SerialField(serialElsewhere, serialLength));
        QVERIFY(m_volume->Write(m_family.memory, memory));

        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        const QByteArray header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        // The run is named by the serial the tab showed; the logger keeps the
        // one given elsewhere unless another was typed here.
        const QString shown = serialTyped.isEmpty() ? m_family.serial : serialTyped;
        const QString serial = serialTyped.isEmpty() && !serialElsewhere.isEmpty() ? serialElsewhere : shown;
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + shown);
        QCOMPARE(header.mid(coefficientsAt, 28),
                 calibratedElsewhere ? Coefficients() : asRead.mid(coefficientsAt, 28));
        QCOMPARE(header.mid(serialAt, serialLength), SerialField(serial, serialLength));
        QCOMPARE(header.mid(descriptionAt, 10), QByteArray("Freezer 9\0", 10));
        QCOMPARE(Record().serialNumber, serial);
    }
};

VEXLO_TEST_MAIN(TestLoggerChangedMeanwhile)
#include "tst_loggerchangedmeanwhile.moc"
