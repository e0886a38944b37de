// The JSON files the program reads, each input given to all three readers: a
// settings exchange file imported into a settings record (then exported again),
// a profiles file taken by the preferences dialog's "import all" button, and a
// chamber lookup-table file read by the chamber tables (then looked up).
// fuzz options: -max_len=16384
#include "kit/fuzzkit.h"

#include "kit/testprompter.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "service/calibration/cchamber.h"
#include "settings/csettings.h"
#include "shared/settingstruct.h"

#include <QPushButton>

#include <cstdlib>
#include <memory>

namespace {

// The preferences dialog, made once: each input is a click of its button.
CSettings &Dialog(settingStruct *settings)
{
    static CSettings *dialog = new CSettings(nullptr, settings, nullptr);
    return *dialog;
}

void ImportSettings(const QString &path)
{
    CMainApp &app = FuzzKit::App();
    static const settingStruct initial = app.m_settings;
    settingStruct settings = initial;
    if (!app.m_file->ImportSettingsFromJson(&settings, path))
        return;
    app.m_file->ExportSettingsToJson(&settings, FuzzKit::Scratch() + QStringLiteral("/exported.json"));
}

void ImportProfiles(const QString &path)
{
    static settingStruct settings = [] {
        settingStruct made = FuzzKit::App().m_settings;
        made.modeProfilesEnable = 1;
        return made;
    }();
    settings.profiles.clear();
    CSettings &dialog = Dialog(&settings);
    TestKit::Prompts().Clear();
    TestKit::Prompts().AnswerFile(path);
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonProfileImportAll"));
    if (!button)
        std::abort();
    button->click();
    TestKit::Prompts().Clear();
}

void ReadChamberTables(const QString &path)
{
    CChamber chamber(nullptr);
    chamber.ParseJson(path);
    if (!chamber.ErrorText().isEmpty())
        return;
    chamber.GetInfo();
    const QPair<int, int> size = chamber.getMaxRowsAndColumns();
    const QStringList levels = chamber.getLevels();
    for (const QString &level : levels) {
        const int number = level.mid(6).toInt();
        for (const int point : chamber.getSetPoints(level)) {
            for (const int offset : {-2, 0, 1})
                chamber.getCorrection(number, point + offset, size.second, size.first);
            chamber.getCorrection(number, point, 1, 1);
            chamber.getCorrection(number, point, size.second + 1, 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    const QString path = FuzzKit::WriteInput(QStringLiteral("exchange.json"), data, size);
    ImportSettings(path);
    ImportProfiles(path);
    ReadChamberTables(path);
    return 0;
}
