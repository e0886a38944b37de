// The status bar's progress bar. It shows a run's verdict ("Configuration
// Failed, Logger: 00000000") and asks for the width that text needs, so that a
// failure reason beside it in the status bar gives way instead of cutting it.
#pragma once

#include <QProgressBar>

class StatusProgress : public QProgressBar
{
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // size at least as wide as the text needs.
    QSize Widened(QSize size) const;
    // The text the layout last measured: a new verdict is measured again
    // before it is drawn.
    QString m_measured;
};
