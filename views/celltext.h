// Texts of the data table's cells, composed digit by digit: a format string
// parsed for each of 65,535 rows costs more than the cell itself. Each gives the
// same characters as the plain Qt call named beside it. No widgets.
#pragma once

#include <QDateTime>
#include <QString>

namespace CellText {

// QString::asprintf("%5.2f", value).
QString Fixed2(double value);
// dateTime.toString("dd/MM/yyyy hh:mm:ss") with the year held to 0000..9999;
// empty for an invalid date-time.
QString DateTime(const QDateTime &dateTime);
// AppHelpers::ElapsedText(elapsed): whole days since 2000-01-01 (at least three
// digits), a blank, then "hh:mm:ss".
QString Elapsed(const QDateTime &elapsed);

}  // namespace CellText
