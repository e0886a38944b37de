// The statement of accuracy of one logger or of a lot.
#include "reports/engine/cpdf.h"

bool CPdf::CreateStatement(const QString &, const QString &, const QString &, const QString &, quint16)
{
    return false;
}

bool CPdf::CreateStatementLot(const QString &, const QString &, const QString &, const QString &) { return false; }
