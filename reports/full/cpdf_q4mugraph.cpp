// CPdf: the graph box of one page of a q4Mu document.
#include "reports/engine/cpdf.h"

void CPdf::DrawGraphBox_q4MuFull(loggerStruct *, int, int, int, int, const QString &, int *, int, int, int, int) {}
