// The three q4LcdMu loggers of the several-logger report tests, opened from
// their data files and selected in the logger tree as a user would.
#pragma once

#include "window/documentfixture.h"

#include <QTreeWidget>

namespace MultiLoggerFixture {

// XJ9A0001, XJ9A0002 and XJ9A0003 (first readings 0, 3 and 5 minutes apart),
// their files under folder (relative to the test home), opened one by one,
// all selected in the tree and the first one current. The number selected.
inline int OpenAndSelectThree(MainWindow *window, const QString &folder)
{
    for (const auto &[serial, later] : {std::pair{QStringLiteral("XJ9A0001"), 0},
                                        std::pair{QStringLiteral("XJ9A0002"), 3},
                                        std::pair{QStringLiteral("XJ9A0003"), 5}}) {
        const QString name = (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + serial + QStringLiteral(".vxl");
        window->LoadFile({DocumentFixture::WriteQ4LcdMuFile(name, serial, later)});
        QMetaObject::invokeMethod(window, "Timer", Qt::DirectConnection);
    }
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("m_treeWidgetLogger"));
    if (!tree)
        return 0;
    tree->clearSelection();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setSelected(true);
    CMainApp *app = window->m_mainApp;
    if (!app->m_selectedLoggers.isEmpty())
        app->m_currentLogger = app->m_selectedLoggers.first();
    return int(app->m_selectedLoggers.size());
}

}  // namespace MultiLoggerFixture
