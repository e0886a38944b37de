/*
 * Picks the interface language at start-up and finds its catalogues, besides setting plugin paths
 * and reading the file argument. One language index links the steps: LoadLanguageSetting takes it
 * from the store, in today's numbering, and the two loaders turn it into a catalogue path. An
 * empty path stands for English or an unknown index, and the loaders answer it with false.
 */
#include "app/startup.h"

#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// The position is the language index that the settings store, so reordering entries would change
// the language of existing users.
const char *const kLanguageSuffixes[] = {"cn", "dk", "de", nullptr, "fr", "nl",
                                         "it", "pl", "pt", "jp", "es", "vn"};
constexpr int kLanguageCount = int(sizeof(kLanguageSuffixes) / sizeof(kLanguageSuffixes[0]));
constexpr int kEnglish = 3;

// The toolkit's own catalogues (qtbase_xx.qm) by language index, named as the
// toolkit's translations are installed. Chinese is the traditional script of
// the program's own catalogue, Portuguese the Brazilian one of the program's
// catalogue. Where no catalogue is installed (Vietnamese today) the toolkit
// speaks English.
const char *const kToolkitLanguages[] = {"zh_TW", "da", "de", nullptr, "fr", "nl",
                                         "it", "pl", "pt_BR", "ja", "es", "vi"};
// This compares the lengths alone; the order of both tables must be kept in step by hand.
static_assert(sizeof(kToolkitLanguages) == sizeof(kLanguageSuffixes), "one toolkit language per index");
}  // namespace

void AddProgramLibraryPaths()
{
    const QString folder = QCoreApplication::applicationDirPath();
    QCoreApplication::addLibraryPath(folder);
    // addLibraryPath puts each path in front, so "platforms" is searched before the program's
    // folder.
    QCoreApplication::addLibraryPath(folder + QStringLiteral("/platforms"));
}

int MigrateLanguageIndex(int stored)
{
    // Old index to new: 0 gives 3 (English), 4 gives 1 ("dk"), 9 gives 0 ("cn"); 10 or -1 comes
    // back unchanged.
    static const int kNew[] = {3, 4, 5, 6, 1, 2, 7, 8, 9, 0};
    if (stored >= 0 && stored < int(sizeof(kNew) / sizeof(kNew[0])))
        return kNew[stored];
    return stored;
}

int LoadLanguageSetting()
{
    auto store = SettingsStore::Open();
    store->beginGroup(QStringLiteral("Settings"));
    const int language = store->value(QStringLiteral("language"), 0).toInt();
    const QString appVersion = store->value(QStringLiteral("appVersion"), QString()).toString();
    store->endGroup();

    if (appVersion == QLatin1String("1.04.79"))
        return MigrateLanguageIndex(language);
    // Without this an empty store would give the default 0, which is "cn" in today's numbering.
    if (appVersion.isEmpty())
        return kEnglish;  // nothing stored yet
    return language;
}

QString LanguageResource(int index)
{
    // The range is tested first, since the index may come unchecked from the store.
    if (index < 0 || index >= kLanguageCount || !kLanguageSuffixes[index])
        return QString();
    return QStringLiteral(":/Lang/VexloManager_%1.qm").arg(QLatin1String(kLanguageSuffixes[index]));
}

bool LoadTranslation(QTranslator *translator, int index)
{
    return LoadTranslationFile(translator, LanguageResource(index));
}

QString ToolkitTranslationFile(int index)
{
    if (index < 0 || index >= kLanguageCount || !kToolkitLanguages[index])
        return QString();
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
                         + QLatin1String(kToolkitLanguages[index]) + QStringLiteral(".qm");
    // Only the exact file: QTranslator::load would fall back to shorter names.
    return QFileInfo::exists(file) ? file : QString();
}

bool LoadToolkitTranslation(QTranslator *translator, int index)
{
    const QString file = ToolkitTranslationFile(index);
    return !file.isEmpty() && translator->load(file);
}

QString StartupArgument(const QStringList &arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return QString();
    return arguments.at(1);
}

bool LoadTranslationFile(QTranslator *translator, const QString &path)
{
    return !path.isEmpty() && translator->load(path);
}
