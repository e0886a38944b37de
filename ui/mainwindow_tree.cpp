// Main window: the logger tree, the selection it makes and the channel boxes.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "documents/documentreports.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QMenu>

#include <array>

namespace {

// Turns the list of logger records into the rows of the tree, and turns selections and ticks in
// the tree back into application state. UpdateTree adds one top-level row for each record in list
// order, so a row number is also an index into m_loggers, and the handlers rely on that match. A
// selection sets the current logger and child and then refreshes plot and table. A click on the
// box column moves ticks into the showChannel flags and redraws the boxes from those flags. Two
// members guard against re-entry: m_treeUpdateBlocked stops rebuilds, and m_updatingControls
// silences the tree's selection and click handlers.
const quint8 *ShowFlag(const loggerStruct &logger, int child)
{
    switch (child) {
    case 0:
        return &logger.showChannel1;
    case 1:
        return &logger.showChannel2;
    case 2:
        return &logger.showChannel3;
    default:
        return nullptr;
    }
}

// Casting const away is valid here because the logger came in as non-const. Children past the
// third give null, so callers that dereference the result must keep the child index within 0 to 2.
quint8 *ShowFlag(loggerStruct &logger, int child)
{
    return const_cast<quint8 *>(ShowFlag(std::as_const(logger), child));
}

bool HasCheckBox(const QTreeWidgetItem *item)
{
    // An item has check state data only after setCheckState was called on it, which UpdateTree
    // does for box channels alone. Trips and channels without a box therefore answer false.
    return item->data(0, Qt::CheckStateRole).isValid();
}

QString ChannelText(const QTreeWidgetItem *item, int child)
{
    // An index past the last child gives an empty text, which the caller treats as no channel to
    // match.
    return child < item->childCount() ? item->child(child)->text(1) : QString();
}

// The index of the logger item's channel with a check box named text, or -1.
int BoxOf(const QTreeWidgetItem *item, const QString &text)
{
    // The limit of 2 matches the three flags ShowFlag knows, so a result other than -1 can be
    // dereferenced through it.
    for (int j = 0; j < item->childCount() && j <= 2; ++j)
        if (HasCheckBox(item->child(j)) && item->child(j)->text(1) == text)
            return j;
    return -1;
}

// Shows or hides channel j of the logger. A model that shows one of a pair of
// channels (child 0 pairs with child 1, every other child with child 0) always
// shows exactly one of them: showing one hides the other, and hiding one is
// done by showing the other.
void SetShown(loggerStruct &logger, const QTreeWidgetItem *item, int j, bool shown)
{
    // Models without pairing take the flag as asked, so all of their channels may be hidden at
    // once.
    if (!ShowsOneOfPairedChannels(logger.modelName)) {
        *ShowFlag(logger, j) = shown ? 1 : 0;
        return;
    }
    // A request to hide leaves both flags of the pair alone, since clearing one here could leave
    // the model with nothing shown.
    if (!shown)
        return;
    *ShowFlag(logger, j) = 1;
    const int other = j == 0 ? 1 : 0;
    // The partner is cleared only if it exists and has a box. Showing child 2, for example, clears
    // child 0 and leaves child 1 as it was.
    if (other < item->childCount() && HasCheckBox(item->child(other)))
        *ShowFlag(logger, other) = 0;
}

}  // namespace

bool MainWindow::IsQ5Document(const loggerStruct &logger)
{
    return HoldsImageDocument(logger);
}

// What the tree shows of one record, by family.
MainWindow::TreeEntry MainWindow::DescribeLogger(const loggerStruct &logger) const
{
    TreeEntry entry;
    // Image documents are settled before the driver is asked: their row has a model text but no
    // serial, channels or alarm picture from here.
    if (IsQ5Document(logger)) {
        entry.model = QStringLiteral("q5");
        return entry;
    }
    // A record without a driver keeps the default entry. It still gets its row, which keeps the
    // later row numbers in step with the list.
    if (const CLoggerDriver *driver = logger.m_driver.get()) {
        entry.model = driver->ModelName();
        entry.serial = driver->SerialNumber();
        entry.hasRecords = driver->RecordCountField() != 0;
        entry.channels = driver->TreeChannels();
        entry.alarmWord = driver->TreeAlarmWord();
        // A recording split into trips shows its alarms per trip only.
        for (const loggerTreeChannel &channel : std::as_const(entry.channels))
            if (channel.trip)
                entry.picture = false;
    }
    return entry;
}

