// Window rules without widgets: status panel decision, progress look, opening
// size, rights.
#include "ui/windowrules.h"

#include "loggers/loggerfamilies.h"
#include "shared/loggerstruct.h"

#include <QCoreApplication>

namespace WindowRules {

namespace {

// The rules' texts are the main window's, in its translation context.
struct WindowText {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

QString Picture(const char *name)
{
    return QStringLiteral("image: url(:/Pictures/%1.png)").arg(QLatin1String(name));
}

// Keeps bits 8 to 11 of the word: 0x0500 gives 5, while 0x1000 gives 0.
int ReachedLevels(quint16 alarmWord)
{
    return (alarmWord >> 8) & 0x0F;
}

}  // namespace

StatusView DecideStatus(const loggerStruct &logger, const StatusInputs &inputs)
{
    StatusView view;
    const quint32 s = logger.statusFlags;
    // The order of these tests decides between flags set together. 0x20 and 0x40 both set are a
    // state of their own, so they are tested before either one alone; with 0x41 the recording
    // branch wins, because 0x01 is tested before 0x40.
    if ((s & 0x60) == 0x60) {
        view.iconStyleSheet = Picture("statusStopPause");
        view.stateText = WindowText::tr("Stopped, Ready to Restart");
    } else if ((s & 0x60) == 0x20) {
        view.iconStyleSheet = Picture("statusPause");
        view.stateText = (s & 0x80) ? WindowText::tr("in Delay") : WindowText::tr("Ready");
    } else if (s & 0x01) {
        view.iconStyleSheet = Picture("statusRecPlay");
        const loggerFamilyRow *row = FindLoggerFamily(logger.loggerType);
        // A type without a family row falls back to "Recording". With all conditions met, an
        // option byte of 0x60 reads "Monitoring" and 0x20 reads "Logging".
        const bool tripMode = row && row->window.tripStatusTexts && inputs.hrlMode
                              && (inputs.optionByte248 & 0x20);
        if (tripMode)
            view.stateText = (inputs.optionByte248 & 0x40) ? WindowText::tr("Monitoring") : WindowText::tr("Logging");
        else
            view.stateText = WindowText::tr("Recording");
    } else if (s & 0x40) {
        view.iconStyleSheet = Picture("statusStop");
        view.stateText = WindowText::tr("Stopped");
    }
    if (!logger.connected)
        view.stateText += WindowText::tr(" (file)");

    const quint16 first = logger.channel[0].alarmFlags;
    // The second strip is fed from channel[2], not channel[1]. It is read for every logger, but
    // counts only when channelCount is at least 2.
    const quint16 second = logger.channel[2].alarmFlags;
    view.secondStrip = logger.channelCount >= 2;
    view.alarm = ReachedLevels(first) != 0 || (view.secondStrip && ReachedLevels(second) != 0);
    view.verdictText = view.alarm ? WindowText::tr("ALARM") : WindowText::tr("OK");
    view.verdictStyleSheet = view.alarm ? QStringLiteral("color: red") : QStringLiteral("color: green");

    // 0x2061 joins the bits tested below (0x01, 0x20, 0x40 and 0x2000), so a visible button always
    // gets a text. A bit added to one place must be added to the other.
    view.buttonVisible = (s & 0x2061) != 0;
    if (s & 0x01) {
        view.buttonText = WindowText::tr("Stop");
        view.buttonIcon = QStringLiteral(":/Pictures/statusStop.png");
    } else if (s & 0x20) {
        view.buttonText = WindowText::tr("Start");
        view.buttonIcon = QStringLiteral(":/Pictures/statusPlay.png");
    } else if (s & 0x2040) {
        view.buttonText = WindowText::tr("Restart");
        view.buttonIcon = QStringLiteral(":/Pictures/statusPlay.png");
    }

    // The strips take the whole upper byte, unlike ReachedLevels(): 0x1500 gives 0x15 here but 5
    // for the alarm decision.
    view.stripLevels1 = first >> 8;
    view.stripLevels2 = view.secondStrip ? (second >> 8) : 0;
    return view;
}

// Green at 100, red below 0 and from 1 to 99. For 0 and for values above 100 the result is empty,
// without even the base.
QString ProgressStyleSheet(const QString &base, int percent)
{
    if (percent == 100)
        return base + QStringLiteral(" QProgressBar::chunk { background: rgb(0,200,0); }");
    if (percent < 0 || (percent >= 1 && percent <= 99))
        return base + QStringLiteral(" QProgressBar::chunk { background: red; }");
    return QString();
}

QRect OpeningGeometry(const QRect &available, const QMargins &frame)
{
    const QRect inner = available.marginsRemoved(frame);
    // When the frame is larger than the area, the inner size turns negative; the last step raises
    // it to 0.
    const QSize size = QSize(kOpeningWidth, kOpeningHeight).boundedTo(inner.size()).expandedTo(QSize(0, 0));
    // Half of the spare room goes before the window: 800 wide in an inner width of 1000 starts 100
    // from the inner left edge.
    return QRect(inner.x() + (inner.width() - size.width()) / 2, inner.y() + (inner.height() - size.height()) / 2,
                 size.width(), size.height());
}

// Shrinks the wanted rectangle where needed, never enlarges it, then shifts it by the least that
// brings it inside.
QRect FitGeometry(const QRect &available, const QMargins &frame, const QRect &wanted)
{
    const QRect inner = available.marginsRemoved(frame);
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(inner.size()).expandedTo(QSize(0, 0)));
    // With an inner area from 0 to 999, a window at 900 that is 300 wide ends at 1199 and is moved
    // to start at 700.
    if (fitted.right() > inner.right())
        fitted.moveRight(inner.right());
    if (fitted.bottom() > inner.bottom())
        fitted.moveBottom(inner.bottom());
    // The left and top edges are corrected last, so they win if both sides cannot be met.
    if (fitted.left() < inner.left())
        fitted.moveLeft(inner.left());
    if (fitted.top() < inner.top())
        fitted.moveTop(inner.top());
    return fitted;
}

// Without enforcement everything is allowed, even with nobody logged in; with it, a missing login
// refuses everything before any single right is read.
bool Allows(const UserRights &rights, Right right)
{
    if (!rights.enforced)
        return true;
    if (!rights.loggedIn)
        return false;
    switch (right) {
    case Right::OpenClose:
        return rights.view;
    case Right::Configure:
        return rights.configure;
    case Right::Export:
        // Viewing alone is enough to export, but viewing together with configuring needs admin or
        // download as well.
        return rights.admin || rights.download || (rights.view && !rights.configure);
    case Right::Save:
        // Refused for one combination only: configure without both download and view. The admin
        // right is not consulted.
        return !(rights.configure && !rights.download && !rights.view);
    }
    return false;
}

// Without enforcement or a login the list is empty. A user with only the configure right gets ten
// entries: false for the two close actions, open, the three exports and both saves, true for the
// production check box and the preferences.
QList<QPair<QString, bool>> RightsControlStates(const UserRights &rights)
{
    QList<QPair<QString, bool>> states;
    if (!rights.enforced || !rights.loggedIn)
        return states;
    const auto add = [&states](const char *name, bool enabled) {
        states << qMakePair(QString::fromLatin1(name), enabled);
    };
    const bool openClose = Allows(rights, Right::OpenClose);
    const bool configure = Allows(rights, Right::Configure);
    const bool exports = Allows(rights, Right::Export);
    add("m_actionCloseCurrentFile", openClose);
    add("m_actionCloseAllFiles", openClose);
    add("m_actionOpen", openClose);
    // These keep the state the current logger gave them (a low battery, no
    // trip left, no start condition, no channel shown, no logger at all)
    // unless refused: a right never gives back what the logger's state took.
    for (const char *name : {"m_actionProgramLogger", "m_pushButtonConfigureLogger", "m_pushButtonStartStopLogger",
                             "m_actionLoadTemplate"})
        if (!configure)
            add(name, false);
    for (const char *name : {"m_actionSaveTextFile", "m_actionSaveExcelFile", "m_actionSavePdfFile"})
        if (!exports)
            add(name, false);
    // Production and the template buttons write to every logger plugged in.
    add("m_checkBoxProdStressTestEnable", configure);
    // Firmware keeps the state the logger's family gave it unless refused: an
    // upgrade erases the logger and writes its configuration back.
    if (!configure)
        add("m_actionFirmware", false);
    // Save and Save As keep the state the document gave them unless refused.
    if (!Allows(rights, Right::Save)) {
        add("m_actionSave", false);
        add("m_actionSave_As", false);
    }
    // Listed whatever the rights are, so that no combination of them disables the preferences.
    add("m_actionPreferences", true);
    return states;
}

QString RefusedText()
{
    return WindowText::tr("The logged-in user has no right for this action.");
}

}  // namespace WindowRules
