// The libharu document wrapper: page size and footer, library errors that do not
// stop drawing, CJK fonts, embedded letters whole, and saving that never leaves a
// partial file.
#include "kit/testmain.h"

#include "reports/engine/pdfdocument.h"
#include "reports/pdfcheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
// A device that accepts at most limit bytes.
class FailDevice : public QBuffer
{
public:
    explicit FailDevice(qint64 limit) : m_limit(limit) {}

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        // A write that would pass the limit is refused whole with -1 and stores nothing. With a
        // limit of 100, a first write of 60 bytes succeeds and a second of 50 fails, because 60 +
        // 50 is 110.
        if (pos() + size > m_limit)
            return -1;
        return QBuffer::writeData(data, size);
    }

private:
    qint64 m_limit;
};
}  // namespace

// Each test builds its own PdfDocument, so page numbers and error counts start afresh and the
// tests can run in any order.
class TestPdfDocument : public QObject
{
    Q_OBJECT

private slots:
    void pagesCarryTheirNumberAtTheFooterPlace()
    {
        PdfDocument doc;
        QVERIFY(doc.IsValid());
        HPDF_Font regular = doc.Font("Courier", "WinAnsiEncoding");
        for (int i = 0; i < 3; ++i) {
            HPDF_Page page = doc.AddPage();
            QVERIFY(page);
            // Letter landscape in points: 11 x 72 = 792 wide and 8.5 x 72 = 612 high.
            QCOMPARE(int(HPDF_Page_GetWidth(page)), 792);
            QCOMPARE(int(HPDF_Page_GetHeight(page)), 612);
            doc.PageFooter(page, regular, 8);
        }
        const QByteArray bytes = doc.Bytes();
        const QList<QByteArray> streams = PdfCheck::ContentStreams(bytes);
        QCOMPARE(streams.size(), 3);
        // The stream holds the brackets of "(p.1)" as the octal escapes \050 and \051, since bare
        // brackets delimit a PDF string. The doubled backslashes here match those literal
        // characters.
        QVERIFY2(streams.at(0).contains("735 12 Td\n(\\050p.1\\051) Tj"), streams.at(0).constData());
        QVERIFY(streams.at(2).contains("(\\050p.3\\051) Tj"));
        QCOMPARE(doc.ErrorCount(), 0);
    }

    void aLibraryErrorDoesNotStopTheDocument()
    {
        PdfDocument doc;
        HPDF_Page page = doc.AddPage();
        // An unknown font is an error; the next calls still work.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("PDF library error")));
        // The expected warning is registered before this call because QTest fails a test whose
        // ignored message never arrives.
        QVERIFY(!doc.Font("NoSuchFont", "WinAnsiEncoding"));
        QCOMPARE(doc.ErrorCount(), 1);
        HPDF_Page_SetLineWidth(page, 2);
        HPDF_Page_MoveTo(page, 10, 10);
        HPDF_Page_LineTo(page, 100, 100);
        HPDF_Page_Stroke(page);
        QVERIFY(doc.AddPage());
        QVERIFY(!doc.Bytes().isEmpty());
        // Still one: the drawing, the second page and the output added no error of their own to
        // the failed font lookup.
        QCOMPARE(doc.ErrorCount(), 1);
    }

