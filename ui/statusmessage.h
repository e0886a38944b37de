// The status bar's messages read whole. The status bar draws a message on one
// line and cuts off what does not fit before the progress bar: a failure says
// its reason last, after a long path, so the reason was the part cut off. A
// message too long for that line is shown on as many lines as it needs
// instead, the status bar growing while it stands, with the whole text as the
// tool tip too. The message itself (currentMessage()) is unchanged. A text
// too long even for that takes at most a quarter of the window's height and
// is cut in its middle, so that the window keeps its size and its work area.
#pragma once

#include <QString>

class QFont;
class QLabel;
class QStatusBar;
class QWidget;

namespace StatusMessage {

// Watches bar's messages; beside is the permanent widget the message stops at.
void Install(QStatusBar *bar, QWidget *beside);

// text with a line break allowed after each folder separator and within any
// long run of characters without a blank, so that a long path wraps too.
QString Breakable(const QString &text);

// text (made breakable when asked) and, when it needs more than height on
// lines of width in font, cut in its middle to fit: its start and its end
// (the reason) stay.
QString Fitted(const QString &text, const QFont &font, int width, int height, bool breakable = true);

// Shows text on label, a failure line of the status bar: as many lines as it
// needs up to the most a message may take, cut in its middle beyond that and
// fitted again to each new width; the whole text is the tool tip.
void ShowFailure(QLabel *label, const QString &text);

}  // namespace StatusMessage
