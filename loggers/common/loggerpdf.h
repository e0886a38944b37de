// The logger's own PDF beside its memory file: its name, its creation time, the
// write of a new PDF and the check that the volume holds what was written.
#pragma once

#include <QDateTime>
#include <QString>

namespace LoggerPdf {

// ".VXL" or ".RVL" becomes ".PDF"; any other name has no PDF beside it (never the
// memory file itself, which a PDF write would overwrite).
QString PathOf(const QString &memoryPath);

// One entry of the PDF field table in a logger's header: the byte position of
// a field in the PDF and its length (0: no field recorded).
struct fieldEntry {
    int position = 0;
    int length = 0;
};

// The entry whose 16-bit position lies at positionOffset of header and whose
// 8-bit length at lengthOffset.
fieldEntry FieldOf(const QByteArray &header, int positionOffset, int lengthOffset);

// The creation time the logger wrote into its PDF at pdfPath ("dd/MM/yy
// hh:mm:ss"), as a local wall-clock time; invalid when there is none. Read at
// createdAt, the field the header recorded for it (its text, or the
// hexadecimal digits of a Chinese template's string), and failing that after
// the label "File Created at:" as a template of any interface language drew it,
// closed by ")": a logger shows the language it was configured in.
QDateTime CreationTime(const QString &pdfPath, const fieldEntry &createdAt = fieldEntry());

// Reads the PDF file at sourcePath that is to go to a logger; false with *error
// when it cannot be read whole.
bool ReadSource(const QString &sourcePath, QByteArray *pdf, QString *error = nullptr);

// The volume's PDF starts with the bytes of original (of the file at
// sourcePath). The logger's PDF area may hold the tail of an older, longer PDF:
// only as many bytes as the source has are read and compared. No bytes match
// nothing. A volume that cannot give the PDF back puts its reason into
// *unread, which stays empty when the bytes were read and differ.
bool Matches(const QString &volumePdf, const QString &sourcePath);
bool Matches(const QString &volumePdf, const QByteArray &original, QString *unread = nullptr);

// Writes bytes (the file at sourcePath) over the start of target (the PDF of
// the logger whose memory file is memoryPath) and reads them back. Only a logger
// that is still there gets its PDF: a mount folder left behind gets nothing
// created in it. False with *error on failure.
bool Write(const QString &sourcePath, const QString &target, const QString &memoryPath, QString *error);
bool Write(const QByteArray &bytes, const QString &target, const QString &memoryPath, QString *error);

// Copies the logger's PDF at source (read past the cache) to destination, a
// file of the computer: the copy commits whole or leaves what was at
// destination as it was. False with *error on failure.
bool SaveCopy(const QString &source, const QString &destination, QString *error);

// --- the PDF beside a memory file (PathOf) ---

// Write() of bytes over the PDF of the logger whose memory file is memoryPath.
bool WriteBeside(const QByteArray &bytes, const QString &memoryPath, QString *error);

// Copies the PDF beside the memory file at memoryPath to destination, in
// process. False with *error when there is none or the copy fails.
bool CopyBeside(const QString &memoryPath, const QString &destination, QString *error);

}  // namespace LoggerPdf
