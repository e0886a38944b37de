// Date-time editor whose arrows and wheel step real time: a step in one section
// carries into the next, and a step past a limit stops at the limit. A typed
// time beyond a limit leaves it at the time it holds; one in the hour the
// clocks repeat stays in the pass of the time held.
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
    void fixup(QString &input) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    StepEnabled stepEnabled() const override;
    bool focusNextPrevChild(bool next) override;
};