void MainWindow::UpdateTree(int index)
{
    // Set while TreeSelectionChanged refreshes plot and table. A rebuild at that point would
    // delete the items whose selection is being handled.
    if (m_treeUpdateBlocked)
        return;
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    tree->clear();
    tree->setColumnCount(7);
    tree->setColumnWidth(0, 106);
    tree->setColumnWidth(1, 80);
    tree->setColumnWidth(2, 80);

    // Only the high byte of the alarm word reaches the picture: 0x0300 is passed on as 3. A null
    // pixmap is returned unscaled, and others are fitted into 75 by 15 with their proportions
    // kept.
    const auto leds = [this](quint16 alarmWord) {
        const QPixmap pixmap = m_mainApp->CreateAlarmPixmap(alarmWord >> 8);
        return pixmap.isNull() ? pixmap : pixmap.scaled(75, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    const QList<loggerStruct> loggers = m_mainApp->m_loggers;
    for (const loggerStruct &logger : loggers) {
        const TreeEntry entry = DescribeLogger(logger);
        // The 0 is the item type, not a parent. The item belongs to the tree only once
        // addTopLevelItem has taken it.
        auto *item = new QTreeWidgetItem(0);
        item->setText(0, entry.model);
        item->setText(1, entry.serial);
        if (entry.hasRecords && entry.picture)
            item->setData(2, Qt::DecorationRole, leds(entry.alarmWord));
        tree->addTopLevelItem(item);
        for (const TreeChannel &channel : entry.channels) {
            // The child count before the new child is added is that child's index. The third child
            // thus reads showChannel3, while a fourth gets null and, if it goes by the flag,
            // starts unticked.
            const quint8 *shown = ShowFlag(logger, item->childCount());
            const bool checked = channel.checkedByShowFlag ? shown && *shown : channel.checked;
            auto *child = new QTreeWidgetItem();
            if (channel.trip) {
                // Trips are numbered and carry no check box.
                child->setFlags(item->flags());
                child->setText(0, channel.text);
                if (channel.tripHasRecords)
                    child->setData(1, Qt::DecorationRole, leds(channel.alarmWord));
            } else if (!channel.box) {
                child->setFlags(item->flags());
                child->setText(1, channel.text);
                if (entry.hasRecords && channel.picture)
                    child->setData(2, Qt::DecorationRole, leds(channel.alarmWord));
            } else {
                child->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                child->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
                child->setText(1, channel.text);
                if (entry.hasRecords && channel.picture)
                    child->setData(2, Qt::DecorationRole, leds(channel.alarmWord));
            }
            item->addChild(child);
        }
    }

    // An index of -1 selects nothing and resets the calibration button and the table refresh
    // markers.
    if (index == -1) {
        ui->m_pushButtonCalSet->setChecked(false);
        m_tableRefreshLogger = -1;
        m_tableRefreshCount = -1;
    } else if (m_mainApp->m_selectedLoggers.size() <= 1 && index >= 0 && index < tree->topLevelItemCount()) {
        tree->setCurrentItem(tree->topLevelItem(index));
    }
}

void MainWindow::TreeSelectionChanged()
{
    m_mainApp->m_currentLogger = -1;
    m_mainApp->m_currentChild = -1;
    m_mainApp->m_selectedLoggers.clear();
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    // The last selected row in tree order wins: with rows 1 and 3 selected, 3 becomes the current
    // logger. A selected channel counts for its parent's row.
    int candidate = -1;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        if (item->isSelected()) {
            m_mainApp->m_selectedLoggers << i;
            candidate = i;
        }
        for (int j = 0; j < item->childCount(); ++j) {
            if (item->child(j)->isSelected()) {
                m_mainApp->m_currentChild = j;
                m_mainApp->m_selectedLoggers << i;
                candidate = i;
            }
        }
    }
    // A tree that is behind the list must not make a missing record current.
    if (candidate >= m_mainApp->m_loggers.size())
        candidate = -1;
    m_mainApp->m_currentLogger = candidate;

    if (candidate >= 0) {
        // Held until the refreshes and UpdateControls are done, so that an UpdateTree call made
        // from within them returns at once.
        m_treeUpdateBlocked = true;
        if (ui->m_tabWidget->currentWidget() != ui->m_table)
            DropHiddenTable();
        RefreshPlot(&m_mainApp->m_selectedLoggers, true);
        RefreshTable(m_mainApp->m_currentLogger, m_mainApp->m_currentChild != -1);
        tree->setFocus();
        ui->m_widgetGraph->setEnabled(true);
        ui->m_tableWidgetTable->setEnabled(true);
        UpdateControls();
        m_treeUpdateBlocked = false;
    } else {
        // With no current logger the configuration, graph and table are disabled, and the tree's
        // own handlers stay quiet meanwhile.
        m_updatingControls = true;
        ui->m_groupBoxConfGeneral->setEnabled(false);
        ui->m_groupBoxConfAlarm->setEnabled(false);
        ui->m_gridLayoutConfigurationLedLcd->setEnabled(false);
        ui->m_widgetGraph->setEnabled(false);
        ui->m_tableWidgetTable->setEnabled(false);
        m_updatingControls = false;
    }
    qDebug().noquote() << QStringLiteral("TreeSelectionChanged: %1 - %2")
                              .arg(m_mainApp->m_currentLogger)
                              .arg(m_mainApp->m_currentChild);
}

void MainWindow::on_m_treeWidgetLogger_itemSelectionChanged()
{
    if (!m_updatingControls && m_mainApp && !m_mainApp->m_loggers.isEmpty())
        TreeSelectionChanged();
}

void MainWindow::on_m_treeWidgetLogger_pressed(const QModelIndex &)
{
    if (QApplication::mouseButtons() != Qt::RightButton)
        return;
    auto *menu = new QMenu(this);
    // popup returns at once, so the menu has to outlive this function. It deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionCalibrationReport,
                      ui->m_actionGetCalibrationFromCloud, ui->m_actionOpenCalibrationFile});
    if (m_mainApp->m_selectedLoggers.size() >= 2)
        menu->addActions({ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf});
    menu->popup(QCursor::pos());
}

