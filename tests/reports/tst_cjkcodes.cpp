// The Chinese and Japanese report label tables: every row's bytes against an
// independent encoder (Python's gb18030 and shift_jis codecs), the rows whose
// bytes are not their key's encoding, and the conversion helpers.
#include "kit/testmain.h"

#include "app/cmainapp.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
QByteArray Hex(const char *spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }
}

class TestCjkCodes : public QObject
{
    Q_OBJECT

    // Encodes each label with Python's codec; empty when Python is missing.
    static QList<QByteArray> PythonEncode(const QStringList &labels, const QString &codec)
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return {};
        QProcess process;
        process.start(python, {QStringLiteral("-c"),
                               QStringLiteral("import sys\n"
                                              "for line in sys.stdin.buffer.read().decode('utf-8').split('\\n')[:-1]:\n"
                                              "    print(line.encode('%1').hex())\n")
                                   .arg(codec)});
        QByteArray input;
        for (const QString &label : labels)
            input += label.toUtf8() + '\n';
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        QList<QByteArray> result;
        for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                result << QByteArray::fromHex(line);
        return result;
    }

private slots:
    void tablesMatchAnIndependentEncoder_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("rows");
        QTest::newRow("Chinese") << 0 << "gb18030" << 78;
        QTest::newRow("Japanese") << 9 << "shift_jis" << 79;
    }
    void tablesMatchAnIndependentEncoder()
    {
        QFETCH(int, language);
        QFETCH(QString, codec);
        QFETCH(int, rows);
        QObject window;
        CMainApp app(&window);
        language == 0 ? app.InitChineseCodes() : app.InitJapaneseCodes();
        QCOMPARE(app.m_cjkCodes.size(), rows);
        QStringList labels;
        for (const cjkCodeStruct &row : app.m_cjkCodes)
            labels << row.label;
        const QList<QByteArray> expected = PythonEncode(labels, codec);
        if (expected.isEmpty())
            QSKIP("python3 is not available");
        QCOMPARE(expected.size(), rows);
        // Rows (1-based) whose bytes deliberately differ from their key.
        const QList<int> exceptions = language == 0 ? QList<int>{18, 54, 55, 61, 64} : QList<int>{};
        for (int i = 0; i < rows; ++i) {
            if (exceptions.contains(i + 1))
                continue;
            QVERIFY2(app.m_cjkCodes.at(i).codes == expected.at(i),
                     qPrintable(QStringLiteral("row %1 %2").arg(i + 1).arg(labels.at(i))));
            QVERIFY(app.m_cjkCodes.at(i).codes.size() <= 63);
        }
    }

    void exceptionsAndTellingRows_data()
    {
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cn 18 Fahrenheit") << false << 18 << Hex("46 61 68 72 65 6E 68 65 69 74 20 A1 E3 46");
        QTest::newRow("cn 54 degC heading") << false << 54 << Hex("CE C2 B6 C8 20 A1 E3 43");
        QTest::newRow("cn 55 degF heading") << false << 55 << Hex("CE C2 B6 C8 20 A1 E3 46");
        QTest::newRow("cn 61 description") << false << 61 << Hex("C3 E8 CA F6 A3 BA");
        QTest::newRow("cn 64 notes") << false << 64 << Hex("82 E4 D4 5D A3 BA");
        QTest::newRow("cn 2 device name") << false << 2 << Hex("D4 4F 82 E4 C3 FB B7 51");
        QTest::newRow("cn 17 Celsius") << false << 17 << Hex("94 7A CA CF B6 C8 20 A1 E3 43");
        QTest::newRow("cn 28 summary title")
            << false << 28 << Hex("BF 82 BD 59 2F BD 79 D3 8B") + QByteArray(31, ' ') + Hex("CE C4 BC FE B1 BB BD A8 EC B6 3A");
        QTest::newRow("jp 2 device name") << true << 2 << Hex("91 95 92 75 96 BC 3A");
        QTest::newRow("jp 54 degC heading") << true << 54 << Hex("89 B7 93 78 28 81 8B 43 29");
        QTest::newRow("jp 65 EH:") << true << 65 << Hex("45 48 3A");
        QTest::newRow("jp 78 recording") << true << 78 << Hex("8B 4C 98 5E 92 86");
        QTest::newRow("jp 79 DST") << true << 79 << Hex("83 54 83 7D 81 5B 83 5E 83 43 83 80");
    }
    void exceptionsAndTellingRows()
    {
        QFETCH(bool, japanese);
        QFETCH(int, row);
        QFETCH(QByteArray, bytes);
        QObject window;
        CMainApp app(&window);
        japanese ? app.InitJapaneseCodes() : app.InitChineseCodes();
        QCOMPARE(app.m_cjkCodes.at(row - 1).codes, bytes);
    }

    void lookupTakesTheFirstPrefixRow()
    {
        QObject window;
        CMainApp app(&window);
        QCOMPARE(app.GetChineseStringCodes(QStringLiteral("EH:")), QStringLiteral(">NoStr<"));  // empty table
        app.InitJapaneseCodes();
        QCOMPARE(app.GetChineseStringCodes(QString::fromUtf8("装置名:")), QStringLiteral("9195927596BC3A"));
        QCOMPARE(app.GetChineseStringCodes(QStringLiteral("no such label")), QStringLiteral(">NoStr<"));
        // "EH:" stands before "EH" and "H", so the longer key wins.
        QByteArray bytes("untouched");
        QCOMPARE(app.GetChineseCodes(QStringLiteral("EH: 5"), &bytes), QStringLiteral("EH:"));
        QCOMPARE(bytes, QByteArray("EH:"));
        bytes = "untouched";
        QCOMPARE(app.GetChineseCodes(QStringLiteral("xyz"), &bytes), QString());
        QCOMPARE(bytes, QByteArray("untouched"));
        QCOMPARE(app.GetChineseCodes(QStringLiteral("H1234"), &bytes), QStringLiteral("H"));
    }

    void conversions()
    {
        QCOMPARE(CMainApp::Convert2AsciiCode(QString::fromUtf8("xx°")), QStringLiteral("7878B0"));
        QCOMPARE(CMainApp::ConvertCode2Ascii(QStringLiteral("7878B0")), QString::fromUtf8("xx°"));
        QCOMPARE(CMainApp::Convert2AsciiCode(QString::fromUtf8("a温")), QStringLiteral("6100"));
        QCOMPARE(CMainApp::ConvertCode2Ascii(QStringLiteral("41ZZ4")), QString(QStringLiteral("A") + QChar(0) + QChar(4)));
        QByteArray bytes;
        QCOMPARE(CMainApp::Convert2AsciiCodeByte(QStringLiteral("xx5"), &bytes), QStringLiteral("78 78 35 "));
        QCOMPARE(bytes, QByteArray("xx5\0", 4));
        QCOMPARE(CMainApp::GetChineseStringCodesLength(bytes), 3);
        CMainApp::Convert2gb18030(QString(), &bytes);
        QVERIFY(bytes.isEmpty());
        CMainApp::Convert2gb18030(QStringLiteral("41  zz 42"), &bytes);
        QCOMPARE(bytes, QByteArray("A\0\0B", 4));  // "41", "", "zz", "42"
    }
};

VEXLO_TEST_MAIN(TestCjkCodes)
#include "tst_cjkcodes.moc"
