#include "ui/decimalkeys.h"

#include "shared/apphelpers.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QToolTip>
#include <QValidator>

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

// Said at the editor when it refuses what was put into it.
void Refuse(QAbstractSpinBox *box)
{
    QApplication::beep();
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), DecimalKeys::WholeNumbersText(), box);
}

// Stands before the editor's own check of its text, whichever way the text
// came in (keys, the clipboard, an input method). A decimal editor reads a
// lone point or comma as its decimal mark; an editor of whole numbers refuses
// any mark, and says so, rather than reading it as a group separator. A date,
// time or duration editor only takes the wide forms as the narrow ones.
class MarkCheck : public QValidator
{
public:
    MarkCheck(QAbstractSpinBox *box, QLineEdit *field, const QValidator *own)
        : QValidator(field), m_box(box), m_own(own)
    {
        connect(field, &QLineEdit::inputRejected, this, [this] {
            if (m_refusedMark && m_box)
                Refuse(m_box);
            m_refusedMark = false;
        });
    }

    State validate(QString &input, int &pos) const override
    {
        m_refusedMark = false;
        if (!m_box || !m_own)
            return Invalid;
        // An input method in full-width mode gives the digits, signs and marks
        // in their wide forms: they are the same keys.
        input = AppHelpers::NarrowForms(input);
        if (IsNumberEditor(m_box) && input != m_box->specialValueText()) {
            const QString mark = m_box->locale().decimalPoint();
            const QString other = mark == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
            if (TakesFraction(m_box)) {
                if (!input.contains(mark) && input.count(other) == 1)
                    input.replace(other, mark);
            } else if (input.contains(mark) || input.contains(other)) {
                m_refusedMark = true;
                return Invalid;
            }
        }
        return m_own->validate(input, pos);
    }

    void fixup(QString &input) const override
    {
        if (m_own)
            m_own->fixup(input);
    }

private:
    QPointer<QAbstractSpinBox> m_box;
    QPointer<const QValidator> m_own;
    mutable bool m_refusedMark = false;
};

// The mark check put before the editor's own, once.
void Guard(QAbstractSpinBox *box)
{
    auto *field = box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!field || !field->validator() || dynamic_cast<const MarkCheck *>(field->validator()))
        return;
    field->setValidator(new MarkCheck(box, field, field->validator()));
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
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::Show:
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    auto *box = qobject_cast<QAbstractSpinBox *>(watched);
    if (!box && event->type() == QEvent::InputMethod && qobject_cast<QLineEdit *>(watched))
        box = qobject_cast<QAbstractSpinBox *>(watched->parent());
    if (!box)
        return false;
    Guard(box);
    // The date and time editors drop the wide forms an input method commits
    // before any check sees them: they get the narrow ones.
    if (event->type() == QEvent::InputMethod && !IsNumberEditor(box)) {
        const auto *composed = static_cast<QInputMethodEvent *>(event);
        const QString narrow = AppHelpers::NarrowForms(composed->commitString());
        if (narrow != composed->commitString()) {
            QInputMethodEvent plain(composed->preeditString(), composed->attributes());
            plain.setCommitString(narrow, composed->replacementStart(), composed->replacementLength());
            QCoreApplication::sendEvent(watched, &plain);
            return true;
        }
    }
    if (!IsNumberEditor(box) || event->type() != QEvent::KeyPress || box->isReadOnly())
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
    Refuse(box);
    return true;
}
