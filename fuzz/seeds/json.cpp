// Seeds of the json target: the settings exchange file the program exports
// from its default settings, a profiles file as "export all" writes it, a
// chamber lookup table of the full size, and the unsuitable files of the
// exchange and chamber tests.
#include "seeds/seedwriter.h"

#include "kit/fuzzkit.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "settings/csettings.h"
#include "shared/settingstruct.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds an array of row arrays in which, with up to ten columns, every cell differs, so a swapped
// row or column would show. With base -0.5, row 23 and column 9 hold -0.5 + 0.23 + 0.009 = -0.261.
QJsonArray Table(int rows, int columns, double base)
{
    QJsonArray table;
    for (int r = 0; r < rows; ++r) {
        QJsonArray row;
        for (int c = 0; c < columns; ++c)
            row.append(base + r * 0.01 + c * 0.001);
        table.append(row);
    }
    return table;
}

}  // namespace

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    FuzzKit::Init();
    CMainApp &app = FuzzKit::App();
    // The export is given a copy, so whatever it does to the structure leaves the shared
    // application's settings as they were.
    settingStruct settings = app.m_settings;
    const QJsonObject exported = app.m_file->SettingsToJson(&settings);
    seeds.Add("settings export", QJsonDocument(exported).toJson(QJsonDocument::Indented));
    QJsonObject few;
    few.insert(QStringLiteral("format"), QStringLiteral("VexloSettings"));
    // Numbers and text are mixed here, and only three keys are present, unlike in the full export
    // above.
    few.insert(QStringLiteral("settings"), QJsonObject{{QStringLiteral("Settings/language"), 1},
                                                       {QStringLiteral("Settings/timeZone"), QStringLiteral("Europe/Berlin")},
                                                       {QStringLiteral("Settings/modeUAEnable"), 0}});
    seeds.Add("few settings", QJsonDocument(few).toJson(QJsonDocument::Compact));

    QJsonArray profiles;
    profileStruct cold;
    cold.name = QStringLiteral("Cold room");
    cold.id = QStringLiteral("CR1");
    cold.color = QColor(255, 0, 0);
    cold.templateFile = QStringLiteral("/t/cold.vxl");
    profiles.append(CSettings::Profile2Json(cold));
    // Starts as a copy of the first profile, so the template file stays the same while name, id
    // and colour are replaced.
    profileStruct truck = cold;
    truck.name = QStringLiteral("Truck");
    truck.id = QStringLiteral("TK");
    truck.color = QColor(0, 128, 255);
    profiles.append(CSettings::Profile2Json(truck));
    seeds.Add("two profiles", QJsonDocument(profiles).toJson(QJsonDocument::Indented));
    // Valid JSON with unsuitable types: a number, an array and a null stand where the profiles
    // above have text, and the last two elements are no objects at all.
    seeds.Add("profile types", R"([{"name":5,"id":["a"],"color":7,"templateFile":null}, 3, "x"])");

    // Set points are text keys, since JSON object keys are always strings. The second level has
    // one set point and the first has two, so the levels differ in size.
    QJsonObject level1{{QStringLiteral("-20"), Table(24, 10, -0.5)}, {QStringLiteral("25"), Table(24, 10, 0.25)}};
    QJsonObject level2{{QStringLiteral("5"), Table(24, 10, 0.1)}};
    seeds.Add("chamber tables", QJsonDocument(QJsonObject{{QStringLiteral("Level 1"), level1},
                                                          {QStringLiteral("Level 2"), level2}})
                                    .toJson(QJsonDocument::Compact));
    seeds.Add("small chamber table", R"({"Level 1": {"20": [[1, 2], [3, 4]]}})");
    seeds.Add("set point is text", R"({"Level 1": {"20": "x"}})");
    // The raw literal ends right after 1.2, which leaves the string and both objects open, so
    // parsing fails.
    seeds.Add("truncated", R"({"settings": {"Settings/appVersion": "1.2)");
    // This one parses, but the settings object sits inside an array instead of being the top level
    // itself.
    seeds.Add("top level array", R"([{"settings": {"Settings/language": 1}}])");
    return seeds.Done();
}
