// The generated main-window form: every named member with its class, the member
// counts by class, the actions, menus and tool bar, and the properties code relies on.
#include "kit/testmain.h"

#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "mainwindowform_table.h"

#include <QHeaderView>
#include <QTabBar>
#include <QTranslator>

using namespace FormTable;

namespace {

// Translates every source text of the form's context to "[text]".
class BracketTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself empty, and Qt treats an empty
    // translator as having nothing to offer. Its texts come from translate() instead, so it has to
    // say that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null QString tells Qt that this translator has no answer, so the lookup goes on and
        // ends at the source text. Other contexts therefore stay unbracketed, and an empty source
        // stays empty instead of becoming "[]".
        if (qstrcmp(context, "MainWindow") != 0 || !sourceText || !*sourceText)
            return QString();
        // "Open" becomes "[Open]". Decoding as UTF-8 keeps texts with a degree sign intact inside
        // the brackets.
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// Named objects the form created, by class (the toolkit's own helpers start with "qt_";
// the tab bars' scroll buttons and the main window's own layout are the toolkit's too),
// plus the spacer items of every layout, which have no name.
QHash<QString, int> CountByClass(QWidget *root)
{
    // The result is keyed by exact class name. findChildren() searches the whole subtree but
    // leaves out the root, so a caller that wants the root counted has to add it, as
    // pageMemberCounts() does.
    QHash<QString, int> counts;
    const auto objects = root->findChildren<QObject *>();
    for (QObject *object : objects) {
        const QString name = object->objectName();
        // Each of these tests drops objects that Qt makes for itself. Without them the totals
        // would depend on the toolkit's internals and not only on the form.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))
            || (qobject_cast<QMainWindow *>(root) && object == root->layout())
            || qobject_cast<QTabBar *>(object->parent()))
            continue;
        // className() comes from the object's own meta object, so a CDateTimeEdit is counted under
        // that name and not under its base class QDateTimeEdit.
        counts[QString::fromLatin1(object->metaObject()->className())]++;
    }
    // Spacer items are not QObjects, so findChildren() cannot return them and they have to be
    // reached through the layouts that hold them.
    const auto layouts = root->findChildren<QLayout *>();
    for (QLayout *layout : layouts) {
        if (layout->objectName().isEmpty())
            continue;
        // Only the direct items of a layout are looked at. A nested named layout turns up in the
        // outer loop by itself, so each spacer is counted once. spacerItem() is null for widget
        // and layout items.
        for (int i = 0; i < layout->count(); ++i) {
            if (layout->itemAt(i)->spacerItem())
                counts[QStringLiteral("QSpacerItem")]++;
        }
    }
    return counts;
}

