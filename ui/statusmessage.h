// The status bar's messages read whole. The status bar draws a message on one
// line and cuts off what does not fit before the progress bar: a failure says
// its reason last, after a long path, so the reason was the part cut off. A
// message too long for that line is shown on as many lines as it needs
// instead, the status bar growing while it stands, with the whole text as the
// tool tip too. The message itself (currentMessage()) is unchanged.
#pragma once

#include <QString>

class QStatusBar;
class QWidget;

namespace StatusMessage {

// Watches bar's messages; beside is the permanent widget the message stops at.
void Install(QStatusBar *bar, QWidget *beside);

// text with a line break allowed after each folder separator and within any
// long run of characters without a blank, so that a long path wraps too.
QString Breakable(const QString &text);

}  // namespace StatusMessage
