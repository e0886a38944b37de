// The list of files automatic saving could not write is kept on this computer
// for the account: two programs of that account (two windows, or a window and
// one started again) add to it at the same time. Each program's lines arrive
// whole and once, in the order it added them, and no line of the other is lost.
#include "kit/failat.h"
#include "kit/testmain.h"

#include "app/notsavedlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr char kChildFlag[] = "--not-saved-child";

// A line as automatic saving writes it, of the program named who.
QString Line(const QString &who, int number)
{
    return QStringLiteral("15/06/26 10:00:%1 %2-XQ%3: /home/lab/saved/%2-XQ%3_0001.vxl was not written: "
                          "No space left on device")
        .arg(number % 60, 2, 10, QLatin1Char('0'))
        .arg(who)
        .arg(number, 4, 10, QLatin1Char('0'));
}

// In the child: says it is ready on its standard output and waits for the
// word to go on its standard input, so that both children start adding at
// once; then adds count lines, perAdd at a time, as a program's failed
// automatic saves do.
int RunChild(const QString &who, int count, int perAdd)
{
    (void)NotSavedList::Path();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char go = 0;
    if (std::fread(&go, 1, 1, stdin) != 1)
        return 2;
    NotSavedList list;
    for (int first = 0; first < count; first += perAdd) {
        QStringList lines;
        for (int number = first; number < qMin(count, first + perAdd); ++number)
            lines << Line(who, number);
        list.Add(lines);
    }
    return list.Owed() ? 1 : 0;
}

}  // namespace

class TestNotSavedList : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(NotSavedList::Path()); }

    // Two programs add their lines at the same moment, a line or a batch at a
    // time: the list holds every line of both, each once and whole, each
    // program's in its order.
    void twoProgramsAtOnce_data()
    {
        QTest::addColumn<int>("perAdd");
        QTest::newRow("one line at a time") << 1;
        QTest::newRow("several lines at a time") << 7;
    }
    void twoProgramsAtOnce()
    {
        QFETCH(int, perAdd);
        constexpr int kCount = 300;
        const QStringList names{QStringLiteral("A"), QStringLiteral("B")};
        std::vector<std::unique_ptr<QProcess>> children;
        for (const QString &name : names) {
            auto child = std::make_unique<QProcess>();
            child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child->start(QCoreApplication::applicationFilePath(),
                         {QString::fromLatin1(kChildFlag), name, QString::number(kCount), QString::number(perAdd)});
            QVERIFY(child->waitForStarted());
            children.push_back(std::move(child));
        }
        for (const auto &child : children)
            while (!child->canReadLine())
                QVERIFY(child->waitForReadyRead(60000));
        for (const auto &child : children)
            child->write("g");
        for (const auto &child : children) {
            child->closeWriteChannel();
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
        }

        const QStringList lines = NotSavedList::Lines();
        QCOMPARE(QSet<QString>(lines.cbegin(), lines.cend()).size(), lines.size());
        for (const QString &name : names) {
            QStringList expected;
            for (int number = 0; number < kCount; ++number)
                expected << Line(name, number);
            QStringList found;
            for (const QString &line : lines)
                if (line.contains(QLatin1Char(' ') + name + QLatin1Char('-')))
                    found << line;
            QCOMPARE(found, expected);
        }
        QCOMPARE(lines.size(), 2 * kCount);
    }

    // The disk refuses a call of the list's append (the list opened to be
    // made, its write, its sync, its folder made where it is not yet) as a
    // failing medium, a full disk or a file system turned read-only does: the
    // list is as it was and the lines wait; the next lines added once the
    // disk answers come after them, each line once.
    void refusedAppendKeepsTheLines_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("folder");  // the list's folder is there
        for (const char *call : {"create", "write", "sync"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s refused, %s", call, error) << QString::fromLatin1(call) << QString::fromLatin1(error)
                                                             << true;
        for (const char *error : {"EIO", "ENOSPC", "EROFS"})
            QTest::addRow("folder not made, %s", error) << "mkdir" << QString::fromLatin1(error) << false;
    }
    void refusedAppendKeepsTheLines()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        QFETCH(bool, folder);
        const QString listFolder = QFileInfo(NotSavedList::Path()).absolutePath();
        QStringList before;
        if (folder) {
            NotSavedList earlier;
            earlier.Add({Line(QStringLiteral("earlier"), 1)});
            QVERIFY(!earlier.Owed());
            before = NotSavedList::Lines();
        } else {
            QVERIFY(QDir(listFolder).removeRecursively());
        }
        NotSavedList list;
        {
            const FailAt::Fault fault(folder ? listFolder : QFileInfo(listFolder).absolutePath(), call,
                                      QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            list.Add({Line(QStringLiteral("first"), 1), Line(QStringLiteral("first"), 2)});
            QVERIFY(fault.Failed() > 0);
        }
        QVERIFY(list.Owed());
        QCOMPARE(NotSavedList::Lines(), before);

        list.Add({Line(QStringLiteral("second"), 3)});
        QVERIFY(!list.Owed());
        const QStringList added{Line(QStringLiteral("first"), 1), Line(QStringLiteral("first"), 2),
                                Line(QStringLiteral("second"), 3)};
        QCOMPARE(NotSavedList::Lines(), before + added);
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 5 && qstrcmp(argv[1], kChildFlag) == 0) {
        // The parent's home and data folders, as its environment names them.
        QCoreApplication app(argc, argv);
        return RunChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    }
    FailAt::Preload(argc, argv);
    TestKit::PrepareEnvironment();
    VEXLO_TEST_APPLICATION app(argc, argv);
    TestKit::InstallSeams();
    TestNotSavedList test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, TestKit::TestArguments(*test.metaObject(), argc, argv));
}

#include "tst_notsavedlist.moc"