// Lists what a menu, menu bar or tool bar shows, in display order: "|" for a separator, the
// QMenu's name for a submenu and the action's name for the rest. Comparing such a list with an
// expected one catches missing, extra and reordered entries alike.
QStringList EntryNames(QWidget *container)
{
    QStringList names;
    const auto actions = container->actions();
    for (QAction *action : actions) {
        if (action->isSeparator())
            names << QStringLiteral("|");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

}  // namespace

// Most slots only read one shared form, built once in initTestCase(). The three that need a
// translator, a preset name or the real MainWindow build their own window, so the shared one stays
// as setupUi() left it. In many of the data-driven tests the row tag is itself the object name to
// look up, so renaming a widget means renaming its row.
class TestMainWindowForm : public QObject
{
    Q_OBJECT

private:
    // Owned by this class through a raw pointer: created in initTestCase() and deleted in
    // cleanupTestCase().
    QMainWindow *m_window = nullptr;
    // Holds plain pointers to children of m_window, so they are valid only after setupUi() has run
    // and until the window is deleted.
    Ui::MainWindow m_ui;

    // Looks up a child by name and by type, where a base class matches too: Find<QWidget> also
    // finds a QMenu or a QToolBar. On failure it only warns and returns null, because QVERIFY
    // leaves just the function it stands in; callers have to check the result themselves before
    // using it.
    template<typename T>
    T *Find(const char *name)
    {
        T *object = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!object)
            qWarning("no %s named %s", T::staticMetaObject.className(), name);
        return object;
    }

private slots:
    // Qt Test runs this once before the other slots. The form goes onto a plain QMainWindow, not
    // onto MainWindow, whose constructor takes pages out and would change the counts and indexes
    // tested here.
    void initTestCase()
    {
        m_window = new QMainWindow;
        m_ui.setupUi(m_window);
    }

    // Deleting the window deletes the whole form with it, which leaves the pointers in m_ui
    // dangling. Qt Test calls this after the last test.
    void cleanupTestCase() { delete m_window; }

    // The table keeps all names of one class in a single string separated by spaces. Each name
    // becomes a row of its own, so a failure points at one object, and the class travels along as
    // the data.
    void objectNames_data()
    {
        QTest::addColumn<QString>("className");
        for (const NamesOfClass &group : kNames) {
            // SkipEmptyParts keeps a doubled or trailing space in the table from producing a row
            // with an empty name.
            const auto names = QString::fromLatin1(group.names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &name : names)
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(group.className);
        }
    }

    void objectNames()
    {
        QFETCH(QString, className);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // The search is by QObject, so a second object of the same name is noticed even if it has
        // another class. The size check also has to come before first(), which needs a non-empty
        // list.
        const auto found = m_window->findChildren<QObject *>(name);
        QCOMPARE(found.size(), 1);
        // Compares the exact class and not a cast, so a promoted widget that falls back to its Qt
        // base class fails.
        QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    }

    // objectNames() checks just what the table lists, so a name lost from the table would quietly
    // mean one row fewer. The fixed sum catches that.
    void everyNamedMemberIsListed()
    {
        // 698 names: the listed objects above and the 62 actions.
        int listed = 0;
        for (const NamesOfClass &group : kNames)
            listed += QString::fromLatin1(group.names).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        // With 62 actions the other table has to supply 636 names, since 636 + 62 = 698. Adding or
        // removing a named member means changing the table and this sum together.
        QCOMPARE(listed + int(std::size(kActions)), 698);
        // The window had no name before setupUi(), so the form gave it this one.
        // keepsAnExistingObjectName() covers the other case.
        QCOMPARE(m_window->objectName(), QStringLiteral("MainWindow"));
    }

    void memberCountsByClass_data()
    {
        QTest::addColumn<int>("expected");
        for (const auto &row : kCounts)
            QTest::newRow(row.first) << row.second;
    }

    void memberCountsByClass()
    {
        QFETCH(int, expected);
        // value() gives 0 for a class that is not in the form, so a vanished class fails as 0
        // against its expected count.
        QCOMPARE(CountByClass(m_window).value(QString::fromLatin1(QTest::currentDataTag())), expected);
    }

    // memberCountsByClass() looks only at classes in kCounts. Here those are summed and removed
    // from the hash, and what is left must be nothing, so a widget of a class the table does not
    // know fails.
    void noOtherClasses()
    {
        QHash<QString, int> counts = CountByClass(m_window);
        int total = 0;
        for (const auto &row : kCounts) {
            total += counts.value(QString::fromLatin1(row.first));
            counts.remove(QString::fromLatin1(row.first));
        }
        // This total includes the spacer items, which have no name and so are not part of the 698
        // names.
        QCOMPARE(total, 752);
        QCOMPARE(counts, (QHash<QString, int>()));
    }

    void actions_data()
    {
        // The column holds an index into kActions, so the test can read the whole ActionRow
        // without ActionRow being known to Qt's meta-type system.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kActions)); ++i)
            QTest::newRow(kActions[i].name) << i;
    }

    void actions()
    {
        QFETCH(int, row);
        const ActionRow &expected = kActions[row];
        auto *action = Find<QAction>(expected.name);
        QVERIFY(action);
        QCOMPARE(action->parent(), m_window);
        QCOMPARE(action->text(), QString::fromUtf8(expected.text));
        // An empty entry means the form sets no tool tip. QAction then derives one from its text,
        // so comparing with an empty string would fail.
        if (*expected.toolTip)
            QCOMPARE(action->toolTip(), QString::fromUtf8(expected.toolTip));
        // An empty string gives an empty QKeySequence, so this line also proves that actions
        // listed without a shortcut have none.
        QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(expected.shortcut)));
        // Checked both ways: an empty path in the table demands a null icon, any other path a
        // non-null one.
        QCOMPARE(action->icon().isNull(), !*expected.icon);
        // A QIcon made from a path can be non-null although the file does not exist. Loading the
        // same path as a pixmap shows that the picture really is in the resources.
        if (*expected.icon)
            QVERIFY(!QPixmap(QString::fromLatin1(expected.icon)).isNull());
        QCOMPARE(action->isCheckable(), expected.checkable);
        QVERIFY(!action->isChecked());
        QCOMPARE(action->isVisible(), expected.visible);
    }

    // Gathers the shortcuts of actions and buttons in one hash, from key sequence to owner names,
    // so that a clash between an action and a button is found as well as one between two actions.
    void shortcutsAreUnambiguous()
    {
        // Qt triggers nothing for a key sequence that two enabled owners share.
        QHash<QKeySequence, QStringList> owners;
        const auto actions = m_window->findChildren<QAction *>();
        for (QAction *action : actions) {
            // Without this test all actions that have no shortcut would collect under the empty
            // sequence and look like one big clash.
            if (!action->shortcut().isEmpty())
                owners[action->shortcut()] << action->objectName();
        }
        const auto buttons = m_window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            // A button also gets a shortcut from an ampersand in its text, so a mere caption
            // change can add an entry here.
            if (!button->shortcut().isEmpty())
                owners[button->shortcut()] << button->objectName();
        }
        // The message names the sequence and its owners, in the form "Ctrl+P: first,second".
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            QVERIFY2(it.value().size() == 1, qPrintable(it.key().toString() + QLatin1String(": ") + it.value().join(u',')));
        QCOMPARE(owners.value(QKeySequence(QStringLiteral("Ctrl+P"))), QStringList{QStringLiteral("m_actionPreferences")});
        // In Qt "Enter" is the key on the numeric keypad. The main key is called "Return" and is a
        // different sequence.
        QCOMPARE(owners.value(QKeySequence(QStringLiteral("Enter"))),
                 QStringList{QStringLiteral("m_pushButtonTemplateButtonEnable")});
        // Four sequences in all, the two above and two more. A new shortcut on an action or a
        // button has to raise this number even when it clashes with nothing.
        QCOMPARE(owners.size(), 4);
    }

    // Each row names a container, its title and its entries in display order, in the notation of
    // EntryNames(). "menuNew" is a submenu of the first row and has a row of its own for its
    // contents.
    void menus_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("menuFile") << "File"
            << QStringList{"menuNew", "m_actionOpen", "m_actionSave", "m_actionSave_As", "m_actionSaveTextFile",
                           "m_actionSaveExcelFile", "m_actionSavePdfFile", "|", "m_actionCloseCurrentFile",
                           "m_actionCloseAllFiles", "|", "m_actionUserAdminBackup", "m_actionUserAdminRestore",
                           "m_actionUserAdminLogout", "|", "m_actionAbout", "m_actionPreferences", "m_actionQuit"};
        QTest::newRow("menuNew") << "New"
            << QStringList{"m_actionNew_q5", "m_actionNew_q4", "m_actionNew_q4Mu", "m_actionNew_q4MuH",
                           "m_actionNew_q4MuV5", "m_actionNew_q4MuHV5", "m_actionNew_q4Lcd", "m_actionNew_q4LcdMu",
                           "m_actionNew_q4LcdMuH", "m_actionNew_q4LcdMuE", "m_actionNew_q4LcdMuEL",
                           "m_actionNew_v4AduRiZ", "m_actionNew_uTote"};
        QTest::newRow("menuEdit") << "Edit" << QStringList{"m_actionDeviceList"};
        QTest::newRow("menuLogger") << "Logger"
            << QStringList{"m_actionProgramLogger", "m_actionLoadTemplate", "m_actionFirmware", "m_actionReassessment",
                           "m_actionCalibrationReport", "m_actionGetCalibrationDates",
                           "m_actionSetAllCalibrationAdjust", "m_actionResetAllCalibrationAdjust",
                           "m_actionSetAllFirstCalibration", "m_actionResetAllFirstCalibration",
                           "m_actionSetAllAsFound", "m_actionResetAllAsFound", "m_actionSetAllAsLeft",
                           "m_actionResetAllAsLeft", "m_actionGetCalibrationFromCloud", "m_actionOpenCalibrationFile",
                           "m_actionExportBatchText", "m_actionExportBatchExcel", "m_actionExportBatchPdf",
                           "m_actionRecoverMode"};
        QTest::newRow("menuHelp") << "Help"
            << QStringList{"m_actionUserGuide", "m_actionHelpPexaRu", "m_actionHelpPexaRE", "m_actionHelpPexaRuTH",
                           "m_actionHelpPexaMu", "m_actionHelpPexaMuTH", "m_actionHelpPexaSu", "m_actionHelpJCase11",
                           "m_actionHelpJCase36", "m_actionHelpProductionTab", "m_actionHelp_v4AduRiZ_RTD",
                           "m_actionCheckForUpdates"};
        // The tool bar gets a null title because menus() compares titles for a QMenu only. The "|"
        // at the end is a real separator behind the last action and has to be matched too.
        QTest::newRow("m_mainToolBar") << QString()
            << QStringList{"m_actionOpen", "m_actionSave", "m_actionSaveTextFile", "m_actionSaveExcelFile",
                           "m_actionSavePdfFile", "|", "m_actionDeviceList", "m_actionProgramLogger", "|",
                           "m_actionPreferences", "m_actionUserAdminLogout", "|"};
    }

    void menus()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        // Looked up as QWidget because the rows mix menus with a tool bar. Both keep their entries
        // in QWidget::actions(), which is what EntryNames() reads.
        auto *container = Find<QWidget>(QTest::currentDataTag());
        QVERIFY(container);
        if (auto *menu = qobject_cast<QMenu *>(container))
            QCOMPARE(menu->title(), title);
        QCOMPARE(EntryNames(container), entries);
    }

    void menuBarAndFrame()
    {
        // The order is the one on screen, with Edit behind Help.
        QCOMPARE(EntryNames(m_ui.menuBar), (QStringList{"menuFile", "menuLogger", "menuHelp", "menuEdit"}));
        // QMainWindow::menuBar() and statusBar() create an empty bar when none is set, so a test
        // for non-null would prove nothing. Comparing with the form's own pointers does.
        QCOMPARE(m_window->menuBar(), m_ui.menuBar);
        QCOMPARE(m_window->statusBar(), m_ui.statusBar);
        QCOMPARE(m_window->centralWidget(), m_ui.centralWidget);
        // Created but placed nowhere.
        for (QAction *action : {m_ui.m_actionClose, m_ui.m_actionDebug})
            QVERIFY(action->associatedObjects().isEmpty());

        QToolBar *bar = m_ui.m_mainToolBar;
        // Left is both the current area and the only allowed one. Together with the two flags
        // below, this means the user can neither move the bar nor float it.
        QCOMPARE(m_window->toolBarArea(bar), Qt::LeftToolBarArea);
        QCOMPARE(bar->allowedAreas(), Qt::LeftToolBarArea);
        QVERIFY(!bar->isMovable());
        QVERIFY(!bar->isFloatable());
        QCOMPARE(bar->iconSize(), QSize(48, 48));

        QDockWidget *dock = m_ui.m_dockWidgetFile;
        QCOMPARE(m_window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        // No features means that the dock cannot be closed, moved or floated by the user.
        QCOMPARE(dock->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(dock->windowTitle(), QStringLiteral("Data Loggers / Files"));
        QCOMPARE(dock->minimumSize(), QSize(287, 395));
        QVERIFY(dock->autoFillBackground());
        QCOMPARE(dock->widget(), m_ui.dockWidgetContents);

        QTreeWidget *tree = m_ui.m_treeWidgetLogger;
        QVERIFY(tree->isHeaderHidden());
        QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(tree->columnCount(), 3);
        // The header is hidden but still fixes what each column is for: 0 type, 1 name, 2 serial.
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Type"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Name"));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Serial"));

        QTableWidget *recover = m_ui.m_tableWidgetRecoverMode;
        QCOMPARE(recover->rowCount(), 2);
        QCOMPARE(recover->columnCount(), 2);
        QVERIFY(recover->horizontalHeader()->isHidden());
        QVERIFY(recover->verticalHeader()->isHidden());
        // The default size applies to the first column alone, since the last section stretches
        // over the remaining width.
        QCOMPARE(recover->horizontalHeader()->defaultSectionSize(), 105);
        QVERIFY(recover->horizontalHeader()->stretchLastSection());
        QCOMPARE(recover->maximumHeight(), 62);
    }

    // Pages and titles run in parallel, and "current" is the index of the page open right after
    // setupUi(). For the main widget that is 6, counted from 0: m_tabProduction. The calibration
    // widget opens on 1, m_tabReport.
    void pages_data()
    {
        QTest::addColumn<QString>("tabWidget");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("current");
        QTest::newRow("main") << "m_tabWidget"
            << QStringList{"m_tabHome", "m_configure", "m_graph", "m_table", "m_tabTemplate", "m_tabUserAdmin",
                           "m_tabProduction", "m_tabCalibration", "m_tabInventory", "m_tabDebug"}
            << QStringList{"Home", "Configure", "Graph", "Data", "Template", "User / Admin", "Production",
                           "Calibration", "Inventory", "Debug"}
            << 6;
        QTest::newRow("alarm") << "m_tabWidgetAlarm" << QStringList{"m_tabIntTemp", "m_tabIntHum", "m_tabExtTemp"}
                               << QStringList{"Int. Temp.", "Int. Hum.", "Ext. Temp."} << 0;
        QTest::newRow("calibration") << "m_tabWidgetCalibration"
            << QStringList{"m_tabActive", "m_tabReport", "m_tabChamber", "m_tabOffset", "m_tabMerge"}
            << QStringList{"Active Adj.", "PDF Report", "Chamber", "Offset", "Merge"} << 1;
    }

    void pages()
    {
        QFETCH(QString, tabWidget);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, titles);
        QFETCH(int, current);
        auto *tabs = m_window->findChild<QTabWidget *>(tabWidget);
        QVERIFY(tabs);
        // Has to come before the loop: a failed QCOMPARE leaves the function, so pages.at(i) never
        // runs past the end of the expected list.
        QCOMPARE(tabs->count(), pages.size());
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), pages.at(i));
            QCOMPARE(tabs->tabText(i), titles.at(i));
        }
        QCOMPARE(tabs->currentIndex(), current);
    }

    void pageMemberCounts_data()
    {
        QTest::addColumn<int>("members");
        // These numbers include the page itself, so a page listed with 3 has two counted members
        // inside, spacers among them.
        QTest::newRow("m_tabHome") << 3;
        QTest::newRow("m_configure") << 167;
        QTest::newRow("m_graph") << 24;
        QTest::newRow("m_table") << 3;
        QTest::newRow("m_tabTemplate") << 101;
        QTest::newRow("m_tabUserAdmin") << 51;
        QTest::newRow("m_tabProduction") << 106;
        QTest::newRow("m_tabCalibration") << 162;
        QTest::newRow("m_tabInventory") << 3;
        QTest::newRow("m_tabDebug") << 32;
        // The dock and its content widget with the 25 members inside.
        QTest::newRow("m_dockWidgetFile") << 27;
    }

    void pageMemberCounts()
    {
        // A widget that lands on the wrong page keeps every class count right but not these.
        QFETCH(int, members);
        auto *page = Find<QWidget>(QTest::currentDataTag());
        QVERIFY(page);
        // Starts at 1 for the page itself, which CountByClass() leaves out as the root. For the
        // dock this gives 1 + 1 content widget + 25 members = 27.
        int total = 1;
        const QHash<QString, int> counts = CountByClass(page);
        for (int count : counts)
            total += count;
        QCOMPARE(total, members);
    }

    void tabWidgetProperties()
    {
        QCOMPARE(m_ui.m_tabWidget->tabShape(), QTabWidget::Rounded);
        QVERIFY(!m_ui.m_tabWidget->isMovable());
        QCOMPARE(m_ui.m_tabWidget->font().weight(), QFont::Normal);
        // The user may drag the alarm tabs into another order, so an index there does not identify
        // a page for good, whereas the main tabs cannot be dragged.
        QVERIFY(m_ui.m_tabWidgetAlarm->isMovable());
        QCOMPARE(m_ui.m_tabWidgetAlarm->elideMode(), Qt::ElideRight);
        QCOMPARE(m_ui.m_tabWidgetCalibration->maximumWidth(), 300);
    }

    void displayFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("popup");
        // The quoted letters are literal text, and the day count is carried by the two-digit year.
        // A value of 1 January 2003, 04:05:06 therefore shows as "03d 04h05m06s".
        const QString duration = QStringLiteral("yy'd' hh'h'mm'm'ss's'");
        QTest::newRow("m_dateEditConfCalDate") << "dd/MM/yyyy" << false;
        QTest::newRow("m_dateEditConfCalDue") << "dd/MM/yyyy" << false;
        QTest::newRow("m_dateTimeEditConfStartTime") << "dd/MM/yyyy hh:mm" << true;
        QTest::newRow("m_dateTimeEditConfStopTime") << "dd/MM/yyyy hh:mm" << true;
        QTest::newRow("m_dateTimeEditConfStartDelay") << "yy'd' hh'h'mm'm'" << false;
        QTest::newRow("m_dateTimeEditConfStartTempDelay") << "hh'h'mm'm'" << false;
        QTest::newRow("m_dateTimeEditConfInterval") << duration << false;
        // Here the days sit in the milliseconds, which allows three digits: a time of 01:02:03.045
        // shows as "045d 01h02m03s". Code that reads or sets this editor has to use the
        // milliseconds, not the year.
        QTest::newRow("m_dateTimeEditConfStopDelay") << "zzz'd' hh'h'mm'm'ss's'" << false;
        // Three channels, four levels and two kinds give 24 editors, from
        // m_timeEditConfAlarmDelayIntTempHH to m_timeEditConfAlarmTotalExtTempLL. All of them
        // share the duration format.
        for (const char *channel : {"IntTemp", "Hum", "ExtTemp"}) {
            for (const char *level : {"HH", "H", "L", "LL"}) {
                for (const char *kind : {"Delay", "Total"}) {
                    const QByteArray name = QByteArray("m_timeEditConfAlarm") + kind + channel + level;
                    QTest::newRow(name.constData()) << duration << false;
                }
            }
        }
        QTest::newRow("m_dateTimeEditReassessmentStart") << "dd/MM/yyyy hh:mm:ss" << false;
        QTest::newRow("m_dateTimeEditReassessmentStop") << "dd/MM/yyyy hh:mm:ss" << false;
        QTest::newRow("m_dateTimeEditUserAdminPassExp") << "hh:mm dd/MM/yyyy" << false;
        QTest::newRow("m_dateEditUserAdminDate") << "dd/MM/yyyy" << false;
        // The calibration dates put the month first, unlike the day-first editors above. The 3rd
        // of April reads 04/03 here and 03/04 there, so text must not be carried from one kind to
        // the other.
        QTest::newRow("m_dateEditCalDate") << "MM/dd/yyyy" << true;
        QTest::newRow("m_dateEditCalDue") << "MM/dd/yyyy" << true;
        QTest::newRow("m_dateEditCalRepDate") << "MM/dd/yyyy" << true;
        QTest::newRow("m_dateEditCalRepDue") << "MM/dd/yyyy" << true;
        QTest::newRow("m_dateEditDebugStatementBatchDate") << "MM/dd/yyyy" << false;
    }

    void displayFormats()
    {
        QFETCH(QString, format);
        QFETCH(bool, popup);
        // QDateEdit and the promoted editors derive from QDateTimeEdit, so one lookup type serves
        // all rows.
        auto *editor = Find<QDateTimeEdit>(QTest::currentDataTag());
        QVERIFY(editor);
        QCOMPARE(editor->displayFormat(), format);
        QCOMPARE(editor->calendarPopup(), popup);
    }

    void durationEditors()
    {
        // QDateTimeEdit's own lower limit lies in the 18th century, so this date is there only
        // because the form sets it.
        QCOMPARE(m_ui.m_dateTimeEditConfStopDelay->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(m_ui.m_dateTimeEditConfStopTime->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(m_ui.m_dateTimeEditConfStopTime->minimumWidth(), 155);
        QCOMPARE(m_ui.m_dateTimeEditConfStartTime->minimumWidth(), 155);
        QCOMPARE(m_ui.m_dateTimeEditConfInterval->alignment(), Qt::AlignCenter);
        // qobject_cast goes by the class of the object at run time, so this fails if the form
        // creates a plain QDateTimeEdit here.
        QVERIFY(qobject_cast<CDateTimeEdit *>(m_ui.m_dateTimeEditReassessmentStart));
        QCOMPARE(m_ui.m_dateTimeEditReassessmentStop->minimumWidth(), 150);
    }

    // One table serves both kinds of spin box. All limits are doubles, and a row for an integer
    // QSpinBox has whole numbers and 0 decimals.
    void spinRanges_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::newRow("m_spinBoxConfOffsetTemp") << -100.0 << 100.0 << 1.0 << 2 << 0.0;
        QTest::newRow("m_spinBoxConfOffsetHum") << -100.0 << 100.0 << 1.0 << 2 << 0.0;
        QTest::newRow("m_spinBoxConfStartTemp") << 0.0 << 100.0 << 0.1 << 1 << 0.0;
        // Builds twelve names, three channels by four levels, such as m_spinBoxConfAlarm_IT_HH.
        for (const char *channel : {"IT", "IH", "ET"}) {
            for (const char *level : {"HH", "H", "L", "LL"}) {
                const QByteArray name = QByteArray("m_spinBoxConfAlarm_") + channel + '_' + level;
                QTest::newRow(name.constData()) << 0.0 << 100.0 << 0.1 << 1 << 0.0;
            }
        }
        // The calibration offsets move in steps of 0.01 and stop at 99.99, while the configuration
        // offsets above move by 1 and reach 100.
        QTest::newRow("m_spinBoxCalOffsetTemp") << -100.0 << 99.99 << 0.01 << 2 << 0.0;
        QTest::newRow("m_spinBoxCalOffsetHum") << -100.0 << 99.99 << 0.01 << 2 << 0.0;
        QTest::newRow("m_spinBoxUserAdminPassDuration") << 0.0 << 365.0 << 1.0 << 0 << 0.0;
        QTest::newRow("m_spinBoxCalNbPoints") << 0.0 << 8.0 << 1.0 << 0 << 0.0;
        // The only row with a start value other than 0: the minimum is 1, so 0 is out of range,
        // and the form picks 2.
        QTest::newRow("m_spinBoxCalReportPolyDegree") << 1.0 << 5.0 << 1.0 << 0 << 2.0;
        for (const char *name : {"m_spinBoxProdCalCol", "m_spinBoxProdCalRow", "m_spinBoxProdCalLevel",
                                 "m_spinBoxCalReportCol", "m_spinBoxCalReportRow", "m_spinBoxCalReportLevel",
                                 "m_spinBoxCalReportRefCol", "m_spinBoxCalReportRefRow", "m_spinBoxCalReportRefLevel"})
            QTest::newRow(name) << 0.0 << 99.0 << 1.0 << 0 << 0.0;
    }

    void spinRanges()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(double, value);
        QWidget *widget = Find<QWidget>(QTest::currentDataTag());
        QVERIFY(widget);
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget)) {
            QCOMPARE(spin->minimum(), minimum);
            QCOMPARE(spin->maximum(), maximum);
            QCOMPARE(spin->singleStep(), step);
            QCOMPARE(spin->decimals(), decimals);
            QCOMPARE(spin->value(), value);
        } else {
            // A widget that is no QDoubleSpinBox has to be a QSpinBox, or the row fails here
            // rather than passing unchecked.
            auto *box = qobject_cast<QSpinBox *>(widget);
            QVERIFY(box);
            QCOMPARE(box->minimum(), int(minimum));
            QCOMPARE(box->maximum(), int(maximum));
            QCOMPARE(box->singleStep(), int(step));
            QCOMPARE(box->value(), int(value));
            // Guards the table: if a box listed with decimals turns into an integer one, the
            // conversions to int above could hide it, and this line does not.
            QCOMPARE(decimals, 0);
        }
    }

    void sliders_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("minimumWidth");
        // The first slider steps by 10 and the other three IT ones by 1. The IH and ET sliders
        // below end at 99 instead of 100.
        QTest::newRow("m_horizontalSlider_IT_HH") << 0 << 100 << 10 << 250;
        QTest::newRow("m_horizontalSlider_IT_H") << 0 << 100 << 1 << 250;
        QTest::newRow("m_horizontalSlider_IT_L") << 0 << 100 << 1 << 250;
        QTest::newRow("m_horizontalSlider_IT_LL") << 0 << 100 << 1 << 250;
        for (const char *channel : {"IH", "ET"}) {
            for (const char *level : {"HH", "H", "L", "LL"}) {
                const QByteArray name = QByteArray("m_horizontalSlider_") + channel + '_' + level;
                // Only the HH slider of each of these two channels has a minimum width: "HH" gives
                // 250, and "H", "L" and "LL" give 0, which is Qt's value for none set.
                QTest::newRow(name.constData()) << 0 << 99 << 1 << (qstrcmp(level, "HH") == 0 ? 250 : 0);
            }
        }
    }

    void sliders()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        QFETCH(int, minimumWidth);
        auto *slider = Find<QSlider>(QTest::currentDataTag());
        QVERIFY(slider);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
        QCOMPARE(slider->tickInterval(), 10);
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->singleStep(), step);
        QCOMPARE(slider->minimumWidth(), minimumWidth);
        // Just the four IT rows have the range 0 to 100, so the page step is compared for them
        // alone.
        if (minimum == 0 && maximum == 100)
            QCOMPARE(slider->pageStep(), 10);
    }

    void lineEdits()
    {
        const QString tip = QStringLiteral(
            "Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");
        QVERIFY(m_ui.m_lineEditConfPassword->isReadOnly());
        QCOMPARE(m_ui.m_lineEditConfPassword->echoMode(), QLineEdit::Password);
        // PasswordEchoOnEdit shows the characters while they are typed and masks them afterwards,
        // unlike the Password mode above, which masks them throughout.
        for (QLineEdit *edit : {m_ui.m_lineEditUserAdminPassword, m_ui.m_lineEditUserAdminPassword2}) {
            QCOMPARE(edit->echoMode(), QLineEdit::PasswordEchoOnEdit);
            QCOMPARE(edit->toolTip(), tip);
        }
        // The password tip asks for at least 6 characters and the field takes at most 16, so a
        // password that meets both has 6 to 16.
        for (QLineEdit *edit : {m_ui.m_lineEditUserAdminUserName, m_ui.m_lineEditUserAdminFirstName,
                                m_ui.m_lineEditUserAdminLastName, m_ui.m_lineEditUserAdminPassword,
                                m_ui.m_lineEditUserAdminPassword2})
            QCOMPARE(edit->maxLength(), 16);
        QCOMPARE(m_ui.m_lineEditUserAdminTimeOut->maxLength(), 4);
        QCOMPARE(m_ui.m_lineEditUserAdminTimeOut->maximumWidth(), 64);
        for (QLineEdit *edit : {m_ui.m_lineEditDebugNbReset, m_ui.m_lineEditCalRtdRef, m_ui.m_lineEditCalRtdCur})
            QVERIFY(edit->isReadOnly());
        QVERIFY(m_ui.m_plainTextEditUserAdminAudit->isReadOnly());
        QVERIFY(m_ui.m_plainTextEditUserAdminAudit->centerOnScroll());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("m_checkBoxConfStartTempDelay") << "with delay";
        QTest::newRow("m_labelConfMaxTrip") << "Max. Trip (65535)";
        QTest::newRow("label_38") << "Re-enter passworrd:";
        QTest::newRow("label_39") << "Employee ID:(1-99)";
        QTest::newRow("m_labelUAUnlock") << "After the password expires, the account can be unblocked by:";
        QTest::newRow("groupBox") << "Calibration Points (\u00b0C)";
        QTest::newRow("label_25") << "Accuracy +/-(\u00b0C)";
        QTest::newRow("label_23") << "Stability +/-(\u00b0C):";
        QTest::newRow("m_labelCalValidRange") << "Valid.Range(\u00b0C)";
        QTest::newRow("m_pushButtonStartStopLogger") << "Stop";
        QTest::newRow("m_pushButtonConfMax") << "Max";
        QTest::newRow("m_pushButtonConfMaxUnder") << "Max";
        QTest::newRow("m_labelTemplateButtonInfo") << "...";
        QTest::newRow("m_labelTemplateButton_30") << "...";
        QTest::newRow("m_labelStatusAlarm") << "ALARM";
        QTest::newRow("m_labelStatusAlarmT") << "---";
        QTest::newRow("m_groupBoxConfGeneral") << "General Settings";
        QTest::newRow("m_groupBoxConfAlarm") << "Configuration / Alarms";
        QTest::newRow("m_groupBoxMultiStat") << "Statistics";
        QTest::newRow("m_groupBoxRecoverMode") << "Recover Mode";
        // An empty string is a real expectation: this button must come out of the form without a
        // caption.
        QTest::newRow("m_pushButtonCalGetSetConf") << "";
        QTest::newRow("m_labelAddEditText2Graph") << "Add / Edit Text";
        QTest::newRow("m_pushButtonAddEditText2Graph") << "Done";
    }

    void texts()
    {
        QFETCH(QString, text);
        QObject *object = Find<QObject>(QTest::currentDataTag());
        QVERIFY(object);
        // A group box keeps its caption in "title", while the labels, buttons and check boxes
        // listed here keep theirs in "text". Reading by property name lets one slot handle them
        // all without a cast for each type.
        const QByteArray property = qobject_cast<QGroupBox *>(object) ? "title" : "text";
        QCOMPARE(object->property(property).toString(), text);
    }

    void initialStates()
    {
        const auto checks = m_window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : checks) {
            // Buttons without a name or with a "qt_" name belong to Qt's own widgets, and their
            // state is not the form's business.
            if (button->objectName().isEmpty() || button->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // The right side is true for one button only, so this asks that m_radioButtonCalTemp
            // is checked and that no other named button is, push buttons and check boxes included.
            QCOMPARE(button->isChecked(), button == m_ui.m_radioButtonCalTemp);
        }
        // Radio buttons under one parent normally uncheck each other through autoExclusive. With
        // it switched off, that mechanism does not clear "No" when "Yes" is set.
        for (QRadioButton *radio : {m_ui.m_radioButtonUserAdminActiveYes, m_ui.m_radioButtonUserAdminActiveNo,
                                    m_ui.m_radioButtonUserAdminUnlockUser, m_ui.m_radioButtonUserAdminUnlockAdmin})
            QVERIFY(!radio->autoExclusive());
        // The form leaves its combo boxes empty, so their entries have to come from code.
        // Designing items into the form would shift the indexes of whatever is added later.
        const auto combos = m_window->findChildren<QComboBox *>();
        for (QComboBox *combo : combos)
            QCOMPARE(combo->count(), 0);
        QCOMPARE(m_ui.m_progressBarMem->value(), 24);
        QVERIFY(m_ui.m_actionDeviceList->isCheckable());
        QVERIFY(m_ui.m_checkBoxProdStopLogger->isEnabled());
        QVERIFY(m_ui.m_tableWidgetTable->verticalHeader()->isHidden());
        QVERIFY(m_ui.m_tableWidgetTable->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
        QVERIFY(m_ui.m_tableWidgetTable->alternatingRowColors());
        QCOMPARE(m_ui.m_tableWidgetTable->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(m_ui.m_tableWidgetTable->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(m_ui.m_tableWidgetCal->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(m_ui.m_listWidgetDebugInfo->minimumWidth(), 800);
        // Only the text of the style sheet is compared here. A missing picture would go unnoticed,
        // which is why confArrow.png and batt4.png are also loaded in pictures().
        QCOMPARE(m_ui.m_labelConfStartStopArrow->styleSheet(), QStringLiteral("image: url(:/Pictures/confArrow.png);"));
        QCOMPARE(m_ui.m_labelBatt->styleSheet(), QStringLiteral("image: url(:/Pictures/batt4.png);"));
        // Right to left puts the check mark on the right of its text.
        for (QCheckBox *box : {m_ui.m_checkBoxConfStartTime, m_ui.m_checkBoxConfAlarm_ET_LL})
            QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
    }

    // The buttons and captions are found by number, so the names 1 to 30 and their places in the
    // grid belong together and have to change together.
    void templateButtons()
    {
        for (int n = 1; n <= 30; ++n) {
            auto *button = m_window->findChild<QPushButton *>(QStringLiteral("m_pushButtonTemplate_%1").arg(n));
            auto *caption = m_window->findChild<QLabel *>(QStringLiteral("m_labelTemplateButton_%1").arg(n));
            QVERIFY(button && caption);
            QCOMPARE(button->size(), QSize(100, 100));
            // Equal minimum and maximum pin the size, so it holds at 100 by 100 whatever the
            // layout would like.
            QCOMPARE(button->minimumSize(), button->maximumSize());
            QVERIFY(button->isCheckable());
            // The form supplies neither text nor icon, so both are left for code to fill in.
            QVERIFY(button->text().isEmpty() && button->icon().isNull());
            QCOMPARE(button->iconSize(), QSize(128, 128));
            // Six to a row, the caption right below its button.
            int row, column, rowSpan, columnSpan;
            QGridLayout *grid = m_ui.gridLayout_29;
            grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
            // Each block of six takes three grid rows: the button, its caption and one more.
            // Button 8 has (8 - 1) / 6 = 1, so row 3 and column 1, with the caption in row 4.
            // Button 30 lands in row 12 and column 5, with the caption in row 13.
            QCOMPARE(row, 3 * ((n - 1) / 6));
            QCOMPARE(column, (n - 1) % 6);
            grid->getItemPosition(grid->indexOf(caption), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, 3 * ((n - 1) / 6) + 1);
            QCOMPARE(caption->maximumWidth(), 100);
        }
        for (QPushButton *button : {m_ui.m_pushButtonTemplateButtonEnable, m_ui.m_pushButtonTemplateButtonDisable,
                                    m_ui.m_pushButtonTemplateButtonEdit}) {
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->iconSize(), QSize(24, 24));
            // The form gives them a maximum below their minimum, as designed.
            QCOMPARE(button->minimumSize(), QSize(38, 32));
            QCOMPARE(button->maximumSize(), QSize(32, 32));
        }
    }

    void pictures_data()
    {
        // The sizes are in pixels. Many of the 48 by 48 pictures match the tool bar's icon size,
        // and the 24 by 24 ones match the icon size of the three template edit buttons, so a
        // picture of another size would be scaled.
        QTest::addColumn<QSize>("size");
        QTest::newRow("open.png") << QSize(48, 48);
        QTest::newRow("save.png") << QSize(48, 48);
        QTest::newRow("sidebar1.png") << QSize(48, 48);
        QTest::newRow("ant.png") << QSize(48, 48);
        QTest::newRow("config_tools.png") << QSize(48, 48);
        QTest::newRow("text.png") << QSize(48, 48);
        QTest::newRow("excel.png") << QSize(48, 48);
        QTest::newRow("pdf.png") << QSize(48, 48);
        QTest::newRow("arrow_cycle.png") << QSize(48, 48);
        QTest::newRow("logout.png") << QSize(48, 48);
        QTest::newRow("sensor.png") << QSize(20, 20);
        QTest::newRow("confArrow.png") << QSize(64, 106);
        QTest::newRow("statusStop.png") << QSize(32, 32);
        QTest::newRow("batt4.png") << QSize(48, 48);
        QTest::newRow("hrl.png") << QSize(12, 12);
        QTest::newRow("enable.png") << QSize(24, 24);
        QTest::newRow("cancel.png") << QSize(24, 24);
        QTest::newRow("edit.png") << QSize(24, 24);
        QTest::newRow("process.png") << QSize(32, 32);
        QTest::newRow("statusFull.png") << QSize(109, 32);
    }

    void pictures()
    {
        QFETCH(QSize, size);
        const QPixmap picture(QStringLiteral(":/Pictures/") + QString::fromLatin1(QTest::currentDataTag()));
        // Tested before the size, so a picture absent from the resources fails as missing and not
        // as one of size 0 by 0.
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), size);
    }

    void fonts()
    {
        for (QLabel *label : {m_ui.m_labelTemplateButtonInfo, m_ui.m_labelProdInfo}) {
            // QFont::family() returns the name that was asked for, not the font found, so this
            // holds on a machine without Calibri. QFontInfo below gives the font actually used.
            QCOMPARE(label->font().family(), QStringLiteral("Calibri"));
            QCOMPARE(label->font().pointSize(), 18);
            QVERIFY(label->font().bold());
            QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(200, 0, 0);"));
            // Whatever the machine has installed stands in for it.
            QVERIFY(!QFontInfo(label->font()).family().isEmpty());
        }
        QCOMPARE(m_ui.m_listWidgetCalInfo->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(m_ui.m_labelStatusAlarm->font().pointSize(), 36);
    }

    // Builds a second form while the bracket translator is installed. A text that went through
    // translation starts with "[", and one that did not stands out by lacking it.
    void everyVisibleTextIsTranslatable()
    {
        BracketTranslator translator;
        // Texts are looked up while setupUi() runs, so the translator has to be installed before
        // that call. m_window was filled without it and cannot be used here.
        QCoreApplication::installTranslator(&translator);
        QMainWindow window;
        Ui::MainWindow ui;
        ui.setupUi(&window);
        // Removed before the first check, because a failing check returns at once and would leave
        // the translator active. The texts keep their brackets, since nothing translates a plain
        // QMainWindow's form again.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(ui.m_actionOpen->text(), QStringLiteral("[Open]"));
        QCOMPARE(ui.m_tabWidget->tabText(1), QStringLiteral("[Configure]"));
        // Display formats are translated too, so a translation can change how an editor shows and
        // parses its value, not just a caption.
        QCOMPARE(ui.m_dateTimeEditConfStopDelay->displayFormat(), QStringLiteral("[zzz'd' hh'h'mm'm'ss's']"));
        QCOMPARE(ui.m_dockWidgetFile->windowTitle(), QStringLiteral("[Data Loggers / Files]"));
        QCOMPARE(ui.menuFile->title(), QStringLiteral("[File]"));
        // The first header text does not go through the translator and stays "Type" in any
        // language, while its neighbour "Name" is translated.
        QCOMPARE(ui.m_treeWidgetLogger->headerItem()->text(0), QStringLiteral("Type"));
        QCOMPARE(ui.m_treeWidgetLogger->headerItem()->text(1), QStringLiteral("[Name]"));
        QCOMPARE(ui.m_lineEditUserAdminPassword->toolTip().front(), QLatin1Char('['));

        const auto widgets = window.findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Stays empty for widgets that are no label, button or group box; for those only the
            // tool tip is checked.
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                text = group->title();
            if (!widget->toolTip().isEmpty())
                QVERIFY2(widget->toolTip().startsWith(QLatin1Char('[')), qPrintable(widget->objectName()));
            if (!text.isEmpty())
                QVERIFY2(text.startsWith(QLatin1Char('[')), qPrintable(widget->objectName() + QLatin1String(": ") + text));
        }
    }

    void focusChain()
    {
        // One chain from the user name to the dock's refresh button through every input control
        // except the radio buttons.
        const QSet<QByteArray> inputs = {"QPushButton", "QCheckBox", "QLineEdit", "QDateTimeEdit", "CDateTimeEdit", "CDurationEdit",
                                         "QSpinBox", "QDoubleSpinBox", "QSlider", "QDateEdit", "QTableWidget",
                                         "QComboBox", "QListWidget", "QPlainTextEdit", "QTreeWidget"};
        // The walk starts on a line edit that itself counts, so it is put into the set in the
        // first round.
        QWidget *widget = m_ui.m_lineEditUserAdminUserName;
        QSet<QWidget *> passed;
        while (widget != m_ui.m_pushButtonRefreshVXL) {
            // The match is on the exact class name, not on inheritance, which is why the promoted
            // CDateTimeEdit and CDurationEdit need entries of their own next to QDateTimeEdit.
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))
                && inputs.contains(widget->metaObject()->className()))
                passed.insert(widget);
            widget = widget->nextInFocusChain();
            // The focus chain is a ring. Arriving at the start again means that the refresh button
            // is not in it, and without this check the loop would never end.
            QVERIFY(widget != m_ui.m_lineEditUserAdminUserName);
        }
        // The loop stops on the refresh button without inserting it, hence the 1 added: 341
        // controls passed and the button itself.
        QCOMPARE(passed.size() + 1, 342);
    }

    // setupUi() names the window only if it has no name yet, so code that sets a name before the
    // call keeps it.
    void keepsAnExistingObjectName()
    {
        QMainWindow window;
        window.setObjectName(QStringLiteral("Other"));
        Ui::MainWindow ui;
        ui.setupUi(&window);
        QCOMPARE(window.objectName(), QStringLiteral("Other"));
    }

    void mainWindowHoldsTheForm()
    {
        // The real class, constructor included, as opposed to the bare QMainWindow of the other
        // tests. The page count below therefore depends on the settings that the test run starts
        // with.
        MainWindow window;
        QVERIFY(window.ui);
        QCOMPARE(window.centralWidget(), window.ui->centralWidget);
        // The form has ten pages; the window's constructor takes the calibration
        // and debug pages out always, and the template, user-administration and
        // home pages as the settings say (all three off on a fresh run but Home).
        QCOMPARE(window.ui->m_tabWidget->count(), 10 - 4);
        // indexOf() gives -1 for a page that is not in the tab widget. Taking a tab out does not
        // delete its page, so the pointer can still be passed here.
        QVERIFY(window.ui->m_tabWidget->indexOf(window.ui->m_tabCalibration) < 0);
        QVERIFY(window.ui->m_tabWidget->indexOf(window.ui->m_tabDebug) < 0);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class. Without it the meta object would be undefined and the program would not link.
VEXLO_TEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
