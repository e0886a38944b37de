// Shared helpers of the application object: home path, logger password coding,
// alarm LED strips, duration arithmetic, file family code.
#include "shared/apphelpers.h"

#include "shared/loggerstruct.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QStringDecoder>

namespace AppHelpers {

namespace {

constexpr int LedSize = 150;
// The loggers' password field scramble, as their firmware applies it: bits 0
// and 7 exchanged, then all eight bits inverted. Applying it twice gives the
// byte back, and no byte of an ordinary text becomes 0 (the field's end).
quint8 ScramblePasswordByte(quint8 b)
{
    const quint8 swapped = quint8((b & 0x7E) | ((b & 0x01) << 7) | ((b & 0x80) >> 7));
    return quint8(~swapped);
}

enum Led { LedBlue, LedGreen, LedRed, LedOff };

QPixmap LedPicture(Led led)
{
    static const char *const names[] = {":/Pictures/LedBlue.png", ":/Pictures/LedGreen.png",
                                        ":/Pictures/LedRed.png", ":/Pictures/LedOff.png"};
    return QPixmap(QString::fromLatin1(names[led]));
}

// The five LEDs from high-high to low-low.
QList<Led> Leds(int alarmLevels, bool allOff)
{
    const bool none = (alarmLevels & 0x0F) == 0;
    return {(alarmLevels & 0x01) ? LedRed : LedOff, (alarmLevels & 0x02) ? LedRed : LedOff,
            (none && !allOff) ? LedGreen : LedOff, (alarmLevels & 0x04) ? LedBlue : LedOff,
            (alarmLevels & 0x08) ? LedBlue : LedOff};
}

QPixmap Strip(const QList<Led> &leds, bool vertical)
{
    QPixmap strip(vertical ? LedSize : LedSize * leds.size(), vertical ? LedSize * leds.size() : LedSize);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int i = 0; i < leds.size(); ++i)
        painter.drawPixmap(vertical ? 0 : i * LedSize, vertical ? i * LedSize : 0, LedPicture(leds.at(i)));
    return strip;
}

}  // namespace

QString SafeFolderName(const QString &text)
{
    // Control and formatting characters (line breaks, bidirectional overrides,
    // zero-width characters) would make the name read otherwise than it is
    // written: a file manager shows "\u202E" + "LMTH.exe" reversed.
    QString name;
    name.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (c == U'/' || c == U'\\' || category == QChar::Other_Control || category == QChar::Other_Format)
            name.append(QLatin1Char('_'));
        else
            name.append(QString::fromUcs4(&c, 1));
    }
    name.replace(QLatin1String(".."), QLatin1String("__"));
    if (name == QLatin1String("."))
        name = QStringLiteral("_");
    return name;
}

