// A uTote on a fake volume in the main window: tree rows, status panel and the
// configuration tab after the detection tick.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "../loggers/utoteimage.h"

using namespace WindowFixture;

class TestUToteWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestKit::Prompts().Clear(); }

    void pluggedUToteIsShown_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<quint16>("alarm");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("stopped, HH reached") << 0x21000040u << quint16(0x0181) << "Stopped" << "ALARM";
        QTest::newRow("recording") << 0x21000001u << quint16(0x0080) << "Recording" << "OK";
    }
    void pluggedUToteIsShown()
    {
        QFETCH(quint32, status);
        QFETCH(quint16, alarm);
        QFETCH(QString, state);
        QFETCH(QString, verdict);
        FakeVolumes volumes;
        Bytes image = UToteImage::Memory(UToteImage::Internal({2000, 3300, 2100}));
        image.U32LE(8, status | 0x2).U16LE(118, alarm).U16LE(66, 12);
        volumes.Plug(QStringLiteral("jCase")).Write(QStringLiteral("LOG.VXL"), image);

        std::unique_ptr<MainWindow> window = MakeWindow();
        QMetaObject::invokeMethod(window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(window->m_mainApp->m_loggers.size(), 1);
        window->UpdateControls();

        Ui::MainWindow *ui = window->ui;
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 1);
        const QTreeWidgetItem *item = tree->topLevelItem(0);
        QCOMPARE(item->text(0), QStringLiteral("jCase"));
        QCOMPARE(item->text(1), QStringLiteral("UT123456"));
        QVERIFY(!item->data(2, Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(item->childCount(), 2);
        QCOMPARE(item->child(0)->text(1), QStringLiteral("intTemp."));
        QVERIFY(!item->child(0)->data(2, Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(item->child(1)->text(1), QStringLiteral("extTemp."));
        QVERIFY(!item->child(1)->data(2, Qt::DecorationRole).isValid());

        QCOMPARE(ui->m_labelStatusInfo->text(), state);
        QCOMPARE(ui->m_labelStatusAlarm->text(), verdict);
        QCOMPARE(ui->m_labelProgressBar->text(), QStringLiteral("Memory Used:25% 3/12"));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("UT123456"));
        QVERIFY(!ui->m_tabWidgetAlarm->isTabEnabled(ui->m_tabWidgetAlarm->indexOf(ui->m_tabExtTemp)));
    }
};

VEXLO_TEST_MAIN(TestUToteWindow)
#include "tst_utotewindow.moc"
