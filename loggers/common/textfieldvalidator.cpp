/*
 * Checks a line edit's text by cutting it to what the field holds and comparing lengths: nothing
 * cut means acceptable, and fixup puts the cut text in place. New limits are announced through
 * changed(), but only when one really differs.
 */
#include "loggers/common/textfieldvalidator.h"

#include "loggers/common/headertext.h"

CTextFieldValidator::CTextFieldValidator(QObject *parent, int fieldLength, bool latin1)
    : QValidator(parent), m_fieldLength(fieldLength), m_latin1(latin1)
{
}

void CTextFieldValidator::SetField(int fieldLength, bool latin1)
{
    if (fieldLength == m_fieldLength && latin1 == m_latin1)
        return;
    m_fieldLength = fieldLength;
    m_latin1 = latin1;
    emit changed();
}

QString CTextFieldValidator::Fitted(const QString &text) const
{
    return m_fieldLength > 0 ? HeaderText::FieldPrefix(text, m_fieldLength, m_latin1) : text;
}

QValidator::State CTextFieldValidator::validate(QString &input, int &) const
{
    return Fitted(input).size() == input.size() ? Acceptable : Invalid;
}

void CTextFieldValidator::fixup(QString &input) const
{
    input = Fitted(input);
}
