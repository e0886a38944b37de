// Status panel decisions, progress bar looks and the rights matrix, as tables.
#include "kit/testmain.h"

#include "shared/loggerstruct.h"
#include "ui/windowrules.h"

using namespace WindowRules;

// Qt Test pairs each test slot with the slot of the same name plus _data and runs it once per row.
// The values streamed into a row must follow the order and types of the addColumn calls, and
// QFETCH must name a column with its exact type. A rule is therefore changed by editing a row,
// while a new input needs a column, a value in each row and a QFETCH.
class TestWindowRules : public QObject
{
    Q_OBJECT

private slots:
    void status_data()
    {
        // The flags are cast to quint32 in each row because a plain int literal would not match
        // the column's type and Qt Test would stop on it.
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");  // empty: hidden
        // 0x60 is 0x40 and 0x20 together. The pair has its own picture and text, and its button
        // says Start, where 0x40 alone gives Restart.
        QTest::newRow("stopped, ready to restart") << quint32(0x60) << true << "statusStopPause"
                                                   << "Stopped, Ready to Restart" << "Start";
        // 0x80 on top of 0x20 changes the text alone; picture and button stay those of the ready
        // state.
        QTest::newRow("delayed start") << quint32(0x20 | 0x80) << true << "statusPause" << "in Delay" << "Start";
        QTest::newRow("ready") << quint32(0x20) << true << "statusPause" << "Ready" << "Start";
        QTest::newRow("recording") << quint32(0x01) << true << "statusRecPlay" << "Recording" << "Stop";
        // 0x41 carries both 0x01 and 0x40. The recording bit must win, or a running logger would
        // be offered Restart instead of Stop.
        QTest::newRow("recording beats stopped") << quint32(0x41) << true << "statusRecPlay" << "Recording" << "Stop";
        QTest::newRow("stopped") << quint32(0x40) << true << "statusStop" << "Stopped" << "Restart";
        // This flag brings up the button without any picture or state text, so the button cannot
        // be derived from whether a state is shown.
        QTest::newRow("0x2000 alone") << quint32(0x2000) << true << "" << "" << "Restart";
        QTest::newRow("nothing") << quint32(0) << true << "" << "" << "";
        // Without a connection the text gains the suffix " (file)"; picture and button are the
        // same as for a connected logger.
        QTest::newRow("document recording") << quint32(0x01) << false << "statusRecPlay" << "Recording (file)" << "Stop";
        // The suffix is added even to an empty state text, which is why the expected value starts
        // with a blank.
        QTest::newRow("document, no state") << quint32(0) << false << "" << " (file)" << "";
    }
    void status()
    {
        QFETCH(quint32, status);
        QFETCH(bool, connected);
        QFETCH(QString, picture);
        QFETCH(QString, text);
        QFETCH(QString, button);
        loggerStruct logger;
        // This type never shows the trip mode texts, as the last row of tripModeTexts_data checks,
        // so the table here depends on the flags and the connection alone.
        logger.loggerType = LoggerType::q4Lcd;
        logger.statusFlags = status;
        logger.connected = connected ? 1 : 0;
        logger.channelCount = 1;
        const StatusView view = DecideStatus(logger, StatusInputs());
        QCOMPARE(view.iconStyleSheet,
                 picture.isEmpty() ? QString() : QStringLiteral("image: url(:/Pictures/%1.png)").arg(picture));
        QCOMPARE(view.stateText, text);
        QCOMPARE(view.buttonVisible, !button.isEmpty());
        QCOMPARE(view.buttonText, button);
        // The icon is compared for a visible button only. Stop has its own icon; Start and Restart
        // share the play icon.
        if (!button.isEmpty())
            QCOMPARE(view.buttonIcon, button == QLatin1String("Stop") ? QStringLiteral(":/Pictures/statusStop.png")
                                                                      : QStringLiteral(":/Pictures/statusPlay.png"));
    }

