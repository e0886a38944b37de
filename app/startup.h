// Start-up: plugin folders, the interface language and the command-line argument.
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// Adds the program's own folder and its "platforms" folder to the plugin search
// paths; never the working folder, from which a crafted plugin would be loaded.
// Called once the application object exists.
void AddProgramLibraryPaths();

// The language index to use at start-up, read from the settings store (a store
// written by version "1.04.79" numbered the languages differently). Reads only.
int LoadLanguageSetting();

// Converts an index stored by version "1.04.79" to today's numbering.
int MigrateLanguageIndex(int stored);

// The built-in translation of a language index (":/Lang/VexloManager_xx.qm"),
// empty for English and for unknown indices.
QString LanguageResource(int index);

// Loads the translation of index into translator; true only when one was loaded
// (the caller installs it then).
bool LoadTranslation(QTranslator *translator, int index);

// The toolkit's own catalogue of a language index (dialog buttons, file
// dialogs): qtbase_xx.qm in the toolkit's translations folder; empty for
// English, unknown indices and languages whose catalogue is not installed.
QString ToolkitTranslationFile(int index);

// Loads that catalogue into translator; true only when one was loaded. A
// missing catalogue leaves the toolkit's texts English, without a message.
bool LoadToolkitTranslation(QTranslator *translator, int index);

// The file to open given on the command line: the first argument after the
// program name, or a null text when there is none. Later arguments are ignored.
QString StartupArgument(const QStringList &arguments);

// Loads a translation file into translator; false for an empty path and for a
// file that is missing or is no translation (the interface stays English).
bool LoadTranslationFile(QTranslator *translator, const QString &path);