void MainWindow::on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem *, int column)
{
    if (m_updatingControls || !m_mainApp)
        return;
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    QList<loggerStruct> &loggers = m_mainApp->m_loggers;
    const bool hrlChecked = ui->m_checkBoxConfHRLEnable->isChecked();
    // Rows and records are paired by index, so only the range that both have is touched when the
    // tree and the list differ in length.
    const int count = qMin(int(loggers.size()), tree->topLevelItemCount());
    if (column == 0) {
        // Each logger takes the boxes the user changed on its own item.
        QList<QPair<int, int>> changed;
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem *item = tree->topLevelItem(i);
            loggerStruct &logger = loggers[i];
            const bool paired = ShowsOneOfPairedChannels(logger.modelName);
            // With the HRL box ticked, unpaired models do not take the user's ticks. Their flags
            // stay, and the loop that redraws the boxes puts the old ticks back.
            if (!paired && hrlChecked)
                continue;
            // Kept to find which flags ended up different. SetShown may also clear the partner's
            // flag, so looking at the clicked box alone would miss a change.
            const std::array<quint8, 3> before{logger.showChannel1, logger.showChannel2, logger.showChannel3};
            for (int j = 0; j < item->childCount() && j <= 2; ++j) {
                QTreeWidgetItem *child = item->child(j);
                if (!HasCheckBox(child))
                    continue;
                const bool checked = child->checkState(0) == Qt::Checked;
                if (checked != bool(*ShowFlag(logger, j)))
                    SetShown(logger, item, j, checked);
            }
            for (int j = 0; j < 3; ++j)
                if (*ShowFlag(logger, j) != before[size_t(j)])
                    changed << qMakePair(i, j);
        }
        if (!hrlChecked && count > 0) {
            // Channel visibility is common to the loggers for the channels the
            // first logger has: a change on any logger reaches every logger
            // with that channel. A channel the first logger lacks keeps its
            // logger's own box.
            const QTreeWidgetItem *firstItem = tree->topLevelItem(0);
            for (const auto &change : std::as_const(changed)) {
                const QString text = ChannelText(tree->topLevelItem(change.first), change.second);
                // Channels are matched by text, not by position: one that is child 1 here may be
                // child 0 on another logger.
                if (text.isEmpty() || BoxOf(firstItem, text) < 0)
                    continue;
                const bool shown = *ShowFlag(loggers[change.first], change.second) != 0;
                for (int i = 0; i < count; ++i) {
                    const QTreeWidgetItem *item = tree->topLevelItem(i);
                    const int own = BoxOf(item, text);
                    // The logger that made the change is passed over, as are loggers whose flag
                    // already agrees.
                    if (i != change.first && own >= 0 && bool(*ShowFlag(loggers[i], own)) != shown)
                        SetShown(loggers[i], item, own, shown);
                }
            }
        }
        // The boxes are redrawn from the flags for each row, so a tick that was not accepted or
        // that came from another logger shows correctly.
        m_updatingControls = true;
        for (int i = 0; i < count; ++i) {
            QTreeWidgetItem *item = tree->topLevelItem(i);
            for (int j = 0; j < item->childCount() && j <= 2; ++j)
                if (HasCheckBox(item->child(j)))
                    item->child(j)->setCheckState(0, *ShowFlag(loggers[i], j) ? Qt::Checked : Qt::Unchecked);
        }
        m_updatingControls = false;
        RefreshPlot(&m_mainApp->m_selectedLoggers, true);
    }
    // A full logger's table takes longer to build than a click may hold the
    // window: a hidden Data page is built when it is shown.
    if (ui->m_tabWidget->currentWidget() == ui->m_table)
        ForceRefreshTable();
    else
        DropHiddenTable();

    // There may be no current logger, in which case the three export actions are disabled.
    // Otherwise they need both an exportable document and the export right.
    const loggerStruct *current = CurrentLogger();
    const bool shown = current && DocumentReports::HasExport(*current);
    const bool allowed = WindowRules::Allows(CurrentRights(), WindowRules::Right::Export);
    for (QAction *action : {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile})
        action->setEnabled(shown && allowed);
}

void MainWindow::UpdateLogger()
{
    // Without a logger on the tab there is no record to write to, and the edits are left where
    // they are.
    loggerStruct *logger = TabLogger();
    if (!logger)
        return;
    // The tab's edits reach the record only while the tab shows it.
    ReadTabInto(logger);
}
