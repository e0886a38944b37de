// The Chinese and Japanese report label tables: every row's bytes against an
// independent encoder (Python's gb18030 and shift_jis codecs), the rows whose
// bytes are not their key's encoding, and the conversion helpers.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "reports/engine/cpdf.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
// Turns spaced pairs such as "A1 E3 46" into the bytes A1, E3 and 46, so the expected values below
// can be compared with a hex dump by eye.
QByteArray Hex(const char *spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }
}

// Each test builds its own CMainApp on a local QObject, so no table is carried from one test to
// the next. Data rows number table rows from 1, and the checks subtract 1 to reach the entry in
// m_cjkCodes.
class TestCjkCodes : public QObject
{
    Q_OBJECT

    // Encodes each label with Python's codec; empty when Python is missing.
    static QList<QByteArray> PythonEncode(const QStringList &labels, const QString &codec)
    {
        // Looked up on the PATH first, so that a machine without it gives an empty list, which the
        // caller turns into a skip rather than a failure.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return {};
        QProcess process;
        // Standard input is decoded as UTF-8 explicitly, so the locale does not matter. Each label
        // ends in a newline, so the split leaves an empty last piece, which [:-1] drops. The
        // output is one line of hex per label, in the order of the labels.
        process.start(python, {QStringLiteral("-c"),
                               QStringLiteral("import sys\n"
                                              "for line in sys.stdin.buffer.read().decode('utf-8').split('\\n')[:-1]:\n"
                                              "    print(line.encode('%1').hex())\n")
                                   .arg(codec)});
        QByteArray input;
        for (const QString &label : labels)
            input += label.toUtf8() + '\n';
        process.write(input);
        // The script reads to the end of its input before it prints; without closing the channel
        // it would wait until the time-out.
        process.closeWriteChannel();
        // The limit is 30 seconds. A non-zero exit, as when the codec cannot encode a character,
        // also yields the empty list.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        QList<QByteArray> result;
        // The output's last newline leaves an empty piece, which is passed over. An empty label
        // would vanish here too, and the caller's comparison of the sizes would then fail.
        for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                result << QByteArray::fromHex(line);
        return result;
    }

private slots:
    void tablesMatchAnIndependentEncoder_data()
    {
        // Language 0 selects the Chinese table and any other value the Japanese one. The row count
        // is exact, so a row added to or removed from a table must be changed here as well.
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
        // Checked before Python is needed, so the table sizes are tested even where the encoder
        // comparison is skipped.
        QCOMPARE(app.m_cjkCodes.size(), rows);
        QStringList labels;
        for (const cjkCodeStruct &row : app.m_cjkCodes)
            labels << row.label;
        const QList<QByteArray> expected = PythonEncode(labels, codec);
        if (expected.isEmpty())
            QSKIP("python3 is not available");
        // Guards the index loop below: with fewer encoded lines than rows, expected.at(i) would
        // run past the end.
        QCOMPARE(expected.size(), rows);
        // Rows (1-based) whose bytes deliberately differ from their key.
        const QList<int> exceptions = language == 0 ? QList<int>{18, 54, 55, 61, 64} : QList<int>{};
        // The exception list counts from 1 and i from 0, so row 18 is skipped at i = 17. A skipped
        // row also misses the length check; its bytes are compared in exceptionsAndTellingRows.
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
        // The first five rows are the ones the encoder comparison leaves out, so these literals
        // are their only check on the bytes. In the temperature rows A1 E3 is the degree sign of
        // GB18030, followed by a plain ASCII letter: 43 for C, 46 for F.
        QTest::newRow("cn 18 Fahrenheit") << false << 18 << Hex("46 61 68 72 65 6E 68 65 69 74 20 A1 E3 46");
        QTest::newRow("cn 54 degC heading") << false << 54 << Hex("CE C2 B6 C8 20 A1 E3 43");
        QTest::newRow("cn 55 degF heading") << false << 55 << Hex("CE C2 B6 C8 20 A1 E3 46");
        QTest::newRow("cn 61 description") << false << 61 << Hex("C3 E8 CA F6 A3 BA");
        QTest::newRow("cn 64 notes") << false << 64 << Hex("82 E4 D4 5D A3 BA");
        QTest::newRow("cn 2 device name") << false << 2 << Hex("D4 4F 82 E4 C3 FB B7 51");
        QTest::newRow("cn 17 Celsius") << false << 17 << Hex("94 7A CA CF B6 C8 20 A1 E3 43");
        // The blanks are written as a count because the gap is part of the label. This title takes
        // 9 + 31 + 11 = 51 bytes; the Japanese one below takes 17 + 28 + 17 = 62, one less than
        // the 63 allowed above.
        QTest::newRow("cn 28 summary title")
            << false << 28 << Hex("BF 82 BD 59 2F BD 79 D3 8B") + QByteArray(31, ' ') + Hex("CE C4 BC FE B1 BB BD A8 EC B6 3A");
        QTest::newRow("jp 2 device name") << true << 2 << Hex("91 95 92 75 96 BC 3A");
        QTest::newRow("jp 54 degC heading") << true << 54 << Hex("89 B7 93 78 28 81 8B 43 29");
        QTest::newRow("jp 65 EH:") << true << 65 << Hex("45 48 3A");
        QTest::newRow("jp 78 recording") << true << 78 << Hex("8B 4C 98 5E 92 86");
        QTest::newRow("jp 79 DST") << true << 79 << Hex("83 54 83 7D 81 5B 83 5E 83 43 83 80");
        // The summary title ends with the very "File Created at:" of row 30.
        QTest::newRow("jp 28 summary title")
            << true << 28
            << Hex("8A 54 97 76 20 2F 20 93 9D 8C 76 83 66 81 5B 83 5E") + QByteArray(28, ' ')
                   + Hex("83 74 83 40 83 43 83 8B 8D EC 90 AC 93 FA 8E 9E 3A");
        QTest::newRow("jp 43 time within spec") << true << 43 << Hex("83 58 83 79 83 62 83 4E 93 E0 8E 9E 8A D4 3A");
        QTest::newRow("jp 49 file created by") << true << 49 << Hex("83 74 83 40 83 43 83 8B 8D EC 90 AC 8E D2 3A");
        QTest::newRow("cn 53 manual") << false << 53 << Hex("CA D6 84 D3");
    }
    void exceptionsAndTellingRows()
    {
        QFETCH(bool, japanese);
        QFETCH(int, row);
        QFETCH(QByteArray, bytes);
        QObject window;
        CMainApp app(&window);
        japanese ? app.InitJapaneseCodes() : app.InitChineseCodes();
        // The row must lie within the chosen table, as at() asserts on an index outside it.
        QCOMPARE(app.m_cjkCodes.at(row - 1).codes, bytes);
    }

