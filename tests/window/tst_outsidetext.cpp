// Text from outside the program (a server's reply, a file's name, a reason
// naming a path) in the window's boxes, labels and tool tips: shown as the
// characters it holds, its markup never rendered and its links never opened.
#include "kit/testmain.h"
#include "window/documentfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/plaintext.h"
#include "platform/prompterwidgets.h"
#include "ui/cwebpage.h"

#include <QDesktopServices>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <memory>

using namespace WindowFixture;

namespace {

// Markup and a link, as a server's reply or a logger's text may carry them.
const QString kHostile = QStringLiteral(
    "Ver=9.9.9 <b>x</b> <a href=\"file:///etc/passwd\">release notes</a> <a href=\"https://example.invalid/\">site</a>");

// A file's name cannot hold "/": bold text and a link without one.
const QString kHostileName = QStringLiteral("<b>x<a href=https:&#47;&#47;example.invalid>link<font size=7 color=red>BIG");

// What the toolkit shows of a text it is given as a tool tip.
QString ShownTip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Clicks the label all over, as a user looking for a link would.
void ClickAllOver(QLabel *label)
{
    for (int y = 2; y < label->height(); y += 4)
        for (int x = 2; x < label->width(); x += 4)
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

}  // namespace

class TestOutsideText : public QObject
{
    Q_OBJECT

public slots:
    // Every address a label hands to the desktop lands here instead.
    void Opened(const QUrl &url) { m_opened << url; }

private:
    QList<QUrl> m_opened;

    // Runs inspect on the box or dialog that opens while ask runs, then closes it.
    static void WhileOpen(const std::function<void(QDialog *)> &inspect, const std::function<void()> &ask)
    {
        bool seen = false;
        QTimer::singleShot(0, qApp, [&]() {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog) {
                seen = true;
                inspect(dialog);
                dialog->reject();
            }
        });
        ask();
        QVERIFY(seen);
    }

private slots:
    void initTestCase()
    {
        CWebPage::AllowEngineAsRoot();
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Opened");
    }
    void cleanupTestCase()
    {
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    void init() { m_opened.clear(); }

    // Every box passes the prompter: its text, whatever it holds, is shown as
    // characters and a click anywhere on it opens nothing.
    void boxesShowTextAsCharacters_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("message box (update check, driver errors, save outcome)") << QStringLiteral("message");
        QTest::newRow("message box with an action") << QStringLiteral("action");
        QTest::newRow("question with a text field") << QStringLiteral("text");
    }
    void boxesShowTextAsCharacters()
    {
        QFETCH(QString, kind);
        WidgetPrompter prompter;
        const auto inspect = [this](QDialog *dialog) {
            QLabel *shown = nullptr;
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->text() == kHostile)
                    shown = label;
            QVERIFY(shown);
            QCOMPARE(shown->textFormat(), Qt::PlainText);
            QVERIFY(!shown->openExternalLinks());
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                QCOMPARE(box->textFormat(), Qt::PlainText);
            dialog->resize(600, 300);
            ClickAllOver(shown);
        };
        if (kind == QLatin1String("message")) {
            WhileOpen(inspect, [&]() { prompter.Message(nullptr, Prompter::InformationIcon, kHostile, Prompter::Ok,
                                                        Prompter::Ok, QString()); });
        } else if (kind == QLatin1String("action")) {
            WhileOpen(inspect, [&]() {
                prompter.MessageWithAction(nullptr, Prompter::WarningIcon, kHostile, QStringLiteral("Open"),
                                           Prompter::Close, Prompter::Close, QString());
            });
        } else {
            WhileOpen(inspect, [&]() {
                bool ok = false;
                prompter.Text(nullptr, QStringLiteral("Password"), kHostile, Prompter::PasswordEcho, QString(), &ok);
            });
        }
        QCOMPARE(m_opened, QList<QUrl>());
    }

    // A damaged file whose name carries markup, given on the command line and
    // through File > Open: the status bar's failure label and its tool tip show
    // the name as written.
    void failureLabelShowsNamesAsCharacters_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("command line") << QStringLiteral("command line");
        QTest::newRow("File > Open") << QStringLiteral("File > Open");
    }
    void failureLabelShowsNamesAsCharacters()
    {
        QFETCH(QString, way);
        auto window = DocumentFixture::MakeWindow();
        const QString path = DocumentFixture::PathOf(kHostileName + QStringLiteral(".vxl"));
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(200, '\x7f'));
        damaged.close();
        if (way == QLatin1String("command line")) {
            window->SetArg(path);
        } else {
            TestKit::Prompts().AnswerFile(path);
            window->ui->m_actionOpen->trigger();
        }
        QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
        auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure);
        QTRY_VERIFY(!failure->isHidden());
        QVERIFY2(failure->text().contains(kHostileName), qPrintable(failure->text()));
        QCOMPARE(failure->textFormat(), Qt::PlainText);
        QCOMPARE(ShownTip(failure->toolTip()), failure->text());
        window->show();
        ClickAllOver(failure);
        QCOMPARE(m_opened, QList<QUrl>());
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }

    // A tool tip fed by a logger's sensor text or a reason: the toolkit shows
    // the characters given, markup and lines alike.
    void toolTipsShowTextAsCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup and links") << kHostile;
        QTest::newRow("markup over lines") << QStringLiteral("<b>x</b>\nsecond line");
        QTest::newRow("a comparison, no markup") << QStringLiteral("a < b and c > d");
        QTest::newRow("plain") << QStringLiteral("Sensor PT1000");
    }
    void toolTipsShowTextAsCharacters()
    {
        QFETCH(QString, text);
        QCOMPARE(ShownTip(PlainText::ToolTip(text)), text);
    }

    // Every label of the window that shows no link of the program's own shows
    // plain text: serials, descriptions, template texts, production and
    // status lines reach them from outside.
    void everyWindowLabelIsPlain()
    {
        auto window = DocumentFixture::MakeWindow();
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        QVERIFY(labels.size() > 50);
        for (QLabel *label : labels)
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
    }
};

VEXLO_TEST_MAIN(TestOutsideText)
#include "tst_outsidetext.moc"
