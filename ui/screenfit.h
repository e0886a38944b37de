// Windows that fit their screen: a dialog taller or wider than the available
// area of its screen opens at the area's size with its contents in a scroll
// area, so that every control can still be reached.
#pragma once

#include <QObject>

class QWidget;

class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // Watches every dialog of the application as it opens; installed once.
    static void Install();

    // Moves the container's layout, with every widget and layout it holds,
    // onto a content widget inside a scroll area that becomes the container's
    // only child. The container, the layout tree and every object name stay
    // as they were; the widgets only gain the content widget as their parent.
    static void WrapInScrollArea(QWidget *container);

    // Fits the window inside the available area of its screen, wrapping its
    // contents in a scroll area where it has to shrink.
    static void FitToScreen(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
