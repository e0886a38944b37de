/*
 * Assigns functions without captures to the application object's part makers and to the staged
 * configuration's answerer. Nothing is built here: a part comes into being when its maker is
 * called.
 */
#include "service/appparts.h"

#include "app/cmainapp.h"
#include "app/stagedconfiguration.h"
#include "service/calibration/ccalreport.h"
#include "service/production/cproduction.h"
#include "views/ctable.h"

#include <QTableWidget>

void AppParts::Install()
{
    CMainApp::partMakers &makers = CMainApp::PartMakers();
    makers.table = [](CMainApp *app) { return new CTable(app); };
    makers.production = [](CMainApp *app) { return new CProduction(app); };
    makers.productionStep = [](CProduction *production, int step) { production->Process(step); };
    StagedConfiguration::Answerer() = [](const CMainApp *app, quint64 recordId) {
        // Without a production part the answer is false and the record is not asked about.
        return app->m_production && app->m_production->ConfigurationStaged(recordId);
    };
    makers.calReport = [](CMainApp *app) { return new CCalReport(app); };
}
