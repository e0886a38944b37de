// The production log: one line a run in the year's file of the production
// folder, fifteen columns whatever the texts hold, and a line not written said.
#include "kit/fakevolume.h"
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "app/startup.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "platform/clock.h"
#include "service/production/cproduction.h"
#include "service/production/productionlogindex.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Where each family keeps the fields the log reads: model, serial,
// description, version (major, minor, revision letter) and battery.
struct HeaderPlaces {
    // All but size and serialLength are byte offsets into the header image. Size is the length of
    // the whole image and serialLength the width of the serial field. The major and minor version
    // have no entry because Logger() writes them at bytes 2 and 3 for every family.
    int size, model, serial, serialLength, description, revision, battery;
};

// Any type other than q4Mu and q4Lcd gets the q4LcdMu layout. DriverOf() falls back the same way,
// so a family added to one switch must be added to the other, or the image and its driver
// disagree.
HeaderPlaces PlacesOf(quint16 type)
{
    switch (type) {
    case LoggerType::q4Mu:
        return {784, 244, 261, 17, 278, 328, 330};
    case LoggerType::q4Lcd:
        return {512, 164, 181, 17, 198, 286, 288};
    default:
        // The same offsets as q4Lcd, but a longer image and a serial field of 10 bytes instead of
        // 17.
        return {928, 164, 181, 10, 198, 286, 288};
    }
}

// The loggers built from these drivers are locals or temporaries of the test functions, so they
// are gone before cleanup() destroys the application passed in as parent.
std::shared_ptr<CLoggerDriver> DriverOf(quint16 type, QObject *parent)
{
    switch (type) {
    case LoggerType::q4Mu:
        return std::make_shared<Cq4Mu>(parent);
    case LoggerType::q4Lcd:
        return std::make_shared<Cq4Lcd>(parent);
    default:
        return std::make_shared<Cq4LcdMu>(parent);
    }
}

// A logger of the family, version 6.07B, 2.95 V, read at 08:00:00 on 5 March 2026.
loggerStruct Logger(quint16 type, QObject *parent, const QByteArray &model = "Model X",
                    const QByteArray &serial = "XJ1C0042", const QByteArray &description = "Cold room")
{
    const HeaderPlaces at = PlacesOf(type);
    auto driver = DriverOf(type, parent);
    // The version is spread over three places: 6 and 7 at bytes 2 and 3 and the letter at the
    // family's own offset, which the log prints as 6.07B. The battery is stored in hundredths of a
    // volt, so 295 is logged as 2.95. The text widths fill the gaps between the fields: for q4Mu
    // the model at 244 takes 17 bytes and ends where the serial starts, at 261.
    driver->Vexlo = Bytes(at.size)
                        .U8(0, 0xAA)
                        .U8(1, quint8(type))
                        .U8(2, 6)
                        .U8(3, 7)
                        .U8(at.revision, 'B')
                        .U16LE(at.battery, 295)
                        .Text(at.model, model, 17)
                        .Text(at.serial, serial, at.serialLength)
                        .Text(at.description, description, 33);
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    logger.loggerType = type;
    // Differs from the 08:09:10 that init() gives the clock, so a mix-up of the Date and Logger
    // Time columns shows in the expected lines.
    logger.readTime = QDateTime(QDate(2026, 3, 5), QTime(8, 0, 0));
    return logger;
}

}  // namespace

