// A production year folder of data files as the bench saves them
// (SERIAL_yyyyMMdd_hhmmss.vxl), for the tests of the serial
// the production tab and the production sequence give next.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace SerialYearFolder {

// The serial family codes of the production models.
struct Family {
    const char *model;  // prodDeviceName
    const char *code;
};
QList<Family> Families();

// The year written in a serial: the characters A to Z, and the two characters
// the years from 2026 on take.
QStringList Years();
// The year written before year: 9 before A, F (2025) before 10.
QString EarlierYear(const QString &year);
// The months 1, 9, A (October) and C.
QStringList Months();

QString Serial(const QString &code, const QString &year, const QString &month, int number);

// Writes the data files of the serials code, year and month with these
// running numbers in a batch folder of the year folder, a report of a higher
// serial beside them, plus serials that must not count as higher: 0001 of the month,
// first in name order and alone in the year folder itself, a higher number
// of the month before (when there is one) and of the year before, and higher
// numbers of another family. False when a file cannot be written.
bool Fill(const QString &yearFolder, const QString &code, const QString &year, const QString &month,
          const QList<int> &numbers);

// The serial of every data file below the folder, in capitals.
QStringList DataFileSerials(const QString &yearFolder);

}  // namespace SerialYearFolder
