// Rules of the main window that need no widget: what the status panel shows for
// a logger, the progress bar's look, and which actions the logged-in user's
// rights allow. The window applies them to its controls; tests check them as
// tables.
#pragma once

#include <QList>
#include <QMargins>
#include <QPair>
#include <QRect>
#include <QString>
#include <QtGlobal>

struct loggerStruct;

namespace WindowRules {

// --- status panel ---

// Inputs of the status panel beyond the record itself.
struct StatusInputs {
    bool hrlMode = false;       // the settings' modeHRLEnable is not 0
    quint8 optionByte248 = 0;   // the driver's trip-mode option byte (bit 5 trip mode, bit 6 monitoring)
};

struct StatusView {
    QString iconStyleSheet;     // picture of the recording state, empty for none
    QString stateText;          // translated; " (file)" appended for a document
    bool alarm = false;         // a reached alarm level on a shown channel
    QString verdictText;        // "ALARM" or "OK", translated
    QString verdictStyleSheet;
    bool buttonVisible = false;
    QString buttonText;         // translated
    QString buttonIcon;
    int stripLevels1 = 0;       // upper alarm byte of the first sensor
    bool secondStrip = false;   // the second sensor's caption and strip are enabled
    int stripLevels2 = 0;
};

// The status panel for one record (never null; the window handles "no logger").
StatusView DecideStatus(const loggerStruct &logger, const StatusInputs &inputs);

// --- status progress bar ---

// Style sheet of the bar for a progress value, on top of the base style sheet.
QString ProgressStyleSheet(const QString &base, int percent);

// --- opening size ---

// The size every page of the window is laid out for.
constexpr int kOpeningWidth = 1000;
constexpr int kOpeningHeight = 800;

// Geometry of the window's contents when it opens in the available area of its
// screen, whose frame adds the margins: the opening size, cut to the area where
// the area is smaller, centred in it.
QRect OpeningGeometry(const QRect &available, const QMargins &frame);

// Where a window of the geometry wanted (without its frame) goes so that it
// and its frame lie inside the available area: no larger than the area less
// the frame, and moved no further than needed to come inside.
QRect FitGeometry(const QRect &available, const QMargins &frame, const QRect &wanted);

// --- rights ---

// What the user administration answers for the logged-in user.
struct UserRights {
    bool enforced = false;   // user administration is on
    bool loggedIn = false;
    bool admin = false;      // A
    bool configure = false;  // C
    bool download = false;   // D
    bool view = false;       // V
};

enum class Right {
    OpenClose,  // open documents, close one or all: V
    Configure,  // program, configure, start/stop the logger, load a template, upgrade its firmware: C
    Export,     // text, spreadsheet and PDF of a logger: A or D or (V and not C)
    Save,       // save and save as: refused for C without D and V
};

// True when the right is granted. With the user administration off every right
// is granted; with it on and nobody logged in none is.
bool Allows(const UserRights &rights, Right right);

// The enabled states the rights impose on the window's actions and buttons, by
// object name, in the order they are applied. Empty while nobody is logged in
// or the user administration is off (the other refresh steps decide then).
QList<QPair<QString, bool>> RightsControlStates(const UserRights &rights);

// The text the window shows when a handler refuses an action for lack of a right.
QString RefusedText();

}  // namespace WindowRules
