// The mouse wheel over the program's editors: a spin box, date-time editor,
// combo box or slider takes the wheel only while it has the keyboard focus
// (clicked or tabbed into). Otherwise the wheel scrolls the page around it, so
// that scrolling a page never changes a setting the pointer passes over.
#pragma once

#include <QObject>

class QWidget;

class WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Watches every widget of the application; installed once, later calls do nothing.
    static void Install();

    // The editor that would take a wheel turned over widget (the widget or the
    // editor it is part of), or null when widget belongs to none.
    static QWidget *EditorAt(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
