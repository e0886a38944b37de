// The key list of the settings store and the value conversions it uses.
#include "shared/settingskeys.h"

#include "shared/settingstruct.h"

#include <QColor>
#include <QRectF>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <algorithm>

namespace SettingsKeys {

// Ties each settings field to a store key name and works out which settings differ between two
// copies of settingStruct. Head and Tail describe the plain fields as Key entries, whose getter
// and setter pass values as QVariant through the Out and In overloads. Changes compares the two
// copies by text and builds an audit line for each difference, and TakeBack puts one of those
// differences back. Template buttons and profiles have no Key, so both functions handle them by
// name. KindOf, IsSecret and GuardsUserAdministration classify a key by its name, and
// HoldsLeadingKeysOnly checks which keys a store holds.
QVariant ColorValue(const QColor &color)
{
    // An invalid colour goes out as opaque black, 0xFF000000, so the store gets a number in every
    // case.
    return QVariant(quint32(color.isValid() ? color.rgb() : 0xFF000000u));
}

// Black may arrive as 4278190080 or as -16777216; both mask to 0xFF000000. The QColor made from it
// is opaque, as this constructor ignores the alpha byte.
QColor ColorFrom(const QVariant &value)
{
    // Only the low 32 bits count, so signed and unsigned forms read alike.
    return QColor(QRgb(quint32(value.toLongLong() & 0xFFFFFFFF)));
}

namespace {

// The member's type picks the overload in VEXLO_KEY, so a settingStruct field of a new type needs
// both an Out and an In here.
QVariant Out(const QString &v) { return v; }
QVariant Out(int v) { return v; }
QVariant Out(bool v) { return v; }
QVariant Out(double v) { return v; }
QVariant Out(const QColor &v) { return ColorValue(v); }
// Small unsigned types travel as int, and In narrows them back; a stored 256 read into a quint8
// becomes 0.
QVariant Out(quint8 v) { return int(v); }
QVariant Out(quint16 v) { return int(v); }
QVariant Out(quint32 v) { return v; }
QVariant Out(const QRectF &v) { return v; }

// Text that doesn't convert gives the QVariant default, 0 or false, without any error; a caller
// that must tell a missing key from a zero has to check before calling set.
void In(const QVariant &v, QString &m) { m = v.toString(); }
void In(const QVariant &v, int &m) { m = v.toInt(); }
void In(const QVariant &v, bool &m) { m = v.toBool(); }
void In(const QVariant &v, double &m) { m = v.toDouble(); }
void In(const QVariant &v, QColor &m) { m = ColorFrom(v); }
void In(const QVariant &v, quint8 &m) { m = quint8(v.toInt()); }
void In(const QVariant &v, quint16 &m) { m = quint16(v.toInt()); }
// Read through 64 bits because values above 2147483647 don't fit toInt, which would give 0 for
// them.
void In(const QVariant &v, quint32 &m) { m = quint32(v.toLongLong() & 0xFFFFFFFF); }
void In(const QVariant &v, QRectF &m) { m = v.toRectF(); }

}  // namespace

// The field's own name becomes the key name, so renaming a member of settingStruct also renames
// its key, and values stored under the old name are no longer found.
#define VEXLO_KEY(member, kind, load)                                                           \
    Key{#member, Kind::kind, Load::load,                                                        \
        [](const settingStruct &s) -> QVariant { return Out(s.member); },                      \
        [](settingStruct &s, const QVariant &v) { In(v, s.member); }}

// Keys reported before the template buttons. Changes follows this order, so moving an entry moves
// its audit line.
const QList<Key> &Head()
{
    // Built on the first call and kept until the program ends, so the Key pointers that Changes
    // hands out stay valid.
    static const QList<Key> keys{
        VEXLO_KEY(HomePath, Text, Plain), VEXLO_KEY(language, Int, Plain),
        VEXLO_KEY(modeCelsius, Bool, Plain), VEXLO_KEY(timeZone, Text, Plain),
        VEXLO_KEY(GMT, Int, Plain), VEXLO_KEY(subFolder, Int, Plain),
        VEXLO_KEY(automtion, Int, Plain), VEXLO_KEY(autoSetTab, Int, Plain),
        VEXLO_KEY(curveWidth, Int, Plain), VEXLO_KEY(curveWidth2, Int, Plain),
        VEXLO_KEY(curveColor, Color, Plain), VEXLO_KEY(curveColor2, Color, Plain),
        VEXLO_KEY(alarmHHColor, Color, Plain), VEXLO_KEY(alarmHColor, Color, Plain),
        VEXLO_KEY(alarmLColor, Color, Plain), VEXLO_KEY(alarmLLColor, Color, Plain),
        VEXLO_KEY(alarmWidthHH, Int, Plain), VEXLO_KEY(alarmWidthH, Int, Plain),
        VEXLO_KEY(alarmWidthL, Int, Plain), VEXLO_KEY(alarmWidthLL, Int, Plain),
        VEXLO_KEY(alarmStyle, Int, Plain), VEXLO_KEY(backgroundColor, Color, Plain),
        VEXLO_KEY(zoomFitToScreen, Bool, Plain), VEXLO_KEY(showTitle, Bool, Plain),
        VEXLO_KEY(showStatistics, Bool, Plain), VEXLO_KEY(showLegends, Bool, Plain),
        VEXLO_KEY(showStatisticsTable, Bool, Plain), VEXLO_KEY(showLegendSerial, Bool, Plain),
        VEXLO_KEY(showLegendDescription, Bool, Plain), VEXLO_KEY(textColor, Color, Plain),
        VEXLO_KEY(textSize, Int, Plain), VEXLO_KEY(gridColor, Color, Plain),
        VEXLO_KEY(gridWidth, Int, Plain), VEXLO_KEY(currentGraphTheme, Int, Plain),
        VEXLO_KEY(curveLogPdfColor, Color, Plain), VEXLO_KEY(curveLog2PdfColor, Color, Plain),
        VEXLO_KEY(curveLogPdfWidth, Int, Plain), VEXLO_KEY(curveLog2PdfWidth, Int, Plain),
        VEXLO_KEY(logPdfAlarmColorHH, Color, Plain), VEXLO_KEY(logPdfAlarmColorH, Color, Plain),
        VEXLO_KEY(logPdfAlarmColorL, Color, Plain), VEXLO_KEY(logPdfAlarmColorLL, Color, Plain),
        VEXLO_KEY(logPdfAlarmWidthHH, Int, Plain), VEXLO_KEY(logPdfAlarmWidthH, Int, Plain),
        VEXLO_KEY(logPdfAlarmWidthL, Int, Plain), VEXLO_KEY(logPdfAlarmWidthLL, Int, Plain),
        VEXLO_KEY(prodPath, Text, Plain), VEXLO_KEY(prodFirmwarePath, Text, Plain),
        VEXLO_KEY(prodFirmwareFor, Text, Plain),
        VEXLO_KEY(prodDeviceName, Text, Plain), VEXLO_KEY(prodStatus, UInt, Plain),
        VEXLO_KEY(prodDescriptionNumber, Text, Plain), VEXLO_KEY(prodVersion, Text, Plain),
        VEXLO_KEY(prodNbRecMin, Text, Plain), VEXLO_KEY(prodBattMin, Text, Plain),
        VEXLO_KEY(prodNbReset, Text, Plain), VEXLO_KEY(prodTempMin, Text, Plain),
        VEXLO_KEY(prodTempMax, Text, Plain), VEXLO_KEY(prodHumMin, Text, Plain),
        VEXLO_KEY(prodHumMax, Text, Plain), VEXLO_KEY(prodTemplate, Text, Plain),
        VEXLO_KEY(prodDescription, Text, Plain), VEXLO_KEY(pdfstatus, Int, Plain),
        VEXLO_KEY(dataStatus, Int, Plain), VEXLO_KEY(csvSepIndex, Int, Plain),
        VEXLO_KEY(csvDecIndex, Int, Plain), VEXLO_KEY(mktActivationEvergy, Double, Plain),
        VEXLO_KEY(startButtonDelay, Int, Special), VEXLO_KEY(CalHomePath, Text, Plain),
        VEXLO_KEY(calRepLoggerPath, Text, Plain), VEXLO_KEY(calRepPdfPath, Text, Plain),
        VEXLO_KEY(calRepRefFile, Text, Plain), VEXLO_KEY(calRepRefFileHum, Text, Plain),
        VEXLO_KEY(calRepStability, Double, Plain), VEXLO_KEY(calRepNbPoints, Int, Plain),
        VEXLO_KEY(calRepPolyDegree, Int, Plain), VEXLO_KEY(calRepPolyAuto, Bool, Plain),
        VEXLO_KEY(calValidRangeLow, Double, Plain), VEXLO_KEY(calValidRangeHigh, Double, Plain),
        VEXLO_KEY(calRepAccuracy, Double, Plain), VEXLO_KEY(calRepStabilityHum, Double, Plain),
        VEXLO_KEY(calHumTmin, Double, Plain), VEXLO_KEY(calHumTmax, Double, Plain),
        VEXLO_KEY(calRepNbPointsHum, Int, Plain), VEXLO_KEY(calRepAccuracyHum, Double, Plain),
        VEXLO_KEY(calRepAutoSync, Bool, Plain), VEXLO_KEY(calRepZoomFitToScreen, Bool, Special),
        VEXLO_KEY(calMergePathTemp, Text, Plain), VEXLO_KEY(calMergePathHum, Text, Plain),
        VEXLO_KEY(calMergePathFinal, Text, Plain), VEXLO_KEY(flagSoundEnable, Bool, Plain),
        VEXLO_KEY(calCertServerAddress, Text, Plain), VEXLO_KEY(calCertFtpUser, Text, Plain),
        VEXLO_KEY(calCertFtpPass, Text, Plain), VEXLO_KEY(flagAutoUpgradeDisable, Bool, Plain),
        VEXLO_KEY(flagItalianTimeZone, Bool, Plain), VEXLO_KEY(modeTemplateEnable, Int, Special),
        VEXLO_KEY(templateButtonPass, Text, Special),
    };
    return keys;
}

// Keys reported after the template buttons. Changes, KindOf and TakeBack don't look at the load
// tag, so a Kept or Special key is compared and taken back like a Plain one.
const QList<Key> &Tail()
{
    static const QList<Key> keys{
        VEXLO_KEY(modeCalUpdateEnable, Int, Plain), VEXLO_KEY(modeCalDateUpdateEnable, Int, Plain),
        VEXLO_KEY(modeUserOffsetEnable, Int, Plain), VEXLO_KEY(modeUAEnable, Int, Plain),
        VEXLO_KEY(flagForceModeUA4Dalvier, Int, Special), VEXLO_KEY(filePathUA, Text, Kept),
        VEXLO_KEY(modeRemoteFilePathUA, Int, Kept), VEXLO_KEY(modeHRLEnable, Int, Kept),
        VEXLO_KEY(modeProfilesEnable, Int, Kept), VEXLO_KEY(plotLegendPosition, Rect, Special),
        VEXLO_KEY(UserAdminLogoutTime, Int, Kept), VEXLO_KEY(latestProdSerial4S, Text, Plain),
        VEXLO_KEY(latestProdSerial4M, Text, Plain), VEXLO_KEY(latestProdSerialXQ, Text, Plain),
        VEXLO_KEY(latestProdSerialXJ, Text, Plain), VEXLO_KEY(latestProdSerial5L, Text, Plain),
        VEXLO_KEY(flagCalAsFound, Bool, Plain), VEXLO_KEY(flagCalValidDisable, Bool, Plain),
        VEXLO_KEY(apparenceConfFrame, Int, Plain), VEXLO_KEY(loggerStatus, UInt, Plain),
        VEXLO_KEY(filePathUACreated, Text, Kept), VEXLO_KEY(prodGivenSerial, Text, Kept),
    };
    return keys;
}

#undef VEXLO_KEY

// Tries the fixed names first, then the numbered families, then both key lists.
Kind KindOf(const QString &key)
{
    if (key == QLatin1String("appVersion"))
        return Kind::Text;
    if (key == QLatin1String("profilesCount"))
        return Kind::Int64;
    // Splits a name into letters and a trailing number: "profileColor12" gives "profileColor" and
    // 12. "curveColor2" matches too, but its base belongs to no numbered family, so it goes on to
    // the key lists and is found there as Color.
    static const QRegularExpression indexed(QStringLiteral("^([A-Za-z]+?)(\\d+)$"));
    const QRegularExpressionMatch match = indexed.match(key);
    if (match.hasMatch()) {
        const QString base = match.captured(1);
        if (base == QLatin1String("templateButtonEnable"))
            return Kind::Int;
        if (base == QLatin1String("profileColor"))
            return Kind::Color;
        // Must come after the two tests above, since these prefixes would also catch
        // templateButtonEnable and profileColor and make them Text.
        if (base.startsWith(QLatin1String("templateButton")) || base.startsWith(QLatin1String("profile")))
            return Kind::Text;
    }
    for (const QList<Key> *list : {&Head(), &Tail()}) {
        for (const Key &k : *list) {
            if (key == QLatin1String(k.name))
                return k.kind;
        }
    }
    // A name found nowhere is treated as text, so the caller gets a usable kind for any key.
    return Kind::Text;
}

// A new key whose value must not appear in the audit trail has to be added here, because Line
// writes the old and new values of every other name.
bool IsSecret(const QString &key)
{
    return key == QLatin1String("calCertFtpPass") || key == QLatin1String("templateButtonPass")
        || key == QLatin1String("cryptKey") || key == QLatin1String("filePathUACreated");
}

namespace {

// Gives the text that Changes both compares and shows, so two values with the same text count as
// unchanged.
QString ValueText(const Key &key, const QVariant &value)
{
    switch (key.kind) {
    case Kind::Color:
        return ColorFrom(value).name();
    case Kind::Rect: {
        const QRectF rect = value.toRectF();
        return QStringLiteral("%1,%2,%3,%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }
    case Kind::Double:
        // Ten significant digits: 0.5 and 0.50000000001 both give "0.5", which is no change.
        return QString::number(value.toDouble(), 'g', 10);
    default:
        return value.toString();
    }
}

// Puts the whole list in one text, so adding, removing, reordering or editing a profile shows up
// as a single change. An empty list gives "[]".
QString ProfilesText(const QList<profileStruct> &profiles)
{
    QStringList names;
    // The four texts go into one arg call, which fills all places in a single pass; a "%2" inside
    // a profile's name therefore stays as it is.
    for (const profileStruct &profile : profiles)
        names << QStringLiteral("%1 (%2, %3, %4)")
                     .arg(profile.name, profile.id, profile.color.name(), profile.templateFile);
    return QStringLiteral("[") + names.join(QStringLiteral("; ")) + QStringLiteral("]");
}

// A template button's fields under the names the store gives them.
struct ButtonField {
    // The button's index is appended to this name, as in "templateButtonText3"; TakeBack splits it
    // off again.
    const char *name;
    QString (*text)(const templateButtonStruct &);
    void (*copy)(templateButtonStruct &to, const templateButtonStruct &from);
};

// No name here may be the start of another: TakeBack stops at the first entry whose name begins
// the change's name.
const ButtonField ButtonFields[] = {
    {"templateButtonEnable", [](const templateButtonStruct &b) { return QString::number(b.enable); },
     [](templateButtonStruct &to, const templateButtonStruct &from) { to.enable = from.enable; }},
    {"templateButtonText", [](const templateButtonStruct &b) { return b.text; },
     [](templateButtonStruct &to, const templateButtonStruct &from) { to.text = from.text; }},
    {"templateButtonPict", [](const templateButtonStruct &b) { return b.picture; },
     [](templateButtonStruct &to, const templateButtonStruct &from) { to.picture = from.picture; }},
    {"templateButtonFile", [](const templateButtonStruct &b) { return b.file; },
     [](templateButtonStruct &to, const templateButtonStruct &from) { to.file = from.file; }},
};

// Records, kept in one language whatever the interface shows; a secret's
// values stay out of the trail.
QString Line(const QString &name, const QString &old, const QString &now)
{
    return IsSecret(name) ? QStringLiteral("Change setting %1").arg(name)
                          : QStringLiteral("Change setting %1: %2 --> %3").arg(name, old, now);
}

}  // namespace

// Lists the differences in store order. An entry from the key lists carries its Key; one for a
// button field or the profiles carries null, which tells TakeBack to go by the name.
QList<Change> Changes(const settingStruct &before, const settingStruct &after)
{
    QList<Change> changes;
    const auto keysOf = [&](const QList<Key> &list) {
        for (const Key &key : list) {
            const QString name = QString::fromLatin1(key.name);
            const QString old = ValueText(key, key.get(before));
            const QString now = ValueText(key, key.get(after));
            // With language going from 0 to 1, the line reads "Change setting language: 0 --> 1".
            if (old != now)
                changes.append({&key, name, Line(name, old, now)});
        }
    };
    // In the order the store holds them: the template buttons come between
    // the two key lists.
    keysOf(Head());
    // Runs to the longer list. Past the end of the shorter one, value(i) gives a default button,
    // so an added or removed button is reported only in the fields that differ from the defaults.
    const int buttons = int(qMax(before.templateButtons.size(), after.templateButtons.size()));
    for (int i = 0; i < buttons; ++i) {
        const templateButtonStruct old = before.templateButtons.value(i);
        const templateButtonStruct now = after.templateButtons.value(i);
        for (const ButtonField &field : ButtonFields) {
            const QString name = QLatin1String(field.name) + QString::number(i);
            if (field.text(old) != field.text(now))
                changes.append({nullptr, name, Line(name, field.text(old), field.text(now))});
        }
    }
    keysOf(Tail());
    const QString oldProfiles = ProfilesText(before.profiles);
    const QString newProfiles = ProfilesText(after.profiles);
    if (oldProfiles != newProfiles) {
        const QString name = QStringLiteral("profiles");
        changes.append({nullptr, name, Line(name, oldProfiles, newProfiles)});
    }
    return changes;
}

// Undoes one entry made by Changes and leaves the other differences in after alone; before must be
// the same copy that Changes was given.
void TakeBack(const Change &change, const settingStruct &before, settingStruct *after)
{
    if (change.key) {
        // Copies the value itself, not the text shown in the audit line, so a double returns with
        // all its digits.
        change.key->set(*after, change.key->get(before));
        return;
    }
    if (change.name == QLatin1String("profiles")) {
        // The list goes back as a whole, since Changes reports it as one entry.
        after->profiles = before.profiles;
        return;
    }
    for (const ButtonField &field : ButtonFields) {
        const QLatin1String base(field.name);
        if (!change.name.startsWith(base))
            continue;
        bool ok = false;
        const int index = change.name.mid(base.size()).toInt(&ok);
        // The size of after's list is kept. With two buttons before and three after, taking back
        // "templateButtonText2" gives the third button the default text but doesn't remove it; an
        // index past the end of after changes nothing.
        if (ok && index >= 0 && index < after->templateButtons.size())
            field.copy(after->templateButtons[index], before.templateButtons.value(index));
        return;
    }
}

bool GuardsUserAdministration(const QString &key)
{
    return key == QLatin1String("modeUAEnable") || key == QLatin1String("filePathUA")
        || key == QLatin1String("modeRemoteFilePathUA");
}

// True when the store holds an unbroken run of names from the start of the sorted list and none
// after it. A store holding every name, or lacking the first one, gives false.
bool HoldsLeadingKeysOnly(const QSettings &store)
{
    // Profile keys are not in this list, so their presence doesn't affect the answer.
    QStringList written{QStringLiteral("appVersion")};
    for (const QList<SettingsKeys::Key> *list : {&SettingsKeys::Head(), &SettingsKeys::Tail()})
        for (const SettingsKeys::Key &key : *list)
            written << QLatin1String(key.name);
    for (int i = 0; i < 30; ++i)
        for (const char *name : {"templateButtonEnable", "templateButtonText", "templateButtonPict", "templateButtonFile"})
            written << QLatin1String(name) + QString::number(i);
    // Sorting is by character code, capitals first: CalHomePath, GMT, HomePath. A store with only
    // the first two gives true; one with CalHomePath and HomePath but no GMT gives false.
    std::sort(written.begin(), written.end());
    qsizetype firstMissing = -1;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const bool held = store.contains(written.at(i));
        if (!held && firstMissing < 0)
            firstMissing = i;
        else if (held && firstMissing >= 0)
            return false;
    }
    // Stays -1 when nothing is missing and is 0 when the very first name is, so both cases fail
    // this test.
    return firstMissing > 0;
}

}  // namespace SettingsKeys
