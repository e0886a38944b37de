// The calibration tab's "RTD / PT100" buttons and the command line each one
// writes into a q4LcdMu's command file, as rows of a test's table.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTest>

namespace CalCommandRows {

// Columns "button" (the button's object name) and "command" (the line written).
inline void Add()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("RTD reference calc") << "m_pushButtonCalRtdRefCalc" << QByteArray(".5201\r\n");
    QTest::newRow("RTD current calc") << "m_pushButtonCalRtdCurCalc" << QByteArray(".5200\r\n");
    QTest::newRow("RTD reference clear") << "m_pushButtonCalRtdRefClear" << QByteArray(".5301\r\n");
    QTest::newRow("RTD current clear") << "m_pushButtonCalRtdCurClear" << QByteArray(".5300\r\n");
    QTest::newRow("admin mode") << "m_pushButtonSetAdminMode" << QByteArray(".3701\r\n");
    QTest::newRow("user mode") << "m_pushButtonResetAdminMode" << QByteArray(".3700\r\n");
    QTest::newRow("refresh") << "m_pushButtonRefresh" << QByteArray(".39\r\n");
}

}  // namespace CalCommandRows