    // A translation that starts with a row's key prints that row's bytes: each
    // key stands for one label only, and the summary title holds the creation
    // label of its own row.
    void translationFindsItsOwnRow_data()
    {
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::newRow("jp created at") << true << QString::fromUtf8("ファイル作成日時:") << 30;
        QTest::newRow("jp created by") << true << QString::fromUtf8("ファイル作成者: Admin") << 49;
        QTest::newRow("jp time within spec") << true << QString::fromUtf8("スペック内時間:") << 43;
        QTest::newRow("jp summary title")
            << true << QString::fromUtf8("概要 / 統計データ") + QString(28, u' ') + QString::fromUtf8("ファイル作成日時: 05/03/24")
            << 28;
        // This text is shorter than the label of row 28, so it cannot start with it and falls to
        // row 29. The full title starts with both labels, and row 28 wins because it stands first.
        QTest::newRow("jp summary alone") << true << QString::fromUtf8("概要 / 統計データ") << 29;
        QTest::newRow("cn manual") << false << QString::fromUtf8("手動") << 53;
        QTest::newRow("cn summary title")
            << false << QString::fromUtf8("總結/統計") + QString(31, u' ') + QString::fromUtf8("文件被建於: 05/03/24") << 28;
    }
    void translationFindsItsOwnRow()
    {
        QFETCH(bool, japanese);
        QFETCH(QString, text);
        QFETCH(int, row);
        QObject window;
        CMainApp app(&window);
        japanese ? app.InitJapaneseCodes() : app.InitChineseCodes();
        QByteArray bytes;
        // One call gives both results: the label of the matching row as return value and its bytes
        // through the pointer. The text may go on after the label, as with the date after the
        // creation label.
        QCOMPARE(app.GetChineseCodes(text, &bytes), app.m_cjkCodes.at(row - 1).label);
        QCOMPARE(bytes, app.m_cjkCodes.at(row - 1).codes);
        // Only the creation label's own row ends the summary title.
        const QString title = app.m_cjkCodes.at(27).label;
        QVERIFY(title.endsWith(app.m_cjkCodes.at(29).label));
        QVERIFY(!title.endsWith(app.m_cjkCodes.at(48).label));
    }

