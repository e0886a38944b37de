#include "ui/screenfit.h"

#include "ui/windowrules.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>

namespace {

const char kWrapped[] = "vexloWrappedToFit";

}  // namespace

void ScreenFit::Install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new ScreenFit(qApp));
}

void ScreenFit::WrapInScrollArea(QWidget *container)
{
    QLayout *layout = container->layout();
    if (!layout)
        return;
    // Born inside the window, so that moving the widgets keeps them where they
    // are in the window's tab order.
    auto *content = new QWidget(container);
    // Taking the layout over from its widget also moves the widgets it manages;
    // the ones hidden so far stay hidden.
    content->setLayout(layout);

    auto *area = new QScrollArea(container);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    // Tab goes straight from control to control; the area scrolls the focused
    // one into view by itself.
    area->setFocusPolicy(Qt::NoFocus);
    // The page's own background shows through, as it did without the area.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto *outer = new QGridLayout(container);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area, 0, 0);
}

void ScreenFit::FitToScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        return;
    // Before it is first shown a window has no frame yet: count a usual one.
    QMargins frame(4, 30, 4, 4);
    if (window->testAttribute(Qt::WA_WState_Created) && window->frameGeometry() != window->geometry()) {
        const QRect inner = window->geometry(), outer = window->frameGeometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QRect available = screen->availableGeometry();
    const QRect fitted = WindowRules::FitGeometry(available, frame, window->geometry());
    if (fitted == window->geometry())
        return;
    if (fitted.size() != window->size() && !window->property(kWrapped).toBool()) {
        window->setProperty(kWrapped, true);
        WrapInScrollArea(window);
        window->setMinimumSize(0, 0);
    }
    window->setGeometry(fitted);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    // A message box sizes itself to its text as it opens.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && dialog->layout() && !qobject_cast<QMessageBox *>(dialog))
            FitToScreen(dialog);
    }
    return false;
}
