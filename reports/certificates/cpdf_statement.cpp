// The statement of accuracy of one logger or of a lot: fixed English texts,
// the device's identity, the linked certificate of the reference thermometer
// and the accuracy table of the model.
#include "reports/engine/cpdf.h"

#include "reports/certificates/modelaccuracy.h"

#include <cmath>

// The maker's line at the foot of every statement; the build may name another.
#ifndef VEXLO_STATEMENT_ADDRESS
#define VEXLO_STATEMENT_ADDRESS "Vexlo"
#endif

namespace {

const QString kFullRangeHeader = QStringLiteral("[B]Full Range\t|\t[B]Temp./Hum. Range\t|\t[B]Accuracy");
const QString kRangeHeader = QStringLiteral("[B]Range\t|\t[B]Operating condition\t|\t[B]Accuracy");
const QString kOutsideRow = QStringLiteral("outside\t|\t-40°C to +80°C\t|\t±0.5°C *");
const QString kHumidityRow = QStringLiteral("0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t±2.0%RH");

// Firmware from 6.00 on carries the finer humidity row.
constexpr quint16 kFinerFirmware = 0x0600;

// A line's baseline below the one of the given size (1.2 times the size), truncated.
int LineBelow(int baseline, int size) { return int(baseline + size * -1.2); }

// The certificate of the reference thermometer in use when the logger (the
// lot's first logger) was calibrated, by the third character of its serial
// number; the two newest lie under names of their own.
QString ReferencePath(const QString &serial, bool lot)
{
    struct reference {
        const char *thirds;
        const char *code;
    };
    static const reference table[] = {{"8", "120818"}, {"9", "122719"}, {"A", "033020"}, {"BC", "032921"},
                                      {"D", "033023"}, {"E", "040524"}, {"F", "050125"}};
    QString code = QLatin1String(lot ? "050125" : "042926");
    // A serial too short to have a third character keeps the default document.
    if (serial.size() >= 3) {
        for (const reference &row : table)
            if (QLatin1String(row.thirds).contains(serial.at(2)))
                code = QLatin1String(row.code);
    }
    const bool ownName = code == QLatin1String("040524") || code == QLatin1String("050125");
    return QStringLiteral("/Vexlo/%1Dostmann%2.pdf").arg(QLatin1String(ownName ? "VexloRef" : "Vexlo"), code);
}

// The accuracy table of a model: its header, the temperature row of the
// model's rule, and a humidity row or the "outside" row with its footnote.
struct statementTable {
    QStringList rows;
    QList<int> widths{200, 200, 200};
    int tableX = 135;
    int tableHeight = 80;
    bool footnote = false;
};

statementTable StatementTable(const QString &model, quint16 firmwareVersion)
{
    statementTable table;
    const auto endsWith = [&](const char *suffix) { return model.endsWith(QLatin1String(suffix)); };
    const bool finer = firmwareVersion >= kFinerFirmware;
    if (endsWith("TB") || endsWith("TC")) {
        table.rows << kRangeHeader;
        table.widths = {200, 220, 200};
    } else {
        table.rows << kFullRangeHeader;
    }
    table.rows << ModelAccuracy::StatementRow(ModelAccuracy::Temperature(model, firmwareVersion));
    if (endsWith("H") || endsWith("FL") || model == QLatin1String("tarviTH 1 way")) {
        if (!model.startsWith(QLatin1String("tarvi")) && finer)
            table.rows << QStringLiteral("0%RH to 100%RH\t|\t0%RH to 100%RH\t|\t±1.8%RH");
        else
            table.rows << kHumidityRow;
        table.tableHeight = 120;
    } else if (endsWith("TB")) {
        table.rows << kOutsideRow;
        table.tableX = 115;
        table.tableHeight = 120;
        table.footnote = true;
    }
    return table;
}

}  // namespace

struct CPdf::statementBody {
    QString model;
    int firstLine = 0;  // baseline of the sentence that starts with the model
    QString reference;  // the reference thermometer's certificate on the maker's site
    statementTable table;  // accuracy table, header first
};

QString CPdf::StatementAddressLine() { return QString::fromUtf8(VEXLO_STATEMENT_ADDRESS); }

bool CPdf::OpenStatementFrame(const QString &model)
{
    m_sizeExtra = 24;
    if (!NewDocument(48, 12)) {
        DiscardFrame();
        return false;
    }
    m_document->CompressAll();
    // Every text of a statement is English, whatever the interface language.
    m_fontBold = m_document->Font("Helvetica-Bold", "WinAnsiEncoding");
    m_fontRegular = m_document->Font("Helvetica", "WinAnsiEncoding");
    m_fontExtra = m_document->Font("Courier", "WinAnsiEncoding");
    m_fontItalic = nullptr;
    if (!NewPage()) {
        DiscardFrame();
        return false;
    }
    ShowStatementText(m_fontBold, 48, 205, 530, QStringLiteral("Statement of Accuracy"));
    ShowStatementText(m_fontExtra, 24, 35, 430, QStringLiteral("Device Name: %1").arg(model));
    return true;
}

