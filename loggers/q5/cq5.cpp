// The Q5 driver.
#include "loggers/q5/cq5.h"

CQ5::CQ5(QObject *parent)
    : CLoggerDriver(parent, 784)
{
}
