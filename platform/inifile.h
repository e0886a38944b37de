// INI files as the toolkit's settings store reads and writes them, from and
// to bytes in memory: the settings file is written by the program's own
// checked commit and judged from the bytes read back, never through a file of
// the toolkit's or a scratch copy.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace IniFile {

// Keys as the store names them ("Group/key", a key of the section [General]
// without a group) and their values as the store gives them back: text, a
// list of texts, or the typed value a "@Type(...)" form holds.
using Values = QMap<QString, QVariant>;

// Reads bytes the store's way into values (a key given twice keeps its last
// value). False when a line is no key, comment or section, or a section's
// name is not closed: the lines that could be read are still in values.
// sectionsClosed, when given, is false only for a section's name not closed:
// the store finds that as it opens a file, a line that is no key only once it
// reads that line's section.
bool Read(const QByteArray &bytes, Values *values, bool *sectionsClosed = nullptr);

// The bytes the store writes for values: a section per group, the section
// [General] first, the sections and their keys in the order of their names,
// each line ending in a line end.
QByteArray Write(const Values &values);

}  // namespace IniFile
