// Saves run in a child process of the test, under the kill-at library
// (kit/killat.c, preloaded) or a file-size limit: the parent starts the child,
// the child performs one save and tells how it went and which calls it made.
//
// The child is the test program itself, started with "--save-child <save>
// <folder> <version> <limit>"; its main() hands such a run to SaveChild::Main.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace SaveChild {

// How a child run ended.
struct Outcome {
    bool started = false;
    bool killed = false;  // ended by SIGKILL
    bool saved = false;   // the save reported success
    QString error;        // the save's message when it failed
    QHash<QString, long> calls;  // "write", "sync", "rename" on files below the folder
};

// Where the save should stop: a call kind of kit/killat.c ("write", "sync",
// "rename", "renamed") and its number from 1; an empty kind kills nowhere.
struct KillAt {
    QString call;
    long at = 0;
};

// Runs save <name> of the child in folder: version 0 or 1 of the content, killed
// as asked, under a file-size limit when limit > 0. Calls count on files below
// countIn (folder when empty).
Outcome Run(const QString &name, const QString &folder, int version, const KillAt &kill = {}, qint64 limit = 0,
            const QString &countIn = QString());

// In the child: a save is prepared (the files it needs set up, nothing of the
// save itself written), then done; false with *error when it failed.
using Save = std::function<bool(QString *error)>;
using Prepare = std::function<Save(const QString &folder, int version)>;

// Runs the child when the arguments ask for it: the prepared save under the
// kill-at library's count and the limit, the outcome on standard output. The
// saves are looked up by name. Returns -1 when this is no child run.
int Main(int argc, char *argv[], const QHash<QString, Prepare> &saves);

// Sets HOME and the XDG folders of a child to its folder before the
// application starts; true for a child run.
bool PrepareChildEnvironment(int argc, char *argv[]);

}  // namespace SaveChild
