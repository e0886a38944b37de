// Graph builder: text annotations placed, dragged and edited in place, and the
// mouse zoom switches.
#include "views/cplot.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/configuredzone.h"
#include "shared/apphelpers.h"

#include <QDebug>
#include <QKeyEvent>

namespace {

// Also serves as a mark of an untouched annotation: PlotKeyPressEvent compares the text with it
// and lets the first typed character replace it whole.
const QString kPlaceholder = QStringLiteral(">--TEXT--<");
// Shown at the caret while an annotation is edited; never part of its text.
const QChar kCaret = QLatin1Char('|');

// Converts a widget pixel to a time key and a value on the plot's main axes, as annotation
// positions are held.
QPointF PlotCoords(QCustomPlot *plot, QPoint position)
{
    return QPointF(plot->xAxis->pixelToCoord(position.x()), plot->yAxis->pixelToCoord(position.y()));
}

}  // namespace

void CPlot::AddAnnotation(QPoint position, QCustomPlot *plot, QList<loggerStruct> *, QList<int> *,
                          settingStruct *settings)
{
    if (!plot || !settings)
        return;
    const QPointF at = PlotCoords(plot, position);
    auto *item = new QCPItemText(plot);
    item->setText(kPlaceholder);
    item->setColor(settings->textColor);
    item->setBrush(QBrush(settings->backgroundColor, Qt::SolidPattern));
    const QFont font(QStringLiteral("Helvetica"), 16);
    item->setFont(font);
    item->setSelectedFont(font);
    item->setSelectable(true);
    // The selection rectangle is off and item selection on, so that a click can pick an
    // annotation.
    plot->setSelectionRectMode(QCP::srmNone);
    plot->setInteraction(QCP::iSelectItems, true);
    item->setSelected(true);
    // The type decides how setCoords reads its numbers, so it is set first. In plot coordinates
    // the text stays with its time and value when the view is panned or zoomed.
    item->position->setType(QCPItemPosition::ptPlotCoords);
    item->position->setCoords(at);
    qDebug().noquote() << QString::asprintf("setCoords(%f,%f) rx=%f - %f ", at.x(), at.y(), item->position->key(),
                                            item->position->value());
    m_annotationCursor = int(kPlaceholder.size());
    // The click that places this one ends the typing into another.
    RestoreAnnotationText(plot);
    m_annotations.append(item);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// Works on the annotation that IsAnnotationEditable last found, so that call must come first. With
// an index outside the list it returns false and leaves dragging and zooming as they are.
bool CPlot::MoveAnnotation(QPoint position, QCustomPlot *plot)
{
    if (!plot || m_annotationIndex < 0 || m_annotationIndex >= m_annotations.size())
        return false;
    QCPItemText *item = m_annotations.at(m_annotationIndex);
    if (item->selected()) {
        item->position->setCoords(PlotCoords(plot, position));
        plot->replot(QCustomPlot::rpQueuedReplot);
        // Otherwise the same mouse movement would also pan the graph.
        SetDragZoom(plot, false);
        return true;
    }
    SetDragZoom(plot, true);
    return false;
}

bool CPlot::IsAnnotationEditable(QCustomPlot *)
{
    for (int i = 0; i < m_annotations.size(); ++i) {
        if (m_annotations.at(i)->selected()) {
            m_annotationIndex = i;
            return true;
        }
    }
    // The index keeps its old value here, which lets MoveAnnotation notice that this annotation
    // was deselected and switch dragging and zooming back on.
    return false;
}

void CPlot::RestoreAnnotationText(QCustomPlot *plot)
{
    QCPItemText *item = m_annotationSavedItem;
    const QString text = m_annotationSavedText;
    // Cleared even when nothing can be restored, so that the next key starts a new editing session
    // with its own saved text.
    m_annotationSavedText.clear();
    m_annotationSavedItem = nullptr;
    // The saved item may have been deleted meanwhile. The pointer is only compared with the list
    // and is not used unless found there.
    if (text.isEmpty() || !m_annotations.contains(item))
        return;
    item->setText(text);
    if (plot)
        plot->replot(QCustomPlot::rpQueuedReplot);
}

QList<graphAnnotation> CPlot::ConfirmedAnnotations() const
{
    QList<graphAnnotation> kept;
    for (const QCPItemText *item : m_annotations) {
        const double key = ConfiguredZone::KeyInZone(item->position->key(), m_annotationAnchor, m_annotationZone);
        // Unconfirmed typing stays out of the result: until Return or Enter, the text saved at the
        // first key counts.
        QString text = item == m_annotationSavedItem && !m_annotationSavedText.isEmpty() ? m_annotationSavedText
                                                                                          : item->text();
        // One shown by its start keeps its whole text until it is edited.
        if (const auto whole = m_annotationWhole.constFind(item);
            whole != m_annotationWhole.cend()
            && text == AppHelpers::BoundedText(*whole, ShownTextLines, ShownTextCharacters)) {
            // A long text whose shown start is unchanged goes back in full; once the start
            // differs, only the shown text is kept. This path skips the caret removal below, so a
            // '|' within the whole text survives.
            kept.append(graphAnnotation{*whole, key, item->position->value()});
            continue;
        }
        text.remove(kCaret);
        kept.append(graphAnnotation{text, key, item->position->value()});
    }
    return kept;
}

CLoggerDriver *CPlot::AnnotationRecord() const
{
    return m_annotationRecord.data();
}

// Each key takes the shown text, strips the caret mark, changes the plain text and puts the mark
// back at the new place. Keys are ignored with false when no annotation is selected.
bool CPlot::PlotKeyPressEvent(bool escapeCancels, QCustomPlot *plot, QKeyEvent *event)
{
    if (!plot || !event || !IsAnnotationEditable(plot))
        return false;
    QCPItemText *item = m_annotations.at(m_annotationIndex);
    QString text = item->text();
    text.remove(kCaret);
    // An empty saved text means that no editing is under way. The first key keeps the text for
    // Escape and sets the caret at its end.
    if (m_annotationSavedText.isEmpty()) {
        m_annotationSavedText = text;
        m_annotationSavedItem = item;
        m_annotationCursor = int(text.size());
    }
    // A caret typed as a character was dropped with the rest of the marks.
    m_annotationCursor = qBound(0, m_annotationCursor, int(text.size()));

    // Common end of Escape, Return, Enter and Shift+Delete. It drops the saved text, so Escape has
    // to put that text back before calling it.
    auto endEditing = [&]() {
        m_annotationSavedText.clear();
        m_annotationSavedItem = nullptr;
        plot->replot(QCustomPlot::rpQueuedReplot);
        SetDragZoom(plot, true);
        return false;
    };
    const int key = event->key();
    if (key == Qt::Key_Escape && escapeCancels) {
        item->setText(m_annotationSavedText);
        item->setSelected(false);
        return endEditing();
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Writes the text without the caret mark, which the item still shows from the key before.
        item->setText(text);
        item->setSelected(false);
        m_annotationEdited = true;
        return endEditing();
    }
    // Tested before the plain Delete below, which would otherwise take this key too and remove one
    // character.
    if (key == Qt::Key_Delete && (event->modifiers() & Qt::ShiftModifier)) {
        // The entry is keyed by the item's address. Left behind, it could be matched to a later
        // annotation created at the same address.
        m_annotationWhole.remove(item);
        plot->removeItem(item);
        m_annotations.removeAt(m_annotationIndex);
        // The index would now name the following annotation or none at all, and MoveAnnotation
        // refuses -1.
        m_annotationIndex = -1;
        m_annotationEdited = true;
        return endEditing();
    }
    if (key == Qt::Key_Delete) {
        if (m_annotationCursor < text.size())
            text.remove(m_annotationCursor, 1);
    } else if (key == Qt::Key_Backspace) {
        // The caret steps left first, then the character now at it goes: "abc" with the caret at 2
        // becomes "ac" with the caret at 1.
        if (m_annotationCursor > 0)
            text.remove(--m_annotationCursor, 1);
    } else if (key == Qt::Key_Left) {
        m_annotationCursor = qMax(0, m_annotationCursor - 1);
    } else if (key == Qt::Key_Right) {
        m_annotationCursor = qMin(int(text.size()), m_annotationCursor + 1);
    } else if (!event->text().isEmpty()) {
        if (text == kPlaceholder) {
            text.clear();
            m_annotationCursor = 0;
        }
        text.insert(m_annotationCursor, event->text());
        // Advances by the length of the event's text, which can be more than one character.
        m_annotationCursor += int(event->text().size());
    }
    // The mark becomes part of the item's text: "abc" with the caret at 1 shows as "a|bc". Code
    // reading the item during editing has to strip it.
    item->setText(text.left(m_annotationCursor) + kCaret + text.mid(m_annotationCursor));
    plot->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

void CPlot::SetDragZoom(QCustomPlot *plot, bool on)
{
    if (!plot)
        return;
    plot->setInteraction(QCP::iRangeDrag, on);
    plot->setInteraction(QCP::iRangeZoom, on);
}

// Sets the zoom directions anew at each call, so a limit to one axis ends once that axis is
// deselected. If both axes are selected, the x axis wins.
void CPlot::UpdateZoom(QCustomPlot *plot)
{
    if (!plot || !plot->axisRect())
        return;
    if (plot->xAxis->selectedParts().testFlag(QCPAxis::spAxis))
        plot->axisRect()->setRangeZoom(plot->xAxis->orientation());
    else if (plot->yAxis->selectedParts().testFlag(QCPAxis::spAxis))
        plot->axisRect()->setRangeZoom(plot->yAxis->orientation());
    else
        plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
}
