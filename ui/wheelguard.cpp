/*
 * Decides in one application-wide event filter whether a wheel turn reaches an editor or the page
 * around it. When a widget is polished, an editor loses the focus policy that lets the wheel focus
 * it. On a wheel event the filter climbs from the watched widget to its editor and lets the turn
 * through if that editor has the focus. Otherwise it swallows the turn, after sending a copy to
 * the surrounding scroll area. Install() does nothing until the application object exists.
 */
#include "ui/wheelguard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// A scroll bar is a slider by class too; it is left out so that the wheel still scrolls over it.
bool IsEditor(const QWidget *widget)
{
    return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
        || (qobject_cast<const QAbstractSlider *>(widget) && !qobject_cast<const QScrollBar *>(widget));
}

bool HoldsFocus(QWidget *editor)
{
    const QWidget *focus = QApplication::focusWidget();
    return editor->hasFocus() || (focus && editor->isAncestorOf(focus));
}

// The scroll area around the editor whose viewport holds it.
QAbstractScrollArea *AreaAround(QWidget *editor)
{
    for (QWidget *up = editor->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(up)) {
            // An area's scroll bars are its children but lie outside its viewport.
            if (area->viewport()->isAncestorOf(editor))
                return area;
        }
    }
    return nullptr;
}

}  // namespace

void WheelGuard::Install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new WheelGuard(qApp));
}

QWidget *WheelGuard::EditorAt(QWidget *widget)
{
    for (QWidget *up = widget; up && !up->isWindow(); up = up->parentWidget()) {
        if (IsEditor(up))
            return up;
    }
    return nullptr;
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        // A turn of the wheel gives no editor the focus (which would let the
        // same turn change it).
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && IsEditor(widget) && widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    QWidget *editor = EditorAt(static_cast<QWidget *>(watched));
    if (!editor || HoldsFocus(editor))
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (QAbstractScrollArea *area = AreaAround(editor)) {
        QWidget *viewport = area->viewport();
        // The copy needs viewport coordinates. It passes this filter again, but the search then
        // starts above the editor.
        const QPointF at = viewport->mapFromGlobal(wheel->globalPosition());
        QWheelEvent page(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                         wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
        QCoreApplication::sendEvent(viewport, &page);
    }
    return true;
}