// Qt Test runs init() and cleanup() around every data row, so each row starts with an empty
// folder, a new application and a new bench. The tests set the fields of m_app->m_settings, call
// SaveLog() and then compare the bytes of the file.
class TestProductionLog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CMainApp> m_app;
    // Built on the raw pointer of m_app, so it has to go before the application does.
    std::unique_ptr<CProduction> m_bench;
    std::unique_ptr<QTemporaryDir> m_folder;

    // The year is fixed to match the clock set in init(). A test that moves the clock to another
    // year has to build its own path.
    QString LogPath() const { return m_folder->filePath(QStringLiteral("VexloManagerAdmin_2026.csv")); }

    QByteArray LogBytes() const
    {
        QFile file(LogPath());
        // The marker holds no line break, so a log that was never written splits into one piece
        // and fails the line counts.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    static QString Python() { return QStandardPaths::findExecutable(QStringLiteral("python3")); }

    // The rows of the log as Python's csv module reads them.
    QJsonArray ReadWithPython(const QString &delimiter) const
    {
        // With -c, argv[0] is "-c" itself, so the path is argv[1] and the delimiter argv[2]. The
        // empty newline argument hands line ends to the csv module untouched, which keeps a CR LF
        // inside a quoted cell as it was written. json.dumps escapes everything outside ASCII, so
        // the output does not depend on the console's encoding.
        const QString script = QStringLiteral(
            "import csv, json, sys\n"
            "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8', newline=''), delimiter=sys.argv[2]))\n"
            "print(json.dumps(rows))\n");
        QProcess process;
        process.start(Python(), {QStringLiteral("-c"), script, LogPath(), delimiter});
        // A failed start, a run of over 30 seconds or a script error all give an empty array,
        // which the caller's row count then rejects.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QJsonArray();
        return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    }

private slots:
    void init()
    {
        // The clock stands still for the whole test, so the Date column is exactly 08:09:10
        // 05/03/2026, day before month, and the file is the one for 2026.
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(8, 9, 10)));
        m_folder = std::make_unique<QTemporaryDir>();
        m_app = std::make_unique<CMainApp>(nullptr);
        m_bench = std::make_unique<CProduction>(m_app.get());
        m_app->m_settings.prodPath = m_folder->path();
        // Set for every test, but it reaches the Template column only when prodStatus has 0x100.
        // Without that bit the column reads "Configuration not set".
        m_app->m_settings.prodTemplate = QStringLiteral("/bench/run.vxl");
        // Index 1 is the semicolon, which the expected lines and the splits on ';' rely on.
        m_app->m_settings.csvSepIndex = 1;
    }

    void cleanup()
    {
        // The bench goes first because it was built on the application, and the folder last, so
        // nothing that could still use it is alive when it is deleted.
        m_bench.reset();
        m_app.reset();
        m_folder.reset();
        Clock::Reset();
    }

    void line_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("device");
        QTest::addColumn<uint>("status");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("line");

        const QString time = QStringLiteral("08:09:10 05/03/2026;");
        const QString named = QStringLiteral("Model X;XJ1C0042;Cold room;6.07B;");
        // Four empty cells in place of Name, Serial, Description and Firmware, so the later
        // columns keep their positions.
        const QString unnamed = QStringLiteral(";;;;");
        // 0x20100 is 0x100, which brings the template, plus 0x20000, which sets Double Check to
        // Yes. The comma in the result becomes a blank although the separator is a semicolon,
        // hence the two blanks before "all passed".
        QTest::newRow("q4LcdMu, configure and double check")
            << int(LoggerType::q4LcdMu) << "q4LcdMu" << 0x20100u << "Done..., all passed"
            << time + named + "/bench/run.vxl;-;-;-;Yes;08:00:00 05/03/2026;Done...  all passed;2.95;1.26.14;YES";
        // The same logger type as the next row, but under this device name the four header cells
        // and vBatt stay empty. 0x1000 sets Turn OFF to Yes.
        QTest::newRow("q4Lcd under its template word: header fields empty")
            << int(LoggerType::q4Lcd) << "q4Lcd" << 0x1000u << "Done..."
            << time + unnamed + "Configuration not set;Yes;-;-;-;08:00:00 05/03/2026;Done...;;1.26.14;YES";
        // 0x18000 is 0x10000 plus 0x8000, and together they set Clean Cal. and Statement of
        // Accuracy to Yes.
        QTest::newRow("q4Lcd under its production word")
            << int(LoggerType::q4Lcd) << "d4UveRo" << 0x18000u << "Done..."
            << time + named + "Configuration not set;-;Yes;Yes;-;08:00:00 05/03/2026;Done...;2.95;1.26.14;YES";
        QTest::newRow("q4Mu under a partner word")
            << int(LoggerType::q4Mu) << "Rv7Mu" << 0u << "Done..."
            << time + named + "Configuration not set;-;-;-;-;08:00:00 05/03/2026;Done...;2.95;1.26.14;YES";
        QTest::newRow("failed run") << int(LoggerType::q4LcdMu) << "q4LcdMu" << 0u << "ERROR...Battery"
                                    << time + named
                                           + "Configuration not set;-;-;-;-;08:00:00 05/03/2026;ERROR...Battery;"
                                             "2.95;1.26.14;ERROR";
        // 0x8000000 adds a sixteenth cell after Success. The bench description is not set here, so
        // the line ends in a bare separator.
        QTest::newRow("description option, empty description")
            << int(LoggerType::q4LcdMu) << "q4LcdMu" << 0x8000000u << "Done..."
            << time + named + "Configuration not set;-;-;-;-;08:00:00 05/03/2026;Done...;2.95;1.26.14;YES;";
    }

    void line()
    {
        QFETCH(int, type);
        QFETCH(QString, device);
        QFETCH(uint, status);
        QFETCH(QString, result);
        QFETCH(QString, line);
        m_app->m_settings.prodDeviceName = device;
        m_app->m_settings.prodStatus = status;
        QVERIFY(m_bench->SaveLog(Logger(quint16(type), m_app.get()), result));
        const QList<QByteArray> lines = LogBytes().split('\n');
        // The column names and one row, each ended by CR LF, split at the LF into two pieces and
        // an empty third. The CR stays on each piece, which is why the expected texts end in it.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QByteArray("Date;Name;Serial;Description;Firmware;Template;Turn OFF;Clean Cal.;"
                                         "Statement of Accuracy;Double Check;Logger Time;Results;vBatt;"
                                         "ManagerVersion;Success\r"));
        QCOMPARE(QString::fromUtf8(lines.at(1)), line + "\r");
    }

    // A logger or bench text that a spreadsheet would run as a formula reaches
    // the log as plain text, in every column that takes such a text.
    void formulaTextsArePlain_data()
    {
        QTest::addColumn<QByteArray>("description");
        QTest::newRow("=") << QByteArray("=HYPERLINK(1)");
        // The texts also go into the 17-byte model field, so a new one has to fit there, and it
        // must hold no semicolon, since the row is split without regard to quotes.
        QTest::newRow("+") << QByteArray("+cmd|'/C calc'");
        QTest::newRow("-") << QByteArray("-2+3+cmd|'/C'");
        QTest::newRow("@") << QByteArray("@SUM(1+1)");
    }
    void formulaTextsArePlain()
    {
        QFETCH(QByteArray, description);
        settingStruct &settings = m_app->m_settings;
        settings.prodDeviceName = QStringLiteral("q4LcdMu");
        // 0x100 puts the template into its column and 0x8000000 adds the bench description as cell
        // 15, so all four text columns are filled.
        settings.prodStatus = 0x100 | 0x8000000;
        settings.prodTemplate = QString::fromLatin1(description);
        settings.prodDescription = QString::fromLatin1(description);
        QVERIFY(m_bench->SaveLog(Logger(LoggerType::q4LcdMu, m_app.get(), description, "XJ1C0042", description),
                                 QStringLiteral("Done...")));
        const QList<QByteArray> lines = LogBytes().split('\n');
        QCOMPARE(lines.size(), 3);
        const QList<QByteArray> cells = lines.at(1).trimmed().split(';');
        QCOMPARE(cells.size(), 16);
        // A leading apostrophe is what turns the text into plain text: =HYPERLINK(1) is logged as
        // '=HYPERLINK(1).
        const QByteArray plain = '\'' + description;
        QCOMPARE(cells.at(1), plain);   // Name
        QCOMPARE(cells.at(3), plain);   // Description
        QCOMPARE(cells.at(5), plain);   // Template
        QCOMPARE(cells.at(15), plain);  // the bench's description
        QCOMPARE(cells.at(14), QByteArray("YES"));
    }

    void errorInATextFailsTheLine()
    {
        m_app->m_settings.prodDeviceName = QStringLiteral("q4LcdMu");
        // Without 0x100 the template would not be in the line and its "ERROR" could not count.
        m_app->m_settings.prodStatus = 0x100;
        m_app->m_settings.prodTemplate = QStringLiteral("/bench/ERROR.vxl");
        QVERIFY(m_bench->SaveLog(Logger(LoggerType::q4LcdMu, m_app.get()), QStringLiteral("Done...")));
        // The result alone says "Done...", so the Success cell is not decided by the result text
        // only: the word in the template's path is enough to fail the line.
        QVERIFY(LogBytes().endsWith(";ERROR\r\n"));
    }

    // A run's status text in the interface language still marks the log line
    // and colours the status line: its word for "ERROR" fails, its word for
    // "Done" passes, in every shipped language.
    void outcomeInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language <= 11; ++language)
            QTest::addRow("%d", language) << language;
    }

    void outcomeInEveryLanguage()
    {
        QFETCH(int, language);
        QTranslator translator;
        // Language 3 runs on the source texts with no translator. For the others a translation
        // that can't be loaded or installed fails the row, because translate() would otherwise
        // quietly return the source text and prove nothing.
        if (language != 3)
            QVERIFY(LoadTranslation(&translator, language) && QCoreApplication::installTranslator(&translator));
        const auto said = [](const char *source) { return QCoreApplication::translate("CProduction", source); };
        const QString failed = said("ERROR...") + said(" Not enough data");
        const QString passed = said("Done...") + QStringLiteral("T=20.5");
        // Holds the passing word first and the failing word later; the failure must win.
        const QString doubleCheck = said("Done...") + said(" Double Check: ERROR");
        QCOMPARE(ProductionOutcome(failed), productionOutcome::Failed);
        QCOMPARE(ProductionOutcome(passed), productionOutcome::Passed);
        QCOMPARE(ProductionOutcome(doubleCheck), productionOutcome::Failed);
        // A text with neither word is no outcome at all, rather than a pass.
        QCOMPARE(ProductionOutcome(QStringLiteral("Logger: XJ1C0042")), productionOutcome::Neither);

        m_app->m_settings.prodDeviceName = QStringLiteral("q4LcdMu");
        QVERIFY(m_bench->SaveLog(Logger(LoggerType::q4LcdMu, m_app.get()), failed));
        QVERIFY(m_bench->SaveLog(Logger(LoggerType::q4LcdMu, m_app.get()), passed));
        const QList<QByteArray> lines = LogBytes().split('\n');
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines.at(1).endsWith(";ERROR\r"), lines.at(1).constData());
        QVERIFY2(lines.at(2).endsWith(";YES\r"), lines.at(2).constData());
        // A failed check returns before this point; the destructor of QTranslator then takes it
        // out of the application, so the next row is not affected.
        if (language != 3)
            QCoreApplication::removeTranslator(&translator);
    }

    void headerOnlyIntoANewFile()
    {
        QFile file(LogPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Any content at all is enough to keep the column names out, even a line that is not a
        // header.
        file.write("kept line\r\n");
        file.close();
        const loggerStruct logger = Logger(LoggerType::q4LcdMu, m_app.get());
        QVERIFY(m_bench->SaveLog(logger, QStringLiteral("Done...")));
        QVERIFY(m_bench->SaveLog(logger, QStringLiteral("Done...")));
        const QList<QByteArray> lines = LogBytes().split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QByteArray("kept line\r"));
        QVERIFY(lines.at(1).startsWith("08:09:10 05/03/2026;"));
        // Equal to the byte because the clock does not move between the two calls.
        QCOMPARE(lines.at(1), lines.at(2));
    }

    // A log whose last line was cut in its write (the program killed or the
    // power lost in the middle of it): the next run's line is a row of its own
    // with its serial, and the cut line keeps every byte it has.
    void lineAfterACutOneStandsAlone_data()
    {
        // The closing is what SaveLog() must add to end the cut line before it writes its own row.
        QTest::addColumn<QByteArray>("cut");
        QTest::addColumn<QByteArray>("closing");
        const QByteArray names = "Date;Name;Serial;Description;Firmware;Template;Turn OFF;Clean Cal.;"
                                 "Statement of Accuracy;Double Check;Logger Time;Results;vBatt;ManagerVersion;Success\r\n";
        QTest::newRow("in a cell") << names + "08:00:00 05/03/2026;Model X;XJ1C00" << QByteArray("\r\n");
        // The CR is already there, so only the LF is missing; a full CR LF would leave a doubled
        // CR.
        QTest::newRow("between its line ends") << names + "08:00:00 05/03/2026;Model X;XJ1C0041;;;;;;;;;;;;YES\r"
                                               << QByteArray("\n");
        // The cut names are ended but not written again: the row follows directly.
        QTest::newRow("in the column names") << QByteArray("Date;Name;Ser") << QByteArray("\r\n");
    }
    void lineAfterACutOneStandsAlone()
    {
        QFETCH(QByteArray, cut);
        QFETCH(QByteArray, closing);
        {
            // The inner scope closes the file, so the cut bytes are on disk before SaveLog() opens
            // it.
            QFile file(LogPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(cut), qint64(cut.size()));
        }
        m_app->m_settings.prodDeviceName = QStringLiteral("q4LcdMu");
        QVERIFY(m_bench->SaveLog(Logger(LoggerType::q4LcdMu, m_app.get(), "Model X", "XJ1C0042"),
                                 QStringLiteral("Done...")));
        const QByteArray bytes = LogBytes();
        QVERIFY2(bytes.startsWith(cut + closing + "08:09:10 05/03/2026;Model X;XJ1C0042;"), bytes.constData());
        QVERIFY(bytes.endsWith(";YES\r\n"));
        ProductionLogIndex index;
        // Reads the file back through the index with the separator set in init(). The new serial
        // has to come out last even when the column names were cut.
        const QList<QPair<QString, QString>> serials = index.Serials({LogPath()}, QLatin1Char(';'), nullptr);
        QVERIFY(!serials.isEmpty());
        QCOMPARE(serials.last().first, QStringLiteral("XJ1C0042"));
    }

    void yearOfTheLocalClock()
    {
        // Five seconds into 2027, while the logger's read time stays in March 2026: the file's
        // year comes from the clock and not from the reading.
        Clock::SetNow(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 5)));
        QVERIFY(m_bench->SaveLog(Logger(LoggerType::q4LcdMu, m_app.get()), QStringLiteral("Done...")));
        QVERIFY(QFile::exists(m_folder->filePath(QStringLiteral("VexloManagerAdmin_2027.csv"))));
        QVERIFY(!QFile::exists(LogPath()));
    }

    void lineNotWrittenIsSaid()
    {
        m_app->m_settings.prodPath = m_folder->filePath(QStringLiteral("missing"));
        QVERIFY(!m_bench->SaveLog(Logger(LoggerType::q4LcdMu, m_app.get()), QStringLiteral("Done...")));
        // The error text has to name the full file, so that the user can see which path failed.
        QVERIFY(m_bench->m_logError.contains(QLatin1String("missing/VexloManagerAdmin_2026.csv")));
        // The missing folder must not be created on the way.
        QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("missing"))));
    }

    void readByPython_data()
    {
        QTest::addColumn<int>("sep");
        QTest::addColumn<QString>("delimiter");
        QTest::newRow("tab") << 0 << "\t";
        QTest::newRow("semicolon") << 1 << ";";
        QTest::newRow("comma") << 2 << ",";
        QTest::newRow("blank") << 3 << " ";
    }

    void readByPython()
    {
        QFETCH(int, sep);
        QFETCH(QString, delimiter);
        // Skipped rather than failed, since python3 is a tool of the machine and not part of the
        // program.
        if (Python().isEmpty())
            QSKIP("python3 is not installed");
        settingStruct &settings = m_app->m_settings;
        settings.csvSepIndex = sep;
        settings.prodDeviceName = QStringLiteral("q4LcdMu");
        settings.prodStatus = 0x100 | 0x8000000;
        // The texts of this test hold all four separators, quotes and line breaks between them, so
        // under each delimiter some cell needs quoting. With the blank even the Date cell does.
        settings.prodTemplate = QStringLiteral("/bench/my run; \"A\", take\t2.vxl");
        settings.prodDescription = QStringLiteral("Lot 7; \"north\",\r\ndock\tB");
        const loggerStruct logger =
            Logger(LoggerType::q4LcdMu, m_app.get(), "Room \"1\", A", "XJ1C0042", "Line 1;\tcold");
        const QString result = QStringLiteral("Done...; vBatt=2.9\tV,\nnext");
        QVERIFY(m_bench->SaveLog(logger, result));
        QVERIFY(m_bench->SaveLog(logger, QStringLiteral("ERROR...Record")));
        const QJsonArray rows = ReadWithPython(delimiter);
        // Still three rows, although cells of the first logged one contain line breaks: those
        // inside quotes do not end a row.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).toArray().size(), 15);
        const QVariantList first = rows.at(1).toArray().toVariantList();
        QCOMPARE(first.size(), 16);
        QCOMPARE(first.mid(1, 5), (QVariantList{"Room \"1\", A", "XJ1C0042", "Line 1;\tcold", "6.07B",
                                                settings.prodTemplate}));
        // Only the comma of the result is replaced, by a blank; its semicolon, tab and line break
        // survive. The commas in the name, template and bench description stay as they are.
        QCOMPARE(first.at(11).toString(), QStringLiteral("Done...; vBatt=2.9\tV \nnext"));
        QCOMPARE(first.mid(12), (QVariantList{"2.95", "1.26.14", "YES", settings.prodDescription}));
        const QVariantList second = rows.at(2).toArray().toVariantList();
        QCOMPARE(second.size(), 16);
        QCOMPARE(second.at(14).toString(), QStringLiteral("ERROR"));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
VEXLO_TEST_MAIN(TestProductionLog)
#include "tst_productionlog.moc"
