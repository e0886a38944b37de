// Writes small logger-side templates as the field-search tests build them, for
// each family choice of the target, and PDFs holding a creation time, as
// fuzzing seeds. Each seed starts with the target's choice byte and the
// creation time's field entry.
#include "seeds/seedwriter.h"

#include "loggers/pdffieldcheck.h"

namespace {

// Builds PDF text in memory and puts four bytes in front of it. The q4Lcd and uTote seeds come
// from SmallTemplate, which joins PdfFieldCheck pieces around a label list, while the q4LcdMu and
// q4Mu seeds come from MuTemplate, which writes its pages through MuPage. Seed then adds the
// choice byte and field entry, and SeedWriter stores the result. The choice byte must agree with
// the builder called beside it, since main passes the two separately.
const char *const kQ4LcdLabels[] = {"Total Records:", "Battery:", "EH:", "H:", "L:", "EL:", "Status:",
                                    "Trip Number:", "Trips Remaining:", "Maximum Temperature:",
                                    "Minimum Temperature:", "Average Temperature:", "Mean Kinetic Temp:",
                                    "Active Bookmarks:", "Trip Duration:", "Time within Spec:", "Started Time:",
                                    "Stopped Time:", "Started by:", "Stopped by:", "Memory Used:",
                                    "File Created at:"};
const char *const kUToteLabels[] = {"Total Records:", "Battery:", "Started by:", "Stopped by:", "EH:", "H:", "L:",
                                    "EL:", "Maximum Temperature:", "Minimum Temperature:",
                                    "Average Temperature:", "Mean Kinetic Temp:", "Active Bookmarks:",
                                    "Trip Duration:", "Time within Spec:", "Started Time:", "Stopped Time:",
                                    "Memory Used:", "Status:", "File Created at:", "Sensor Serial:"};

template <size_t N>
QByteArray SmallTemplate(const char *const (&labels)[N], int curves)
{
    QByteArray t = PdfFieldCheck::TemplateStart();
    int i = 0;
    // The labels are numbered from 5 in array order, so "Total Records:" gets 5 and "Battery:" 6;
    // reordering a list changes the numbers.
    for (const char *label : labels)
        t += PdfFieldCheck::LabelText(label, 5 + i++);
    t += PdfFieldCheck::GraphMarks() + PdfFieldCheck::AlarmLines();
    // Each curve ends one unit higher than the last, at y 410 and then 411, which keeps the two
    // uTote curves distinct.
    for (int c = 0; c < curves; ++c)
        t += PdfFieldCheck::kCurve.toLatin1() + "260 " + QByteArray::number(410 + c) + " l\nS\n";
    return t + PdfFieldCheck::TemplateEnd();
}

// One page of a template the report engine draws (q4LcdMu, q4Mu).
QByteArray MuPage(bool hex, bool humidity, const QByteArray &curve, const QByteArray &bar, const QByteArray &square)
{
    // Writes a PDF string in either notation: "EH:" becomes (EH:) or <45483A>. The literal form
    // escapes nothing, so texts passed here must hold no backslash or unbalanced parenthesis.
    auto str = [hex](const QByteArray &bytes) { return hex ? "<" + bytes.toHex().toUpper() + ">" : "(" + bytes + ")"; };
    QByteArray file = "q\n";
    // The digit is appended to the last number, giving six different blues from 0.991 to 0.996.
    for (int k = 1; k <= 6; ++k)
        file += "0.99 0.99 0.99" + QByteArray::number(k) + " rg\n";
    file += "BT\n";
    const QByteArray unit = humidity ? "Humidity:" : "Temperature:";
    // The digits closing a placeholder equal its length in characters: "xx005" is 5 long and
    // "xx0000000012" is 12. Padding and number have to change together.
    const QList<QPair<QByteArray, QByteArray>> fields = {
        {"Trip Number:", "xx005"}, {"Trips Remaining:", "xx005"}, {"Battery:", "xx       012"},
        {"Total Records:", "xx005"}, {"EH:", "xx       012"}, {"H:", "xx       012"}, {"L:", "xx       012"},
        {"EL:", "xx       012"}, {"Maximum " + unit, "xx0000000012"}, {"Status:", "xx           0017"},
        {"Minimum " + unit, "xx0000000012"}, {"Trip Duration:", "xx        013"},
        {"Average " + unit, "xx0000000012"}, {"Time within Spec:", "xx        013"},
        {"Mean Kinetic Temp:", "xx0000000012"}, {"Started Time:", "xx            017"},
        {"Active Bookmarks:", "xx3"}, {"Stopped Time:", "xx            017"}, {"Started by:", "xx           016"},
        {"Memory Used:", "xx            017"}, {"Stopped by:", "xx           016"}};
    for (const auto &[label, placeholder] : fields)
        file += str(label) + " Tj\n" + str(placeholder) + " Tj\n";
    file += str("Summary / Statistics         File Created at: xx            017") + " Tj\n";
    for (const char *axis : {"GD", "GT"})
        for (int k = 0; k <= 0xC; ++k)
            file += str(axis + QByteArray::number(k, 16).toUpper() + "xx008") + " Tj\n";
    // A humidity page has 11 of these marks, GY0 to GYA, and a temperature page 13, up to GYC.
    for (int k = 0; k < (humidity ? 11 : 13); ++k)
        file += str("GY" + QByteArray::number(k, 16).toUpper() + " ") + " Tj\n";
    file += str("HMax.000011") + " Tj\n" + str("HRange......00017") + " Tj\n" + str("ALR05") + " Tj\nET\n";
    // The alarm lines start below the curve's first point.
    const QByteArray x = curve.left(curve.indexOf(' '));
    // Takes exactly three characters as y, so the curve must start with a three-digit height. "135
    // 400 m" gives x 135 and y 400, and lines at 399 down to 396.
    const int y = curve.mid(curve.indexOf(' ') + 1, 3).toInt();
    for (int k = 1; k <= 4; ++k)
        file += x + " " + QByteArray::number(y - k) + " m\n450 " + QByteArray::number(y - k) + " l\nS\n";
    return file + curve + "152 401 l\nS\n" + bar + "f\n" + square + " re\nf\nQ\n";
}

QByteArray MuTemplate(bool hex, bool twoPages, bool lcdMu)
{
    QByteArray file = "%PDF-1.4\n1 0 obj\n<< /Length 0 >>\nstream\n";
    if (lcdMu) {
        // The humidity page differs in geometry too: its curve and square sit 2 lower and its bar
        // is 12 high instead of 10. The q4Mu pages below share one geometry and differ only in
        // their texts.
        file += MuPage(hex, false, "135 400 m\n136 400 l\n", "110 333 -60 10 re\n", "130 395 10 10");
        if (twoPages)
            file += MuPage(hex, true, "135 398 m\n136 398 l\n", "110 333 -60 12 re\n", "130 393 10 10");
    } else {
        file += MuPage(hex, false, "150 400 m\n151 400 l\n", "500 300 -60 10 re\n", "200 300 10 10");
        if (twoPages)
            file += MuPage(hex, true, "150 400 m\n151 400 l\n", "500 300 -60 10 re\n", "200 300 10 10");
    }
    return file + "endstream\nendobj\n%%EOF\n";
}

// The position is stored low byte first in 16 bits, so 300 becomes 2C 01, and the length has one
// byte. Both count within the PDF, without these four leading bytes.
QByteArray Seed(quint8 choice, int position, int length, const QByteArray &pdf)
{
    QByteArray seed(1, char(choice));
    seed += char(position & 0xFF);
    seed += char((position >> 8) & 0xFF);
    seed += char(length);
    return seed + pdf;
}

}  // namespace

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    // Bits 0-1 of the choice pick the family, 4 marks hexadecimal strings, 8 trips and 16 a second
    // page. The trips bit changes only the choice byte, not the PDF.
    for (quint8 trips : {0, 8}) {
        seeds.Add("q4Lcd template", Seed(0 | trips, 0, 0, SmallTemplate(kQ4LcdLabels, 1)));
        seeds.Add("uTote template", Seed(1 | trips, 0, 0, SmallTemplate(kUToteLabels, 2)));
        for (quint8 hex : {0, 4}) {
            seeds.Add("q4LcdMu template", Seed(2 | trips | hex, 0, 0, MuTemplate(hex, false, true)));
            seeds.Add("q4LcdMu humidity template", Seed(2 | trips | hex | 16, 0, 0, MuTemplate(hex, true, true)));
            seeds.Add("q4Mu template", Seed(3 | trips | hex, 0, 0, MuTemplate(hex, false, false)));
            seeds.Add("q4Mu two-channel template", Seed(3 | trips | hex | 16, 0, 0, MuTemplate(hex, true, false)));
        }
    }
    // Fields beyond the signed 16-bit range, and a file just under the 64 KiB
    // the table's positions can hold.
    for (int filler : {40000, 65000}) {
        QByteArray big = SmallTemplate(kQ4LcdLabels, 1);
        // The filler is a PDF comment line before the text block, so it moves the fields without
        // adding content. With "%" and the newline the file comes to filler + 2 bytes, 65002 at
        // most here.
        big.insert(big.indexOf("BT\n"), "%" + QByteArray(filler - big.size(), 'x') + "\n");
        seeds.Add("q4Lcd template, fields far into the file", Seed(8, 0, 0, big));
        QByteArray mu = MuTemplate(false, true, false);
        mu.insert(mu.indexOf("q\n"), "%" + QByteArray(filler - mu.size(), 'x') + "\n");
        seeds.Add("q4Mu template, fields far into the file", Seed(3 | 8 | 16, 0, 0, mu));
    }
    const QByteArray filled = "%PDF-1.4\nBT (File Created at:) Tj (05/03/26 08:09:10) Tj ET\n%%EOF\n";
    const int at = int(filled.indexOf("05/03/26"));
    seeds.Add("creation time at its field", Seed(0, at, 17, filled));
    seeds.Add("creation time after its label", Seed(1, 0, 0, "%PDF-1.4\n(File Created at: 05/03/26 08:09:10) Tj\n"));
    // Position 10 skips the 9-byte header line and "<"; 34 is two hexadecimal digits for each of
    // the 17 characters.
    seeds.Add("creation time in hexadecimal", Seed(2, 10, 34, "%PDF-1.4\n<" + QByteArray("05/03/26 08:09:10").toHex().toUpper() + ">\n"));
    return seeds.Done();
}