HPDF_Point CPdf::ShowStatementText(HPDF_Font font, int size, double x, double y, const QString &text)
{
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(size));
    HPDF_Page_MoveTextPos(m_page, HPDF_REAL(x), HPDF_REAL(y));
    PageShowText(m_page, text);
    const HPDF_Point after = HPDF_Page_GetCurrentTextPos(m_page);
    HPDF_Page_EndText(m_page);
    return after;
}

bool CPdf::FinishStatement(const statementBody &body, const QString &path)
{
    const HPDF_Point afterModel = ShowStatementText(m_fontBold, 12, 35, body.firstLine, body.model);
    ShowStatementText(m_fontRegular, 12, afterModel.x + 5, body.firstLine,
                      QStringLiteral("data loggers are calibrated for temperature in Vexlo's Calibration Chamber."));
    int y = LineBelow(body.firstLine, 12);
    ShowStatementText(
        m_fontRegular, 12, 35, y,
        QStringLiteral("The reference equipment used is traceable to National Institute of Standards and Technology (NIST)."));
    y = LineBelow(y, 12);
    const HPDF_Point linkAt = ShowStatementText(
        m_fontRegular, 12, 35, y,
        QStringLiteral("Temperature Reference Meter: Dostmann P655 Digital Thermometer and can be downloaded "));
    HPDF_Page_SetRGBFill(m_page, 0, 0, 1);
    const HPDF_Point linkEnd = ShowStatementText(m_fontRegular, 12, linkAt.x, linkAt.y, QStringLiteral("here."));
    AddLink(std::trunc(linkAt.x), std::trunc(linkAt.y - 2), std::trunc(linkEnd.x), std::trunc(linkAt.y + 6),
            MakerUrl(body.reference));
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    y = LineBelow(y, 12);
    ShowStatementText(m_fontRegular, 12, 35, y,
                      QStringLiteral("This certificate is valid for 2 years from the date of purchase."));

    const int tableTop = LineBelow(y, 12) - 20;
    const statementTable &table = body.table;
    DrawStatementGroupBoxMultiCol(table.tableX, tableTop, table.tableHeight, table.rows, table.widths, 3, 18);
    const int right = m_width - 35;
    if (table.footnote) {
        const int top = int(tableTop + 12 * -1.2 * 9);
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, m_fontRegular, 12);
        HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        HPDF_Page_TextRect(m_page, 135, HPDF_REAL(top), HPDF_REAL(right), HPDF_REAL(top - 12), "* without probe",
                           HPDF_TALIGN_LEFT, nullptr);
        HPDF_Page_EndText(m_page);
    }
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetFontAndSize(m_page, m_fontRegular, 12);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextInRect(m_fontRegular, 12, 35, 40, right, 28, StatementAddressLine(), HPDF_TALIGN_CENTER);
    HPDF_Page_EndText(m_page);
    DrawLogo(35, m_height - 40, 85, 60, false);
    return CloseFrame(path);
}

bool CPdf::CreateStatement(const QString &model, const QString &serial, const QString &date, const QString &path,
                           quint16 firmwareVersion)
{
    if (!OpenStatementFrame(model))
        return false;
    ShowStatementText(m_fontExtra, 24, 35, 401, QStringLiteral("Serial:      %1").arg(serial));
    ShowStatementText(m_fontExtra, 24, 35, 372, QStringLiteral("Date:        %1").arg(date));

    statementBody body;
    body.model = model;
    body.firstLine = LineBelow(372, 24);
    body.reference = ReferencePath(serial, false);
    body.table = StatementTable(model, firmwareVersion);
    return FinishStatement(body, path);
}

bool CPdf::CreateStatementLot(const QString &model, const QString &serials, const QString &date, const QString &path,
                              quint16 firmwareVersion)
{
    if (!OpenStatementFrame(model))
        return false;
    ShowStatementText(m_fontExtra, 24, 35, 401, QStringLiteral("Date:        %1").arg(date));
    const HPDF_Point afterLabel = ShowStatementText(m_fontExtra, 24, 35, 372, QStringLiteral("Serial:      "));

    QString list = serials;
    if (list.endsWith(QLatin1Char(',')))
        list.chop(1);
    const QStringList parts = list.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Twelve serials follow the label, seventeen fill every further line.
    double x = afterLabel.x;
    int baseline = 372;
    int lastBaseline = baseline;
    for (int from = 0, count = 12; from < parts.size(); from += count, count = 17) {
        QString line = parts.mid(from, count).join(QLatin1Char(','));
        if (from + count < parts.size())
            line += QLatin1Char(',');
        ShowStatementText(m_fontExtra, 8, x, baseline, line);
        lastBaseline = baseline;
        baseline = int(baseline - 9.6);
        x = 35;
    }

    statementBody body;
    body.model = model;
    body.firstLine = int(int(lastBaseline - 9.6) - 28.8);
    body.reference = ReferencePath(parts.first(), true);
    body.table = StatementTable(model, firmwareVersion);
    return FinishStatement(body, path);
}
