// Header texts: bounded field reader and the stop-delay editor text.
#include "loggers/common/headertext.h"
#include "loggers/common/headerencode.h"

#include "loggers/common/loggerclock.h"
#include "shared/apphelpers.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <limits>

namespace {
// Turns raw header bytes into display text and cuts entered text to what a field can hold. Read
// and Password stop at the first zero byte or the field's end, and both take a leading 0xFF as
// empty. Utf8Field is the one place that decides where UTF-8 text is cut, for FieldPrefix here and
// for HeaderEncode::SetText. Both duration texts run through DaysFormatText and then adjust the
// unit letters, with extra steps for the language number below. Nothing is kept between calls.
constexpr int kGermanLanguage = 2;
}

QString HeaderText::Read(const QByteArray &image, int offset, int fieldLength)
{
    if (offset < 0 || fieldLength <= 0 || offset >= image.size() || quint8(image.at(offset)) == 0xFF)
        return QString();
    QByteArray field = image.mid(offset, fieldLength);
    const int end = field.indexOf('\0');
    if (end >= 0)
        field.truncate(end);
    // Stateless makes a sequence cut off at the field's end count as an error instead of being
    // held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(field);
    // One invalid sequence switches the whole field to Latin-1: a lone 0xFC followed by "r" reads
    // as "ür".
    return utf8.hasError() ? QString::fromLatin1(field) : text;
}

void HeaderText::ClearErased(QByteArray *image, std::initializer_list<int> fields)
{
    for (int field : fields)
        if (field >= 0 && field < image->size() && quint8(image->at(field)) == 0xFF)
            (*image)[field] = '\0';
}

QByteArray HeaderText::Utf8Field(const QString &text, int fieldLength, qsizetype *taken)
{
    QByteArray bytes;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is converted as one unit, because its halves converted singly would not
        // give the character's UTF-8 bytes.
        const qsizetype step = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray one = text.mid(i, step).toUtf8();
        // Stops at the first character that does not fit, even if a later one would, so the bytes
        // always stand for a beginning of text. With fieldLength 4, "aéé" keeps "aé": 3 bytes,
        // *taken 2.
        if (bytes.size() + one.size() > fieldLength - 1)
            break;
        bytes += one;
        i += step;
    }
    if (taken)
        *taken = i;
    return bytes;
}

QString HeaderText::FieldPrefix(const QString &text, int fieldLength, bool latin1)
{
    if (fieldLength <= 1)
        return QString();
    if (!latin1) {
        qsizetype taken = 0;
        Utf8Field(text, fieldLength, &taken);
        return text.left(taken);
    }
    qsizetype i = 0;
    // Latin-1 needs one byte per character, so units can be counted directly. "5 €" stops before
    // the euro sign, and surrogates stop it too, so no half pair is kept.
    while (i < text.size() && i < fieldLength - 1 && text.at(i).unicode() <= 0xFF)
        ++i;
    return text.left(i);
}

QString HeaderText::Password(const QByteArray &image, int offset, int fieldLength)
{
    if (offset < 0 || offset >= image.size())
        return QString();
    const quint8 first = quint8(image.at(offset));
    // Both an empty and an erased field mean no password, and neither reaches the decoder.
    if (first == 0 || first == 0xFF)
        return QString();
    QByteArray scrambled = image.mid(offset, fieldLength);
    const int end = scrambled.indexOf('\0');
    if (end >= 0)
        scrambled.truncate(end);
    return AppHelpers::DecodePassword(scrambled);
}

QString HeaderText::FirmwareText(quint8 major, quint8 minor, quint8 revision)
{
    // The minor number is padded, so 2, 5 and 'B' give "2.05B".
    QString text = QString::asprintf("%d.%02d", major, minor);
    if (revision > 0x20 && revision < 0x7F)  // an unset revision byte shows no letter
        text += QLatin1Char(char(revision));
    return text;
}

