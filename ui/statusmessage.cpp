#include "ui/statusmessage.h"

#include "platform/plaintext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace {

// The most a message may take of the window's height: a quarter of it, and
// never fewer than three lines. A longer text is cut in its middle to fit, so
// that the window keeps its size and its work area.
int MostHeight(const QWidget *bar)
{
    return qMax(3 * QFontMetrics(bar->font()).lineSpacing(), bar->window()->height() / 4);
}

constexpr char kWholeText[] = "vexloWholeText";
constexpr char kFittedWidth[] = "vexloFittedWidth";

// A failure line of the status bar: its text is fitted again to each new width
// of the line and each new height of the window.
class FailureFit : public QObject
{
public:
    explicit FailureFit(QLabel *label) : QObject(label), m_label(label)
    {
        label->installEventFilter(this);
        label->window()->installEventFilter(this);
    }

    static void Fit(QLabel *label)
    {
        // Hidden, the label has no width of its own yet: it keeps the whole text.
        if (!label->isVisible()) {
            label->setProperty(kFittedWidth, QVariant());
            label->setText(label->property(kWholeText).toString());
            return;
        }
        const int width = label->contentsRect().width();
        const int most = MostHeight(label->parentWidget() ? label->parentWidget() : label);
        if (label->property(kFittedWidth).toInt() == width && label->maximumHeight() == most)
            return;
        label->setProperty(kFittedWidth, width);
        label->setMaximumHeight(most);
        // Its text is selectable: it holds no sign the user did not see.
        label->setText(StatusMessage::Fitted(label->property(kWholeText).toString(), label->font(), width, most, false));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || (watched == m_label && event->type() == QEvent::Show)) {
            QLabel *label = m_label;
            QTimer::singleShot(0, label, [label]() {
                if (label->isVisible())
                    Fit(label);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *m_label;
};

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
        const int margin = qMax(0, m_bar->sizeHint().height() - QFontMetrics(m_bar->font()).height()) / 2;
        setText(StatusMessage::Fitted(text, m_bar->font(), area.width(), MostHeight(m_bar) - 2 * margin));
        setToolTip(text);
        const int needed = heightForWidth(area.width());
        // A line's height above and below the text, as the bar has by itself.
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

void StatusMessage::ShowFailure(QLabel *label, const QString &text)
{
    if (!label->property(kWholeText).isValid())
        new FailureFit(label);
    label->setProperty(kWholeText, text);
    label->setProperty(kFittedWidth, QVariant());
    label->setToolTip(PlainText::ToolTip(text));
    label->setText(text);
    label->show();
    FailureFit::Fit(label);
}

QString StatusMessage::Fitted(const QString &text, const QFont &font, int width, int height, bool breakable)
{
    const auto Breakable = [breakable](const QString &lines) {
        return breakable ? StatusMessage::Breakable(lines) : lines;
    };
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString &lines) {
        return metrics.boundingRect(QRect(0, 0, qMax(1, width), 1 << 24), Qt::TextWordWrap, lines).height() <= height;
    };
    const QString whole = Breakable(text);
    if (fits(whole))
        return whole;
    // As many characters as fit: a third from the start, which says what
    // failed, and the rest from the end, which names the file and the reason.
    const QString ellipsis(QChar(0x2026));
    QString best = ellipsis;
    int low = 0;
    int high = int(text.size()) - 1;
    while (low <= high) {
        const int kept = (low + high) / 2;
        int head = kept / 3;
        int tail = kept - head;
        if (head > 0 && text.at(head - 1).isHighSurrogate())
            --head;
        if (tail > 0 && text.at(text.size() - tail).isLowSurrogate())
            --tail;
        const QString cut = Breakable(text.left(head) + ellipsis + text.right(tail));
        if (fits(cut)) {
            best = cut;
            low = kept + 1;
        } else {
            high = kept - 1;
        }
    }
    return best;
}
