// The lab's network between the window and the maker's site: a proxy the
// environment makes mandatory (http_proxy), which the Home page and the
// update check both take, and what the window shows when that proxy passes
// the page whole, breaks it off or puts a portal's page in its place.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "ui/cwebpage.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>

using namespace WindowFixture;

namespace {

// A forwarding proxy on this computer that forwards nothing: it records the
// request lines it is sent (absolute addresses) and answers each as told.
class LocalProxy
{
public:
    enum class Answer { Page, BrokenOff, Portal };

    LocalProxy() { m_server.listen(QHostAddress::LocalHost, 0); }

    quint16 Port() const { return m_server.serverPort(); }
    void SetAnswer(Answer answer) { m_answer = answer; }
    // The bodies of the addresses the proxy serves; others get the page.
    void Set(const QByteArray &address, const QByteArray &body) { m_bodies[address] = body; }
    void Start()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this]() {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                Serve(socket);
        });
    }

    QList<QByteArray> requests;

private:
    void Serve(QTcpSocket *socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
            QByteArray &buffer = m_buffers[socket];
            buffer += socket->readAll();
            if (!buffer.contains("\r\n\r\n"))
                return;
            const QByteArray line = buffer.left(buffer.indexOf("\r\n"));
            m_buffers.remove(socket);
            requests << line;
            const QByteArray address = line.split(' ').value(1);
            QByteArray body = m_bodies.value(address, "<html><body><p>The maker's page</p></body></html>\n");
            if (m_answer == Answer::Portal)
                body = "<html><body><p>Sign in to the guest network</p><a href=\"http://portal.invalid/\">Sign in</a>"
                       "</body></html>\n";
            const QByteArray type = address.endsWith(".txt") ? "text/plain" : "text/html";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: "
                          + QByteArray::number(body.size() + (m_answer == Answer::BrokenOff ? 4000 : 0))
                          + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    Answer m_answer = Answer::Page;
    QHash<QByteArray, QByteArray> m_bodies;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

}  // namespace

class TestHomePageProxy : public QObject
{
    Q_OBJECT

    LocalProxy m_proxy;

    static void UseProxy(quint16 port)
    {
        const QByteArray address = "http://127.0.0.1:" + QByteArray::number(port);
        for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
            qputenv(name, address);
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
    }

    // The window on the maker's built-in home page (no "url.txt"), the maker's
    // site an address only the proxy can reach.
    static std::unique_ptr<MainWindow> WindowOnTheMakersPage()
    {
        QDir::setCurrent(TestKit::Home());
        QFile::remove(QStringLiteral("url.txt"));
        auto window = std::make_unique<MainWindow>();
        HoldTimers(window.get());
        window->resize(1000, 800);
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_tabHome);
        window->show();
        return window;
    }

    static QString PageText(QWebEnginePage *page)
    {
        QString text;
        bool done = false;
        page->toPlainText([&text, &done](const QString &plain) {
            text = plain;
            done = true;
        });
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < 10000)
            QTest::qWait(20);
        return text;
    }

private slots:
    void initTestCase()
    {
        CWebPage::AllowEngineAsRoot();
        m_proxy.Start();
        // Before the web engine starts: it reads the environment's proxy then.
        UseProxy(m_proxy.Port());
        qputenv("VEXLO_SERVER", "http://maker.invalid");
    }
    void init()
    {
        TestKit::OpenedUrls().clear();
        TestKit::Prompts().Clear();
        m_proxy.requests.clear();
        m_proxy.SetAnswer(LocalProxy::Answer::Page);
    }

    // What the Home tab shows when the proxy passes the maker's page whole,
    // breaks it off midway, or gives a portal's sign-in page in its place.
    // Every way, the page was asked of the proxy.
    void homePageThroughTheProxy_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("the page whole") << int(LocalProxy::Answer::Page) << true << "The maker's page";
        QTest::newRow("the page broken off") << int(LocalProxy::Answer::BrokenOff) << false << QString();
        QTest::newRow("a portal's page") << int(LocalProxy::Answer::Portal) << true << "Sign in to the guest network";
    }
    void homePageThroughTheProxy()
    {
        QFETCH(int, answer);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        m_proxy.SetAnswer(LocalProxy::Answer(answer));
        auto window = WindowOnTheMakersPage();
        QWebEnginePage *page = window->ui->m_widgetWebHome->page();
        QVERIFY(qobject_cast<CWebPage *>(page));
        auto *panel = window->findChild<QWidget *>(QStringLiteral("m_widgetHomeOffline"));
        QVERIFY(panel);
        QSignalSpy loaded(page, &QWebEnginePage::loadFinished);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
        QVERIFY(!m_proxy.requests.isEmpty());
        QCOMPARE(m_proxy.requests.first(), QByteArray("GET http://maker.invalid/ HTTP/1.1"));
        QCOMPARE(loaded.first().first().toBool(), shown);
        QCOMPARE(window->ui->m_widgetWebHome->isVisible(), shown);
        QCOMPARE(panel->isVisible(), !shown);
        if (shown)
            QVERIFY2(PageText(page).contains(text), qPrintable(PageText(page)));
        // Nothing went to the browser on its own.
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }

    // Help > Check for updates goes through the same proxy, and its answer
    // comes back to the user.
    void updateCheckThroughTheProxy()
    {
        m_proxy.Set("http://maker.invalid/app/Dalvier/WinUser/VexloUpdate.txt", "Ver=1.26.14\nSetup.exe\n");
        TestKit::Prompts().AnswerAction(false);
        auto window = MakeWindow();
        window->ui->m_actionCheckForUpdates->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(TestKit::Prompts().Texts("action"),
                                  QStringList{"This application is up to date: 1.26.14"}, 20000);
        QVERIFY(m_proxy.requests.contains("GET http://maker.invalid/app/Dalvier/WinUser/VexloUpdate.txt HTTP/1.1"));
    }
};

VEXLO_TEST_MAIN(TestHomePageProxy)
#include "tst_homepageproxy.moc"
