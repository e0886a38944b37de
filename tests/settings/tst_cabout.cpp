// The about box as the About action opens it.
#include "kit/testmain.h"
#include "window/windowfixture.h"

#include "settings/cabout.h"

#include <QLabel>
#include <QTextEdit>

// Opens the about box through the main window's action and checks its texts, links, logos and
// size. The box lives only while the action runs, so the prompt handler copies what it shows into
// local variables and then accepts it; the comparisons follow once the action has returned.
class TestCAbout : public QObject
{
    Q_OBJECT

private slots:
    void openedByTheAboutAction()
    {
        auto window = WindowFixture::MakeWindow();
        // Read from the application so that the expected company link follows the configured
        // server address.
        const QString site = window->m_mainApp->ServerAddress();
        QString title, version, company, history, appName;
        QSize size;
        bool external = false, readOnly = false, logos = false, noParent = false;
        Qt::TextInteractionFlags flags;
        // The handler has to be set before the action is triggered, because it is what answers the
        // dialog and lets the action return.
        TestKit::Prompts().AnswerDialog([&](QDialog *box) {
            auto label = [box](const char *name) { return box->findChild<QLabel *>(QString::fromLatin1(name)); };
            title = box->windowTitle();
            version = label("m_labelVersion")->text();
            company = label("m_labelCompanyName")->text();
            external = label("m_labelCompanyName")->openExternalLinks();
            flags = label("m_labelCompanyName")->textInteractionFlags();
            history = label("m_labelHistory")->text();
            appName = label("m_labelAppName")->text();
            logos = !label("m_labelLogo")->pixmap().isNull() && !label("m_labelLogo2")->pixmap().isNull();
            readOnly = box->findChild<QTextEdit *>(QStringLiteral("m_textEditUpdate"))->isReadOnly();
            size = box->size();
            noParent = box->parentWidget() == nullptr;
            return int(QDialog::Accepted);
        });
        window->on_m_actionAbout_triggered();
        // The list must match exactly, so the action opens this one dialog and no other.
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CAbout")});
        QCOMPARE(title, QStringLiteral("VexloManager for Dalvier Canada 1.26.14"));
        QCOMPARE(appName, QStringLiteral("VexloManager for Dalvier Canada"));
        QCOMPARE(version, QStringLiteral("Version: 1.26.14"));
        QCOMPARE(company, QStringLiteral("<a href=\"%1\">Vexlo</a>").arg(site));
        QVERIFY(external);
        QVERIFY(flags & Qt::TextSelectableByMouse);
        QVERIFY(flags & Qt::LinksAccessibleByMouse);
        QVERIFY(history.isEmpty());
        QVERIFY(logos);
        QVERIFY(readOnly);
        QVERIFY(noParent);
        QCOMPARE(size, QSize(1077, 654));
    }
};

VEXLO_TEST_MAIN(TestCAbout)
#include "tst_cabout.moc"
