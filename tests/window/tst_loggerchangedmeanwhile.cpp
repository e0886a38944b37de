// A plugged logger read by this window, then changed on its volume by another
// program (a calibration station writing new coefficients) before this window
// configures it: the logger keeps what the other program gave it, and goes out
// with this window's configuration and with whatever of its own fields this
// window changed itself. Offsets: the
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

private:
    void TypeSerial(const QString &serial)
    {
        Ui()->m_lineEditConfDeviceSerial->setReadOnly(false);
        Ui()->m_lineEditConfDeviceSerial->setText(serial);
        emit Ui()->m_lineEditConfDeviceSerial->editingFinished();
    }

    // A logger of the family plugged, its tab readied and its clock answering.
    FamilyRows::FamilyRow PlugFamily(const QString &family)
    {
        const FamilyRows::FamilyRow row = RowOf(family);
        m_family = row.family;
        Init();
        PlugToConfigure(m_family.image);
        if (!QTest::currentTestFailed())
            m_logger->answerSetClock = true;
        return row;
    }

    // The same, with a start now ticked on the tab and, when asked, the
    // read-back after a configure switched off.
    FamilyRows::FamilyRow PlugStartingNow(const QString &family, bool readBackOff)
    {
        const FamilyRows::FamilyRow row = PlugFamily(family);
        if (QTest::currentTestFailed())
            return row;
        if (readBackOff)
            App()->m_settings.automtion |= 0x4000;
        Ui()->m_checkBoxConfStartTime->click();
        return row;
    }

