// The prompt for a logger's or a data file's password. OK is offered only while
// the typed text is the expected password; leaving the prompt any other way
// (Escape, the title-bar button) counts as not given.
#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CPassAsk;
}

class CPassAsk : public QDialog
{
    Q_OBJECT

public:
    // logger, when given, names the logger asked about under the title line.
    CPassAsk(QWidget *parent, const QString &password, bool hideTitle, const QString &logger = QString());
    ~CPassAsk() override;

    bool Matched() const { return m_passwordOk; }

    QString m_password;
    bool m_passwordOk = false;
    bool m_hideTitle = false;

public slots:
    void UpdateControls();

private slots:
    void on_m_lineEditPassword_textChanged(const QString &text);
    void on_m_pushButtonOk_clicked();

private:
    Ui::CPassAsk *ui;
};
