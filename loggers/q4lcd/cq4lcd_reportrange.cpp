// q4Lcd driver: the report range of the PDF graph (one set of members for the
// preferences, the screen graph and the report).
#include "loggers/q4lcd/cq4lcd.h"

using namespace q4LcdHeader;

void Cq4Lcd::ResetReportRange(int channel)
{
    if (!RangeIsAutomatic(channel))
        return;
    CalculateGraphPdf(nullptr);
    SetAutomaticRange(RecordedFirst(), RecordedLast(), m_graphMin, m_graphMax, Celsius());
}