private slots:
    void cleanup() { Cleanup(); }

    // A logger this window configured and did not read back (a uTote, or the
    // read-back turned off) holds what this window wrote: a serial typed again
    // and configured goes out.
    void serialTypedAgainAfterAConfigure_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("readBackOff");
        QTest::newRow("uTote") << QStringLiteral("uTote") << false;
        QTest::newRow("q4Lcd, read-back off") << QStringLiteral("q4Lcd") << true;
        QTest::newRow("q4Mu, read-back off") << QStringLiteral("q4Mu") << true;
    }
    void serialTypedAgainAfterAConfigure()
    {
        QFETCH(QString, family);
        QFETCH(bool, readBackOff);
        const FamilyRows::FamilyRow row = PlugStartingNow(family, readBackOff);
        if (QTest::currentTestFailed())
            return;
        const FamilyRows::Field serial = row.texts.at(1);
        for (const QString &typed : {QStringLiteral("XZ7B0042"), QStringLiteral("XZ7B0043")}) {
            TypeSerial(typed);
            QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
            QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
            QCOMPARE(m_volume->Read(m_family.memory).mid(serial.at, serial.length), SerialField(typed, serial.length));
        }
    }

    void configureKeepsWhatAnotherProgramGaveTheLogger_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("calibratedElsewhere");
        QTest::addColumn<QString>("serialElsewhere");  // empty: left
        QTest::addColumn<QString>("serialTyped");      // empty: left
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s, calibrated elsewhere", family) << family << true << QString() << QString();
            QTest::addRow("%s, serial typed here, calibrated elsewhere", family)
                << family << true << QString() << QStringLiteral("XZ7B0042");
            QTest::addRow("%s, the serial typed here given elsewhere too", family)
                << family << false << QStringLiteral("XZ7B0042") << QStringLiteral("XZ7B0042");
        }
    }
    void configureKeepsWhatAnotherProgramGaveTheLogger()
    {
        QFETCH(QString, family);
        QFETCH(bool, calibratedElsewhere);
        QFETCH(QString, serialElsewhere);
        QFETCH(QString, serialTyped);
        const FamilyRows::FamilyRow row = PlugFamily(family);
        if (QTest::currentTestFailed())
            return;
        const int serialAt = row.texts.at(1).at;
        const int serialLength = row.texts.at(1).length;
        const int descriptionAt = row.texts.at(2).at;
        const QByteArray asRead = m_volume->Read(m_family.memory).left(m_family.headerSize);

        // This window's configuration: a start now, a description, and maybe a serial.
        Ui()->m_checkBoxConfStartTime->click();
        Ui()->m_lineEditConfDeviceDescription->selectAll();
        QTest::keyClicks(Ui()->m_lineEditConfDeviceDescription, QStringLiteral("Freezer 9"));
        if (!serialTyped.isEmpty())
            TypeSerial(serialTyped);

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
        const QString serial = serialTyped.isEmpty() ? m_family.serial : serialTyped;
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + serial);
        QCOMPARE(header.mid(coefficientsAt, 28),
                 calibratedElsewhere ? Coefficients() : asRead.mid(coefficientsAt, 28));
        QCOMPARE(header.mid(serialAt, serialLength), SerialField(serial, serialLength));
        QCOMPARE(header.mid(descriptionAt, 10), QByteArray("Freezer 9\0", 10));
        QCOMPARE(Record().serialNumber, serial);
    }

    // Another logger on the volume since it was read (another family, or
    // another model or serial: a swap between two ticks, or one renamed by
    // another program): none of this window's configuration is written onto
    // it, and the run says so.
    void anotherLoggerOnTheVolumeIsNotWritten_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("change");  // serial, serial typed, model, family
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            for (const char *change : {"serial", "serial typed", "model", "family"})
                QTest::addRow("%s, another %s", family, change) << family << change;
    }
    void anotherLoggerOnTheVolumeIsNotWritten()
    {
        QFETCH(QString, family);
        QFETCH(QString, change);
        const FamilyRows::FamilyRow row = PlugFamily(family);
        if (QTest::currentTestFailed())
            return;
        const FamilyRows::Field model = row.texts.at(0);
        const FamilyRows::Field serial = row.texts.at(1);

        Ui()->m_checkBoxConfStartTime->click();
        Ui()->m_lineEditConfDeviceDescription->selectAll();
        QTest::keyClicks(Ui()->m_lineEditConfDeviceDescription, QStringLiteral("Freezer 9"));
        if (change == QLatin1String("serial typed"))
            TypeSerial(QStringLiteral("XZ7B0042"));

        QByteArray other = m_volume->Read(m_family.memory);
        other.replace(CoefficientsAt(family), 28, Coefficients());
        if (change == QLatin1String("model"))
            other.replace(model.at, model.length, SerialField(QStringLiteral("XM-OTHER"), model.length));
        else if (change == QLatin1String("family"))
            other = RowOf(family == QLatin1String("q4Lcd") ? QStringLiteral("q4Mu") : QStringLiteral("q4Lcd")).family.image;
        else
            other.replace(serial.at, serial.length, SerialField(QStringLiteral("XZ9C0099"), serial.length));
        QVERIFY(m_volume->Write(m_family.memory, other));

        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(FailureText().contains(QStringLiteral("is not the one that was read")), qPrintable(FailureText()));
        QCOMPARE(m_volume->Read(m_family.memory), other);
        QVERIFY(!m_window->m_progressBar->format().startsWith(QStringLiteral("Ready")));
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Configure")),
                 QStringList{QStringLiteral("Audit(Configure failed: %1)")
                                 .arg(change == QLatin1String("serial typed") ? QStringLiteral("XZ7B0042")
                                                                              : m_family.serial)});
    }

    // A logger configured here, then another read at its place (swapped in
    // and refreshed), then the first one back before the next tick: what this
    // window wrote to the first one does not make it the one read.
    void loggerConfiguredBeforeAnotherWasReadIsNotWritten_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("readBackOff");
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s", family) << family << false;
            QTest::addRow("%s, read-back off", family) << family << true;
        }
    }
    void loggerConfiguredBeforeAnotherWasReadIsNotWritten()
    {
        QFETCH(QString, family);
        QFETCH(bool, readBackOff);
        const FamilyRows::FamilyRow row = PlugStartingNow(family, readBackOff);
        if (QTest::currentTestFailed())
            return;
        const FamilyRows::Field serial = row.texts.at(1);
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        const QByteArray configured = m_volume->Read(m_family.memory);

        QByteArray other = configured;
        other.replace(serial.at, serial.length, SerialField(QStringLiteral("XZ9C0099"), serial.length));
        QVERIFY(m_volume->Write(m_family.memory, other));
        Ui()->m_pushButtonRefreshVXL->click();
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(Record().serialNumber, QStringLiteral("XZ9C0099"));
        QCOMPARE(Ui()->m_lineEditConfDeviceSerial->text(), QStringLiteral("XZ9C0099"));

        QVERIFY(m_volume->Write(m_family.memory, configured));
        m_window->calls.clear();
        Ui()->m_lineEditConfDeviceDescription->selectAll();
        QTest::keyClicks(Ui()->m_lineEditConfDeviceDescription, QStringLiteral("Freezer 9"));
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(FailureText().contains(QStringLiteral("is not the one that was read")), qPrintable(FailureText()));
        QCOMPARE(m_volume->Read(m_family.memory), configured);
        QVERIFY(!m_window->m_progressBar->format().startsWith(QStringLiteral("Ready")));
    }
};

VEXLO_TEST_MAIN(TestLoggerChangedMeanwhile)
#include "tst_loggerchangedmeanwhile.moc"
