// A main window as the application object sees it: records every call.
#pragma once

#include "app/cmainapp.h"
#include "shared/mainwindowlink.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class FakeWindow : public QObject, public CMainWindowLink
{
public:
    QStringList calls;  // "Name(argument)"
    bool calReportEnable = false;
    bool statementOfAccuracy = false;
    // Runs inside SetCalibrationDates, as the window's own work would (it may
    // configure the logger and wait, letting timers run).
    std::function<void()> onCalibrationDates;

    bool AddStrInAuditTrail(const QString &text) override
    {
        calls << QStringLiteral("Audit(%1)").arg(text);
        return true;
    }
    void ReadCmd() override { calls << QStringLiteral("ReadCmd()"); }
    void ShowMessage(const QString &text, int seconds) override
    {
        calls << QStringLiteral("ShowMessage(%1,%2)").arg(text).arg(seconds);
    }
    void UpdateControls() override { calls << QStringLiteral("UpdateControls()"); }
    void SetUpdatingControls(bool on) override { updatingControls = on; }
    bool updatingControls = false;
    void RefreshCurrentPlot() override { calls << QStringLiteral("RefreshCurrentPlot()"); }
    void RefreshTable(int logger, bool keep) override
    {
        calls << QStringLiteral("RefreshTable(%1,%2)").arg(logger).arg(keep);
    }
    void ShowAutoTab(int tab) override { calls << QStringLiteral("ShowAutoTab(%1)").arg(tab); }
    bool IsCalReportEnable() override { return calReportEnable; }
    bool GetStatementOfAccuracyCheckBox() override { return statementOfAccuracy; }
    void CalGet() override { calls << QStringLiteral("CalGet()"); }
    void CalClr() override { calls << QStringLiteral("CalClr()"); }
    // Whether the calibration is taken into the header image.
    bool calSetResult = true;
    bool CalSet() override
    {
        calls << QStringLiteral("CalSet()");
        return calSetResult;
    }
    void SetCalibrationDates(const QString &field) override
    {
        calls << QStringLiteral("SetCalibrationDates(%1)").arg(field);
        if (onCalibrationDates)
            onCalibrationDates();
    }
    void SetCalibrationIniFile(const QString &text) override
    {
        calls << QStringLiteral("SetCalibrationIniFile(%1)").arg(text);
    }

    // The logger password field: what the production template set.
    QString givenPassword;
    void SetPassword(quint64, const QString &text) override { givenPassword = text; }
    QString GivenLoggerPassword() const override { return givenPassword; }

    QStringList Take()
    {
        const QStringList taken = calls;
        calls.clear();
        return taken;
    }

    // An application object with this window as parent; its timers are held, so
    // the test drives the tick itself.
    CMainApp *MakeApp()
    {
        auto *app = new CMainApp(this);
        app->m_timer1Sec->stop();
        app->m_timer->stop();
        return app;
    }
};