QString HeaderText::BatteryText(int v, loggerTableLayout::Battery curve)
{
    if (curve == loggerTableLayout::Battery::ThirdOfVolts) {
        // Hundredths of a volt divided by 3 give the percentage directly: 285 prints 95%, and the
        // cap at 300 keeps it from passing 100%.
        const int w = qMin(v, 300);
        return QString::asprintf("%d.%02dV - %3d%%", w / 100, w % 100, w / 3);
    }
    // The two banded curves differ in their steps: 265 is 25% on the curve from 260 and 50% on the
    // other.
    const bool from260 = curve == loggerTableLayout::Battery::BandsFrom260;
    if (v >= 300)
        return QString::asprintf("%d.%02dV - 100%%", v / 100, v % 100);
    if (v < (from260 ? 260 : 230))
        return QString::asprintf("%d.%02dV -   0%%", v / 100, v % 100);
    const int percent = from260 ? (v >= 290 ? 100 : v >= 280 ? 75 : v >= 270 ? 50 : 25)
                                : (v >= 290 ? 100 : v >= 270 ? 75 : v >= 250 ? 50 : 25);
    // Only values from 230 to 299 get here, so the volts digit can be the constant 2.
    return QString::asprintf("%d.%02dV - %3d%%", 2, v % 100, percent);
}

namespace {

// seconds in the translated duration format whose "yyyy" field counts days:
// every day is written (at least three digits), not the year's last three.
QString DaysFormatText(qint64 seconds, const QString &format)
{
    const qint64 whole = qMax(qint64(0), seconds);
    QString days = format;
    // Digits are no format letters: the count stands in the text as it is.
    days.replace(QLatin1String("yyyy"), QString::number(whole / 86400).rightJustified(3, QLatin1Char('0')));
    // The days are already in the format, so only the rest below one day is formatted as a time:
    // 273906 s gives 3 days and 14706 s, which is 04:05:06.
    return LoggerClock::Sec2TimeControl(whole % 86400).toString(days);
}

}  // namespace

QString HeaderText::StopDelayText(qint64 seconds, int language)
{
    const QString format = QCoreApplication::translate("Cq4Lcd", "yyyy'd' hh'h'mm'm'ss's'");
    QString text = DaysFormatText(seconds, format);
    // Covers a translated format that marks hours with "u".
    text.replace(QLatin1Char('u'), QLatin1Char('h'));
    // Starts again from the translated format and maps its letters one by one.
    if (language == kGermanLanguage) {
        // The German format writes T (Tage), S (Stunden) and M (Minuten).
        text = DaysFormatText(seconds, format);
        text.replace(QLatin1Char('S'), QLatin1Char('h'));
        text.replace(QLatin1Char('M'), QLatin1Char('m'));
        text.replace(QLatin1Char('T'), QLatin1Char('d'));
        // The replacement of "S" above also hits a closing seconds letter, so the last character
        // is set to "s" separately, after it.
        text.chop(1);
        text.append(QLatin1Char('s'));
    }
    return text;
}

QString HeaderText::DurationMaxText(int interval, quint16 recordMax, int channelCount, int language)
{
    // The interval is the header's unsigned 32-bit word (or an editor's
    // seconds): an erased word arrives as -1 and is read back as 0xFFFFFFFF.
    const qint64 seconds = HeaderEncode::CountSeconds(recordMax, quint32(interval), channelCount);
    QString text = DaysFormatText(seconds, QCoreApplication::translate("Cq4Lcd", "yyyy'd' hh'h'mm'm'ss's'"));
    // Only the closing letter is changed here; the other unit letters stay as translated, unlike
    // in StopDelayText.
    if (language == kGermanLanguage) {
        text.chop(1);
        text.append(QLatin1Char('s'));
    }
    text.append(QLatin1String(" max.)"));
    return QStringLiteral("(=") + text;
}

QString HeaderText::TripsRemaining(quint16 maximum, quint16 trip)
{
    // The difference is taken as a signed int, so a maximum of 5 at trip 7 gives -2 and prints "0"
    // instead of a wrapped 16-bit count.
    return QString::number(qMax(0, int(maximum) - int(trip)));
}
