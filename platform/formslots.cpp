#include "platform/formslots.h"

#include <QByteArray>
#include <QDebug>
#include <QHash>
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace {

// The signal of meta whose signature is signal, or else the first whose
// signature begins with signal without its closing parenthesis; where several
// begin so, says which was taken, as the toolkit does.
QMetaMethod MatchingSignal(const QMetaObject *meta, const QByteArray &signal, const QByteArray &slot)
{
    const int exact = meta->indexOfSignal(signal.constData());
    if (exact >= 0)
        return meta->method(exact);
    const QByteArray head = signal.left(signal.size() - 1);
    QMetaMethod first;
    QList<QByteArray> compatible;
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() != QMetaMethod::Signal || !method.methodSignature().startsWith(head))
            continue;
        if (!first.isValid())
            first = method;
        compatible << method.methodSignature();
    }
    if (compatible.size() > 1)
        qWarning() << "QMetaObject::connectSlotsByName: Connecting slot" << slot.constData()
                   << "with the first of the following compatible signals:" << compatible;
    return first;
}

}  // namespace

void FormSlots::Connect(QObject *form)
{
    QObjectList objects = form->findChildren<QObject *>();
    objects.append(form);
    QHash<QByteArray, QList<int>> byName;
    for (int index = 0; index < objects.size(); ++index) {
        const QByteArray name = objects.at(index)->objectName().toLatin1();
        if (!name.isEmpty())
            byName[name].append(index);
    }

    const QMetaObject *meta = form->metaObject();
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod slot = meta->method(index);
        const QByteArray signature = slot.methodSignature();
        const int open = signature.indexOf('(');
        // Only a name of the form on_<child>_<signal> is looked for; a slot
        // named on_<something> alone is a plain slot, as the toolkit takes it.
        if (!signature.startsWith("on_") || signature.indexOf('_', 4) < 0 || signature.indexOf('_', 4) > open)
            continue;
        // Every object whose name, followed by '_', begins the rest of the slot's name.
        QList<int> candidates;
        for (int at = 4; at < open; ++at) {
            if (signature.at(at) != '_')
                continue;
            const auto named = byName.constFind(signature.mid(3, at - 3));
            if (named != byName.cend())
                candidates += *named;
        }
        std::sort(candidates.begin(), candidates.end());
        bool connected = false;
        for (const int candidate : std::as_const(candidates)) {
            QObject *sender = objects.at(candidate);
            const QByteArray signal = signature.mid(3 + sender->objectName().toLatin1().size() + 1);
            const QMetaMethod method = MatchingSignal(sender->metaObject(), signal, signature);
            if (method.isValid() && QObject::connect(sender, method, form, slot)) {
                connected = true;
                break;
            }
        }
        if (!connected)
            qWarning("QMetaObject::connectSlotsByName: No matching signal for %s", signature.constData());
    }
}
