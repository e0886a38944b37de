// Duration editor of the configuration tab: a date-time editor whose sections
// hold the days, hours, minutes and seconds of a duration (the days in the year
// field, or in the millisecond field of the recording duration). Digits typed
// into a section replace its number at once, wherever the cursor stands in it.
#pragma once

#include <QDateTimeEdit>

class CDurationEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CDurationEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Enters digit into the section under the cursor; false for a section
    // that keeps the standard editor's typing.
    bool TypeDigit(int digit);
    void EndEntry();

    // The section being typed into and the number typed so far.
    Section m_entrySection = NoSection;
    int m_entryDigits = 0;
    int m_entryValue = 0;
    bool m_typing = false;
};