QString BoundedText(const QString &text, int lines, int characters)
{
    qsizetype end = 0;
    int line = 1;
    for (; end < text.size() && end < characters; ++end)
        if (text.at(end) == QLatin1Char('\n') && ++line > lines)
            break;
    if (end == text.size())
        return text;
    // A character is never cut in half.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

QString HomePath(const settingStruct &settings, const loggerStruct *current, const QDate &today,
                 const std::function<bool(const QString &folder)> &make)
{
    QString path = settings.HomePath;
    // A home folder left empty or relative names no folder: no sub-folder is
    // added to it and none is made, in the file system's root or wherever the
    // program was started; the names made from it are refused where files
    // are written.
    if (QDir::isRelativePath(path))
        return QString();
    QString sub;
    if (settings.subFolder & SubFolder::Date) {
        sub = today.toString(QStringLiteral("yyyyMMdd"));
    } else if (current && (settings.subFolder & SubFolder::Model)) {
        sub = SafeFolderName(current->modelName);
    } else if (current && (settings.subFolder & SubFolder::Serial)) {
        sub = SafeFolderName(current->serialNumber);
    } else if (current && (settings.subFolder & SubFolder::Description)) {
        const QString description = current->description;
        if (!(settings.subFolder & SubFolder::DescriptionHead))
            sub = SafeFolderName(description);
        else if (description.contains(QLatin1Char('|')))
            sub = SafeFolderName(description.section(QLatin1Char('|'), 0, 0));
    }
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (!sub.isEmpty())
        path += QLatin1Char('/') + sub;
    // The caller checks that it exists: a folder that may not be made there
    // (a logger's volume, the users folder) is left missing by make.
    if (!path.isEmpty() && !QDir(path).exists() && make)
        make(path);
    return path;
}

QByteArray EncodePassword(const QString &password)
{
    QByteArray bytes = password.toUtf8();
    for (char &b : bytes)
        b = char(ScramblePasswordByte(quint8(b)));
    return bytes;
}

QString DecodePassword(const QByteArray &bytes)
{
    QByteArray plain = bytes;
    for (char &b : plain)
        b = char(ScramblePasswordByte(quint8(b)));
    // UTF-8 like the encoding; a field that is no valid UTF-8 (typed on the
    // logger itself) is kept byte for byte instead of being mangled.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(plain);
    return utf8.hasError() ? QString::fromLatin1(plain) : text;
}

QPixmap AlarmPixmap(int alarmLevels)
{
    QList<Led> leds = Leds(alarmLevels, false);
    std::reverse(leds.begin(), leds.end());  // low-low on the left
    return Strip(leds, false);
}

QPixmap AlarmPixmapVertical(int alarmLevels, bool allOff)
{
    return Strip(Leds(alarmLevels, allOff), true);
}

qint64 Delay2Sec(const QDateTime &duration)
{
    const QTime time = duration.time();
    return qint64(duration.date().year() - 2000) * 86400 + time.hour() * 3600 + time.minute() * 60 + time.second();
}

QDateTime Sec2Delay(qint64 seconds)
{
    return QDateTime(QDate(int(2000 + seconds / 86400), 1, 1), QTime(0, 0).addSecs(int(seconds % 86400)), Qt::UTC);
}

bool DelayRound(QDateTime *duration, qint64 stepSeconds)
{
    const qint64 s = Delay2Sec(*duration);
    if (stepSeconds == 0)
        return false;
    const qint64 r = s % stepSeconds;
    if (r == 0 && s != 0)
        return false;
    const qint64 down = s - r;
    const qint64 up = down + stepSeconds;
    *duration = Sec2Delay(s < (down + up) / 2 ? down : up);
    return true;
}

QString DurationText(qint64 seconds)
{
    const qint64 whole = qMax(qint64(0), seconds);
    const qint64 days = whole / 86400;
    const int rest = int(whole % 86400);
    const QString time = QString::asprintf("%02d:%02d:%02d", rest / 3600, rest / 60 % 60, rest % 60);
    if (days == 0)
        return time;
    return QStringLiteral("%1d %2").arg(days, 2, 10, QLatin1Char('0')).arg(time);
}

QString ElapsedText(const QDateTime &elapsed)
{
    // Days and time of day of the stored date-time, so a daylight-saving change
    // between 2000-01-01 and that date never adds or drops an hour.
    if (!elapsed.isValid())
        return QString();
    const qint64 days = qMax(qint64(0), QDate(2000, 1, 1).daysTo(elapsed.date()));
    const QTime t = elapsed.time();
    return QString::asprintf("%03lld %02d:%02d:%02d", static_cast<long long>(days), t.hour(), t.minute(), t.second());
}

QString Convert2AsciiCode(const QString &text)
{
    QString hex;
    hex.reserve(text.size() * 2);
    for (const QChar c : text) {
        const uint code = c.unicode() <= 0xFF ? c.unicode() : 0;
        hex += QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
    }
    return hex;
}

QString NarrowForms(const QString &text)
{
    QString narrow = text;
    for (QChar &c : narrow) {
        if (c.decompositionTag() == QChar::Wide) {
            const QString plain = c.decomposition();
            if (plain.size() == 1)
                c = plain.at(0);
        }
    }
    return narrow;
}

double ReadDecimal(const QString &text, bool *ok)
{
    QString plain = NarrowForms(text).trimmed();
    plain.replace(QLocale().decimalPoint(), QLatin1String("."));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    *ok = plain.count(QLatin1Char('.')) <= 1;
    if (!*ok)
        return 0.0;
    const double value = c.toDouble(plain, ok);
    *ok = *ok && std::isfinite(value);
    return *ok ? value : 0.0;
}

bool IsLatin1(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

QString ConvertCode2Ascii(const QString &hex)
{
    const auto digit = [](char16_t c) {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    };
    QString text;
    for (int i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex.at(i).unicode());
        int value = 0;
        if (i + 1 < hex.size()) {
            const int low = digit(hex.at(i + 1).unicode());
            value = (high < 0 || low < 0) ? 0 : high * 16 + low;
        } else {
            value = high < 0 ? 0 : high;
        }
        text += QChar(value);
    }
    return text;
}

}  // namespace AppHelpers
