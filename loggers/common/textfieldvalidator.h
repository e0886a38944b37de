// The validator of a line edit that holds a text of a logger's field: an edit
// that would not fit the field's bytes (or, for a Latin-1 field, a character
// Latin-1 has not) is refused, so that the edit shows only what the logger, the
// data file and the logger's own PDF will hold.
#pragma once

#include <QValidator>

class CTextFieldValidator : public QValidator
{
    Q_OBJECT

public:
    // fieldLength: the field's bytes with its closing zero; 0 or less: no limit.
    explicit CTextFieldValidator(QObject *parent, int fieldLength = 0, bool latin1 = false);

    void SetField(int fieldLength, bool latin1);
    int FieldLength() const { return m_fieldLength; }
    bool Latin1() const { return m_latin1; }
    // What the field holds of text (all of it without a limit).
    QString Fitted(const QString &text) const;

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    int m_fieldLength = 0;
    bool m_latin1 = false;
};
