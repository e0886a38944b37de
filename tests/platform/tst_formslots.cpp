// A form's on_<child>_<signal> slots get the connections the toolkit's
// connectSlotsByName makes: emitting every signal of the same form connected
// both ways calls the same slots in the same order.
#include "kit/testmain.h"

#include "platform/formslots.h"

#include <QObject>
#include <QStringList>

#include <functional>

// Checks that FormSlots::Connect wires a form as Qt's own QMetaObject::connectSlotsByName does.
// Two forms are built from one list of child names, one is connected each way, and both then emit
// the same signals in the same order. Slots log their name and sender, so equal logs mean equal
// connections in equal order; the warnings printed while connecting are compared too. Connecting
// has to come before emitting, or the logs hold no slot calls.
class Emitter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void EmitAll()
    {
        emit fired();
        emit valued(7);
        emit valued(QStringLiteral("seven"));
        emit pair(1, 2);
        emit b_fired();
    }

signals:
    void fired();
    void valued(int value);
    void valued(const QString &text);
    void pair(int first, int second);
    // Makes on_a_b_fired ambiguous: it can mean fired of a child "a_b" or b_fired of a child "a".
    void b_fired();
};

class Form : public Emitter
{
    Q_OBJECT

public:
    QStringList calls;

    // Children made in this order; a name given twice is two children.
    explicit Form(const QStringList &children)
    {
        // The form's own name, which on_form_fired refers to; one row gives a child the same name.
        setObjectName(QStringLiteral("form"));
        for (const QString &path : children) {
            QObject *parent = this;
            const QStringList names = path.split(QLatin1Char('/'));
            // For "outer/inner" the loop finds "outer" and the last part names the new child. The
            // parent has to come earlier in the list to be found.
            for (int at = 0; at + 1 < names.size(); ++at)
                parent = parent->findChild<QObject *>(names.at(at));
            auto *child = new Emitter(parent);
            child->setObjectName(names.last());
        }
    }

    void EmitEverything()
    {
        EmitAll();
        for (Emitter *child : findChildren<Emitter *>()) {
            // The marker shows whose signals caused the calls after it, and keeps two children
            // named "twin" apart in order.
            calls << QStringLiteral("-- %1").arg(child->objectName());
            child->EmitAll();
        }
    }

private slots:
    void on_plain_fired() { Record(QStringLiteral("plain fired")); }
    void on_plain_valued(int value) { Record(QStringLiteral("plain valued %1").arg(value)); }
    void on_plain_valued(const QString &text) { Record(QStringLiteral("plain valued ") + text); }
    // Takes fewer arguments than the signal pair(int, int), as Qt allows for a slot.
    void on_plain_pair() { Record(QStringLiteral("plain pair")); }
    void on_plain_pair(int first) { Record(QStringLiteral("plain pair %1").arg(first)); }
    // Without arguments it fits both overloads of valued.
    void on_plain_valued() { Record(QStringLiteral("plain valued, either")); }
    void on_two_words_fired() { Record(QStringLiteral("two_words fired")); }
    void on_twin_fired() { Record(QStringLiteral("twin fired")); }
    void on_a_b_fired() { Record(QStringLiteral("a_b fired")); }
    void on_inner_fired() { Record(QStringLiteral("inner fired")); }
    void on_form_fired() { Record(QStringLiteral("form fired")); }
    // No row has a child of this name, so connecting must warn about it.
    void on_nobody_fired() { Record(QStringLiteral("nobody fired")); }
    void on_plain_missing() { Record(QStringLiteral("plain missing")); }
    // Near misses: this one lacks the "on_" prefix and the next two have no second underscore.
    void onplain_fired() { Record(QStringLiteral("no underscore")); }
    void on_plainSlot() { Record(QStringLiteral("a plain slot")); }
    void on_plainSlot(int value) { Record(QStringLiteral("a plain slot %1").arg(value)); }

private:
    void Record(const QString &what)
    {
        // sender() is null unless a signal is being delivered, hence the question mark.
        calls << QStringLiteral("%1 from %2").arg(what, sender() ? sender()->objectName() : QStringLiteral("?"));
    }
};

class TestFormSlots : public QObject
{
    Q_OBJECT

private slots:
    void sameConnectionsAsTheToolkit_data()
    {
        QTest::addColumn<QStringList>("children");
        QTest::newRow("plain names") << QStringList{"plain", "two", "two_words", "twin", "twin"};
        QTest::newRow("a name and a longer one, shorter first") << QStringList{"a", "a_b"};
        QTest::newRow("a name and a longer one, longer first") << QStringList{"a_b", "a"};
        QTest::newRow("grandchildren") << QStringList{"outer", "outer/inner", "outer/plain", "plain"};
        QTest::newRow("a child named as the form") << QStringList{"form", "plain"};
        QTest::newRow("no children") << QStringList{};
    }

    void sameConnectionsAsTheToolkit()
    {
        QFETCH(QStringList, children);
        Form toolkits(children);
        Form ours(children);

        // Both say which slots found no signal, in the same words.
        const QStringList toolkitsWarnings = Warnings([&] { QMetaObject::connectSlotsByName(&toolkits); });
        const QStringList ourWarnings = Warnings([&] { FormSlots::Connect(&ours); });
        QCOMPARE(ourWarnings, toolkitsWarnings);
        QVERIFY(toolkitsWarnings.contains(
            QStringLiteral("QMetaObject::connectSlotsByName: No matching signal for on_nobody_fired()")));

        toolkits.EmitEverything();
        ours.EmitEverything();
        QCOMPARE(ours.calls, toolkits.calls);
        // Two empty logs would compare equal, so a row with children must also show at least one
        // call.
        QVERIFY(!ours.calls.filter(QStringLiteral("fired")).isEmpty() || children.isEmpty());
    }

private:
    // Static because a message handler is a plain function pointer, so the lambda below cannot
    // capture a list.
    static QStringList &Caught()
    {
        static QStringList caught;
        return caught;
    }

    // The warnings printed while what runs.
    static QStringList Warnings(const std::function<void()> &what)
    {
        Caught().clear();
        const QtMessageHandler earlier = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &message) {
                if (type == QtWarningMsg)
                    Caught() << message;
            });
        what();
        qInstallMessageHandler(earlier);
        // Returned by value, so that clearing the list in the next call leaves this result alone.
        return Caught();
    }
};

VEXLO_TEST_MAIN(TestFormSlots)
#include "tst_formslots.moc"
