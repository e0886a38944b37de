// Calibration files: files written by an independent INI writer (Python's
// configparser) read into the calibration block, and files the program writes
// read back by that same independent reader; the bytes the toolkit's INI store
// writes and reads; a full or unwritable temporary folder.
#include "kit/blockedfolder.h"
#include "kit/temporaryfolderfault.h"
#include "kit/testmain.h"

#include "app/calibrationlayout.h"
#include "app/cfile.h"
#include "platform/clock.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Writes sys.argv[2] (JSON: {section: {key: text}}) as an INI file at sys.argv[1].
const char *kWriter =
    "import configparser, json, sys\n"
    "ini = configparser.ConfigParser(interpolation=None)\n"
    "ini.optionxform = str\n"
    "for section, keys in json.loads(sys.argv[2]).items():\n"
    "    ini[section] = keys\n"
    "with open(sys.argv[1], \"w\") as out:\n"
    "    ini.write(out, space_around_delimiters=False)\n";

// Prints every key of the INI file at sys.argv[1] as "section/key=value", sorted;
// a quoted value is printed without its quotes.
const char *kReader =
    "import configparser, sys\n"
    "ini = configparser.ConfigParser(interpolation=None)\n"
    "ini.optionxform = str\n"
    "ini.read(sys.argv[1])\n"
    "for section in ini.sections():\n"
    "    for key, value in sorted(ini[section].items()):\n"
    "        if len(value) >= 2 and value[0] == value[-1] == '\"':\n"
    "            value = value[1:-1]  # a quoted INI text\n"
    "        print(\"%s/%s=%s\" % (section, key, value))\n";

// Every field of the calibration block, as text: what a load changed is the
// difference of two of these.
QStringList Block(const settingStruct &s)
{
    // A field takes part in Changed and Entry only if it has an add or array line here. The order
    // is fixed, so two lists can be compared index by index.
    QStringList out;
    auto add = [&out](const char *name, const QString &value) { out << QLatin1String(name) + '=' + value; };
    auto array = [&add](const char *name, const double *values) {
        // Seventeen significant digits tell any two different doubles apart, so even a change in
        // the last bit of one entry shows. All 32 entries are listed, whatever the point count
        // says, which makes leftovers beyond the count visible too.
        QStringList parts;
        for (int i = 0; i < 32; ++i)
            parts << QString::number(values[i], 'g', 17);
        add(name, parts.join(','));
    };
    add("sensorId", s.sensorId);
    // An invalid date turns into an empty text, which is why the rows below expect "calDate=" with
    // nothing after it.
    add("calDate", s.calDate.toString(Qt::ISODate));
    add("calDue", s.calDue.toString(Qt::ISODate));
    add("calNbPoint", QString::number(s.calNbPoint));
    add("calNbPointHum", QString::number(s.calNbPointHum));
    add("calNbPointAmbient", QString::number(s.calNbPointAmbient));
    add("calTableNbPoint", QString::number(s.calTableNbPoint));
    add("calPolyDegree", QString::number(s.calPolyDegree));
    add("calValidStatus", QString::number(s.calValidStatus));
    // QString::number gives six significant digits here, unlike the 17 of the arrays: 12.0001 is
    // kept in full, 1.0123456789 shows as 1.01235.
    add("calValidLoocv", QString::number(s.calValidLoocv));
    add("calValidMaxAdj", QString::number(s.calValidMaxAdj));
    add("calValidExcess", QString::number(s.calValidExcess));
    add("calValidReport", s.calValidReport);
    add("calCoeffHumC0", QString::number(s.calCoeffHumC0));
    add("calCoeffHumC1", QString::number(s.calCoeffHumC1));
    array("calRef", s.calRef);
    array("calLogg", s.calLogg);
    array("calCoeff", s.calCoeff);
    array("calAdj", s.calAdj);
    array("calNewErr", s.calNewErr);
    array("calNewVal", s.calNewVal);
    array("calTableRef", s.calTableRef);
    array("calTableLogg", s.calTableLogg);
    array("calRefHT", s.calRefHT);
    array("calCoeffHT", s.calCoeffHT);
    array("calRefAmbient", s.calRefAmbient);
    array("calCoeffAmbient", s.calCoeffAmbient);
    array("calRefHum", s.calRefHum);
    array("calLoggHum", s.calLoggHum);
    array("calNewValHum", s.calNewValHum);
    return out;
}

// A block whose every value is recognisable, so that a field a load leaves alone
// shows.
settingStruct Marked()
{
    settingStruct s;
    s.sensorId = QStringLiteral("OLD");
    s.calDate = QDate(2020, 1, 2);
    s.calDue = QDate(2021, 1, 2);
    s.calNbPoint = 5;
    s.calNbPointHum = 4;
    s.calNbPointAmbient = 3;
    s.calTableNbPoint = 6;
    s.calPolyDegree = 2;
    s.calValidStatus = 0x40;
    s.calValidLoocv = 1.5;
    s.calValidReport = QStringLiteral("old report");
    s.calCoeffHumC0 = 9.5;
    s.calCoeffHumC1 = 8.5;
    // Each family of arrays has its own hundred and each entry its index, so a leftover names its
    // origin: 320 can only be entry 20 of a high-temperature array. No entry is 0, so a cleared
    // one always differs from a kept one.
    for (int i = 0; i < 32; ++i) {
        s.calRef[i] = s.calLogg[i] = s.calCoeff[i] = s.calAdj[i] = s.calNewErr[i] = s.calNewVal[i] = 100 + i;
        s.calTableRef[i] = s.calTableLogg[i] = 200 + i;
        s.calRefHT[i] = s.calLoggHT[i] = s.calCoeffHT[i] = s.calAdjHT[i] = s.calNewErrHT[i] = s.calNewValHT[i] = 300 + i;
        s.calRefAmbient[i] = s.calCoeffAmbient[i] = 400 + i;
        s.calRefHum[i] = s.calLoggHum[i] = s.calNewValHum[i] = 500 + i;
    }
    return s;
}

// The entries of after that differ from before ("name=value" of after).
QStringList Changed(const settingStruct &before, const settingStruct &after)
{
    const QStringList a = Block(before);
    const QStringList b = Block(after);
    QStringList out;
    // Both lists come from Block and have the same length and order, so at(i) is in range and
    // compares the same field.
    for (int i = 0; i < b.size(); ++i)
        if (a.at(i) != b.at(i))
            out << b.at(i);
    return out;
}

