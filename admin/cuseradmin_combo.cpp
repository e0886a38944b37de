// User administration: the employee-number combo box of the user tab.
#include "admin/cuseradmin.h"

#include <QComboBox>
#include <QSignalBlocker>

void CUserAdmin::FillEmployeeComboBox(int index, QComboBox *comboBox) const
{
    if (!comboBox || !IsUserIndex(index))
        return;
    // The combo's change slot must not take the filling for a user's choice.
    const QSignalBlocker blocker(comboBox);
    const int number = EmployeeNumber(m_users.at(index).employeeNumber);
    for (int n = 0; n <= 99; ++n) {
        comboBox->addItem(QString::number(n));
        if (n == number)
            comboBox->setCurrentIndex(n);
    }
}
