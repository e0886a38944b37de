// CPdf: the heat-treatment report of a logger: the certificate page with the
// maker's virus heat-treatment protocol and its link to the health agency's
// cleaning guidance.
#include "reports/engine/cpdf.h"

#include "platform/clock.h"
#include "shared/loggerstruct.h"

#include <QUrl>

namespace {

// The protocol as it is printed, already broken into the box's lines; the
// empty line holds the link.
const char *const kProtocol[] = {
    "We are conscious of the global hardships this pandemic has caused and so we have",
    "taken initiative to further improve our quality standards and practices by",
    "proactively implementing a Virus Heat Treat Protocol for every batch of product we",
    "release to our customers. Since data regarding how temperature affects COVID-19",
    "transmission is not known by the experts, we will be using the data from the CDC's",
    "Influenza Cleaning protocol as an introductory prevention framework.",
    "",
    "Because existing data shows viruses are not able to withstand temperatures above",
    "167°F [75°C] we will be implementing a heat treatment to every batch of loggers",
    "before shipment. This heat treatment process will be facilitated using thermal",
    "chambers that will run for 4 hours at the above-mentioned temperature. All loggers",
    "will continue to be handled with disposable protective gloves and face coverings",
    "where they will be prepared for shipment. Within each shipment, the customer will",
    "receive with their shipping documentation a Vexlo Test Report that validates the",
    "Heat Treatment has been performed for the affirmed batch of loggers.",
};
constexpr int kLinkRow = 6;

}  // namespace

bool CPdf::CreateHeatReport(loggerStruct *logger, const QString &, const QString &path)
{
    if (!logger || !OpenCertificatePage(logger)) {
        DiscardFrame();
        return false;
    }
    const int W = m_width;
    const int H = m_height;
    QStringList rows;
    for (const char *row : kProtocol)
        // "[75°C]" is text, not a cell tag.
        rows << CellText(QString::fromUtf8(row));
    DrawCertificateBox(tr("Vexlo Virus Heat Treat Protocol    File Created:") + QLatin1Char(' ')
                           + Clock::Now().toString(QStringLiteral("yy/MM/dd hh:mm:ss")),
                       rows, 0, 0, 0, 0);

    // The link stands in the empty protocol row, at the box's margin, in blue.
    const int baseline = H - 40 - 18 - m_sizeRegular * kLinkRow;
    HPDF_Page_SetRGBFill(m_page, 0, 0, 1);
    ShowTextAt(m_fontFixed, m_sizeRegular, W - 431, baseline, QStringLiteral("Cleaning to Prevent the Flu"));
    QUrl agency;
    agency.setScheme(QStringLiteral("https"));
    agency.setHost(QStringLiteral(VEXLO_AGENCY_HOST));
    agency.setPath(QStringLiteral("/flu/resource-center/images/multi-language-pdfs/contamination_cleaning_english_508.pdf"));
    AddLink(W - 435, baseline - 2, W - 35, baseline + 6, agency);
    return CloseCertificatePage(logger, path);
}
