// The table builder of the data tab and the exports.
#include "views/ctable.h"

void CTable::FillGraphTableStat(QTableWidget *, QList<int> *) {}