    void tripModeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("hrl");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("text");
        // Bit 0x20 of the option byte switches the trip texts on and 0x40 then selects between
        // them: 0x20 gives Logging, 0x60 gives Monitoring, and 0x40 without 0x20 stays at
        // Recording.
        QTest::newRow("q4LcdMu trip logging") << int(LoggerType::q4LcdMu) << true << 0x20 << "Logging";
        QTest::newRow("q4LcdMu trip monitoring") << int(LoggerType::q4LcdMu) << true << 0x60 << "Monitoring";
        QTest::newRow("HRL mode off") << int(LoggerType::q4LcdMu) << false << 0x60 << "Recording";
        QTest::newRow("no trip bit") << int(LoggerType::q4LcdMu) << true << 0x40 << "Recording";
        QTest::newRow("q4Lcd never") << int(LoggerType::q4Lcd) << true << 0x60 << "Recording";
    }
    void tripModeTexts()
    {
        QFETCH(int, type);
        QFETCH(bool, hrl);
        QFETCH(int, option);
        QFETCH(QString, text);
        loggerStruct logger;
        logger.loggerType = quint16(type);
        // The recording flag is set in each row because the trip texts take the place of
        // "Recording".
        logger.statusFlags = 0x01;
        logger.connected = 1;
        StatusInputs inputs;
        inputs.hrlMode = hrl;
        inputs.optionByte248 = quint8(option);
        QCOMPARE(DecideStatus(logger, inputs).stateText, text);
    }

    void verdictAndStrips_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("alarm");
        // The low byte does not raise an alarm: 0x000F >> 8 is 0. The bits that do are taken from
        // the upper byte, as in 0x0103, where bit 8 is set.
        QTest::newRow("enabled levels only") << 1 << 0x000F << 0 << false;
        QTest::newRow("first reached") << 1 << 0x0103 << 0 << true;
        QTest::newRow("second ignored with one channel") << 1 << 0x0003 << 0x0800 << false;
        QTest::newRow("second reached") << 2 << 0x0003 << 0x0800 << true;
        // 0x4000 and 0x1000 leave the verdict at OK, yet the strips still receive them: 0x4000 >>
        // 8 is 0x40 and 0x1000 >> 8 is 0x10.
        QTest::newRow("bits above 11 are no alarm") << 2 << 0x4000 << 0x1000 << false;
    }
    void verdictAndStrips()
    {
        QFETCH(int, channels);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, alarm);
        loggerStruct logger;
        logger.loggerType = LoggerType::q4Lcd;
        logger.connected = 1;
        logger.channelCount = channels;
        logger.channel[0].alarmFlags = quint16(first);
        // The second strip reads channel index 2, not 1. The value is stored even when
        // channelCount is 1, so that the row with one channel proves it is ignored.
        logger.channel[2].alarmFlags = quint16(second);
        const StatusView view = DecideStatus(logger, StatusInputs());
        QCOMPARE(view.alarm, alarm);
        QCOMPARE(view.verdictText, alarm ? QStringLiteral("ALARM") : QStringLiteral("OK"));
        QCOMPARE(view.verdictStyleSheet, alarm ? QStringLiteral("color: red") : QStringLiteral("color: green"));
        QCOMPARE(view.stripLevels1, first >> 8);
        QCOMPARE(view.secondStrip, channels >= 2);
        // With one channel the second strip's levels must be 0, whatever the stored flags hold.
        QCOMPARE(view.stripLevels2, channels >= 2 ? second >> 8 : 0);
    }

    void progressStyle_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("sheet");
        const QString red = QStringLiteral("base QProgressBar::chunk { background: red; }");
        // At 0 the result is wholly empty, without even the base sheet; the same holds for 101.
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("1") << 1 << red;
        QTest::newRow("50") << 50 << red;
        QTest::newRow("99") << 99 << red;
        // A negative value counts as unfinished and is red, so the empty result belongs to exactly
        // 0 and not to everything below 1.
        QTest::newRow("negative") << -1 << red;
        QTest::newRow("100") << 100 << QStringLiteral("base QProgressBar::chunk { background: rgb(0,200,0); }");
        QTest::newRow("101") << 101 << QString();
    }
    void progressStyle()
    {
        QFETCH(int, percent);
        QFETCH(QString, sheet);
        QCOMPARE(ProgressStyleSheet(QStringLiteral("base"), percent), sheet);
    }

    void rightsMatrix_data()
    {
        // A C D V as given by the user administration; the expected enabled state
        // of open/close, configure, exports and save (-1: left to the document).
        QTest::addColumn<bool>("enforced");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("openClose");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<bool>("save");
        QTest::newRow("administration off") << false << false << "" << true << true << true << true;
        // All four rights are given and still everything is refused: the login is checked before
        // the rights.
        QTest::newRow("nobody logged in") << true << false << "ACDV" << false << false << false << false;
        QTest::newRow("C only") << true << true << "C" << false << true << false << false;
        QTest::newRow("V only") << true << true << "V" << true << false << true << true;
        QTest::newRow("D only") << true << true << "D" << false << false << true << true;
        // Rights do not simply add up. V alone allows exports, but C with V refuses them until D
        // is there too, as the "all" row shows.
        QTest::newRow("C and V") << true << true << "CV" << true << true << false << true;
        QTest::newRow("C and D") << true << true << "CD" << false << true << true << true;
        QTest::newRow("A only") << true << true << "A" << false << false << true << true;
        QTest::newRow("all") << true << true << "ACDV" << true << true << true << true;
        // Saving is allowed to a user without any right, although C alone refuses it.
        QTest::newRow("none") << true << true << "" << false << false << false << true;
    }
    void rightsMatrix()
    {
        QFETCH(bool, enforced);
        QFETCH(bool, loggedIn);
        QFETCH(QString, rights);
        QFETCH(bool, openClose);
        QFETCH(bool, configure);
        QFETCH(bool, exports);
        QFETCH(bool, save);
        UserRights r;
        r.enforced = enforced;
        r.loggedIn = loggedIn;
        r.admin = rights.contains(QLatin1Char('A'));
        r.configure = rights.contains(QLatin1Char('C'));
        r.download = rights.contains(QLatin1Char('D'));
        r.view = rights.contains(QLatin1Char('V'));
        QCOMPARE(Allows(r, Right::OpenClose), openClose);
        QCOMPARE(Allows(r, Right::Configure), configure);
        QCOMPARE(Allows(r, Right::Export), exports);
        QCOMPARE(Allows(r, Right::Save), save);

        const auto states = RightsControlStates(r);
        // With the administration off or nobody logged in the list is empty, even though Allows
        // refuses everything in the second case. The checks below need a filled list, so the row
        // ends here.
        if (!enforced || !loggedIn) {
            QVERIFY(states.isEmpty());
            return;
        }
        QHash<QString, bool> byName;
        for (const auto &state : states) {
            // A name listed twice would be overwritten silently by insert, and the later state
            // would hide the earlier one.
            QVERIFY2(!byName.contains(state.first), qPrintable(state.first));
            byName.insert(state.first, state.second);
        }
        // value() returns false for a name that is not listed, so an allowed action must be
        // present and true to pass.
        for (const char *name : {"m_actionCloseCurrentFile", "m_actionCloseAllFiles", "m_actionOpen"})
            QCOMPARE(byName.value(QLatin1String(name)), openClose);
        // These keep the state the logger gave them unless refused.
        for (const char *name : {"m_actionProgramLogger", "m_pushButtonConfigureLogger",
                                 "m_pushButtonStartStopLogger", "m_actionLoadTemplate"}) {
            // An entry exists exactly when the right is refused, and it is then false. The list
            // can disable these controls but never enable them, which would override the state set
            // for the logger.
            QCOMPARE(byName.contains(QLatin1String(name)), !configure);
            QVERIFY(!byName.value(QLatin1String(name)));
        }
        for (const char *name : {"m_actionSaveTextFile", "m_actionSaveExcelFile", "m_actionSavePdfFile"}) {
            QCOMPARE(byName.contains(QLatin1String(name)), !exports);
            QVERIFY(!byName.value(QLatin1String(name)));
        }
        QCOMPARE(byName.contains(QStringLiteral("m_actionFirmware")), !configure);
        QVERIFY(!byName.value(QStringLiteral("m_actionFirmware")));
        QCOMPARE(byName.contains(QStringLiteral("m_actionSave")), !save);
        QCOMPARE(byName.contains(QStringLiteral("m_actionSave_As")), !save);
        if (!save)
            QVERIFY(!byName.value(QStringLiteral("m_actionSave")) && !byName.value(QStringLiteral("m_actionSave_As")));
        // Preferences must be listed as enabled for each logged-in user, even one without rights;
        // a missing entry would read as false and fail.
        QVERIFY(byName.value(QStringLiteral("m_actionPreferences")));
    }
};

// The moc file is included below because a class with Q_OBJECT declared in a .cpp file needs its
// generated code in the same translation unit.
VEXLO_TEST_MAIN(TestWindowRules)
#include "tst_windowrules.moc"
