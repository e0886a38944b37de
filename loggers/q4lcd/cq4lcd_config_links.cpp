// q4Lcd driver: links of the configuration tab to the logger's calibration
// document and quality report on the maker's server.
#include "loggers/q4lcd/cq4lcd.h"

#include "app/apphost.h"
#include "app/serverrequests.h"
#include "platform/opener.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

using namespace q4LcdHeader;

// Serial numbers the server names documents by; any other text gets no link, so
// nothing of a hostile serial reaches an address or the label's rich text.
bool LinkableSerial(const QString &serial)
{
    // At least one character is required, so an empty serial gets no link either.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9-]{1,16}$"));
    return pattern.match(serial).hasMatch();
}

QUrl DocumentUrl(const CAppHost *app, const QString &path)
{
    // Without an application object the default server address is used, with its path replaced by
    // the document's.
    if (app)
        return app->ServerUrl(path);
    QUrl url(QString::fromLatin1(ServerRequest::DefaultServerAddress));
    url.setPath(path);
    return url;
}

// The label shows the anchor and hands a click to the desktop through the opener.
void ShowLink(QLabel *label, const QUrl &url, const QString &text)
{
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    // QLabel emits linkActivated only while it does not open links itself, so this must stay off
    // for the handler below to run.
    label->setOpenExternalLinks(false);
    // The property marks a label that is already connected. The update methods come back to the
    // same label, and a second connection would open the document twice for one click.
    if (!label->property("vexloLinkOpener").toBool()) {
        QObject::connect(label, &QLabel::linkActivated, label,
                         [](const QString &link) { Opener::Open(QUrl(link, QUrl::StrictMode)); });
        label->setProperty("vexloLinkOpener", true);
    }
    // The two-argument arg() fills both places in one pass, so a percent code such as %20 in the
    // encoded address is not taken for a placeholder.
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()));
    label->show();
}

void ShowNoLink(QLabel *label)
{
    // Clearing the text removes the link of an earlier serial, which would otherwise stay
    // clickable.
    label->clear();
    label->show();
}

int HexDigit(QChar c)
{
    bool ok = false;
    const int v = QString(c).toInt(&ok, 16);
    // A character that is no hex digit counts as 0; "A" gives 10.
    return ok ? v : 0;
}

}  // namespace

void Cq4Lcd::UpdateCalCertLink(Ui::MainWindow *ui, loggerStruct *logger)
{
    const QString serial = Text(strSerial, strSerialLength);
    logger->reportSerialNumber = serial;
    logger->modelName = Text(strModel, strModelLength);
    const bool statement = ui->m_checkBoxConfStatementOfAccuracy->isChecked();
    // Refreshing the link also edits the header: the checkbox state is copied into bit 5 of the
    // alarm flags, and the other bits are kept.
    SetU16(alarmFlags, statement ? quint16(U16(alarmFlags) | (1u << 5)) : quint16(U16(alarmFlags) & ~(1u << 5)));

    const CAppHost *app = App();
    if (!statement) {
        if (!LinkableSerial(serial)) {
            ShowNoLink(ui->m_labelCalCert);
            return;
        }
        ShowLink(ui->m_labelCalCert,
                 DocumentUrl(app, QStringLiteral("/Vexlo/calCert/CalCert_%1_Latest.pdf").arg(serial)),
                 tr("Calibration Report"));
        return;
    }
    const QString model = logger->modelName;
    bool ok = false;
    // The third and fourth characters are read as one hex number: "XQ87" gives 0x87 and just
    // passes the limit below, "XQ86" does not. A serial too short for them leaves ok false.
    const qint64 index = serial.mid(2, 2).toLongLong(&ok, 16);
    const bool perSerial = (model == QLatin1String("q4Lcd") || model == QLatin1String("d4UveRo")
                            || model == QLatin1String("Pexa"))
        && serial.startsWith(QLatin1String("XQ")) && ok && index >= 0x87 && LinkableSerial(serial);
    // This general document serves whenever one of the conditions above fails.
    QString path = QStringLiteral("/Vexlo/calCert/VexloStatementOfAccuracy_q4Lcd.pdf");
    if (perSerial) {
        // The limit 0x87 leaves 8 to F as the third character, so the years run from 2018 to 2025;
        // "XQA1" gives 2020.
        const int year = 2010 + (serial.size() > 2 ? HexDigit(serial.at(2)) : 0);
        path = QStringLiteral("/Vexlo/%1/VexloStatementOfAccuracy_%2.pdf").arg(year, 4, 10, QLatin1Char('0')).arg(serial);
    }
    ShowLink(ui->m_labelCalCert, DocumentUrl(app, path), tr("Statement of Accuracy"));
}

void Cq4Lcd::UpdateQualityReportLink(Ui::MainWindow *ui, loggerStruct *logger)
{
    const QString serial = Text(strSerial, strSerialLength);
    logger->reportSerialNumber = serial;
    logger->modelName = Text(strModel, strModelLength);
    // The file name uses the serial of the logger record, while the year comes from the header's
    // serial, so only this one is checked.
    const QString own = logger->serialNumber;
    if (!LinkableSerial(own)) {
        ShowNoLink(ui->m_labelQualityReport);
        return;
    }
    int year = 2018;
    if (serial.size() > 2) {
        // The position in this string is the number of years after 2019: "9" gives 2019, "A" 2020
        // and "F" 2025. Other characters keep 2018.
        static const QString letters = QStringLiteral("9ABCDEF");
        const int at = letters.indexOf(serial.at(2));
        if (at >= 0)
            year = 2019 + at;
    }
    ShowLink(ui->m_labelQualityReport,
             DocumentUrl(App(), QStringLiteral("/Vexlo/%1/QualityReport_%2.pdf").arg(year).arg(own)),
             tr("Quality Report"));
}
