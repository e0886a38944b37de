// The command file "CMD.TXT" beside a logger's memory file: its path, the write of
// one command over its start and the bounded read of the logger's answer.
#pragma once

#include <QString>

namespace CommandFile {

// "CMD.TXT" in the folder of path; a bare name resolves against the folder of
// memoryPath, never against the working folder. Empty when neither has a folder.
QString PathBeside(const QString &path, const QString &memoryPath);

// Only a logger that is still there gets a command: the memory file (path, or
// memoryPath for a bare folder or name) must still be on the volume, in the folder
// of the command file. A mount folder left behind by an unplugged logger gets
// nothing created in it. False with *error when the logger is gone.
bool LoggerStillThere(const QString &path, const QString &memoryPath, QString *error);

// Writes text (Latin-1) over the start of target: the logger reads its command
// from byte 0. The bytes go from memory straight to the volume: a full or
// unwritable temporary folder keeps no command from the logger. False with
// *error on failure.
bool Write(const QString &target, const QString &text, QString *error);

// The logger's answer, as UTF-8 text. The answer is one short line: a damaged file
// of any size must not stall the window, so at most 4096 bytes are read. Empty
// when the file cannot be read, with the volume's reason in *unread.
QString ReadAnswer(const QString &cmdPath, QString *unread = nullptr);

}  // namespace CommandFile
