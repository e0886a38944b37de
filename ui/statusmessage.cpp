#include "ui/statusmessage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace {

// The message's lines, over the place where the status bar draws its one.
class MessageLines : public QLabel
{
public:
    MessageLines(QStatusBar *bar, QWidget *beside) : QLabel(bar), m_bar(bar), m_beside(beside)
    {
        setObjectName(QStringLiteral("m_labelMessageLines"));
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Window);
        hide();
        m_minimumHeight = bar->minimumHeight();
        connect(bar, &QStatusBar::messageChanged, this, [this]() { Place(); });
        bar->installEventFilter(this);
        if (beside)
            beside->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The layout moves the progress bar after the status bar has heard of
        // its new size: the place is measured once both are done.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show
            || event->type() == QEvent::Hide)
            PlaceLater();
        return QLabel::eventFilter(watched, event);
    }

private:
    void PlaceLater()
    {
        if (m_placeQueued)
            return;
        m_placeQueued = true;
        QTimer::singleShot(0, this, [this]() {
            m_placeQueued = false;
            Place();
        });
    }

    // Where the status bar draws its message: from its left margin to just
    // before the progress bar, as the toolkit's status bar measures it.
    QRect Area() const
    {
        const bool rightToLeft = m_bar->layoutDirection() == Qt::RightToLeft;
        int left = 6;
        int right = m_bar->width() - 12;
        if (m_beside && m_beside->isVisible()) {
            if (rightToLeft)
                left = qMax(left, m_beside->x() + m_beside->width() + 2);
            else
                right = qMin(right, m_beside->x() - 2);
        }
        return QRect(left, 0, qMax(0, right - left), m_bar->height());
    }

    void Place()
    {
        const QString text = m_bar->currentMessage();
        const QRect area = Area();
        if (text.isEmpty() || QFontMetrics(m_bar->font()).horizontalAdvance(text) <= area.width()) {
            if (!isHidden()) {
                hide();
                clear();
                setToolTip(QString());
                m_bar->setMinimumHeight(m_minimumHeight);
            }
            return;
        }
        setFont(m_bar->font());
        setText(StatusMessage::Breakable(text));
        setToolTip(text);
        const int needed = heightForWidth(area.width());
        // A line's height above and below the text, as the bar has by itself.
        const int margin = qMax(0, m_bar->sizeHint().height() - QFontMetrics(m_bar->font()).height()) / 2;
        m_bar->setMinimumHeight(qMax(m_minimumHeight, needed + 2 * margin));
        setGeometry(area.left(), qMax(0, (m_bar->height() - needed) / 2), area.width(), qMin(needed, m_bar->height()));
        raise();
        show();
    }

    QStatusBar *m_bar;
    QPointer<QWidget> m_beside;
    int m_minimumHeight = 0;
    bool m_placeQueued = false;
};

}  // namespace

void StatusMessage::Install(QStatusBar *bar, QWidget *beside)
{
    new MessageLines(bar, beside);
}

QString StatusMessage::Breakable(const QString &text)
{
    // A name longer than the line (a folder's name without blanks) is broken
    // too, at the latest every so many characters.
    constexpr int kLongestRun = 32;
    QString breakable;
    breakable.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (const QChar c : text) {
        breakable += c;
        run = c.isSpace() ? 0 : run + 1;
        if ((c == QLatin1Char('/') || c == QLatin1Char('\\') || run >= kLongestRun) && !c.isHighSurrogate()) {
            breakable += QChar(0x200B);
            run = 0;
        }
    }
    return breakable;
}