// Entries 0 to count - 1 of each array get values of every kind a bench gives:
// negative, many digits, tiny and large.
void Fill(std::initializer_list<double *> arrays, int count, double seed)
{
    // n numbers the arrays of one call and shifts the choice of value, so neighbouring arrays
    // differ. With seed 1, entry 0 of the first array is -20.5 and entry 0 of the second is 0.1 +
    // 0.2.
    int n = 0;
    for (double *values : arrays) {
        for (int i = 0; i < count; ++i) {
            // 0.1 + 0.2 and 2.0 / 3.0 have no short decimal form, so they come back unchanged only
            // if the file holds enough digits. The small and large numbers bring in exponents.
            const double kinds[] = {-20.5, 0.1 + 0.2, -1e-07, 123456.78901234, 2.0 / 3.0, 85, -0.000123, 1.5e10};
            values[i] = kinds[(i + n) % 8] * seed + i;
        }
        ++n;
    }
}

// A calibration block of a kind, as a save writes it and a load gives it back.
settingStruct Contents(const QString &kind)
{
    // The kinds are the row texts of the saved-bytes test. A kind without a branch of its own,
    // such as "no humidity", gets the temperature channel and the validity results and nothing
    // more.
    settingStruct s;
    s.appVersion = QStringLiteral("1.26.14");
    s.sensorId = QStringLiteral("XJ9A1234");
    s.calDate = QDate(2025, 3, 10);
    s.calDue = QDate(2026, 3, 10);
    // Covers both high-temperature kinds. They return early, because that layout stores no
    // validity results and a value set here would not come back from the file.
    if (kind.startsWith(QLatin1String("HT"))) {
        s.calNbPoint = 7;
        Fill({s.calRefHT, s.calLoggHT, s.calCoeffHT, s.calAdjHT, s.calNewErrHT, s.calNewValHT}, 7, -1.25);
        if (kind == QLatin1String("HT with ambient")) {
            // Four points count, but seven entries are filled: the layout writes seven ambient
            // entries as soon as the count is not zero.
            s.calNbPointAmbient = 4;
            Fill({s.calRefAmbient, s.calLoggAmbient, s.calCoeffAmbient, s.calAdjAmbient, s.calNewErrAmbient,
                  s.calNewValAmbient},
                 7, 0.5);
        }
        return s;
    }
    if (kind == QLatin1String("empty")) {
        s.sensorId = QStringLiteral("E1");
        // Two invalid dates, which are stored as empty texts and must come back invalid.
        s.calDate = s.calDue = QDate();
        return s;
    }
    s.calNbPoint = 8;
    // Eight entries per array but seven coefficients, just as many as the file holds. Anything
    // filled beyond that would be lost in the file and break the comparison after loading.
    Fill({s.calRef, s.calLogg, s.calAdj, s.calNewErr, s.calNewVal}, 8, 1.0);
    Fill({s.calCoeff}, 7, -3.0);
    s.calPolyDegree = 3;
    s.calValidStatus = 0x41;
    // The file keeps the three validity numbers with four decimals. These have no more than that,
    // so they survive the way through the file unchanged.
    s.calValidLoocv = 0.1235;
    s.calValidMaxAdj = -0.5;
    s.calValidExcess = 12.0001;
    s.calValidReport = QStringLiteral("fit ok; 8 points");
    if (kind == QLatin1String("every channel")) {
        s.calNbPointHum = 5;
        Fill({s.calRefHum, s.calLoggHum, s.calAdjHum, s.calNewErrHum, s.calNewValHum}, 7, 2.0);
        s.calCoeffHumC0 = -1.25;
        s.calCoeffHumC1 = 1.0123456789;
    } else if (kind == QLatin1String("texts")) {
        // The spaces at both ends, the comma, the quotes and the non-ASCII letters need quoting or
        // escaping in an INI file. Unquoted, the outer spaces would be trimmed on reading.
        s.sensorId = QStringLiteral(" Zü-Δ,\"q\" @1 ");
        // A leading @ marks a typed value in the toolkit's INI format and has to be doubled when
        // written. The semicolon, the equals sign and the backslash have meanings of their own
        // there as well.
        s.calValidReport = QStringLiteral("@first, \"second\"; été = \\ done");
    }
    return s;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a marker text, so it is not mistaken for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void PutFile(const QString &path, const QByteArray &bytes)
{
    // The row folders do not exist until a test writes into them, so the parent is made here
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QString Entry(const settingStruct &s, const QString &name)
{
    for (const QString &line : Block(s))
        if (line.startsWith(name + '='))
            return line.mid(name.size() + 1);
    return QStringLiteral("<none>");
}

}  // namespace

// Two outside references check CFile: Python's configparser, run as a separate process, and
// QSettings. Most load tests start from Marked, so that a value kept by mistake stands out from
// one that was cleared. CFile is made without an application object throughout, so the load and
// save paths used here have to work without one.
class TestCalFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_python;

    // Runs a script given as text with -c; args then reach it as sys.argv[1] onwards. A failure
    // returns a marker text, which matches no "section/key=value" line, so the checks that look
    // for a key fail visibly.
    QString RunPython(const char *script, const QStringList &args)
    {
        QProcess process;
        process.start(m_python, QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + args);
        // waitForFinished is also false when the process never started, so a bad interpreter path
        // ends here too. The limit is 30 seconds.
        if (!process.waitForFinished(30000) || process.exitCode() != 0) {
            qWarning() << process.readAllStandardError();
            return QStringLiteral("<python failed>");
        }
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // An INI file made by Python from {section: {key: text}}.
    QString PythonIni(const QString &name, const QVariantMap &sections)
    {
        // The script replaces an existing file but does not make folders, so the parent folder of
        // name must exist already. If the script fails, the path is returned all the same and the
        // load that follows fails.
        const QString path = m_dir.filePath(name);
        const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(sections)).toJson(QJsonDocument::Compact);
        RunPython(kWriter, {path, QString::fromUtf8(json)});
        return path;
    }

    // A folder of the test's own for the running row.
    QString RowFolder(const char *prefix) const
    {
        // Row names contain spaces and commas; the former become underscores, the latter go. The
        // row "full, load HT" with the prefix "out-of-use" ends in "out-of-use-full_load_HT".
        return m_dir.filePath(QLatin1String(prefix) + QLatin1Char('-') + QLatin1String(QTest::currentDataTag()))
            .replace(QLatin1Char(' '), QLatin1Char('_'))
            .remove(QLatin1Char(','));
    }

    QStringList PythonKeys(const QString &path)
    {
        // Each entry is one "section/key=value" line of the reader script. Empty parts are
        // skipped, so the final line end leaves no empty entry.
        return RunPython(kReader, {path}).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Qt Test calls this slot before all others, and a skip here skips the whole test object,
        // including the tests that use only QSettings.
        m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (m_python.isEmpty())
            QSKIP("python3 is not installed");
    }

    // LoadCal of files from another writer: the listed fields are read, and
    // the calibration the file does not hold (another layout's channels, a
    // channel without points, a missing point table) is cleared, never kept
    // from what was loaded before.
    void loadCal_data()
    {
        QTest::addColumn<QVariantMap>("sections");
        QTest::addColumn<QStringList>("expected");  // "field=value" checked after the load
        QTest::addColumn<QStringList>("cleared");   // fields read as a new block holds them

        // Dates in the file are month/day/year: "03/10/2025" is 10 March and shows as 2025-03-10.
        // The report carries its own quotes, because its semicolons could otherwise be taken for
        // the start of a comment.
        const QVariantMap full{
            {"sensorId", "XJ9A1234"}, {"calDate", "03/10/2025"}, {"calDue", "03/10/2026"}, {"calNbPoint", "3"},
            {"calRef0", "-20.5"}, {"calRef7", "85"}, {"calLogg1", "0.125"}, {"calCoeff0", "0.01"},
            {"calCoeff6", "-1e-07"}, {"calAdj2", "0.3"}, {"calNewErr7", "-0.004"}, {"calNewVal0", "21.457"},
            {"calNbPointHum", "2"}, {"calRefHum0", "33"}, {"calLoggHum6", "75.5"}, {"calNewValHum1", "50"},
            {"calCoeffHumC0", "-1.25"}, {"calCoeffHumC1", "1.01"}, {"calPolyDegree", "2"},
            {"calValidStatus", "8"}, {"calValidLoocv", "0.1235"}, {"calValidMaxAdj", "0.0500"},
            {"calValidExcess", "0.0000"}, {"calValidReport", "\"fit ok; 3 points;\""}};
        // The file has no ambient, table or high-temperature keys. The fields in the last list
        // held marked values before, so they must have been reset by the load itself.
        QTest::newRow("whole file") << QVariantMap{{"Settings", full}}
                                    << QStringList{"sensorId=XJ9A1234", "calDate=2025-03-10", "calDue=2026-03-10",
                                                   "calNbPoint=3", "calNbPointHum=2", "calCoeffHumC0=-1.25",
                                                   "calCoeffHumC1=1.01", "calPolyDegree=2", "calValidStatus=8",
                                                   "calValidLoocv=0.1235", "calValidMaxAdj=0.05",
                                                   "calValidReport=fit ok; 3 points;", "calTableNbPoint=0"}
                                    << QStringList{"calNbPointAmbient", "calTableRef", "calTableLogg", "calRefHT",
                                                   "calCoeffHT"};
        // The humidity keys are still in the file, calRefHum0=33 among them. The count of 0
        // decides: they are not taken over, and both humidity coefficients are cleared too.
        QVariantMap noHum = full;
        noHum["calNbPointHum"] = "0";
        QTest::newRow("no humidity points: humidity cleared") << QVariantMap{{"Settings", noHum}}
                                                           << QStringList{"calNbPointHum=0", "calNbPoint=3"}
                                                           << QStringList{"calRefHum", "calLoggHum", "calNewValHum",
                                                                          "calCoeffHumC0", "calCoeffHumC1"};
        QVariantMap table;
        // Forty pairs for a block with room for 32: the reader has to stop at the end of the
        // arrays, while the count stays 40 as stored. The count alone is therefore no bound for an
        // index into these arrays.
        for (int i = 0; i < 40; ++i) {
            table[QStringLiteral("calRef%1").arg(i)] = QString::number(i + 0.5);
            table[QStringLiteral("calLogg%1").arg(i)] = QString::number(-i);
        }
        table["calNbPoint"] = "40";
        QTest::newRow("table of 40: 32 pairs, count as stored")
            << QVariantMap{{"Settings", full}, {"calTable", table}} << QStringList{"calTableNbPoint=40"}
            << QStringList{};
        // The same table with a negative count: the number is stored as it stands, but none of the
        // pairs is read and the old ones are cleared.
        table["calNbPoint"] = "-5";
        QTest::newRow("negative table count: pairs cleared")
            << QVariantMap{{"Settings", full}, {"calTable", table}} << QStringList{"calTableNbPoint=-5"}
            << QStringList{"calTableRef", "calTableLogg"};
        // None of these texts stops the load. 13 is no month, the second date is not in the slash
        // form, the point count does not fit an int and "0x77" is not decimal, so they read as
        // invalid or 0. The spaces around the sensor id are trimmed.
        QVariantMap bad{{"sensorId", "  spaced  "}, {"calDate", "13/45/2025"}, {"calDue", "2026-03-10"},
                        {"calNbPoint", "99999999999999999999"}, {"calRef0", "abc"}, {"calCoeff1", "1e999"},
                        {"calNbPointHum", "-3"}, {"calValidStatus", "0x77"}, {"calValidLoocv", "n/a"}};
        QTest::newRow("garbage values read as 0 or invalid")
            << QVariantMap{{"Settings", bad}}
            << QStringList{"sensorId=spaced", "calDate=", "calDue=", "calNbPoint=0", "calNbPointHum=-3",
                           "calValidStatus=0", "calValidLoocv=0", "calCoeffHumC0=0"}
            << QStringList{"calTableRef"};
        // 2147483647 is the largest 32-bit int. It is kept as read, so a loop that trusted it
        // would run far past the 32 entries; the load has to limit itself.
        QTest::newRow("huge counts stored as read")
            << QVariantMap{{"Settings", QVariantMap{{"calNbPoint", "2147483647"}, {"calNbPointHum", "0"}}},
                           {"calTable", QVariantMap{{"calNbPoint", "2147483647"}}}}
            << QStringList{"calNbPoint=2147483647", "calTableNbPoint=2147483647", "sensorId=", "calDate="}
            << QStringList{"calRefHum"};
    }
    void loadCal()
    {
        QFETCH(QVariantMap, sections);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, cleared);
        const QString path = PythonIni(QStringLiteral("load.ini"), sections);
        const settingStruct before = Marked();
        // The load starts from a filled block and not a new one; in a new block a field that was
        // skipped would look the same as one that was cleared.
        settingStruct s = before;
        CFile file(nullptr);
        QVERIFY(file.LoadCal(path, &s));
        for (const QString &line : expected) {
            // The name is the part before the first equals sign. It is put back in front of the
            // value found, so that a failure prints the field as well.
            const QString name = line.section('=', 0, 0);
            QCOMPARE(name + '=' + Entry(s, name), line);
        }
        const settingStruct blank;
        for (const QString &name : cleared) {
            // Guards the test itself: if the marked block held the same as a new one, the next
            // check would pass even when the load cleared nothing.
            QVERIFY2(Entry(before, name) != Entry(blank, name), qPrintable(name));
            QCOMPARE(Entry(s, name), Entry(blank, name));
        }
    }

    void loadCalArraysAndTable()
    {
        QVariantMap settings{{"sensorId", "A"}, {"calNbPoint", "8"}, {"calNbPointHum", "0"}};
        // No calLogg key is written, so that the missing keys can be checked below. The fractions
        // are quarters and halves, which survive the way through decimal text exactly.
        for (int i = 0; i < 8; ++i) {
            settings[QStringLiteral("calRef%1").arg(i)] = QString::number(i + 0.25);
            settings[QStringLiteral("calNewVal%1").arg(i)] = QString::number(-i);
            if (i < 7)
                settings[QStringLiteral("calCoeff%1").arg(i)] = QString::number(i * 10);
        }
        settings["calCoeff7"] = "777";  // not a coefficient of the file
        QVariantMap table{{"calNbPoint", "40"}};
        // Entry 31, stored as 31.5, is the last one with a place in the block; the keys 32 to 39
        // have none.
        for (int i = 0; i < 40; ++i)
            table[QStringLiteral("calRef%1").arg(i)] = QString::number(i + 0.5);
        const QString path = PythonIni(QStringLiteral("arrays.ini"), {{"Settings", settings}, {"calTable", table}});
        settingStruct s = Marked();
        CFile file(nullptr);
        QVERIFY(file.LoadCal(path, &s));
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(s.calRef[i], i + 0.25);
            QCOMPARE(s.calNewVal[i], double(-i));
            QCOMPARE(s.calLogg[i], 0.0);  // missing keys read as 0
        }
        for (int i = 0; i < 7; ++i)
            QCOMPARE(s.calCoeff[i], i * 10.0);
        QCOMPARE(s.calCoeff[7], 0.0);  // only seven coefficients are read; the block's eighth is cleared
        QCOMPARE(s.calRef[8], 0.0);    // entries beyond the file are cleared, not kept from before
        QCOMPARE(s.calTableRef[31], 31.5);
        QCOMPARE(s.calTableLogg[0], 0.0);
    }

    // A file that cannot be read as a calibration file changes nothing.
    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("no Settings section") << "other";
        QTest::newRow("binary garbage") << "garbage";
        QTest::newRow("truncated in the section name") << "truncated";
    }
    void unreadableFileChangesNothing()
    {
        QFETCH(QString, kind);
        QString path = m_dir.filePath(kind + QStringLiteral(".ini"));
        // The kinds "missing" and "empty" have no content of their own: for the first no file is
        // made at all, for the second one of zero length is written.
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "other") {
            // A well-formed INI file, so the refusal can come only from the absent Settings
            // section.
            path = PythonIni(kind + QStringLiteral(".ini"), {{"Other", QVariantMap{{"sensorId", "X"}}}});
        } else if (kind != "missing") {
            QByteArray bytes;
            // 512 bytes that begin 11, 48, 85. As 37 is odd, each of the 256 byte values occurs
            // twice, control characters and zero included.
            if (kind == "garbage")
                for (int i = 0; i < 512; ++i)
                    bytes.append(char((i * 37 + 11) & 0xFF));
            else if (kind == "truncated")
                bytes = "[Setti";
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        // Both readers have to refuse the same file, each with a fresh CFile, so that the error
        // text belongs to this very call.
        for (bool ht : {false, true}) {
            const settingStruct before = Marked();
            settingStruct s = before;
            CFile file(nullptr);
            QVERIFY(!(ht ? file.LoadCalHT(path, &s) : file.LoadCal(path, &s)));
            QVERIFY(!file.LastError().isEmpty());
            QCOMPARE(Changed(before, s), QStringList());
        }
    }

    // A value that goes into a logger as a single-precision float and is not a
    // finite one refuses the whole file, naming the key; the block stays as it was.
    void nonFiniteValueRefusesTheFile_data()
    {
        QTest::addColumn<bool>("ht");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // 1e39 and 1e300 are finite as doubles but beyond the largest float, about 3.4e38, so the
        // check has to be made for single precision. 1.5 is the counter-check: with the same keys
        // and an ordinary number the file must load.
        const char *texts[] = {"nan", "inf", "-inf", "1e39", "1e300", "1.5"};
        const struct {
            bool ht;
            const char *key;
        } keys[] = {{false, "calCoeff0"}, {false, "calCoeffHumC0"}, {false, "calCoeffHumC1"}, {false, "calRef3"},
                    {false, "calLogg6"},  {false, "calNewErr2"},    {true, "calCoeff4"},      {true, "calCoeffAmbient1"},
                    {true, "calCoeffHumC0"}};
        for (const auto &key : keys)
            for (const char *text : texts)
                QTest::addRow("%s%s = %s", key.ht ? "HT " : "", key.key, text) << key.ht << key.key << text;
    }
    void nonFiniteValueRefusesTheFile()
    {
        QFETCH(bool, ht);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const QString path = m_dir.filePath(QStringLiteral("values.ini"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The humidity and ambient counts are above zero on purpose. With a count of 0 the reader
        // clears a channel without using its keys, and a bad value there would go unnoticed.
        out.write("[Settings]\nsensorId=Q7\ncalNbPoint=3\ncalNbPointHum=2\ncalNbPointAmbient=2\n");
        out.write((key + QLatin1Char('=') + text + QLatin1Char('\n')).toLatin1());
        out.close();
        const settingStruct before = Marked();
        settingStruct s = before;
        CFile file(nullptr);
        const bool loaded = ht ? file.LoadCalHT(path, &s) : file.LoadCal(path, &s);
        // The accepted row ends here; the checks below are for refusals.
        if (text == QLatin1String("1.5")) {
            QVERIFY2(loaded, qPrintable(file.LastError()));
            QCOMPARE(s.sensorId, QStringLiteral("Q7"));
            // Looks for 1.5 as a whole value or a whole entry of a comma-separated array: "=1.5,0"
            // and ",1.5," match, "21.5" does not. Changed leaves out what was already there, so
            // the marked calValidLoocv of 1.5 does not count.
            QVERIFY(!Changed(before, s).filter(QRegularExpression(QStringLiteral("=(.*,)?1\\.5(,|$)"))).isEmpty());
            return;
        }
        QVERIFY(!loaded);
        // The message shows the path with the platform's own separators, so the expected text
        // converts it too.
        QCOMPARE(file.LastError(), QStringLiteral("The calibration file %1 is refused: %2 is not a finite number")
                                       .arg(QDir::toNativeSeparators(path), key));
        QCOMPARE(Changed(before, s), QStringList());
    }

    // A truncated file reads what it holds; the rest reads as missing.
    void truncatedFileReadsWhatItHolds()
    {
        const QString path = m_dir.filePath(QStringLiteral("cut.ini"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The last line breaks off before its equals sign and gives no value. calLogg therefore
        // reads as missing and becomes 0, and the table count falls from the marked 6 to 0.
        out.write("[Settings]\nsensorId=Q1\ncalNbPoint=3\ncalRef0=1.5\ncalRef1=2.2\ncalLo");
        out.close();
        settingStruct s = Marked();
        CFile file(nullptr);
        QVERIFY(file.LoadCal(path, &s));
        QCOMPARE(s.sensorId, QStringLiteral("Q1"));
        QCOMPARE(s.calNbPoint, 3);
        QCOMPARE(s.calRef[1], 2.2);
        QCOMPARE(s.calLogg[0], 0.0);
        QCOMPARE(s.calTableNbPoint, 0);
    }

    // What SaveCal writes, as another reader sees it.
    void saveCalReadByPython_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<double>("loocv");
        QTest::addColumn<int>("hum");
        QTest::addColumn<bool>("validDate");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Line ends in the report become semicolons, and 0.123456 is rounded to 0.1235. The
        // humidity count is 2, yet entries 0 to 6 are all written: calRefHum6 is 70 + 6. Entry 7
        // of the humidity and coefficient arrays and entry 8 of calRef must not appear.
        QTest::newRow("two-line report, humidity")
            << "line one\nline two\n" << 0.123456 << 2 << true
            << QStringList{"Settings/calValidReport=line one; line two;", "Settings/calValidLoocv=0.1235",
                           "Settings/calValidMaxAdj=0.0000", "Settings/calNbPointHum=2",
                           "Settings/calCoeffHumC0=-1.25", "Settings/calRefHum6=76", "Settings/calNewValHum0=70",
                           "Settings/calDate=03/10/2025", "Settings/calDue=03/10/2026",
                           "Settings/calRef7=28.5", "Settings/calCoeff6=0.75", "Settings/calNewVal0=21.457",
                           "Settings/calNbPoint=8", "Settings/sensorId=XJ9A1234", "Settings/appVersion=1.26.14",
                           "Settings/calPolyDegree=3", "Settings/calValidStatus=8"}
            << QStringList{"Settings/calRefHum7", "Settings/calCoeff7", "Settings/calRef8"};
        // With a humidity count of 0 only the count is written, no entry and no coefficient. An
        // invalid date is stored as an empty text under its key, not left out.
        QTest::newRow("no humidity, invalid date")
            << "" << 0.0 << 0 << false
            << QStringList{"Settings/calValidLoocv=0.0000", "Settings/calNbPointHum=0", "Settings/calDate=",
                           "Settings/calValidReport="}
            << QStringList{"Settings/calRefHum0", "Settings/calCoeffHumC0", "Settings/calCoeffHumC1"};
    }
    void saveCalReadByPython()
    {
        QFETCH(QString, report);
        QFETCH(double, loocv);
        QFETCH(int, hum);
        QFETCH(bool, validDate);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // Each row saves into a folder of its own, because a save keeps foreign keys: humidity
        // entries of the first row would otherwise still stand in the second row's file and break
        // the absent list.
        const QString folder = m_dir.filePath(QStringLiteral("save-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
        settingStruct s;
        s.appVersion = QStringLiteral("1.26.14");
        s.CalHomePath = folder + QStringLiteral("/new");  // created on the way
        s.sensorId = QStringLiteral("XJ9A1234");
        s.calDate = validDate ? QDate(2025, 3, 10) : QDate();
        s.calDue = QDate(2026, 3, 10);
        s.calNbPoint = 8;
        s.calPolyDegree = 3;
        s.calValidStatus = 8;
        s.calValidLoocv = loocv;
        s.calValidReport = report;
        s.calNbPointHum = hum;
        s.calCoeffHumC0 = -1.25;
        // All 32 entries are filled, far more than the file takes, so the absent keys prove that
        // the writer stops by itself. Two traced values: calRef7 is 7 + 21.5 = 28.5, calCoeff6 is
        // 6 / 8 = 0.75.
        for (int i = 0; i < 32; ++i) {
            s.calRef[i] = i + 21.5;
            s.calCoeff[i] = i / 8.0;
            s.calRefHum[i] = 70 + i;
            s.calNewValHum[i] = 70 + i;
        }
        s.calNewVal[0] = 21.457;
        CFile file(nullptr);
        QVERIFY2(file.SaveCal(&s, false), qPrintable(file.LastError()));
        const QString path = s.CalHomePath + QStringLiteral("/XJ9A1234.ini");
        QVERIFY(QFile::exists(path));
        const QStringList keys = PythonKeys(path);
        for (const QString &line : present)
            QVERIFY2(keys.contains(line), qPrintable(line + " in " + keys.join(' ')));
        for (const QString &key : absent)
            for (const QString &line : keys)
                QVERIFY2(!line.startsWith(key + '='), qPrintable(line));
        QCOMPARE(s.calValidReport, report);  // the record keeps its own text

        // Read back by the program: the same block.
        settingStruct back;
        QVERIFY(file.LoadCal(path, &back));
        QCOMPARE(back.calNewVal[0], 21.457);
        QCOMPARE(back.calRef[7], 28.5);
        QCOMPARE(back.calCoeff[6], 0.75);
        // Holds for the row without a date too: two invalid dates compare equal.
        QCOMPARE(back.calDate, s.calDate);
        QCOMPARE(back.calNbPointHum, hum);
    }

    // Saving updates an existing file: keys the save does not write stay.
    void saveUpdatesExistingFile()
    {
        const QString folder = m_dir.filePath(QStringLiteral("update"));
        // The folder must be made before PythonIni runs, since the script opens the file without
        // making folders.
        QVERIFY(QDir().mkpath(folder));
        const QString path = PythonIni(QStringLiteral("update/S1.ini"),
                                       {{"Settings", QVariantMap{{"calRefHum0", "55"}, {"calNbPointHum", "3"}}},
                                        {"calTable", QVariantMap{{"calNbPoint", "2"}, {"calRef0", "1"}}}});
        settingStruct s;
        s.CalHomePath = folder;
        s.sensorId = QStringLiteral("S1");
        CFile file(nullptr);
        QVERIFY(file.SaveCal(&s, false));
        const QStringList keys = PythonKeys(path);
        // The new record has no humidity points, so the save writes the count 0 over the 3 but no
        // calRefHum0; the 55 is the old one. The calTable section is not part of a save and stays
        // as well.
        QVERIFY(keys.contains("Settings/calRefHum0=55"));
        QVERIFY(keys.contains("Settings/calNbPointHum=0"));
        QVERIFY(keys.contains("calTable/calNbPoint=2"));
    }

    // File names: sensor id made safe, optional local time stamp, in the folder.
    void saveFileName_data()
    {
        QTest::addColumn<QString>("sensorId");
        QTest::addColumn<bool>("stamped");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "XJ9A1234" << false << "XJ9A1234.ini";
        // The stamp is the clock set below: 2026-03-04, 17:06:07.
        QTest::newRow("stamped") << "XJ9A1234" << true << "XJ9A1234_20260304_170607.ini";
        // Dots and slashes each become an underscore, six before "etc" and one after it. The id
        // then has no separator left, and the file stays in the chosen folder.
        QTest::newRow("path in the id stays in the folder") << "../../etc/x" << false << "______etc_x.ini";
    }
    void saveFileName()
    {
        QFETCH(QString, sensorId);
        QFETCH(bool, stamped);
        QFETCH(QString, name);
        Clock::SetNow(QDateTime(QDate(2026, 3, 4), QTime(17, 6, 7)));
        // QCOMPARE leaves the function on a failure, so the clock is reset by a guard; a plain
        // call at the end would be skipped and the fixed time would leak into later tests.
        const auto reset = qScopeGuard([] { Clock::Reset(); });
        // A new folder for each row, because the checks compare the complete list of files in it.
        QTemporaryDir dir;
        settingStruct s;
        s.CalHomePath = dir.path();
        s.sensorId = sensorId;
        CFile file(nullptr);
        QVERIFY(file.SaveCal(&s, stamped));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        QVERIFY(file.SaveCalHT(&s, stamped));
        // Both layouts use the same file name for the same sensor, so the second save goes over
        // the first file and the folder still holds one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }

    // A save that cannot be written says so.
    void saveRefused_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("no folder set") << false;
        QTest::newRow("folder cannot be made") << true;
    }
    void saveRefused()
    {
        QFETCH(bool, blocked);
        const QString parent = m_dir.filePath(QStringLiteral("blocked"));
        QVERIFY(QDir().mkpath(parent));
        BlockedFolder block(parent);
        settingStruct s;
        s.sensorId = QStringLiteral("S2");
        // A folder name of nothing but spaces counts as not set. In the other row the subfolder
        // would have to be made inside the blocked parent.
        s.CalHomePath = blocked ? parent + QStringLiteral("/sub") : QStringLiteral("  ");
        // Makes sure that the block is in force; without it the save could succeed and the row
        // would fail for the wrong reason. The row without a folder does not depend on it.
        if (blocked)
            QVERIFY(block.Holds());
        for (bool ht : {false, true}) {
            CFile file(nullptr);
            QVERIFY(!(ht ? file.SaveCalHT(&s, false) : file.SaveCal(&s, false)));
            QVERIFY(!file.LastError().isEmpty());
        }
    }

    // Load and save read and write the file in memory: with the temporary
    // folder full or unwritable, a whole file loads and a save writes its file.
    void temporaryFolderOutOfUse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        for (const char *kind : {"full", "unwritable"})
            for (const char *action : {"load", "load HT", "save", "save HT", "save over a file"})
                QTest::addRow("%s, %s", kind, action) << kind << action;
    }
    void temporaryFolderOutOfUse()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        const QString folder = RowFolder("out-of-use");
        const QString path = folder + QStringLiteral("/T1.ini");
        const bool ht = action.endsWith(QLatin1String("HT"));
        // The file is put in place before the temporary folder is disturbed, so only the load or
        // save itself runs under the fault.
        if (action.startsWith(QLatin1String("load")) || action == QLatin1String("save over a file"))
            PutFile(path, "[Settings]\nsensorId=T1\ncalNbPoint=3\ncalCoeff0=0.25\ncalRef2=-4.5\n"
                          "[calTable]\ncalNbPoint=2\n");
        // The marked block has 100 in calCoeff[0] and 300 in calCoeffHT[0], so the checks below
        // can tell which of the two was stored.
        settingStruct s = Marked();
        s.CalHomePath = folder;
        s.sensorId = QStringLiteral("T1");
        CFile file(nullptr);
        bool done = false;
        {
            // The fault lasts until the closing brace. Reading the saved file back happens after
            // it, under normal conditions.
            const TemporaryFolderFault fault(kind, m_dir.filePath(QStringLiteral("tmp-") + kind));
            QVERIFY(fault.Holds());
            if (action.startsWith(QLatin1String("load")))
                done = ht ? file.LoadCalHT(path, &s) : file.LoadCal(path, &s);
            else
                done = ht ? file.SaveCalHT(&s, false) : file.SaveCal(&s, false);
        }
        QVERIFY2(done, qPrintable(file.LastError()));
        if (action.startsWith(QLatin1String("load"))) {
            QCOMPARE(s.calNbPoint, 3);
            // Holds for both readers: the HT reader puts the same keys into the temperature
            // channel as well.
            QCOMPARE(s.calCoeff[0], 0.25);
            QCOMPARE(s.calRef[2], -4.5);
            QCOMPARE(s.calTableNbPoint, 2);
            return;
        }
        settingStruct back;
        QVERIFY(ht ? file.LoadCalHT(path, &back) : file.LoadCal(path, &back));
        // The HT layout stores its probe under the ordinary calCoeff keys, and LoadCalHT gives it
        // back in calCoeff too, so the value to expect is 300 there and 100 otherwise.
        QCOMPARE(back.calCoeff[0], ht ? s.calCoeffHT[0] : s.calCoeff[0]);
        QCOMPARE(back.calNbPoint, s.calNbPoint);
        // A save does not write the table. Over an existing file the count 2 from that file
        // remains; in a new file there is none, and the marked 6 of the block must not appear.
        QCOMPARE(back.calTableNbPoint, action == QLatin1String("save over a file") ? 2 : 0);
    }

    // A save writes the bytes the toolkit's INI store wrote for the same keys
    // over the same file (stored files and other programs rely on them), and
    // reading the saved file back gives the block saved.
    void savedBytesAsTheToolkitWrites_data()
    {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<bool>("ht");
        QTest::addColumn<QByteArray>("existing");  // the file before the save; empty for none
        // Holds what a rewrite could disturb: a comment, CRLF line ends, a [General] section, keys
        // out of order, a quoted text, a doubled @ and an unquoted list. calRef0=99 is a key the
        // save replaces, while calTable and operator are not its own.
        const QByteArray bench = "; written by the bench\r\n[General]\r\nbench=2\r\n\r\n[calTable]\r\n"
                                 "calNbPoint=2\r\ncalRef0=1.5\r\ncalLogg1=-2\r\n[Settings]\r\ncalRef0=99\r\n"
                                 "operator=\"Ann, Bo\"\r\nzLast=1\r\nAfirst=@@x\r\nlist=a, b\r\n";
        // A file with ambient keys and a report of its own, so that a save meets keys it may not
        // write itself.
        const QByteArray otherLayout = "[Settings]\ncalRefAmbient0=3\ncalNbPointAmbient=2\ncalValidReport=old\n";
        for (const char *contents : {"every channel", "no humidity", "empty", "texts"}) {
            QTest::addRow("%s, new file", contents) << contents << false << QByteArray();
            QTest::addRow("%s, over a bench file", contents) << contents << false << bench;
        }
        QTest::newRow("every channel, over the other layout") << "every channel" << false << otherLayout;
        for (const char *contents : {"HT with ambient", "HT without ambient"}) {
            QTest::addRow("%s, new file", contents) << contents << true << QByteArray();
            QTest::addRow("%s, over a bench file", contents) << contents << true << bench;
            QTest::addRow("%s, over the other layout", contents) << contents << true << otherLayout;
        }
    }
    void savedBytesAsTheToolkitWrites()
    {
        QFETCH(QString, contents);
        QFETCH(bool, ht);
        QFETCH(QByteArray, existing);
        const QString folder = RowFolder("bytes");
        settingStruct s = Contents(contents);
        s.CalHomePath = folder + QStringLiteral("/program");
        // The path is asked from CFile before saving, so that the earlier file can be put exactly
        // where the save will look for it.
        const QString path = CFile::CalFilePath(s, false);
        if (!existing.isEmpty())
            PutFile(path, existing);
        CFile file(nullptr);
        QString saved;
        QVERIFY2(ht ? file.SaveCalHT(&s, false, &saved) : file.SaveCal(&s, false, &saved), qPrintable(file.LastError()));
        QCOMPARE(saved, path);

        const QString copy = folder + QStringLiteral("/toolkit/calibration.ini");
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // Both sides start from the same bytes. Any difference afterwards comes from the way they
        // write.
        if (!existing.isEmpty())
            PutFile(copy, existing);
        {
            QSettings toolkit(copy, QSettings::IniFormat);
            // The same keys and values the program stores for this layout, here written through
            // QSettings, so that only the file format is compared.
            const IniFile::Values values = CalibrationLayout::FileValues(s, ht);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                toolkit.setValue(it.key(), it.value());
            // sync() writes the file at once, so that status() can report a failed write. The
            // store is gone at the closing brace, before the bytes are read.
            toolkit.sync();
            QCOMPARE(toolkit.status(), QSettings::NoError);
        }
        QCOMPARE(FileBytes(path), FileBytes(copy));

        // An earlier file leaves keys of its own in the result, such as the bench file's table
        // with two points. Loading that would not give the saved block, so only new files go on
        // from here.
        if (!existing.isEmpty())
            return;
        // The block a load gives: the report on one line; the HT layout's
        // probe in the temperature channel too.
        settingStruct expected = s;
        expected.calValidReport.replace(QLatin1Char('\n'), QLatin1String("; "));
        // LoadCalHT copies the probe into the temperature arrays, which s itself does not have
        // filled; the expected block needs the same copy.
        if (ht) {
            std::copy(std::begin(s.calRefHT), std::end(s.calRefHT), expected.calRef);
            std::copy(std::begin(s.calLoggHT), std::end(s.calLoggHT), expected.calLogg);
            std::copy(std::begin(s.calCoeffHT), std::end(s.calCoeffHT), expected.calCoeff);
            std::copy(std::begin(s.calAdjHT), std::end(s.calAdjHT), expected.calAdj);
            std::copy(std::begin(s.calNewErrHT), std::end(s.calNewErrHT), expected.calNewErr);
            std::copy(std::begin(s.calNewValHT), std::end(s.calNewValHT), expected.calNewVal);
        }
        // Starting from marked values shows whatever the load fails to set or clear.
        settingStruct back = Marked();
        QVERIFY2(ht ? file.LoadCalHT(path, &back) : file.LoadCal(path, &back), qPrintable(file.LastError()));
        QCOMPARE(Block(back), Block(expected));
    }

    // A file loads as the toolkit's INI store reads it: the same block as from
    // the plain file that store writes of what it read, and refused when that
    // store refuses it (a section name not closed, no section "Settings").
    void loadsAsTheToolkitReads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("line ends CRLF, comments, [General] keys")
            << QByteArray("; made by the bench\r\n[General]\r\nversion=2\r\n\r\n[Settings]\r\nsensorId=AB12\r\n"
                          "calNbPoint=3\r\ncalRef0=-20.5\r\n; a note\r\ncalCoeff1=1.0000001\r\ncalNbPointAmbient=2\r\n"
                          "calCoeffAmbient0=0.5\r\n[calTable]\r\ncalNbPoint=2\r\ncalRef0=1.5\r\ncalLogg1=-2\r\n")
            << true;
        QTest::newRow("line ends CR alone")
            << QByteArray("[Settings]\rsensorId=AB12\rcalNbPoint=3\rcalRef1=7.25\r") << true;
        // Which of the two calRef0 lines wins is not written down here; the toolkit's own answer
        // decides, and CFile has to agree with it.
        QTest::newRow("spaces around keys and values, a key given twice")
            << QByteArray("[Settings]\n  sensorId =  AB12  \ncalRef0 = 1\ncalRef0=2\n\tcalCoeff0\t=\t0.5\t\n") << true;
        // The report holds escaped quotes, \x41 for the letter A, a tab, and loose text after the
        // closing quote.
        QTest::newRow("quoted texts, escapes and commas")
            << QByteArray("[Settings]\nsensorId=\"A,B\"\ncalValidReport=\"fit ok; \\\"q\\\" \\x41\\t\" tail\n"
                          "calDate=03/10/2025\ncalDue=\"03/10/2026\"\n")
            << true;
        QTest::newRow("an unquoted list") << QByteArray("[Settings]\ncalValidReport=one, two ,three\ncalNbPoint=2\n")
                                          << true;
        // The first three bytes are the UTF-8 byte-order mark; taken as text, they would spoil the
        // section name behind them.
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xef\xbb\xbf[Settings]\nsensorId=Z\xc3\xbcrich-\xce\x94\ncalRef0=1\n") << true;
        // %52 is R and %49 is I, so the keys are calRef0 and sensorId once decoded.
        QTest::newRow("keys with escapes") << QByteArray("[Settings]\ncal%52ef0=4.5\nsensor%49d=X\n") << true;
        // The toolkit's typed values: @String(S1) stands for S1, the doubled @ for a single one,
        // and @Invalid() for no value at all.
        QTest::newRow("typed values") << QByteArray("[Settings]\nsensorId=@String(S1)\ncalValidReport=@@at\ncalRef0=@Invalid()\n")
                                      << true;
        QTest::newRow("a line without a key") << QByteArray("[Settings]\nsensorId=Q1\nno key here\ncalNbPoint=3\n")
                                              << true;
        QTest::newRow("a section twice")
            << QByteArray("[Settings]\nsensorId=Q1\n[calTable]\ncalNbPoint=1\n[Settings]\ncalNbPoint=3\n") << true;
        // Section names are compared with their case, so "settings" is not the section looked for.
        QTest::newRow("section name in another case") << QByteArray("[settings]\nsensorId=Q1\n") << false;
        QTest::newRow("a section name not closed")
            << QByteArray("[Settings]\nsensorId=Q1\n[calTable\ncalNbPoint=2\n") << false;
        // Keys before any section header belong to the general group, so the file has no section
        // Settings.
        QTest::newRow("keys only under [General]") << QByteArray("sensorId=Q1\ncalNbPoint=3\n") << false;
    }
    void loadsAsTheToolkitReads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const QString folder = RowFolder("reads");
        const QString path = folder + QStringLiteral("/given.ini");
        PutFile(path, bytes);
        const QString plain = folder + QStringLiteral("/plain.ini");
        bool toolkitAccepts = false;
        {
            // The given file is only read; what the toolkit understood goes key by key into a
            // plain file without oddities. The brace ends both stores, which writes the plain file
            // out before CFile opens it.
            const QSettings given(path, QSettings::IniFormat);
            toolkitAccepts = given.status() == QSettings::NoError && given.childGroups().contains(QStringLiteral("Settings"));
            QSettings out(plain, QSettings::IniFormat);
            for (const QString &key : given.allKeys())
                out.setValue(key, given.value(key));
        }
        // Checks the row's own column against the toolkit, so that a wrong expectation fails here
        // and is not blamed on CFile.
        QCOMPARE(toolkitAccepts, accepted);
        for (bool ht : {false, true}) {
            settingStruct fromGiven = Marked();
            settingStruct fromPlain = Marked();
            CFile file(nullptr);
            const bool loaded = ht ? file.LoadCalHT(path, &fromGiven) : file.LoadCal(path, &fromGiven);
            QVERIFY2(loaded == accepted, qPrintable(file.LastError()));
            if (!accepted) {
                QCOMPARE(file.LastError(), QStringLiteral("This is no calibration file: %1").arg(path));
                // Marked gives the same values on every call, so a new one can stand for the block
                // before the load.
                QCOMPARE(Changed(Marked(), fromGiven), QStringList());
                continue;
            }
            QVERIFY(ht ? file.LoadCalHT(plain, &fromPlain) : file.LoadCal(plain, &fromPlain));
            QCOMPARE(Block(fromGiven), Block(fromPlain));
            // Two blocks that were both left untouched would also be equal; this makes sure the
            // load took something over.
            QVERIFY(Changed(Marked(), fromGiven).size() > 0);
        }
    }

    // The high-temperature layout, written and read.
    void htLayout()
    {
        QTemporaryDir dir;
        settingStruct s;
        s.CalHomePath = dir.path();
        s.sensorId = QStringLiteral("HT1");
        // The degree and the status are set although this layout does not store them, so that
        // their absence from the file means something.
        s.calNbPoint = 4;
        s.calNbPointAmbient = 0;
        s.calPolyDegree = 3;
        s.calValidStatus = 5;
        for (int i = 0; i < 32; ++i) {
            s.calRefHT[i] = 100 + i;
            s.calCoeffHT[i] = i + 0.5;
            s.calRefAmbient[i] = 20 + i;
        }
        CFile file(nullptr);
        QVERIFY(file.SaveCalHT(&s, false));
        const QString path = dir.filePath(QStringLiteral("HT1.ini"));
        const QStringList keys = PythonKeys(path);
        // The probe stands under the ordinary name calRef: entry 6 is 100 + 6. The ambient count
        // is written even when it is 0.
        QVERIFY(keys.contains("Settings/calRef6=106"));
        QVERIFY(keys.contains("Settings/calCoeff0=0.5"));
        QVERIFY(keys.contains("Settings/calNbPointAmbient=0"));
        for (const QString &line : keys) {
            // The probe has seven entries in the file, 0 to 6, although all 32 were filled.
            QVERIFY2(!line.startsWith("Settings/calRef7="), qPrintable(line));
            // "Ambient0" finds ambient entries but not the count line, where an equals sign stands
            // before the 0.
            QVERIFY2(!line.contains("Ambient0"), qPrintable(line));
            QVERIFY2(!line.contains("calValid") && !line.contains("calPolyDegree") && !line.contains("Hum"),
                     qPrintable(line));
        }

        // The ordinary reader takes the probe into the temperature channel; entry
        // 7 and the validity results become 0.
        settingStruct plain = Marked();
        QVERIFY(file.LoadCal(path, &plain));
        QCOMPARE(plain.calRef[6], 106.0);
        QCOMPARE(plain.calRef[7], 0.0);
        QCOMPARE(plain.calValidStatus, 0);
        QCOMPARE(plain.calPolyDegree, 0);

        // The HT reader copies all 32 probe entries; what the file does not
        // hold (entries beyond it, humidity, the validity results of another
        // file) is cleared, never kept from the block loaded before.
        settingStruct ht = Marked();
        QVERIFY(file.LoadCalHT(path, &ht));
        // Beyond entry 6 both sides are 0. They started out different, 100 + i against 300 + i, so
        // equality shows a real copy.
        for (int i = 0; i < 32; ++i) {
            QCOMPARE(ht.calRef[i], ht.calRefHT[i]);
            QCOMPARE(ht.calCoeff[i], ht.calCoeffHT[i]);
        }
        QCOMPARE(ht.calRef[20], 0.0);
        QCOMPARE(ht.calCoeffHumC0, 0.0);
        QCOMPARE(ht.calValidStatus, 0);
        QCOMPARE(ht.calNbPointHum, 0);
        QCOMPARE(ht.calNbPointAmbient, 0);
        QCOMPARE(ht.calCoeffAmbient[0], 0.0);

        // With ambient points and no humidity keys both terms read 0.
        s.calNbPointAmbient = 2;
        // Saves over the same file, which now gains the ambient entries. Seven are written for a
        // count of two; entry 6 is 20 + 6 = 26.
        QVERIFY(file.SaveCalHT(&s, false));
        QVERIFY(PythonKeys(path).contains("Settings/calRefAmbient6=26"));
        settingStruct ambient = Marked();
        QVERIFY(file.LoadCalHT(path, &ambient));
        QCOMPARE(ambient.calNbPointAmbient, 2);
        QCOMPARE(ambient.calRefAmbient[6], 26.0);
        // The marked block had 9.5 and 8.5 here, so the zeros come from the load.
        QCOMPARE(ambient.calCoeffHumC0, 0.0);
        QCOMPARE(ambient.calCoeffHumC1, 0.0);
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestCalFiles)
#include "tst_calfiles.moc"
