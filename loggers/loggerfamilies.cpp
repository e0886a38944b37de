// The family table.
#include "loggers/loggerfamilies.h"

#include "app/loggerstruct.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q5/cq5.h"
#include "loggers/utote/cutote.h"

namespace {

template <class Driver>
std::shared_ptr<CLoggerDriver> Create(QObject *parent)
{
    return std::make_shared<Driver>(parent);
}

}  // namespace

const QList<loggerFamilyRow> &LoggerFamilies()
{
    // The tick takes at most one new logger per pass, in this order.
    static const QList<loggerFamilyRow> families = {
        {LoggerType::q4Lcd, "========> Detect d4UveRo", &Create<Cq4Lcd>, true, true, true, true, true,
         &WriteQ4LcdLoggerTemplate},
        {LoggerType::q4LcdMu, "========> Detect q4LcdMu", &Create<Cq4LcdMu>, true, true, true, true, true},
        {LoggerType::q4Mu, "========> Detect q4Mu", &Create<Cq4Mu>, true, true, true, true, true},
        {LoggerType::uTote, nullptr, &Create<CuTote>, true, false, false, false, false,
         &WriteUToteLoggerTemplate},
        {LoggerType::Q5, nullptr, &Create<CQ5>, false, false, false, false, false},
    };
    return families;
}

const loggerFamilyRow *FindLoggerFamily(quint16 type)
{
    for (const loggerFamilyRow &row : LoggerFamilies())
        if (row.type == type)
            return &row;
    return nullptr;
}

std::shared_ptr<CLoggerDriver> CreateLoggerDriver(quint16 type, QObject *parent)
{
    const loggerFamilyRow *row = FindLoggerFamily(type);
    return row ? row->create(parent) : nullptr;
}
