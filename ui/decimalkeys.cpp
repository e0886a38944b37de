#include "ui/decimalkeys.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QToolTip>

namespace {

bool IsMark(const QString &text)
{
    return text == QLatin1String(".") || text == QLatin1String(",");
}

bool IsDigit(const QString &text)
{
    return text.size() == 1 && text.at(0).isDigit();
}

// The number editors: spin boxes of whole and of decimal numbers, not the
// date and time editors.
bool TakesFraction(const QAbstractSpinBox *box)
{
    const auto *decimal = qobject_cast<const QDoubleSpinBox *>(box);
    return decimal && decimal->decimals() > 0;
}

bool IsNumberEditor(const QAbstractSpinBox *box)
{
    return qobject_cast<const QDoubleSpinBox *>(box) || qobject_cast<const QSpinBox *>(box);
}

}  // namespace

void DecimalKeys::Install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new DecimalKeys(qApp));
}

QString DecimalKeys::WholeNumbersText()
{
    return tr("Whole numbers only: the decimals are not taken.");
}

bool DecimalKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == m_fractionOf) {
        m_fractionOf = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *box = qobject_cast<QAbstractSpinBox *>(watched);
    if (!box || !IsNumberEditor(box) || box->isReadOnly())
        return false;
    return KeyPressed(box, static_cast<QKeyEvent *>(event));
}

bool DecimalKeys::KeyPressed(QAbstractSpinBox *box, QKeyEvent *key)
{
    const QString text = key->text();
    const Qt::KeyboardModifiers chord = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (chord != Qt::NoModifier) {
        m_fractionOf = nullptr;
        return false;
    }
    if (TakesFraction(box)) {
        const QString mark = box->locale().decimalPoint();
        if (!IsMark(text) || text == mark)
            return false;
        // The same key as the locale's own mark: the editor validates it.
        QKeyEvent own(key->type(), key->key(), key->modifiers(), mark, key->isAutoRepeat(), ushort(key->count()));
        QCoreApplication::sendEvent(box, &own);
        return true;
    }
    if (IsMark(text)) {
        m_fractionOf = box;
    } else if (!(m_fractionOf == box && IsDigit(text))) {
        m_fractionOf = nullptr;
        return false;
    }
    QApplication::beep();
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), WholeNumbersText(), box);
    return true;
}
