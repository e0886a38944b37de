// The prompt for a logger's or a data file's password. OK is offered only while
// the typed text is the expected password; the match flag tells the caller
// afterwards whether the last typed text matched, whatever the result.
#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class CPassAsk : public QDialog
{
    Q_OBJECT

public:
    CPassAsk(QWidget *parent, const QString &expected, bool hideTitle);
    ~CPassAsk() override;

    bool Matched() const { return m_match; }

private:
    void TextChanged(const QString &text);

    QString m_expected;
    bool m_match = false;
    QLabel *m_labelTitle = nullptr;
    QLineEdit *m_lineEditPassword = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
