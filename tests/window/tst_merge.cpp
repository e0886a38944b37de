// Merging the recordings and reference texts of a temperature logger and a
// humidity logger: bytes of the merged data file, lines of the merged
// reference text, refused inputs, and the merge page's button.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "kit/testmain.h"

#include <QDir>
#include <QPushButton>
#include <QTabWidget>

using namespace WindowFixture;

namespace {

// size bytes, byte i = (seed + i) & 0xFF.
QByteArray Pattern(int size, int seed)
{
    // Each byte depends on its position and the seed, so a byte taken from the wrong offset or the
    // wrong input shows up in a comparison. The values repeat every 256 bytes: with seed 7, byte
    // 1024 is (7 + 1024) & 0xFF = 7 again.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((seed + i) & 0xFF);
    return bytes;
}

}  // namespace

// Each test writes its inputs under m_root, runs the merge and compares the bytes on disk. The
// first tests call the merge functions of App() directly with rows from their _data functions;
// mergeButton reaches the same results through the window's settings, file lists and button. init
// and cleanup run around every data row, so no row sees another's files or window.
class TestMerge : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Holds the folders temp, hum and final, which init creates empty; In builds the paths below
    // them.
    QString m_root;
    // Usable only between init and cleanup, because it goes through m_window.
    CMainApp *App() const { return m_window->m_mainApp; }
    QString In(const QString &folder, const QString &name) const { return m_root + '/' + folder + '/' + name; }
    // Does not create folders, so the target folder must exist. A short write counts as failure,
    // and the file is closed on return, before a merge opens it.
    static bool Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    // The marker text keeps a file that cannot be opened distinct from an empty one, which reads
    // as no bytes.
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void init()
    {
        m_window = MakeWindow();
        m_root = TestKit::Home() + QStringLiteral("/merge");
        // Clears what an aborted run may have left, so that the folder listings in the tests start
        // from nothing.
        QDir(m_root).removeRecursively();
        for (const char *folder : {"temp", "hum", "final"})
            QVERIFY(QDir().mkpath(m_root + '/' + folder));
    }
    void cleanup()
    {
        // The window goes first, since mergeButton points its settings into the folder removed
        // next.
        m_window.reset();
        QDir(m_root).removeRecursively();
    }

    // The temperature file's header, then per 4-byte record its first two
    // bytes and the humidity file's last two at the same position (zero past
    // its end); a temperature file without its whole header is refused.
    void mergeLoggerFile_data()
    {
        QTest::addColumn<QByteArray>("temp");
        QTest::addColumn<QByteArray>("hum");
        QTest::addColumn<QByteArray>("merged");  // empty: nothing written
        // The header and half a record: bytes 1024 and 1025 are 7 and 8. With bytes 1026 and 1027
        // of h2048, which are 102 and 103, the merged record is 7, 8, 102, 103.
        const QByteArray t1026 = Pattern(1026, 7);
        const QByteArray h2048 = Pattern(2048, 100);
        // There is no record to fill, so nothing of the humidity file appears in the output.
        QTest::newRow("1024 bytes: the header alone") << Pattern(1024, 3) << h2048 << Pattern(1024, 3);
        QTest::newRow("1026 + 2048") << t1026 << h2048
                                     << t1026.left(1024) + t1026.mid(1024, 2) + h2048.mid(1026, 2);
        // Two whole records, at 1024 and 1028; their humidity halves lie at 1026 and 1030.
        const QByteArray t1032 = Pattern(1032, 9);
        const QByteArray zero2(2, '\0');
        // The humidity file stops just before byte 1026, the first one needed, so both records get
        // zeros.
        QTest::newRow("humidity file of 1026 bytes: zeros")
            << t1032 << Pattern(1026, 1) << t1032.left(1024) + t1032.mid(1024, 2) + zero2 + t1032.mid(1028, 2) + zero2;
        // Byte 1026, value 52, is the last one present. It is kept, byte 1027 becomes zero, and
        // the second record gets two zeros.
        const QByteArray h1027 = Pattern(1027, 50);
        QTest::newRow("humidity file ends inside a record")
            << t1032 << h1027
            << t1032.left(1024) + t1032.mid(1024, 2) + h1027.mid(1026, 1) + QByteArray(1, '\0') + t1032.mid(1028, 2)
                   + zero2;
        // Byte 1028 is alone in its record: it is followed by one zero and then humidity bytes
        // 1030 and 1031, so 1029 bytes in give 1032 out.
        QTest::newRow("last partial temperature record counts whole")
            << Pattern(1029, 5) << h2048
            << Pattern(1029, 5).left(1026) + h2048.mid(1026, 2) + Pattern(1029, 5).mid(1028, 1) + QByteArray(1, '\0')
                   + h2048.mid(1030, 2);
        QTest::newRow("1023 bytes: refused") << Pattern(1023, 3) << h2048 << QByteArray();
        QTest::newRow("empty temperature file: refused") << QByteArray() << h2048 << QByteArray();
        // Only the temperature file needs a whole header; a humidity file without one still
        // merges.
        QTest::newRow("empty humidity file: zeros") << t1026 << QByteArray() << t1026 + zero2;
    }
    void mergeLoggerFile()
    {
        QFETCH(QByteArray, temp);
        QFETCH(QByteArray, hum);
        QFETCH(QByteArray, merged);
        const QString tempPath = In("temp", "4S123_20250310_120000.vxl");
        QVERIFY(Write(tempPath, temp));
        QVERIFY(Write(In("hum", "4S123_20250310_120001.vxl"), hum));
        // An older, longer file of the output's name is replaced whole.
        QVERIFY(Write(In("final", "4S123_merge.vxl"), QByteArray(5000, 'x')));
        const QString result = App()->MergeLoggerFile(tempPath, In("hum", "4S123_20250310_120001.vxl"), m_root + "/final");
        // A refusal returns an empty path and must leave the file already at the output's name
        // untouched.
        if (merged.isEmpty()) {
            QVERIFY(result.isEmpty());
            QCOMPARE(Read(In("final", "4S123_merge.vxl")), QByteArray(5000, 'x'));
            return;
        }
        QCOMPARE(result, In("final", "4S123_merge.vxl"));
        // Comparing sizes first reports a wrong length as two plain numbers.
        QCOMPARE(Read(result).size(), merged.size());
        QCOMPARE(Read(result), merged);
        QCOMPARE(Read(tempPath), temp);
    }

    void mergeLoggerFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("output");  // empty: refused
        // Without an underscore the whole name, extension included, serves as the stem.
        QTest::newRow("no underscore") << "ABC.vxl" << "ABC.vxl_merge.vxl";
        QTest::newRow("stem before the first underscore") << "4S1_a_b.vxl" << "4S1_merge.vxl";
        // The stem X gives X_merge.vxl again, in the same folder, so merging would overwrite its
        // own input.
        QTest::newRow("output would be the temperature file") << "X_merge.vxl" << "";
    }
    void mergeLoggerFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, output);
        // The temperature file lies in the output folder itself.
        const QString tempPath = In("final", name);
        QVERIFY(Write(tempPath, Pattern(1028, 1)));
        QVERIFY(Write(In("hum", "h.vxl"), Pattern(1028, 2)));
        const QString result = App()->MergeLoggerFile(tempPath, In("hum", "h.vxl"), m_root + "/final");
        // QString compares null and empty as equal, so either form of an empty result passes.
        QCOMPARE(result, output.isEmpty() ? QString() : In("final", output));
        QCOMPARE(Read(tempPath), Pattern(1028, 1));
        QVERIFY(App()->MergeLoggerFile(In("temp", "missing.vxl"), In("hum", "h.vxl"), m_root + "/final").isEmpty());
    }

    // One output line per temperature line: its first three fields each with
    // a tab (a line of fewer fields whole), then the humidity line's fourth
    // field or "0", then CR LF.
    void mergeReferenceLines_data()
    {
        QTest::addColumn<QByteArray>("temp");
        QTest::addColumn<QByteArray>("hum");
        QTest::addColumn<QByteArray>("merged");
        QTest::newRow("five fields") << QByteArray("1\t2\t3\t4\t5") << QByteArray("a\tb\tc\t55.5\te")
                                     << QByteArray("1\t2\t3\t55.5\r\n");
        // The dashes are expected to vanish, leaving only the humidity value, whereas the short
        // line "9" further down stays in front of its value.
        QTest::newRow("separator line") << QByteArray("-------") << QByteArray("a\tb\tc\t40") << QByteArray("40\r\n");
        QTest::newRow("separator line, short humidity line") << QByteArray("-------") << QByteArray("a\tb")
                                                             << QByteArray("0\r\n");
        // The third field ends the line and has no tab of its own to carry over, so 3 and 40 join
        // to 340.
        QTest::newRow("three fields: no tab before the value")
            << QByteArray("1\t2\t3") << QByteArray("a\tb\tc\t40") << QByteArray("1\t2\t340\r\n");
        // The text after the last line feed counts as one more, empty line; with no fourth field
        // opposite it, that line becomes "0".
        QTest::newRow("both end in a line feed") << QByteArray("1\t2\t3\t4\n") << QByteArray("a\tb\tc\t9\n")
                                                 << QByteArray("1\t2\t3\t9\r\n0\r\n");
        // Lines beyond the humidity text get "0", so the last one, "9", becomes "90".
        QTest::newRow("humidity text shorter") << QByteArray("1\t2\t3\t4\n5\t6\t7\t8\n9") << QByteArray("a\tb\tc\t9")
                                               << QByteArray("1\t2\t3\t9\r\n5\t6\t7\t0\r\n90\r\n");
        // A carriage return left in the humidity line would end up in its fourth field and give
        // "7\r\r\n".
        QTest::newRow("carriage returns dropped") << QByteArray("1\t2\t3\t4\r\n") << QByteArray("a\tb\tc\t7\r\n")
                                                  << QByteArray("1\t2\t3\t7\r\n0\r\n");
        // The literal is split before the C because C is a hex digit and would otherwise be read
        // as part of the \xb0 escape.
        QTest::newRow("UTF-8 kept") << QByteArray("1\t\xc2\xb0" "C\t3\t4") << QByteArray("a\tb\tc\t\xc2\xb5")
                                    << QByteArray("1\t\xc2\xb0" "C\t3\t\xc2\xb5\r\n");
        // An empty text still counts as one empty line.
        QTest::newRow("empty inputs") << QByteArray() << QByteArray() << QByteArray("0\r\n");
    }
    void mergeReferenceLines()
    {
        QFETCH(QByteArray, temp);
        QFETCH(QByteArray, hum);
        QFETCH(QByteArray, merged);
        QVERIFY(Write(In("temp", "ref.txt"), temp));
        QVERIFY(Write(In("hum", "refh.txt"), hum));
        // Longer than any expected result, so a leftover tail would show.
        QVERIFY(Write(In("final", "ref_merge.txt"), QByteArray(500, 'x')));
        QVERIFY(App()->MergeLoggerRefFile(In("temp", "ref.txt"), In("hum", "refh.txt"), m_root + "/final"));
        QCOMPARE(Read(In("final", "ref_merge.txt")), merged);
    }

    void mergeReferenceRefusals()
    {
        // Both spellings get the same text, so the checks also hold where the file system treats
        // them as one file.
        QVERIFY(Write(In("temp", "ref.TXT"), "1\t2\t3\t4"));
        QVERIFY(Write(In("temp", "ref.txt"), "1\t2\t3\t4"));
        QVERIFY(Write(In("final", "ref_merge.txt"), "humidity"));
        QVERIFY(Write(In("hum", "refh.txt"), "a\tb\tc\t9"));
        // Taken before the refused merges; a stray output such as none_merge.txt would lengthen
        // the later listing.
        const QStringList before = QDir(m_root + "/final").entryList(QDir::Files);
        // No ".txt" in the name: the output would take the input's own name.
        QVERIFY(!App()->MergeLoggerRefFile(In("temp", "ref.TXT"), In("hum", "refh.txt"), m_root + "/temp"));
        QCOMPARE(Read(In("temp", "ref.TXT")), QByteArray("1\t2\t3\t4"));
        // The output would be the humidity file.
        QVERIFY(!App()->MergeLoggerRefFile(In("temp", "ref.txt"), In("final", "ref_merge.txt"), m_root + "/final"));
        QCOMPARE(Read(In("final", "ref_merge.txt")), QByteArray("humidity"));
        // An input that cannot be read.
        QVERIFY(!App()->MergeLoggerRefFile(In("temp", "none.txt"), In("hum", "refh.txt"), m_root + "/final"));
        QVERIFY(!App()->MergeLoggerRefFile(In("temp", "ref.txt"), In("hum", "none.txt"), m_root + "/final"));
        QCOMPARE(QDir(m_root + "/final").entryList(QDir::Files), before);
        // The first ".txt" takes the mark.
        QVERIFY(Write(In("temp", "a.txt.txt"), "x"));
        QVERIFY(App()->MergeLoggerRefFile(In("temp", "a.txt.txt"), In("hum", "refh.txt"), m_root + "/final"));
        QVERIFY(QFile::exists(In("final", "a_merge.txt.txt")));
    }

    // The button merges each pair of equal stems from the three folders, one
    // flag per pair the humidity list reaches, and the reference files; the
    // results only grow. A page change unchecks the Set button.
    void mergeButton()
    {
        settingStruct &settings = App()->m_settings;
        settings.calMergePathTemp = m_root + "/temp";
        settings.calMergePathHum = m_root + "/hum";
        settings.calMergePathFinal = m_root + "/final";
        for (const char *name : {"A1_t.vxl", "B2_t.vxl", "C3_t.vxl"})
            QVERIFY(Write(In("temp", name), Pattern(1028, 1)));
        for (const char *name : {"A1_h.vxl", "XX_h.vxl"})
            QVERIFY(Write(In("hum", name), Pattern(1028, 2)));
        QVERIFY(Write(In("temp", "r.txt"), "1\t2\t3\t4"));
        QVERIFY(Write(In("hum", "rh.txt"), "a\tb\tc\t5"));
        // The lists hold bare names, paired by position: A1 with A1 gives true, B2 with XX gives
        // false, and C3 has no partner and so gets no flag.
        m_window->m_calMergeTempFiles = {"A1_t.vxl", "B2_t.vxl", "C3_t.vxl"};
        m_window->m_calMergeHumFiles = {"A1_h.vxl", "XX_h.vxl"};
        m_window->m_calMergeRefTemp = "r.txt";
        m_window->m_calMergeRefHum = "rh.txt";
        // Four stale flags, so the check for exactly two proves that a click replaces the list
        // instead of adding to it.
        m_window->m_calMergeOk = {true, true, true, true};
        // The second click finds the outputs of the first in place; the flags stay the same while
        // the results go from one entry to two.
        for (int click = 1; click <= 2; ++click) {
            m_window->ui->m_pushButtonCalMerge->click();
            QCOMPARE(m_window->m_calMergeOk, (QList<bool>{true, false}));
            QCOMPARE(m_window->m_calMergeResults.size(), click);
        }
        // The unequal pair B2 and XX leaves no file, and the second click adds none.
        QCOMPARE(QDir(m_root + "/final").entryList(QDir::Files, QDir::Name),
                 (QStringList{"A1_merge.vxl", "r_merge.txt"}));
        QCOMPARE(Read(In("final", "r_merge.txt")), QByteArray("1\t2\t3\t5\r\n"));

        // setChecked has no effect on a button that is not checkable, and the final check would
        // then pass without testing anything.
        m_window->ui->m_pushButtonCalSet->setCheckable(true);
        m_window->ui->m_pushButtonCalSet->setChecked(true);
        QTabWidget *pages = m_window->ui->m_tabWidgetCalibration;
        // With a single page the modulo below would select the current index again, and no page
        // change would be signalled.
        QVERIFY(pages->count() > 1);
        pages->setCurrentIndex((pages->currentIndex() + 1) % pages->count());
        QVERIFY(!m_window->ui->m_pushButtonCalSet->isChecked());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
VEXLO_TEST_MAIN(TestMerge)
#include "tst_merge.moc"
