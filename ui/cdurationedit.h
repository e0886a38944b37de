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
    // A four-digit day field shows the days (the year - 2000), not the year.
    QString textFromDateTime(const QDateTime &dateTime) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the format opens with a four-digit day field.
    bool FourDayDigits() const;
    // The day field of text as the year it stands for, and back.
    QString DaysToYear(const QString &text) const;
    QString YearToDays(const QString &text) const;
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