    void lookupTakesTheFirstPrefixRow()
    {
        QObject window;
        CMainApp app(&window);
        // The lookup runs before any Init call, so the table is still empty and the marker for
        // "not found" comes back.
        QCOMPARE(app.GetChineseStringCodes(QStringLiteral("EH:")), QStringLiteral(">NoStr<"));  // empty table
        app.InitJapaneseCodes();
        // Here a hit is returned as upper-case hex without blanks, while GetChineseCodes returns
        // the label itself.
        QCOMPARE(app.GetChineseStringCodes(QString::fromUtf8("装置名:")), QStringLiteral("9195927596BC3A"));
        QCOMPARE(app.GetChineseStringCodes(QStringLiteral("no such label")), QStringLiteral(">NoStr<"));
        // "EH:" stands before "EH" and "H", so the longer key wins.
        QByteArray bytes("untouched");
        QCOMPARE(app.GetChineseCodes(QStringLiteral("EH: 5"), &bytes), QStringLiteral("EH:"));
        QCOMPARE(bytes, QByteArray("EH:"));
        // The buffer is refilled so the miss can be told from a cleared buffer: a miss returns an
        // empty string and leaves the caller's bytes as they were.
        bytes = "untouched";
        QCOMPARE(app.GetChineseCodes(QStringLiteral("xyz"), &bytes), QString());
        QCOMPARE(bytes, QByteArray("untouched"));
        // Neither "EH:" nor "EH" starts this text, so the search goes on to the one-letter key.
        QCOMPARE(app.GetChineseCodes(QStringLiteral("H1234"), &bytes), QStringLiteral("H"));
    }

    void conversions()
    {
        QCOMPARE(CMainApp::Convert2AsciiCode(QString::fromUtf8("xx°")), QStringLiteral("7878B0"));
        QCOMPARE(CMainApp::ConvertCode2Ascii(QStringLiteral("7878B0")), QString::fromUtf8("xx°"));
        // A character beyond Latin-1 becomes 00, so this direction loses it.
        QCOMPARE(CMainApp::Convert2AsciiCode(QString::fromUtf8("a温")), QStringLiteral("6100"));
        // The text is read two digits at a time: 41 gives A, ZZ is no number and gives 0, and the
        // single 4 left over gives the character 4.
        QCOMPARE(CMainApp::ConvertCode2Ascii(QStringLiteral("41ZZ4")), QString(QStringLiteral("A") + QChar(0) + QChar(4)));
        QByteArray bytes;
        // The text form ends in a blank, and the byte form gets a closing zero that the text does
        // not show. The length function below stops at that zero and reports 3 for the 4 bytes.
        QCOMPARE(CMainApp::Convert2AsciiCodeByte(QStringLiteral("xx5"), &bytes), QStringLiteral("78 78 35 "));
        QCOMPARE(bytes, QByteArray("xx5\0", 4));
        QCOMPARE(CMainApp::GetChineseStringCodesLength(bytes), 3);
        // The buffer still holds the bytes of the step before, so this shows that an empty text
        // clears it.
        CMainApp::Convert2gb18030(QString(), &bytes);
        QVERIFY(bytes.isEmpty());
        CMainApp::Convert2gb18030(QStringLiteral("41  zz 42"), &bytes);
        QCOMPARE(bytes, QByteArray("A\0\0B", 4));  // "41", "", "zz", "42"
    }

    void generatorHexText_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("Chinese row 2") << "D4 4F 82 E4 C3 FB B7 51" << QByteArray::fromHex("D44F82E4C3FBB751");
        QTest::newRow("Japanese row 54") << "89 B7 93 78 28 81 8B 43 29" << QByteArray::fromHex("89B7937828818B4329");
        QTest::newRow("lower case") << "a1 e3 46" << QByteArray::fromHex("A1E346");
        QTest::newRow("empty part") << "41  42" << QByteArray("A\0B", 3);
        QTest::newRow("not hex") << "41 zz 42" << QByteArray("A\0B", 3);
        // Splitting at blanks leaves an empty part after the last one, which becomes a zero byte:
        // three numbers give four bytes.
        QTest::newRow("trailing blank") << "78 78 35 " << QByteArray("xx5\0", 4);
        // Hex 141 is 321; its low byte, 41, is kept, which is the letter A.
        QTest::newRow("wider than a byte") << "141" << QByteArray("A");
    }

    // The generator parses a hex text as the application object fills its table.
    void generatorHexText()
    {
        QFETCH(QString, hex);
        QFETCH(QByteArray, expected);
        // Filled beforehand so that the empty row proves the output is replaced and not merely
        // left alone.
        QByteArray bytes("untouched");
        const QString text = CPdf::Convert2gb18030(hex, &bytes);
        QCOMPARE(bytes, expected);
        QCOMPARE(text, QString::fromLatin1(expected));
        QByteArray fromApp;
        CMainApp::Convert2gb18030(hex, &fromApp);
        // Both parsers must treat malformed parts alike, so a change to one has to be made in the
        // other.
        QCOMPARE(bytes, fromApp);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output is included below, after
// the definition it depends on.
VEXLO_TEST_MAIN(TestCjkCodes)
#include "tst_cjkcodes.moc"
