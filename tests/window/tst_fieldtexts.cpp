// The text fields of each family typed key by key into the configuration tab
// (description, device name and serial in device-edit mode, the password
// through its dialog): the box takes what the field's bytes hold and refuses
// the rest, never half a character; the header, the data file File > Save
// writes, the logger after Configure (read back from its volume) and the PDF
// the logger keeps hold the same text; Configure fails when the logger read
// back holds another text than the tab asked for.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "../loggers/q4lcdimage.h"
#include "../loggers/q4lcdmuimage.h"
#include "../loggers/q4muimage.h"
#include "../loggers/utoteimage.h"
#include "reports/pdfcheck.h"

#include "admin/cuseradmin.h"
#include "loggers/common/headertext.h"

#include <QDirIterator>
#include <QKeyEvent>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

// Where one family keeps its texts: offset and bytes with the closing zero.
struct Texts {
    int description, model, serial, serialLength, password;
};

struct FamilyCase {
    Family family;
    Texts texts;
    bool plugged;  // configured through a plugged logger (else a document only)
};

FamilyCase Case(const QString &name)
{
    if (name == QLatin1String("q4Lcd"))
        return {{QStringLiteral("q4Lcd"), QStringLiteral("LOG00001.VXL"), QStringLiteral("XQ8A0001"),
                 Q4LcdImage::Header({2000, 2010, 2020}), 512, 0, SaveWith<Cq4Lcd>(Q4LcdImage::Load),
                 [](const QDateTime &) { return QByteArray(); }},
                {198, 164, 181, 17, 231},
                true};
    if (name == QLatin1String("q4LcdMu"))
        return {{QStringLiteral("q4LcdMu"), QStringLiteral("XJ9A1234.VXL"), QStringLiteral("XJ9A1234"),
                 Q4LcdMuImage::HumidityHeader({}), 1024, 160, SaveWith<Cq4LcdMu>(Q4LcdMuImage::Load),
                 [](const QDateTime &) { return QByteArray(); }},
                {198, 164, 181, 10, 231},
                true};
    if (name == QLatin1String("q4Mu"))
        return {{QStringLiteral("q4Mu"), QStringLiteral("LOG00001.VXL"), QStringLiteral("4M123456"),
                 Q4MuImage::Header({}, Q4MuImage::TwoChannels, "q4MuH"), 784, 240, SaveWith<Cq4Mu>(Q4MuImage::Load),
                 [](const QDateTime &) { return QByteArray(); }},
                {278, 244, 261, 17, 311},
                true};
    return {{QStringLiteral("uTote"), QStringLiteral("LOG.VXL"), QStringLiteral("00000000"),
             UToteImage::Memory(UToteImage::Internal(QList<int>(3, 2000))), 0, 0, SaveWith<CuTote>(UToteImage::Load),
             [](const QDateTime &) { return QByteArray(); }},
            {478, 444, 461, 17, 511},
            false};
}

// Texts of each language, longer than every field: the box keeps as much of
// each as the field's bytes hold.
const QList<std::pair<const char *, QString>> kLanguages = {
    {"ASCII", QStringLiteral("Cold room 3 North Wing Shelf 12 B, second door")},
    {"Polish", QStringLiteral("Zażółć gęślą jaźń ĄĘŁŃÓŚŹŻ ćwierć")},
    {"Japanese", QStringLiteral("冷凍庫の温度記録装置第三倉庫北側一番棚")},
    {"Vietnamese", QStringLiteral("Kho lạnh số ba phía bắc của nhà máy")},
};

// What a field of length bytes (with its zero) holds of text.
QString Held(const QString &text, int length)
{
    return HeaderText::FieldPrefix(text, length);
}

// What a box for that field takes of text typed key by key: each character
// that still fits is taken, each that does not is refused (a following, shorter
// one may fit again).
QString Typed(const QString &text, int length)
{
    QString taken;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype step = text.at(i).isHighSurrogate() ? 2 : 1;
        if (HeaderText::FitsField(taken + text.mid(i, step), length))
            taken += text.mid(i, step);
        i += step - 1;
    }
    return taken;
}

