// Home web page: the address from "url.txt", links and new windows handed to
// the browser (http and https only), the page loaded two seconds after start.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "ui/cwebpage.h"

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
        QTRY_COMPARE_WITH_TIMEOUT(page->requestedUrl(), QUrl(QStringLiteral("about:blank")), 5000);
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }
};

VEXLO_TEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
