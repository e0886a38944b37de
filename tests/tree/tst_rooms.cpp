// The rooms of the source tree: docs/architecture.md lists them lowest first,
// and no file includes a header of a room listed after its own.
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks that includes between the top folders of the source tree run only from a later room to an
// earlier one or stay inside a room. ReadRooms turns the list in the document into an ordered list
// of names, and UpwardIncludes takes a name's index there as its rank and reports includes of a
// higher rank. One test proves both helpers on a small tree in a temporary folder; the other two
// run on the tree named by VEXLO_SOURCE_DIR and fail if that is not set.
QString SourceRoot()
{
    return QString::fromLocal8Bit(qgetenv("VEXLO_SOURCE_DIR"));
}

// The rooms in the order of the list "Rooms, lowest first" of the document.
QStringList ReadRooms(const QString &documentPath)
{
    QFile file(documentPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Accepts a line such as "- `low/`: the base." and captures "low". The name must be lower-case
    // letters only, the dash must start the line and the colon must follow the closing backquote.
    static const QRegularExpression roomLine(QStringLiteral("^- `([a-z]+)/`:"));
    QStringList rooms;
    // Bullets above the heading are ignored, so the document may hold other lists of the same
    // shape before this one.
    bool inList = false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Rooms, lowest first"))) {
            inList = true;
            continue;
        }
        if (!inList)
            continue;
        // Blank lines, and text between the heading and the first room, are skipped. After the
        // first room, any other non-blank line ends the list, so each entry has to fit on a single
        // line of the document.
        const QRegularExpressionMatch match = roomLine.match(line);
        if (match.hasMatch())
            rooms << match.captured(1);
        else if (!rooms.isEmpty() && !line.trimmed().isEmpty())
            break;
    }
    return rooms;
}

// Every include of a room's header that runs to a room listed later, as
// "file includes header".
QStringList UpwardIncludes(const QString &root, const QStringList &rooms)
{
    // Matches quoted includes with a folder in front and captures the first folder and the rest of
    // the path apart. <QString> and "ui_form.h" do not match. Without the multiline option the
    // caret would match only at the start of the text, and later includes would be missed.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([a-z]+)/([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    for (int rank = 0; rank < rooms.size(); ++rank) {
        // Files in subfolders count with the rank of their top folder, so low/deep/c.cpp is judged
        // as part of low.
        QDirIterator it(root + QLatin1Char('/') + rooms.at(rank), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            QRegularExpressionMatchIterator matches = include.globalMatch(text);
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                // With low at 0 and high at 1, a file in low that includes high/top.h gives 1 > 0
                // and is reported; the reverse gives 0 > 1 and is not. A folder that is no room
                // yields -1, which never exceeds a rank.
                const int target = rooms.indexOf(match.captured(1));
                if (target > rank)
                    found << QDir(root).relativeFilePath(path) + QLatin1String(" includes ")
                                 + match.captured(1) + QLatin1Char('/') + match.captured(2);
            }
        }
    }
    // The directory iterator promises no order, so sorting keeps the report the same from run to
    // run and lets a test compare the whole list.
    found.sort();
    return found;
}

// Creates the missing parent folders first, since opening a file for writing does not. A failed
// QVERIFY marks the test as failed but returns only from this helper, not from the test that
// called it.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// The first test needs nothing from outside; the other two judge the real tree, one that the list
// of rooms is complete and current, the other that the includes obey it.
class TestRooms : public QObject
{
    Q_OBJECT

private slots:
    void checkerFindsWhatRunsUpward();
    void everyFolderIsARoom();
    void noIncludeRunsUpward();
};

// The checker on a small tree: only the include from the lower room to the
// higher one is reported; includes of system and generated headers are not.
void TestRooms::checkerFindsWhatRunsUpward()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(dir.filePath(QStringLiteral("docs/architecture.md")),
              "# Rooms\n\nRooms, lowest first:\n\n- `low/`: the base.\n- `high/`: the top.\n\nText after.\n");
    WriteFile(dir.filePath(QStringLiteral("low/a.h")), "#include <QString>\n#include \"low/b.h\"\n");
    // Puts the offending include in a subfolder and spaces it oddly, so both the recursive search
    // and the loose pattern are exercised.
    WriteFile(dir.filePath(QStringLiteral("low/deep/c.cpp")), "#include \"ui_form.h\"\n  #  include \"high/top.h\"\n");
    WriteFile(dir.filePath(QStringLiteral("high/top.cpp")), "#include \"low/a.h\"\n#include \"high/top.h\"\n");

    const QStringList rooms = ReadRooms(dir.filePath(QStringLiteral("docs/architecture.md")));
    QCOMPARE(rooms, (QStringList{QStringLiteral("low"), QStringLiteral("high")}));
    QCOMPARE(UpwardIncludes(dir.path(), rooms), QStringList{QStringLiteral("low/deep/c.cpp includes high/top.h")});
}

// No folder of program sources is left out of the order.
void TestRooms::everyFolderIsARoom()
{
    const QString root = SourceRoot();
    QVERIFY2(!root.isEmpty(), "VEXLO_SOURCE_DIR is not set");
    const QStringList rooms = ReadRooms(root + QLatin1String("/docs/architecture.md"));
    // ReadRooms returns an empty list for a document it cannot open or whose heading has changed,
    // and with fewer than two rooms no include could run upward. This check turns such a case into
    // a failure.
    QVERIFY(rooms.size() >= 2);
    // Top folders that may hold sources without having a rank. They are compared by their full
    // name.
    const QStringList outside{QStringLiteral("bench"),     QStringLiteral("docs"),    QStringLiteral("fuzz"),
                              QStringLiteral("resources"), QStringLiteral("scripts"), QStringLiteral("tests"),
                              QStringLiteral("tools")};
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &folder : folders) {
        // Hidden folders and all whose name begins with "build", such as build-debug, are passed
        // over too, so a program folder must not be given such a name.
        if (outside.contains(folder) || folder.startsWith(QLatin1Char('.')) || folder.startsWith(QLatin1String("build")))
            continue;
        QDirIterator sources(root + QLatin1Char('/') + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                             QDir::Files, QDirIterator::Subdirectories);
        // One .h or .cpp file at any depth is enough to require an entry in the list; a folder
        // without either needs none.
        if (sources.hasNext())
            QVERIFY2(rooms.contains(folder), qPrintable(folder + QLatin1String(" holds sources but is no room")));
    }
    // The opposite direction: a room that was renamed or removed must also leave the document,
    // because the include search would find no files for it and stay silent.
    for (const QString &room : rooms)
        QVERIFY2(QDir(root).exists(room), qPrintable(room + QLatin1String(" is listed but missing")));
}

// Prints every finding before it fails, since the closing check stops the test and its message
// gives only the number.
void TestRooms::noIncludeRunsUpward()
{
    const QString root = SourceRoot();
    QVERIFY2(!root.isEmpty(), "VEXLO_SOURCE_DIR is not set");
    const QStringList found = UpwardIncludes(root, ReadRooms(root + QLatin1String("/docs/architecture.md")));
    for (const QString &line : found)
        qWarning().noquote() << line;
    QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + QLatin1String(" upward includes")));
}

// Runs on a core application without a graphical one, so the test needs no display.
QTEST_GUILESS_MAIN(TestRooms)
#include "tst_rooms.moc"