// Text as pdftotext gives it and as the tab holds it, compared in one form:
// the Vietnamese code page prints tone marks as combining characters.
QString Composed(const QString &text)
{
    return text.simplified().normalized(QString::NormalizationForm_C);
}

// Types text into the edit as key presses carrying the characters.
void Type(QWidget *edit, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype step = text.at(i).isHighSurrogate() ? 2 : 1;
        const QString one = text.mid(i, step);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, one);
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
        i += step - 1;
    }
}

class Bench : public FamilyWindow
{
public:
    explicit Bench(const FamilyCase &c) : FamilyWindow(c.family), m_case(c) {}
    using FamilyWindow::App;
    using FamilyWindow::Cleanup;
    using FamilyWindow::Header;
    using FamilyWindow::Init;
    using FamilyWindow::Open;
    using FamilyWindow::Record;
    using FamilyWindow::Ui;
    using FamilyWindow::m_family;
    using FamilyWindow::m_files;
    using FamilyWindow::m_volume;
    using FamilyWindow::m_window;
    FamilyCase m_case;
    QTemporaryDir m_home;

    // File > Save into an empty home: the data file's bytes.
    QByteArray Save()
    {
        App()->m_settings.HomePath = m_home.path();
        App()->m_settings.subFolder = 0;
        m_window->ui->m_actionSave->trigger();
        QDirIterator files(m_home.path(), {QStringLiteral("*.vxl")}, QDir::Files, QDirIterator::Subdirectories);
        if (!files.hasNext())
            return QByteArray();
        QFile file(files.next());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Configure as the Program Logger action does; fails the test unless the
    // run ended ready.
    void ConfigureReady()
    {
        m_window->ConfigureLogger(true);
        QVERIFY2(m_window->m_progressBar->format().startsWith(QLatin1String("Ready")),
                 qPrintable(m_window->m_progressBar->format()));
    }
    // The text the logger-side PDF on the volume prints, one line.
    QString PdfText()
    {
        const QString path = m_volume->Path() + QLatin1Char('/') + m_family.Pdf();
        return QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}))
            .simplified();
    }
};

}  // namespace

class TestFieldTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { ::Clock::Reset(); }

    // Every identity field of every family x language: the typed text at the
    // field's bytes (kept whole) and past them (kept as far as it fits).
    void identityTexts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu", "uTote"}) {
            const Texts texts = Case(QLatin1String(family)).texts;
            const std::pair<const char *, int> fields[] = {
                {"description", 33}, {"model", 17}, {"serial", texts.serialLength}};
            for (const auto &[field, length] : fields) {
                for (const auto &[language, text] : kLanguages) {
                    const QString at = Held(text, length);
                    QTest::addRow("%s %s %s at its bytes", family, field, language)
                        << QString::fromLatin1(family) << QString::fromLatin1(field) << at;
                    QTest::addRow("%s %s %s past its bytes", family, field, language)
                        << QString::fromLatin1(family) << QString::fromLatin1(field) << text;
                }
            }
        }
    }
    void identityTexts()
    {
        QFETCH(QString, family);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        Bench bench(Case(family));
        bench.Init();
        bench.Open(bench.m_case.plugged);
        if (QTest::currentTestFailed())
            return;
        const Texts &t = bench.m_case.texts;
        QLineEdit *edit = field == QLatin1String("description") ? bench.Ui()->m_lineEditConfDeviceDescription
                          : field == QLatin1String("model")     ? bench.Ui()->m_lineEditConfDeviceName
                                                                : bench.Ui()->m_lineEditConfDeviceSerial;
        const int at = field == QLatin1String("description") ? t.description
                       : field == QLatin1String("model")     ? t.model
                                                             : t.serial;
        const int length = field == QLatin1String("description") ? 33
                           : field == QLatin1String("model")     ? 17
                                                                 : t.serialLength;
        const QString kept = Typed(typed, length);
        // Device-edit mode opens the model and serial edits.
        edit->setReadOnly(false);
        edit->setFocus();
        edit->selectAll();
        Type(edit, typed);
        emit edit->editingFinished();
        const QString shown = edit->text();
        QCOMPARE(shown, kept);
        QCOMPARE(HeaderText::Read(bench.Header(), at, length), kept);

        const QByteArray saved = bench.Save();
        QVERIFY(!saved.isEmpty());
        QCOMPARE(HeaderText::Read(saved, at, length), kept);

        QString logger = QStringLiteral("-");
        QString pdf = QStringLiteral("-");
        if (bench.m_case.plugged) {
            bench.ConfigureReady();
            if (QTest::currentTestFailed())
                return;
            const QByteArray memory = bench.m_volume->Read(bench.m_family.memory);
            logger = HeaderText::Read(memory, at, length);
            QCOMPARE(logger, kept);
            if (PdfCheck::HaveTool(QStringLiteral("pdftotext"))) {
                pdf = Composed(bench.PdfText());
                QVERIFY2(pdf.contains(Composed(kept)), qPrintable(pdf.right(200)));
                pdf = Composed(kept);
            }
            // The tab shows what the logger holds after the run.
            QCOMPARE(edit->text(), kept);
        }
        qInfo().noquote() << QStringLiteral("ROW|%1|%2|%3|%4|%5|%6|%7")
                                 .arg(family, field, QString::number(typed.toUtf8().size()), shown,
                                      HeaderText::Read(saved, at, length), logger, pdf);
        bench.Cleanup();
    }

    // A description the tab holds past its field's bytes (filled while the tab's
    // handlers are held, as a refresh fills it): the logger is written with the
    // part the field holds, and Configure says so instead of reporting a
    // configured logger while the tab shows the whole text.
    void configureChecksTheTextsHeld_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu"})
            for (const auto &[language, text] : kLanguages)
                if (Held(text, 33) != text)
                    QTest::addRow("%s %s", family, language) << QString::fromLatin1(family) << text;
    }
    void configureChecksTheTextsHeld()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        Bench bench(Case(family));
        bench.Init();
        bench.Open(true);
        if (QTest::currentTestFailed())
            return;
        bench.m_window->m_updatingControls = true;
        bench.Ui()->m_lineEditConfDeviceDescription->setText(text);
        bench.m_window->m_updatingControls = false;
        bench.m_window->ConfigureLogger(true);
        const QString held = HeaderText::Read(bench.m_volume->Read(bench.m_family.memory),
                                              bench.m_case.texts.description, 33);
        QCOMPARE(held, Held(text, 33));
        QVERIFY2(bench.m_window->m_progressBar->format().startsWith(QLatin1String("Verification Failed")),
                 qPrintable(bench.m_window->m_progressBar->format()));
        const auto *failure = bench.m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure && failure->text().contains(QStringLiteral("The logger holds \"%1\"").arg(held)));
        bench.Cleanup();
    }

    // The password dialog of each family, typed key by key: the entries refuse
    // what the 16 bytes of the password field do not hold; the logger holds the
    // password typed.
    void passwords_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("typed");
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu", "uTote"})
            for (const auto &[language, text] : kLanguages) {
                QTest::addRow("%s %s at its bytes", family, language)
                    << QString::fromLatin1(family) << Held(text, 17);
                QTest::addRow("%s %s past its bytes", family, language) << QString::fromLatin1(family) << text;
            }
    }
    void passwords()
    {
        QFETCH(QString, family);
        QFETCH(QString, typed);
        Bench bench(Case(family));
        bench.Init();
        bench.Open(bench.m_case.plugged);
        if (QTest::currentTestFailed())
            return;
        const QString kept = Typed(typed, 17);
        QString shown;
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("m_radioButtonPass"))->click();
            for (const char *name : {"m_lineEditPass1", "m_lineEditPass2"}) {
                auto *entry = dialog->findChild<QLineEdit *>(QLatin1String(name));
                entry->setFocus();
                Type(entry, typed);
                shown = entry->text();
            }
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("m_buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return int(QDialog::Accepted);
        });
        bench.Ui()->m_pushButtonConfPassword->click();
        QCOMPARE(shown, kept);
        QCOMPARE(bench.Record().password, kept);
        const int at = bench.m_case.texts.password;
        QCOMPARE(HeaderText::Password(bench.Header(), at, 17), kept);
        const QByteArray saved = bench.Save();
        QCOMPARE(HeaderText::Password(saved, at, 17), kept);
        if (bench.m_case.plugged) {
            bench.ConfigureReady();
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(HeaderText::Password(bench.m_volume->Read(bench.m_family.memory), at, 17), kept);
        }
        bench.Cleanup();
    }

    // The logged-in user's short name (first initial, ".", last name) that
    // Configure writes into the header's configured-by field (10 bytes on the
    // q4Lcd and q4LcdMu, 11 on the q4Mu, with the zero after them), in each
    // language, shorter and longer than the field: the logger holds it cut on
    // a character boundary, and its PDF prints what the logger holds.
    void configuredByName_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const QList<std::tuple<const char *, QString, QString>> names{
            {"ASCII short", QStringLiteral("John"), QStringLiteral("Smith")},
            {"ASCII long", QStringLiteral("Jan"), QStringLiteral("Kowalczykowski")},
            {"Polish", QStringLiteral("Małgorzata"), QStringLiteral("Wiśniewska-Żółć")},
            {"Japanese", QStringLiteral("太郎"), QStringLiteral("山田太郎左衛門")},
            {"Vietnamese", QStringLiteral("Nguyễn"), QStringLiteral("Thị Minh Khai")}};
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu"})
            for (const auto &[name, first, last] : names)
                QTest::addRow("%s, %s", family, name) << QString::fromLatin1(family) << first << last;
    }
    void configuredByName()
    {
        QFETCH(QString, family);
        QFETCH(QString, first);
        QFETCH(QString, last);
        Bench bench(Case(family));
        bench.Init();
        bench.Open(true);
        if (QTest::currentTestFailed())
            return;
        const int at = family == QLatin1String("q4Lcd") ? 248 : family == QLatin1String("q4LcdMu") ? 252 : 764;
        const int length = family == QLatin1String("q4Mu") ? 12 : 11;
        CUserAdmin *users = bench.App()->m_userAdmin;
        userStruct user;
        user.userName = QStringLiteral("cfg");
        user.firstName = first;
        user.lastName = last;
        user.flags = userFlagAdmin | userFlagActive;
        users->m_users << user;
        users->SetLoggedUser(int(users->m_users.size()) - 1);
        bench.App()->m_settings.modeUAEnable = 1;
        const QString shortName = users->LoggedUserShortName();
        const QString kept = Held(shortName, length);
        bench.ConfigureReady();
        if (QTest::currentTestFailed())
            return;
        const QString logger = HeaderText::Read(bench.m_volume->Read(bench.m_family.memory), at, length);
        QCOMPARE(logger, kept);
        QString pdf = QStringLiteral("-");
        if (PdfCheck::HaveTool(QStringLiteral("pdftotext"))) {
            pdf = Composed(bench.PdfText());
            const qsizetype label = pdf.indexOf(QLatin1String("Configured by:"));
            QVERIFY2(label >= 0, qPrintable(pdf.left(400)));
            QVERIFY2(pdf.contains(Composed(kept)), qPrintable(pdf.mid(label, 120)));
            if (kept != shortName)
                QVERIFY2(!pdf.contains(Composed(shortName)), qPrintable(pdf.mid(label, 120)));
            pdf = Composed(kept);
        }
        qInfo().noquote() << QStringLiteral("USER|%1|%2 (%3 B)|%4|%5")
                                 .arg(family, shortName, QString::number(shortName.toUtf8().size()), logger, pdf);
        bench.Cleanup();
    }
};

VEXLO_TEST_MAIN(TestFieldTexts)
#include "tst_fieldtexts.moc"