    void cjkFontsLoad_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("regular");
        QTest::newRow("Chinese") << 0 << "SimSun";
        QTest::newRow("Japanese") << 9 << "MS-Mincho";
        QTest::newRow("Vietnamese") << 11 << "Courier";
        QTest::newRow("English") << 3 << "Courier";
    }
    void cjkFontsLoad()
    {
        QFETCH(int, language);
        QFETCH(QString, regular);
        PdfDocument doc;
        // Both start as null so that a font LanguageFonts leaves unset is caught below instead of
        // being read as garbage.
        HPDF_Font bold = nullptr, font = nullptr;
        doc.LanguageFonts(language, &bold, &font);
        QVERIFY(bold && font);
        QCOMPARE(QString::fromLatin1(HPDF_Font_GetFontName(font)), regular);
        QCOMPARE(doc.ErrorCount(), 0);
    }

    // A letter the fallback font builds of parts that are themselves built of
    // parts (Vietnamese "ố": "ô" and an acute, "ô": "o" and a circumflex)
    // prints with every mark: its page differs from the bare letter's.
    void fallbackLettersKeepTheirMarks_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("bare");
        // Two faces by three letters give six rows; the face number in the row name keeps the
        // names distinct.
        for (int face = 0; face < 2; ++face) {
            QTest::addRow("face %d o circumflex acute", face) << face << QStringLiteral("\u1ED1") << QStringLiteral("o");
            QTest::addRow("face %d e circumflex dot below", face) << face << QStringLiteral("\u1EC7") << QStringLiteral("e");
            QTest::addRow("face %d u horn hook", face) << face << QStringLiteral("\u1EED") << QStringLiteral("u");
        }
    }
    void fallbackLettersKeepTheirMarks()
    {
        QFETCH(int, face);
        QFETCH(QString, letter);
        QFETCH(QString, bare);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftoppm")));
        QTemporaryDir dir;
        // The page of one large letter in the face, drawn in grey levels.
        const auto drawn = [&](const QString &text, const QString &name) {
            PdfDocument doc;
            HPDF_Page page = doc.AddPage();
            HPDF_Font font = doc.FallbackFont(face);
            // QVERIFY expands to a plain return and cannot be used in a lambda that returns a
            // value, so failures come back as an empty array and are checked by the caller.
            if (!font)
                return QByteArray();
            HPDF_Page_BeginText(page);
            // At the 20 dpi used below, 200 points come to about 56 pixels (200 x 20 / 72), large
            // enough for a small mark to change the image.
            HPDF_Page_SetFontAndSize(page, font, 200);
            HPDF_Page_MoveTextPos(page, 100, 200);
            HPDF_Page_ShowText(page, text.toUtf8().constData());
            HPDF_Page_EndText(page);
            const QString path = dir.filePath(name + QStringLiteral(".pdf"));
            if (!doc.Save(path))
                return QByteArray();
            // With -singlefile the output has no page number in its name, and -gray gives it the
            // .pgm ending, which is the name opened next.
            PdfCheck::Run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("20"),
                                                       QStringLiteral("-singlefile"), path, dir.filePath(name)});
            QFile image(dir.filePath(name + QStringLiteral(".pgm")));
            return image.open(QIODevice::ReadOnly) ? image.readAll() : QByteArray();
        };
        const QByteArray marked = drawn(letter, QStringLiteral("letter"));
        const QByteArray plain = drawn(bare, QStringLiteral("bare"));
        // Both images must exist before they are compared: a failed rendering is empty and would
        // differ from a good one, passing the last check for the wrong reason.
        QVERIFY(!marked.isEmpty());
        QVERIFY(!plain.isEmpty());
        QVERIFY(marked != plain);
    }

    void savingIsAtomic()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        {
            PdfDocument doc;
            doc.AddPage();
            QVERIFY(doc.Save(path));
        }
        // Kept to compare with the file after the refused save below.
        const QByteArray first = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        QVERIFY(first.startsWith("%PDF-"));
        if (PdfCheck::HaveTool(QStringLiteral("qpdf"))) {
            // Starts as a failure, so the check passes only if Run reports an exit code of 0.
            int code = -1;
            const QByteArray out = PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &code);
            QVERIFY2(code == 0, out.constData());
        }
        // A folder that does not exist: false, nothing written.
        PdfDocument other;
        other.AddPage();
        QString error;
        QVERIFY(!other.Save(dir.filePath(QStringLiteral("gone/report.pdf")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("gone"))));
        // A folder without write permission: false, the earlier file intact.
        if (::geteuid() != 0) {
            // Root ignores permission bits, so this part runs only for other users. Without write
            // permission on the folder no entry can be created or renamed in it, even though
            // report.pdf itself stays writable.
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QVERIFY(!other.Save(path));
            // Write permission has to return before QTemporaryDir can delete the folder's
            // contents.
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), first);
        }
        // A temporary file left behind by a failed save would appear here as a second entry.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
        // A device that fails part way.
        FailDevice device(100);
        device.open(QIODevice::WriteOnly);
        QVERIFY(!other.Save(&device));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
VEXLO_TEST_MAIN(TestPdfDocument)
#include "tst_pdfdocument.moc"
