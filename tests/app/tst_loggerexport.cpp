// Text and CSV export of the data table: layouts, separators, decimal comma,
// quoting, formula texts, Latin-1 or UTF-8, failures.
#include "kit/testmain.h"

#include "app/cfile.h"
#include "app/exportcell.h"
#include "platform/clock.h"
#include "shared/tablerows.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Writes small, fixed logger tables through CFile's text and CSV export and compares the result
// byte for byte, or as Python's csv module reads it. Specs() and Rows() build the head rows and
// the table, a test changes single cells where it needs to, and Export() writes them into a shared
// temporary folder and hands back the bytes. The clock is set before each test, because the first
// line of an export carries the current time. Further tests call the formula rule directly,
// provoke failed writes, and ask ExportIsOf() whether a written file belongs to a given logger.
class TestLoggerExport : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests of the object and is removed with it. Tests reuse names such as
    // "s.csv" and "e.csv" from row to row, so an export has to replace the file of the row before.
    QTemporaryDir m_dir;

    // Five head rows in a fixed order, which the tests index: 0 is the device name, 1 the serial
    // number, 4 the description. Time zone and firmware version are handed over as well but are
    // absent from the expected files, so the fixture also shows that they are left out. The umlaut
    // in the device name gives each head a character outside ASCII.
    static QList<specStruct> Specs(const QString &description)
    {
        QList<specStruct> specs;
        const QStringList labels{"Device Name:", "Serial Number:", "Time Zone:", "Firmware Version:",
                                 "Description:"};
        const QStringList values{QString::fromUtf8("Kühlraum 2"), "SN-0042", "Europe/Berlin", "1.05", description};
        for (int i = 0; i < labels.size(); ++i) {
            specStruct spec;
            spec.label = labels.at(i);
            spec.values = QStringList{values.at(i)};
            specs.append(spec);
        }
        return specs;
    }

    // Rows 90 minutes apart from 23:30, so the second one falls on the next day at 01:00 and shows
    // that the date column follows. Readings go down from 25.50 by one, the second channel goes up
    // from 40.0 by one and is left empty unless asked for. Column titles are set on the first row
    // alone, and their single "Time" becomes the two columns Date and Time in the file.
    static QList<tableListMultiStruct> Rows(int count, bool second)
    {
        QList<tableListMultiStruct> rows;
        const QDateTime start(QDate(2026, 3, 4), QTime(23, 30, 0));
        for (int i = 0; i < count; ++i) {
            tableListMultiStruct row;
            if (i == 0)
                row.columnTitles = QStringList{"#", "Elapsed", "Time", QString::fromUtf8("Internal T.°C")};
            row.dateTime = start.addSecs(i * 5400);
            // Elapsed time is held as a date counted from midnight of 1 January 2000. It runs ten
            // times as fast as the row's own time, so the two columns can't be mixed up unnoticed:
            // row 1 gives 5400 * 10 = 54000 s, written as "000 15:00:00", while its clock time is
            // 01:00:00.
            row.elapsed = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(i * 5400LL * 10);
            row.cellText = QStringList{QString::number(25.5 - i, 'f', 2)};
            if (second)
                row.cellText2 = QStringList{QString::number(40 + i, 'f', 1)};
            rows.append(row);
        }
        return rows;
    }

    // Selects the loggers 0 to selected - 1; with one selected the head rows are written, with two
    // or three they are not. A failed save or an unreadable file comes back as a marker text
    // instead of bytes, so a comparison with expected content fails and shows which of the two
    // happened.
    QByteArray Export(const QString &name, int selected, const QList<tableListMultiStruct> &rows,
                      const QList<specStruct> &specs, int sep, int dec)
    {
        QList<int> selection;
        for (int i = 0; i < selected; ++i)
            selection << i;
        // The export takes pointers to non-const lists, so it gets copies and the caller's lists
        // stay as they were built.
        QList<tableListMultiStruct> r = rows;
        QList<specStruct> s = specs;
        CFile file(nullptr);
        const QString path = m_dir.filePath(name);
        if (!file.SaveLoggerTxtFile(path, &selection, &r, &s, sep, dec))
            return QByteArray("<failed>");
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    // An empty string when python3 is not on the path; the tests that need it skip themselves
    // then.
    static QString Python() { return QStandardPaths::findExecutable(QStringLiteral("python3")); }

    // The rows of an exported file as Python's csv module reads them.
    QJsonArray ReadWithPython(const QString &name, const QString &delimiter,
                              const QString &encoding = QStringLiteral("latin-1"))
    {
        // With -c the arguments after the script start at sys.argv[1]: path, delimiter, encoding.
        // newline='' leaves line ends to the csv module, which needs that for breaks inside quoted
        // cells. json.dumps escapes characters outside ASCII, so the output reads the same
        // whatever encoding the console has.
        const QString script = QStringLiteral(
            "import csv, json, sys\n"
            "rows = list(csv.reader(open(sys.argv[1], encoding=sys.argv[3], newline=''), delimiter=sys.argv[2]))\n"
            "print(json.dumps(rows))\n");
        QProcess process;
        process.start(Python(), {QStringLiteral("-c"), script, m_dir.filePath(name), delimiter, encoding});
        // A start that fails, a run over 30 s and a script error all give an empty array, which
        // the callers notice when they compare the number of rows.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QJsonArray();
        return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    }

private slots:
    // Runs before each test and each data row. This time is what the expected "05/03/26 08:09:10"
    // in the first line stands on.
    void init() { Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(8, 9, 10))); }
    void cleanup() { Clock::Reset(); }

    // Semicolon and decimal point, one logger. Each table line ends with a separator, the head
    // rows do not, and the first line keeps its tab even in a CSV file. The literal is split after
    // \xb0 because the C that follows is a hexadecimal digit and would otherwise be taken into the
    // escape.
    void csvLayout()
    {
        const QByteArray bytes = Export("a.csv", 1, Rows(2, false), Specs("Truck 7"), 1, 0);
        QCOMPARE(bytes, QByteArray("File Created at:\t05/03/26 08:09:10\r\n"
                                   "Device Name:;K\xfchlraum 2\r\n"
                                   "Serial Number:;SN-0042\r\n"
                                   "Description:;Truck 7\r\n"
                                   "#;Elapsed;Date;Time;Internal T.\xb0" "C;\r\n"
                                   "1;000 00:00:00;04/03/2026;23:30:00;25.50;\r\n"
                                   "2;000 15:00:00;05/03/2026;01:00:00;24.50;\r\n"));
    }

    // Asks for semicolon and decimal comma (1, 1) and still expects tabs and "25.50": in a .txt
    // file neither setting has an effect. The runs of two and three tabs line the columns up and
    // are part of the expected bytes.
    void textLayout()
    {
        const QByteArray bytes = Export("a.txt", 1, Rows(1, true), Specs("Truck 7"), 1, 1);
        QCOMPARE(bytes, QByteArray("File Created at:\t05/03/26 08:09:10\r\n"
                                   "Device Name:\tK\xfchlraum 2\r\n"
                                   "Serial Number:\tSN-0042\r\n"
                                   "Description:\tTruck 7\r\n"
                                   "#\tElapsed\t\t\tDate\t\tTime\t\tInternal T.\xb0" "C\t\r\n"
                                   "1\t000 00:00:00\t04/03/2026\t23:30:00\t25.50\t\t\t40.0\t\r\n"));
    }

    // With two loggers selected the head rows are gone and the table follows the first line
    // directly. The gap before the second reading grows from three tabs to four, and the line ends
    // with two tabs instead of one.
    void textLayoutTwoLoggers()
    {
        const QByteArray bytes = Export("b.txt", 2, Rows(1, true), Specs("x"), 1, 0);
        QCOMPARE(bytes, QByteArray("File Created at:\t05/03/26 08:09:10\r\n"
                                   "#\tElapsed\t\t\tDate\t\tTime\t\tInternal T.\xb0" "C\t\r\n"
                                   "1\t000 00:00:00\t04/03/2026\t23:30:00\t25.50\t\t\t\t40.0\t\t\r\n"));
    }

    // Index 0 is tab, 1 semicolon, 2 comma, 3 blank; an index outside that range, such as 4 or -1,
    // falls back to the semicolon. For the decimal mark 1 means comma, and 0 or 2 leave the point.
    void separators_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("dec");
        QTest::addColumn<QByteArray>("columnLine");
        QTest::addColumn<QByteArray>("dataLine");
        QTest::newRow("tab") << "s.csv" << 0 << 0 << QByteArray("#\tElapsed\tDate\tTime\tInternal T.\xb0" "C\t")
                             << QByteArray("1\t000 00:00:00\t04/03/2026\t23:30:00\t25.50\t");
        QTest::newRow("comma") << "s.csv" << 2 << 0 << QByteArray("#,Elapsed,Date,Time,Internal T.\xb0" "C,")
                               << QByteArray("1,000 00:00:00,04/03/2026,23:30:00,25.50,");
        // A blank as separator also occurs inside cells, so "000 00:00:00" and the column title
        // have to be quoted to stay one cell each.
        QTest::newRow("space") << "s.csv" << 3 << 0 << QByteArray("# Elapsed Date Time \"Internal T.\xb0" "C\" ")
                               << QByteArray("1 \"000 00:00:00\" 04/03/2026 23:30:00 25.50 ");
        QTest::newRow("index 4") << "s.csv" << 4 << 0 << QByteArray("#;Elapsed;Date;Time;Internal T.\xb0" "C;")
                                 << QByteArray("1;000 00:00:00;04/03/2026;23:30:00;25.50;");
        QTest::newRow("index -1") << "s.csv" << -1 << 0 << QByteArray("#;Elapsed;Date;Time;Internal T.\xb0" "C;")
                                  << QByteArray("1;000 00:00:00;04/03/2026;23:30:00;25.50;");
        // The decimal comma reaches the column title too: the point in "Internal T.°C" changes
        // just as the one in 25.50 does.
        QTest::newRow("decimal comma") << "s.csv" << 1 << 1 << QByteArray("#;Elapsed;Date;Time;Internal T,\xb0" "C;")
                                       << QByteArray("1;000 00:00:00;04/03/2026;23:30:00;25,50;");
        QTest::newRow("decimal index 2") << "s.csv" << 1 << 2 << QByteArray("#;Elapsed;Date;Time;Internal T.\xb0" "C;")
                                         << QByteArray("1;000 00:00:00;04/03/2026;23:30:00;25.50;");
        // Separator and decimal mark are the same character here. The point is replaced first and
        // the cell is quoted for what it then contains: 25.50 becomes 25,50 and is written as
        // "25,50". Quoting before the replacement would split the reading into two cells.
        QTest::newRow("comma and decimal comma") << "s.csv" << 2 << 1
                                                 << QByteArray("#,Elapsed,Date,Time,\"Internal T,\xb0" "C\",")
                                                 << QByteArray("1,000 00:00:00,04/03/2026,23:30:00,\"25,50\",");
        QTest::newRow("upper-case .CSV is CSV") << "s.CSV" << 2 << 1
                                                << QByteArray("#,Elapsed,Date,Time,\"Internal T,\xb0" "C\",")
                                                << QByteArray("1,000 00:00:00,04/03/2026,23:30:00,\"25,50\",");
    }

    void separators()
    {
        QFETCH(QString, name);
        QFETCH(int, sep);
        QFETCH(int, dec);
        QFETCH(QByteArray, columnLine);
        QFETCH(QByteArray, dataLine);
        // Two loggers are selected so that no head rows come in between. Splitting at the line
        // feed gives four parts: first line, column titles, one data row and the empty rest after
        // the last line end. Each part keeps its carriage return, which the comparisons add back.
        const QList<QByteArray> lines = Export(name, 2, Rows(1, false), {}, sep, dec).split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(1), columnLine + '\r');
        QCOMPARE(lines.at(2), dataLine + '\r');
    }

    // Without rows the column titles are missing as well and "No data..." takes the place of the
    // table. The head rows still follow the number of loggers: written for one, left out for
    // three.
    void noData()
    {
        QCOMPARE(Export("n.csv", 1, {}, Specs("d"), 1, 0),
                 QByteArray("File Created at:\t05/03/26 08:09:10\r\nDevice Name:;K\xfchlraum 2\r\n"
                            "Serial Number:;SN-0042\r\nDescription:;d\r\nNo data...\r\n"));
        // A list of two head rows has no fifth entry; the description line is then left out
        // instead of being written empty.
        QCOMPARE(Export("n.csv", 1, {}, Specs("d").mid(0, 2), 1, 0),
                 QByteArray("File Created at:\t05/03/26 08:09:10\r\nDevice Name:;K\xfchlraum 2\r\n"
                            "Serial Number:;SN-0042\r\nNo data...\r\n"));
        QCOMPARE(Export("n.csv", 3, {}, Specs("d"), 1, 0),
                 QByteArray("File Created at:\t05/03/26 08:09:10\r\nNo data...\r\n"));
    }

    // A file whose texts are all Latin-1 keeps its Latin-1 bytes; one character
    // outside it, wherever it stands, makes the whole file UTF-8 (no byte-order
    // mark), never "?".
    void encoding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("utf8");
        const QString chinese = QString::fromUtf8("冷库 é");
        QTest::newRow("Latin-1 csv") << "e.csv" << QString::fromUtf8("Kühl é") << "T" << "25.50" << false;
        QTest::newRow("Latin-1 text") << "e.txt" << QString::fromUtf8("Kühl é") << "T" << "25.50" << false;
        QTest::newRow("Chinese description csv") << "e.csv" << chinese << "T" << "25.50" << true;
        QTest::newRow("Chinese description text") << "e.txt" << chinese << "T" << "25.50" << true;
        QTest::newRow("Vietnamese column title") << "e.csv" << "d" << QString::fromUtf8("Nhiệt độ") << "25.50" << true;
        QTest::newRow("reading text") << "e.csv" << "d" << "T" << QString::fromUtf8("25.50 ≥") << true;
    }
    void encoding()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, title);
        QFETCH(QString, reading);
        QFETCH(bool, utf8);
        QList<tableListMultiStruct> rows = Rows(1, false);
        rows[0].columnTitles = QStringList{"#", "Elapsed", "Time", title};
        rows[0].cellText = QStringList{reading};
        const QByteArray bytes = Export(name, 1, rows, Specs(description), 1, 0);
        // The separator follows the file name, as in the writer: index 1 gives a semicolon in a
        // CSV file and has no effect in a text file.
        const QString separator = name.endsWith(QLatin1String(".csv")) ? QStringLiteral(";") : QStringLiteral("\t");
        const QString text = QStringLiteral("Device Name:") + separator + QString::fromUtf8("Kühlraum 2\r\n")
                             + QStringLiteral("Serial Number:") + separator + QStringLiteral("SN-0042\r\n")
                             + QStringLiteral("Description:") + separator + description + QStringLiteral("\r\n");
        // No byte-order mark: the file starts with its first line.
        QVERIFY(bytes.startsWith("File Created at:\t05/03/26 08:09:10\r\n"));
        QVERIFY(bytes.contains(utf8 ? text.toUtf8() : text.toLatin1()));
        QVERIFY(bytes.contains(utf8 ? title.toUtf8() : title.toLatin1()));
        QVERIFY(bytes.contains(utf8 ? reading.toUtf8() : reading.toLatin1()));
        // Converting to Latin-1 puts a question mark in place of a character it lacks. None of the
        // texts used here contains one, so a single "?" means that a character was lost.
        QVERIFY(!bytes.contains('?'));
        // Bytes that are not valid UTF-8 turn into replacement characters when decoded and would
        // come back different. This catches a file that mixes both encodings, for example the "ü"
        // of the device name left as one Latin-1 byte beside a Chinese description.
        if (utf8)
            QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes);
    }

    // A Chinese description reads back whole with Python's csv module.
    void chineseExportReadByPython()
    {
        if (Python().isEmpty())
            QSKIP("python3 is not installed");
        // Holds the separator and double quotes next to the Chinese characters, so quoting and
        // UTF-8 are tested in the same cell.
        const QString description = QString::fromUtf8("冷藏車 7; \"北\"");
        if (Export("zh.csv", 1, Rows(2, true), Specs(description), 1, 0) == "<failed>")
            QFAIL("export failed");
        const QJsonArray rows = ReadWithPython(QStringLiteral("zh.csv"), QStringLiteral(";"), QStringLiteral("utf-8"));
        // First line, three head rows, column titles and two data rows. The table rows read back
        // with an empty last field, because their lines end with a separator.
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows.at(1).toArray().toVariantList(),
                 (QVariantList{"Device Name:", QString::fromUtf8("Kühlraum 2")}));
        QCOMPARE(rows.at(3).toArray().toVariantList(), (QVariantList{"Description:", description}));
        QCOMPARE(rows.at(4).toArray().toVariantList(),
                 (QVariantList{"#", "Elapsed", "Date", "Time", QString::fromUtf8("Internal T.°C"), ""}));
        QCOMPARE(rows.at(6).toArray().toVariantList(),
                 (QVariantList{"2", "000 15:00:00", "05/03/2026", "01:00:00", "24.50", "41.0", ""}));
    }

    void csvReadByPython_data()
    {
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("dec");
        QTest::addColumn<QString>("delimiter");
        QTest::newRow("semicolon") << 1 << 0 << ";";
        QTest::newRow("comma, decimal comma") << 2 << 1 << ",";
        QTest::newRow("tab") << 0 << 0 << "\t";
        QTest::newRow("space, decimal comma") << 3 << 1 << " ";
    }

    void csvReadByPython()
    {
        QFETCH(int, sep);
        QFETCH(int, dec);
        QFETCH(QString, delimiter);
        if (Python().isEmpty())
            QSKIP("python3 is not installed");
        // Contains each of the four delimiters of the data rows, semicolon, comma, tab and blank,
        // and double quotes besides. Whichever one is in use, the description has to be quoted to
        // come back as one field.
        const QString description = QStringLiteral("Truck; 7, \"north\"\tdock");
        if (Export("p.csv", 1, Rows(2, true), Specs(description), sep, dec) == "<failed>")
            QFAIL("export failed");
        const QJsonArray rows = ReadWithPython(QStringLiteral("p.csv"), delimiter);
        QCOMPARE(rows.size(), 7);
        // The first line is the fixed "File Created at:" and a tab, whatever the
        // separator: with a space it reads as several fields.
        QStringList first;
        // Joining the fields with the same delimiter restores the line as it was written, however
        // many pieces it was read as.
        for (const QJsonValue &field : rows.at(0).toArray())
            first << field.toString();
        QVERIFY(first.join(delimiter).startsWith(QStringLiteral("File Created at:")));
        QCOMPARE(rows.at(1).toArray().toVariantList(),
                 (QVariantList{"Device Name:", QString::fromUtf8("Kühlraum 2")}));
        QCOMPARE(rows.at(3).toArray().toVariantList(), (QVariantList{"Description:", description}));
        const QString point = dec == 1 ? QStringLiteral(",") : QStringLiteral(".");
        QCOMPARE(rows.at(4).toArray().toVariantList(),
                 (QVariantList{"#", "Elapsed", "Date", "Time", QString::fromUtf8("Internal T%1°C").arg(point), ""}));
        QCOMPARE(rows.at(6).toArray().toVariantList(),
                 (QVariantList{"2", "000 15:00:00", "05/03/2026", "01:00:00", "24" + point + "50",
                               "41" + point + "0", ""}));
    }

    // A text that begins with =, +, -, @, a tab or a carriage return gets an apostrophe in front,
    // unless it is a plain number or made of dashes alone. A bookmarked value is judged by what
    // stands between its arrows, so "--> -5.00 <--" stays and "--> =1+1 <--" is changed. The
    // number has to be the whole text: "-5.00 C", or a number followed by a line break, is changed
    // too. A sign inside the text or after a leading blank changes nothing.
    void formulaTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("sum") << "=SUM(1)" << "'=SUM(1)";
        QTest::newRow("hyperlink") << "=HYPERLINK(\"http://x\",\"y\")" << "'=HYPERLINK(\"http://x\",\"y\")";
        QTest::newRow("plus command") << "+1+cmd|' /C calc'!A0" << "'+1+cmd|' /C calc'!A0";
        QTest::newRow("minus formula") << "-2+3" << "'-2+3";
        QTest::newRow("at") << "@SUM(1)" << "'@SUM(1)";
        QTest::newRow("tab first") << "\t=1" << "'\t=1";
        QTest::newRow("carriage return first") << "\r=1" << "'\r=1";
        QTest::newRow("reading at the sensor's floor") << "-----" << "-----";
        QTest::newRow("bookmarked value") << "--> -5.00 <--" << "--> -5.00 <--";
        QTest::newRow("bookmarked floor") << "--> ----- <--" << "--> ----- <--";
        QTest::newRow("formula in a bookmark's shape") << "--> =1+1 <--" << "'--> =1+1 <--";
        QTest::newRow("formula after dashes") << "--=1+1" << "'--=1+1";
        QTest::newRow("negative number") << "-5.00" << "-5.00";
        QTest::newRow("signed number") << "+3" << "+3";
        QTest::newRow("decimal comma number") << "-12,5" << "-12,5";
        QTest::newRow("exponent") << "-1e-3" << "-1e-3";
        QTest::newRow("number then text") << "-5.00 C" << "'-5.00 C";
        QTest::newRow("number then line break") << "-5.00\n=1" << "'-5.00\n=1";
        QTest::newRow("formula inside") << "Truck =SUM(1)" << "Truck =SUM(1)";
        QTest::newRow("blank first") << " =SUM(1)" << " =SUM(1)";
        QTest::newRow("placeholder") << "  -  " << "  -  ";
        QTest::newRow("empty") << "" << "";
    }
    // Calls the rule alone, without a file, so separators and quoting play no part in the expected
    // texts.
    void formulaTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(ExportCell::Neutralized(text), written);
    }

    // Every logger or user text of both layouts goes through the rule; the fixed
    // texts, numbers, dates and times keep their bytes.
    void formulaTextsInBothLayouts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("csv") << "f.csv"
                             << QByteArray("File Created at:\t05/03/26 08:09:10\r\n"
                                           "Device Name:;\"'=HYPERLINK(\"\"http://x\"\")\"\r\n"
                                           "Serial Number:;'+1+cmd|' /C calc'!A0\r\n"
                                           "Description:;'@SUM(1)\r\n"
                                           "#;Elapsed;Date;Time;'-T;\r\n"
                                           "1;000 00:00:00;04/03/2026;23:30:00;-5.00;'=1+1;\r\n");
        QTest::newRow("text") << "f.txt"
                              << QByteArray("File Created at:\t05/03/26 08:09:10\r\n"
                                            "Device Name:\t'=HYPERLINK(\"http://x\")\r\n"
                                            "Serial Number:\t'+1+cmd|' /C calc'!A0\r\n"
                                            "Description:\t'@SUM(1)\r\n"
                                            "#\tElapsed\t\t\tDate\t\tTime\t\t'-T\t\r\n"
                                            "1\t000 00:00:00\t04/03/2026\t23:30:00\t-5.00\t\t\t'=1+1\t\r\n");
    }
    // Puts a formula into each place a logger or user can fill: head rows, column title and second
    // reading. The first reading stays a real negative number, to show that the rule leaves it
    // alone in the same row.
    void formulaTextsInBothLayouts()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QList<specStruct> specs = Specs("@SUM(1)");
        specs[0].values = QStringList{"=HYPERLINK(\"http://x\")"};
        specs[1].values = QStringList{"+1+cmd|' /C calc'!A0"};
        QList<tableListMultiStruct> rows = Rows(1, true);
        rows[0].columnTitles = QStringList{"#", "Elapsed", "Time", "-T"};
        rows[0].cellText = QStringList{"-5.00"};
        rows[0].cellText2 = QStringList{"=1+1"};
        QCOMPARE(Export(name, 1, rows, specs, 1, 0), bytes);
    }

    // The apostrophe is part of the cell's content and comes back when the file is read, while the
    // reading -5.00 returns without one.
    void formulaTextsReadByPython()
    {
        if (Python().isEmpty())
            QSKIP("python3 is not installed");
        QList<tableListMultiStruct> rows = Rows(2, false);
        rows[1].cellText = QStringList{"-5.00"};
        QList<specStruct> specs = Specs("=SUM(1)");
        specs[0].values = QStringList{"-1+2"};
        if (Export("formula.csv", 1, rows, specs, 2, 0) == "<failed>")
            QFAIL("export failed");
        const QJsonArray read = ReadWithPython(QStringLiteral("formula.csv"), QStringLiteral(","));
        QCOMPARE(read.size(), 7);
        QCOMPARE(read.at(1).toArray().toVariantList(), (QVariantList{"Device Name:", "'-1+2"}));
        QCOMPARE(read.at(3).toArray().toVariantList(), (QVariantList{"Description:", "'=SUM(1)"}));
        QCOMPARE(read.at(6).toArray().toVariantList(),
                 (QVariantList{"2", "000 15:00:00", "05/03/2026", "01:00:00", "-5.00", ""}));
    }

    // A text that opens with a double quote is read as a quoted cell by a
    // spreadsheet, in both layouts: both quote it, so it reads back as written
    // and never as the formula inside.
    void openingQuoteReadsBackAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QByteArray>("serialLine");
        QTest::newRow("csv") << "q.csv" << ";" << QByteArray("Serial Number:;\"\"\"=2+5\"\"\"\r\n");
        QTest::newRow("text") << "q.txt" << "\t" << QByteArray("Serial Number:\t\"\"\"=2+5\"\"\"\r\n");
    }
    // The serial number "=2+5" with its quotes is written with each quote doubled and one more
    // pair around it, which makes three in a row at both ends. The bytes are checked before the
    // skip, so that part also runs where Python is missing.
    void openingQuoteReadsBackAsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, delimiter);
        QFETCH(QByteArray, serialLine);
        QList<specStruct> specs = Specs("\"+1\" truck");
        specs[1].values = QStringList{"\"=2+5\""};
        QList<tableListMultiStruct> rows = Rows(1, true);
        rows[0].cellText2 = QStringList{"\"=1+1\""};
        const QByteArray bytes = Export(name, 1, rows, specs, 1, 0);
        QVERIFY2(bytes.contains(serialLine), bytes.constData());
        if (Python().isEmpty())
            QSKIP("python3 is not installed");
        const QJsonArray read = ReadWithPython(name, delimiter);
        QCOMPARE(read.at(2).toArray().at(1).toString(), QStringLiteral("\"=2+5\""));
        QCOMPARE(read.at(3).toArray().at(1).toString(), QStringLiteral("\"+1\" truck"));
        // Searched for in the whole row instead of at a fixed place: the extra tabs of the text
        // layout read as empty fields and move the second reading to another index than in CSV.
        QVERIFY(read.at(5).toArray().toVariantList().contains(QStringLiteral("\"=1+1\"")));
    }

    // Two saves that can't succeed, one below a path that is a file and one onto a folder, have to
    // return false and leave an error text. The existing file must keep its content through both.
    void failedWriteKeepsThePreviousFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("keep.csv"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("previous");
        }
        QList<int> selection{0};
        QList<tableListMultiStruct> rows = Rows(3, false);
        QList<specStruct> specs = Specs("d");
        CFile file(nullptr);
        QVERIFY(!file.SaveLoggerTxtFile(path + QStringLiteral("/x.csv"), &selection, &rows, &specs, 1, 0));
        QVERIFY(!file.SaveLoggerTxtFile(m_dir.path(), &selection, &rows, &specs, 1, 0));
        QVERIFY(!file.LastError().isEmpty());
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), QByteArray("previous"));

        // A device that refuses writes is reported.
        QBuffer closed;
        // A buffer opened for reading refuses writes, which stands in for a failing device without
        // touching the disk. The same call on a writable buffer then succeeds and ends with the
        // third row, 25.5 - 2 = 23.50.
        closed.open(QIODevice::ReadOnly);
        QVERIFY(!file.WriteLoggerTxt(&closed, path, &selection, &rows, &specs, 1, 0));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(file.WriteLoggerTxt(&buffer, path, &selection, &rows, &specs, 1, 0));
        QVERIFY(buffer.data().endsWith("23.50;\r\n"));
    }

    // An export read back for whose it is: the values of the head rows it
    // wrote for one logger (device name, serial number, description) against
    // those of a logger, whatever language the labels were in and whichever
    // separator and decimal mark the file was written with.
    void anExportIsKnownByItsHeadRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("details");        // the export was written with the logger details above its table
        QTest::addColumn<bool>("german");         // its labels in German
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("dec");
        QTest::addColumn<QString>("written");      // the fifth row written: description, or trip number
        QTest::addColumn<QString>("serial");       // of the logger asking
        QTest::addColumn<QString>("fifth");        // its fifth row
        QTest::addColumn<bool>("known");

        const QString sn = QStringLiteral("SN-0042");
        // Holds a point and a semicolon, the characters that the decimal comma and the semicolon
        // separator act on, so the rows with both settings show that the comparison copes with
        // them.
        const QString batch = QStringLiteral("Freezer 2|Batch 1.17; north");
        const QString chinese = QString::fromUtf8("冷库 2|批次");
        QTest::newRow("text") << "k.txt" << 1 << true << false << 0 << 0 << batch << sn << batch << true;
        QTest::newRow("text, labels in German") << "k.txt" << 1 << true << true << 0 << 0 << batch << sn << batch
                                                << true;
        QTest::newRow("CSV, semicolon and decimal comma")
            << "k.csv" << 1 << true << false << 1 << 1 << batch << sn << batch << true;
        QTest::newRow("CSV, blank separator") << "k.csv" << 1 << true << true << 3 << 0 << batch << sn << batch
                                              << true;
        QTest::newRow("CSV, Chinese description, UTF-8")
            << "k.csv" << 1 << true << false << 2 << 0 << chinese << sn << chinese << true;
        QTest::newRow("text, the same trip") << "k.txt" << 1 << true << false << 0 << 0 << "3" << sn << "3" << true;
        QTest::newRow("text, another serial") << "k.txt" << 1 << true << false << 0 << 0 << batch << "SN-0043"
                                              << batch << false;
        QTest::newRow("CSV, another description")
            << "k.csv" << 1 << true << false << 1 << 1 << batch << sn << "Freezer 2|Batch 118" << false;
        QTest::newRow("text, another trip") << "k.txt" << 1 << true << false << 0 << 0 << "3" << sn << "4" << false;
        // An empty serial number identifies nobody: the answer is no, even though name and
        // description agree.
        QTest::newRow("text, no serial number to compare")
            << "k.txt" << 1 << true << false << 0 << 0 << batch << QString() << batch << false;
        QTest::newRow("text, without the logger details")
            << "k.txt" << 1 << false << false << 0 << 0 << batch << sn << batch << false;
        QTest::newRow("text, two loggers") << "k.txt" << 2 << true << false << 0 << 0 << batch << sn << batch
                                           << false;
        // Mixes both kinds of line break and has quotes at the start of its second line, so the
        // description takes up several lines of the file. The last two rows ask with just its
        // first line and with just the rest; neither part may count as the whole.
        const QString lines = QStringLiteral("Freezer 2|Batch 117\r\n\"north\"\nwall");
        QTest::newRow("text, a description over three lines")
            << "k.txt" << 1 << true << false << 0 << 0 << lines << sn << lines << true;
        QTest::newRow("CSV, a description over three lines, semicolon and decimal comma")
            << "k.csv" << 1 << true << true << 1 << 1 << lines << sn << lines << true;
        QTest::newRow("CSV, a description over three lines, another ending at its first break")
            << "k.csv" << 1 << true << false << 2 << 0 << lines << sn << "Freezer 2|Batch 117" << false;
        QTest::newRow("text, a description ending at the break of the one written")
            << "k.txt" << 1 << true << false << 0 << 0 << lines << sn << "\"north\"\nwall" << false;
    }
    void anExportIsKnownByItsHeadRows()
    {
        QFETCH(QString, name);
        QFETCH(int, selected);
        QFETCH(bool, details);
        QFETCH(bool, german);
        QFETCH(int, sep);
        QFETCH(int, dec);
        QFETCH(QString, written);
        QFETCH(QString, serial);
        QFETCH(QString, fifth);
        QFETCH(bool, known);
        QList<specStruct> specs = details ? Specs(written) : QList<specStruct>();
        // Without details the list is empty, and setting a label by index would reach past its
        // end.
        if (german && details) {
            const QStringList labels{"Gerätename:", "Seriennummer:", "Zeitzone:", "Firmware-Version:",
                                     "Beschreibung:"};
            for (int i = 0; i < labels.size(); ++i)
                specs[i].label = labels.at(i);
        }
        // A failed export would return its marker text and stop here; otherwise the rows that
        // expect "not known" could pass without a proper file.
        QVERIFY(Export(name, selected, Rows(3, false), specs, sep, dec).startsWith("File Created at:"));

        // The logger asking keeps its English labels, also against a file with German ones, so a
        // match can come from the values alone.
        QList<specStruct> asking = Specs(fifth);
        asking[1].values = QStringList{serial};
        QCOMPARE(CFile::ExportIsOf(m_dir.filePath(name), asking), known);
    }

    // Anything but an export of this writer is no logger's.
    void otherFilesAreNoLoggersExport_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another program's text") << QByteArray("Serial Number:\tSN-0042\r\n");
        QTest::newRow("head rows without line ends")
            << QByteArray("File Created at:\t01/06/24 12:00:00\r\nDevice Name:\tK\xfchlraum 2\r\n"
                          "Serial Number:\tSN-0042");
        // Name, serial number and description of the logger asked for all appear in this file, but
        // the device name line is over 8192 characters long. That alone has to be enough for a no.
        QTest::newRow("a head line longer than any written")
            << QByteArray("File Created at:\t01/06/24 12:00:00\r\nDevice Name:\t") + QByteArray(8192, 'x')
                   + QByteArray("\tK\xfchlraum 2\r\nSerial Number:\tSN-0042\r\nDescription:\td\r\n");
    }
    // Asks for the logger whose values the data rows borrow, description "d" included, so a file
    // is turned down for its form and not for a different serial number.
    void otherFilesAreNoLoggersExport()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(QStringLiteral("other.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QVERIFY(!CFile::ExportIsOf(path, Specs(QStringLiteral("d"))));
    }
};

// The class is defined in a source file and uses Q_OBJECT, so its generated moc code has to be
// included here, after the class.
VEXLO_TEST_MAIN(TestLoggerExport)
#include "tst_loggerexport.moc"
