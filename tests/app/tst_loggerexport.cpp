// Text and CSV export of the data table: layouts, separators, decimal comma,
// quoting, Latin-1, failures.
#include "kit/testmain.h"

#include "app/cfile.h"
#include "platform/clock.h"
#include "views/tablerows.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestLoggerExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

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

    static QList<tableListMultiStruct> Rows(int count, bool second)
    {
        QList<tableListMultiStruct> rows;
        const QDateTime start(QDate(2026, 3, 4), QTime(23, 30, 0));
        for (int i = 0; i < count; ++i) {
            tableListMultiStruct row;
            if (i == 0)
                row.columnTitles = QStringList{"#", "Elapsed", "Time", QString::fromUtf8("Internal T.°C")};
            row.dateTime = start.addSecs(i * 5400);
            row.elapsed = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addSecs(i * 5400LL * 10);
            row.cellText = QStringList{QString::number(25.5 - i, 'f', 2)};
            if (second)
                row.cellText2 = QStringList{QString::number(40 + i, 'f', 1)};
            rows.append(row);
        }
        return rows;
    }

    QByteArray Export(const QString &name, int selected, const QList<tableListMultiStruct> &rows,
                      const QList<specStruct> &specs, int sep, int dec)
    {
        QList<int> selection;
        for (int i = 0; i < selected; ++i)
            selection << i;
        QList<tableListMultiStruct> r = rows;
        QList<specStruct> s = specs;
        CFile file(nullptr);
        const QString path = m_dir.filePath(name);
        if (!file.SaveLoggerTxtFile(path, &selection, &r, &s, sep, dec))
            return QByteArray("<failed>");
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

private slots:
    void init() { Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(8, 9, 10))); }
    void cleanup() { Clock::Reset(); }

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

    void textLayoutTwoLoggers()
    {
        const QByteArray bytes = Export("b.txt", 2, Rows(1, true), Specs("x"), 1, 0);
        QCOMPARE(bytes, QByteArray("File Created at:\t05/03/26 08:09:10\r\n"
                                   "#\tElapsed\t\t\tDate\t\tTime\t\tInternal T.\xb0" "C\t\r\n"
                                   "1\t000 00:00:00\t04/03/2026\t23:30:00\t25.50\t\t\t\t40.0\t\t\r\n"));
    }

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
        QTest::newRow("space") << "s.csv" << 3 << 0 << QByteArray("# Elapsed Date Time \"Internal T.\xb0" "C\" ")
                               << QByteArray("1 \"000 00:00:00\" 04/03/2026 23:30:00 25.50 ");
        QTest::newRow("index 4") << "s.csv" << 4 << 0 << QByteArray("#;Elapsed;Date;Time;Internal T.\xb0" "C;")
                                 << QByteArray("1;000 00:00:00;04/03/2026;23:30:00;25.50;");
        QTest::newRow("index -1") << "s.csv" << -1 << 0 << QByteArray("#;Elapsed;Date;Time;Internal T.\xb0" "C;")
                                  << QByteArray("1;000 00:00:00;04/03/2026;23:30:00;25.50;");
        QTest::newRow("decimal comma") << "s.csv" << 1 << 1 << QByteArray("#;Elapsed;Date;Time;Internal T,\xb0" "C;")
                                       << QByteArray("1;000 00:00:00;04/03/2026;23:30:00;25,50;");
        QTest::newRow("decimal index 2") << "s.csv" << 1 << 2 << QByteArray("#;Elapsed;Date;Time;Internal T.\xb0" "C;")
                                         << QByteArray("1;000 00:00:00;04/03/2026;23:30:00;25.50;");
        QTest::newRow("comma and decimal comma") << "s.csv" << 2 << 1
                                                 << QByteArray("#,Elapsed,Date,Time,\"Internal T,\xb0" "C\",")
                                                 << QByteArray("1,000 00:00:00,04/03/2026,23:30:00,\"25,50\",");
        QTest::newRow("upper-case .CSV is text") << "s.CSV" << 2 << 1
                                                 << QByteArray("#\tElapsed\tDate\tTime\tInternal T.\xb0" "C\t")
                                                 << QByteArray("1\t000 00:00:00\t04/03/2026\t23:30:00\t25.50\t");
    }

    void separators()
    {
        QFETCH(QString, name);
        QFETCH(int, sep);
        QFETCH(int, dec);
        QFETCH(QByteArray, columnLine);
        QFETCH(QByteArray, dataLine);
        const QList<QByteArray> lines = Export(name, 2, Rows(1, false), {}, sep, dec).split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(1), columnLine + '\r');
        QCOMPARE(lines.at(2), dataLine + '\r');
    }

    void noData()
    {
        QCOMPARE(Export("n.csv", 1, {}, Specs("d"), 1, 0),
                 QByteArray("File Created at:\t05/03/26 08:09:10\r\nDevice Name:;K\xfchlraum 2\r\n"
                            "Serial Number:;SN-0042\r\nDescription:;d\r\nNo data...\r\n"));
        QCOMPARE(Export("n.csv", 1, {}, Specs("d").mid(0, 2), 1, 0),
                 QByteArray("File Created at:\t05/03/26 08:09:10\r\nDevice Name:;K\xfchlraum 2\r\n"
                            "Serial Number:;SN-0042\r\nNo data...\r\n"));
        QCOMPARE(Export("n.csv", 3, {}, Specs("d"), 1, 0),
                 QByteArray("File Created at:\t05/03/26 08:09:10\r\nNo data...\r\n"));
    }

    void nonLatin1BecomesQuestionMark()
    {
        QList<specStruct> specs = Specs("x");
        specs[0].values = QStringList{QString::fromUtf8("冷库 é")};
        const QByteArray bytes = Export("c.csv", 1, {}, specs, 1, 0);
        QVERIFY(bytes.contains("Device Name:;?? \xe9\r\n"));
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
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        const QString description = QStringLiteral("Truck; 7, \"north\"\tdock");
        if (Export("p.csv", 1, Rows(2, true), Specs(description), sep, dec) == "<failed>")
            QFAIL("export failed");
        const QString script = QStringLiteral(
            "import csv, json, sys\n"
            "rows = list(csv.reader(open(sys.argv[1], encoding='latin-1', newline=''), delimiter=sys.argv[2]))\n"
            "print(json.dumps(rows))\n");
        QProcess process;
        process.start(python, {QStringLiteral("-c"), script, m_dir.filePath("p.csv"), delimiter});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
        QCOMPARE(rows.size(), 7);
        // The first line is the fixed "File Created at:" and a tab, whatever the
        // separator: with a space it reads as several fields.
        QStringList first;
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
        closed.open(QIODevice::ReadOnly);
        QVERIFY(!file.WriteLoggerTxt(&closed, path, &selection, &rows, &specs, 1, 0));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(file.WriteLoggerTxt(&buffer, path, &selection, &rows, &specs, 1, 0));
        QVERIFY(buffer.data().endsWith("23.50;\r\n"));
    }
};

VEXLO_TEST_MAIN(TestLoggerExport)
#include "tst_loggerexport.moc"
