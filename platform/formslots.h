// The forms' slots named on_<child>_<signal> connected to their children's
// signals. The forms are generated without the toolkit's own connectSlotsByName,
// which compares every child's name with every such slot: the main window's
// form has several hundred of each, and those comparisons were the larger part
// of opening a window. This makes the same connections from one look-up of the
// children by name.
#pragma once

class QObject;

namespace FormSlots {

// Connects each slot of form named on_<child>_<signal>(...) to the signal of
// that name of its child (or of form itself) named <child>, as the toolkit
// does: the first object in the order of form's children, then form, with a
// signal of that signature, or failing that, the first signal of that name
// whose arguments begin with the slot's. A slot with no such signal is
// warned of.
void Connect(QObject *form);

}  // namespace FormSlots
