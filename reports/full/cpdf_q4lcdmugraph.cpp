// The graph box of the q4LcdMu full report.
#include "reports/engine/cpdf.h"

void CPdf::DrawGraphBox_q4LcdMuFull(loggerStruct *, int, int, int, int, const QString &, int *, int, int, int, int)
{
}
