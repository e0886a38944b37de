// Home web page: the address from "url.txt", links and new windows handed to
// the browser (http and https only), the page loaded two seconds after start.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "ui/cwebpage.h"

#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>

using namespace WindowFixture;

namespace {

class ProbePage : public CWebPage
{
public:
    using CWebPage::acceptNavigationRequest;
    using CWebPage::createWindow;
};

}  // namespace

class TestHomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CWebPage::AllowEngineAsRoot(); }
    void init() { TestKit::OpenedUrls().clear(); }

    void onlyWebAddressesGoToTheBrowser_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("handed");
        QTest::newRow("https") << "https://example.invalid/a.pdf" << true;
        QTest::newRow("http") << "http://example.invalid/" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.invalid/" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "smb://server/share" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesGoToTheBrowser()
    {
        QFETCH(QString, address);
        QFETCH(bool, handed);
        QCOMPARE(CWebPage::OpenInBrowser(QUrl(address)), handed);
        QCOMPARE(TestKit::OpenedUrls().size(), handed ? 1 : 0);
    }

    void clickedLinksLeaveThePage()
    {
        ProbePage page;
        const QUrl link(QStringLiteral("https://example.invalid/next"));
        QVERIFY(!page.acceptNavigationRequest(link, QWebEnginePage::NavigationTypeLinkClicked, true));
        QCOMPARE(TestKit::OpenedUrls(), QList<QUrl>{link});
        QVERIFY(page.acceptNavigationRequest(QUrl(QStringLiteral("about:blank")),
                                             QWebEnginePage::NavigationTypeTyped, true));
        QCOMPARE(TestKit::OpenedUrls().size(), 1);
    }

    void newWindowOpensInTheBrowserOnce()
    {
        ProbePage page;
        QPointer<QWebEnginePage> target = page.createWindow(QWebEnginePage::WebBrowserTab);
        QVERIFY(target);
        QCOMPARE(target->parent(), &page);
        // The catcher page reports the address it was asked to open.
        emit target->urlChanged(QUrl(QStringLiteral("https://example.invalid/popup")));
        emit target->urlChanged(QUrl(QStringLiteral("https://example.invalid/again")));
        QCOMPARE(TestKit::OpenedUrls(), QList<QUrl>{QUrl(QStringLiteral("https://example.invalid/popup"))});
        QTRY_VERIFY(target.isNull());
    }

    void localAddressLoadsAfterTwoSeconds()
    {
        auto window = MakeWindow();
        QWebEnginePage *page = window->ui->m_widgetWebHome->page();
        QVERIFY(page);
        // With "url.txt" links stay inside the view: a plain page.
        QVERIFY(!qobject_cast<CWebPage *>(page));
        QCOMPARE(window->ui->m_tabWidget->indexOf(window->ui->m_tabHome), 0);
        QVERIFY(page->requestedUrl().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(page->requestedUrl(), QUrl(QString::fromLatin1(LocalHomeAddress())), 5000);
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }

    // "url.txt" names the home page only with a web address or the blank page:
    // a local page in the home tab could read the computer's files. Any other
    // address leaves the view blank, and the window says why; the maker's site
    // is never asked in its place.
    void urlTxtTakesOnlyWebAddresses_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("taken");
        QTest::newRow("https") << QByteArray("https://127.0.0.1:9/start") << true;
        QTest::newRow("upper-case http") << QByteArray("HTTP://127.0.0.1:9/") << true;
        QTest::newRow("local file") << QByteArray("file:///etc/passwd") << false;
        QTest::newRow("local path") << QByteArray("/etc/passwd") << false;
        QTest::newRow("script") << QByteArray("javascript:alert(1)") << false;
        QTest::newRow("blank page") << QByteArray("about:blank") << true;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void urlTxtTakesOnlyWebAddresses()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, taken);
        // The maker's site on this computer, where nothing answers.
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        QDir::setCurrent(TestKit::Home());
        QFile file(QStringLiteral("url.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
        file.close();
        auto window = std::make_unique<MainWindow>();
        HoldTimers(window.get());
        QWebEnginePage *page = window->ui->m_widgetWebHome->page();
        // With "url.txt" present, whatever it holds, a plain page.
        QVERIFY(!qobject_cast<CWebPage *>(page));
        const auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        const QString shown = failure && !failure->isHidden() ? failure->text() : QString();
        if (taken)
            QCOMPARE(shown, QString());
        else
            QCOMPARE(shown, QStringLiteral("The home page address was not used: %1 holds no http or https address.")
                                .arg(QFileInfo(file).absoluteFilePath()));
        // The address set two seconds after the start is the one read, or the blank page.
        const QUrl expected(taken ? QString::fromLatin1(content) : QStringLiteral("about:blank"));
        QTRY_COMPARE_WITH_TIMEOUT(page->requestedUrl(), expected, 5000);
        QVERIFY(TestKit::OpenedUrls().isEmpty());
        qunsetenv("VEXLO_SERVER");
    }

    // A site that cannot be reached shows a plain sentence, not the engine's
    // error page; "Try Again" loads the address again and, once it answers,
    // the page comes back.
    void unreachableSiteOffersTryAgain()
    {
        // A port that refuses connections until the server below listens on it.
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        QDir::setCurrent(TestKit::Home());
        QFile file(QStringLiteral("url.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("http://127.0.0.1:%1/").arg(port).toLatin1());
        file.close();
        auto window = std::make_unique<MainWindow>();
        HoldTimers(window.get());
        window->resize(1000, 800);
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_tabHome);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *panel = window->findChild<QWidget *>(QStringLiteral("m_widgetHomeOffline"));
        auto *sentence = window->findChild<QLabel *>(QStringLiteral("m_labelHomeOffline"));
        auto *retry = window->findChild<QPushButton *>(QStringLiteral("m_pushButtonHomeRetry"));
        QVERIFY(panel && sentence && retry);
        QVERIFY(panel->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 30000);
        QVERIFY(window->ui->m_widgetWebHome->isHidden());
        QCOMPARE(sentence->text(), QStringLiteral("The maker's web site cannot be reached. Check the connection to "
                                                  "the internet, then try again."));
        QVERIFY(retry->isVisible());

        // The site answers now.
        QTcpServer site;
        QVERIFY(site.listen(QHostAddress::LocalHost, port));
        connect(&site, &QTcpServer::newConnection, &site, [&site]() {
            while (QTcpSocket *socket = site.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 26\r\n"
                                  "Connection: close\r\n\r\n<html><p>Maker</p></html>\n");
                    socket->disconnectFromHost();
                });
            }
        });
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window->ui->m_widgetWebHome->isVisible() && panel->isHidden(), 30000);
        // It stays loaded: no late failure brings the sentence back.
        QTest::qWait(500);
        QVERIFY(panel->isHidden());
    }
};

VEXLO_TEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
