// Date-time editor whose arrows and wheel step real time: a step in one section
// carries into the next, and a step past a limit stops at the limit.
#pragma once

#include <QAbstractSpinBox>
#include <QDateTimeEdit>

class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget *parent = nullptr);

    void stepBy(int steps) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void fixup(QString &input) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    StepEnabled stepEnabled() const override;
};
