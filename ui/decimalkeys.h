// The decimal mark typed into the program's number editors. A spin box shows
// and reads its numbers in the user's locale; a point or a comma typed,
// pasted or committed by an input method there is the decimal mark whichever
// of the two the locale writes, so that "3.5" and "3,5" both give 3.5 and
// never 35. An editor of whole numbers refuses the mark (typed, the digits
// typed after it too), and says so at the editor. The date, time and duration
// editors take the wide forms of a full-width input method (typed, pasted or
// committed) as the narrow ones.
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractSpinBox;
class QKeyEvent;

class DecimalKeys : public QObject
{
    Q_OBJECT

public:
    // Watches every widget of the application; installed once, later calls do nothing.
    static void Install();

    // What an editor of whole numbers says when it refuses a decimal mark.
    static QString WholeNumbersText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    bool KeyPressed(QAbstractSpinBox *box, QKeyEvent *key);

    // The whole-number editor whose fraction is being refused.
    QPointer<QAbstractSpinBox> m_fractionOf;
};
