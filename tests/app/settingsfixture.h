// Shared helpers of the settings tests: a record with a non-default value in
// every stored member, and a comparison over the store's key list.
#pragma once

#include "shared/settingskeys.h"
#include "shared/settingstruct.h"

#include <QStringList>

namespace SettingsFixture {

// Every stored member set to a value that differs from new, load and first run.
inline settingStruct Filled()
{
    settingStruct s;
    // n counts up across both lists and is raised before use, so the first key of Head gets 2 and
    // Tail carries on where Head ended. Text and Double values therefore differ from key to key.
    int n = 1;
    for (const QList<SettingsKeys::Key> *list : {&SettingsKeys::Head(), &SettingsKeys::Tail()}) {
        for (const SettingsKeys::Key &key : *list) {
            ++n;
            switch (key.kind) {
            case SettingsKeys::Kind::Text:
                key.set(s, QStringLiteral("%1 ü;%2").arg(QLatin1String(key.name)).arg(n));
                break;
            case SettingsKeys::Kind::Int:
                // The result lies in 1 to 7 and is never 0: n = 2 gives 3, n = 7 gives 1.
                key.set(s, n % 7 + 1);
                break;
            case SettingsKeys::Kind::UInt:
                // The top bit is set, so a value forced through a signed 32-bit number would show.
                key.set(s, quint32(0x80000000u + n));
                break;
            case SettingsKeys::Kind::Bool:
                key.set(s, true);
                break;
            case SettingsKeys::Kind::Double:
                // A quarter has an exact binary form, so the value can be compared for equality.
                key.set(s, n + 0.25);
                break;
            case SettingsKeys::Kind::Color:
                // Opaque, with a different step per channel: n = 2 gives 0xFF020406.
                key.set(s, quint32(0xFF000000u | (n * 0x010203u)));
                break;
            // The loop sets nothing for these kinds; plotLegendPosition is assigned by name
            // further down.
            case SettingsKeys::Kind::Int64:
            case SettingsKeys::Kind::Rect:
                break;
            }
        }
    }
    // Values the load guards keep in range.
    s.language = 5;
    // These assignments must follow the loop, because they replace what it may have stored.
    s.modeUAEnable = 1;
    s.modeTemplateEnable = 1;
    s.startButtonDelay = 9;
    s.subFolder = 0x18;
    s.dataStatus = 0x14F;
    s.flagForceModeUA4Dalvier = 0;
    s.plotLegendPosition = QRectF(0.5, 0.1, 0.3, 0.2);
    s.plotLegendPositionCurrent = s.plotLegendPosition;
    // Only the buttons the record already has are filled; each carries its index, and enable
    // alternates 0, 1, 0.
    for (int i = 0; i < s.templateButtons.size(); ++i)
        s.templateButtons[i] = {i % 2, QStringLiteral("Button %1").arg(i), QStringLiteral("p%1.png").arg(i),
                                QStringLiteral("/t/%1.vxl").arg(i)};
    s.profiles = {{QStringLiteral("Frozen"), QStringLiteral("F-1"), QColor(10, 20, 30), QStringLiteral("/t/f.vxl")},
                  {QStringLiteral("Chilled"), QStringLiteral("C-2"), QColor(200, 100, 0), QStringLiteral("/t/c.vxl")}};
    return s;
}

// Names of the stored members whose values differ between the two records.
inline QStringList Differences(const settingStruct &a, const settingStruct &b)
{
    // An empty list means that no compared member differs.
    QStringList out;
    for (const QList<SettingsKeys::Key> *list : {&SettingsKeys::Head(), &SettingsKeys::Tail()}) {
        for (const SettingsKeys::Key &key : *list) {
            if (key.get(a) != key.get(b))
                out << QStringLiteral("%1: %2 / %3").arg(QLatin1String(key.name), key.get(a).toString(),
                                                          key.get(b).toString());
        }
    }
    // The loop ends at the shorter list, so at() stays in range; a differing length is reported
    // separately below.
    for (int i = 0; i < a.templateButtons.size() && i < b.templateButtons.size(); ++i) {
        const templateButtonStruct &x = a.templateButtons.at(i);
        const templateButtonStruct &y = b.templateButtons.at(i);
        if (x.enable != y.enable || x.text != y.text || x.picture != y.picture || x.file != y.file)
            out << QStringLiteral("templateButton%1").arg(i);
    }
    if (a.templateButtons.size() != b.templateButtons.size())
        out << QStringLiteral("templateButtons size");
    if (a.profiles.size() != b.profiles.size())
        out << QStringLiteral("profiles size");
    for (int i = 0; i < a.profiles.size() && i < b.profiles.size(); ++i) {
        const profileStruct &x = a.profiles.at(i);
        const profileStruct &y = b.profiles.at(i);
        // rgb() leaves the alpha out, so colours that differ only in transparency count as equal.
        if (x.name != y.name || x.id != y.id || x.color.rgb() != y.color.rgb() || x.templateFile != y.templateFile)
            out << QStringLiteral("profile%1").arg(i);
    }
    return out;
}

}  // namespace SettingsFixture
