// Production serial numbers: the serial and the description number move on
// after a passed run.
#include "service/production/cproduction.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "shared/settingstruct.h"

#include <QDebug>
#include <QRegularExpression>


void CProduction::IncrementSerial()
{
    const QString serial = m_settings->prodSerial;
    const QString head = serial.left(4);
    const int number = serial.right(4).toInt();
    m_settings->prodSerial = head + QStringLiteral("%1").arg(number + 1, 4, 10, QLatin1Char('0'));
    if (m_mainApp->m_file)
        m_mainApp->m_file->SaveSetting(m_settings);
}

void CProduction::IncrementDescriptionNumber()
{
    static const QRegularExpression trailing(QStringLiteral("^(.*?)(\\d{1,10})$"));
    const QRegularExpressionMatch match = trailing.match(m_settings->prodDescriptionNumber);
    if (!match.hasMatch())
        return;
    bool valid = false;
    const int number = match.captured(2).toInt(&valid);
    if (!valid)
        return;
    const QString digits = match.captured(2);
    QString next = QString::number(qint64(number) + 1);
    if (next.size() > digits.size())
        qDebug() << "Overflow detected, adding a digit";
    else
        next = next.rightJustified(int(digits.size()), QLatin1Char('0'));
    m_settings->prodDescriptionNumber = match.captured(1) + next;
}
