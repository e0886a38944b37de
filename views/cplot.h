// The graph builder: draws the selected loggers into the main window's plotting
// widget (curves, alarm limits or zones, bookmarks, HRL trips, the reassessment
// range, the statistics box, title, legend and annotations) and reads out the
// cursor. Everything it creates belongs to the widget; the builder keeps plain
// pointers so that the next drawing can take it away again. It asks the widget
// only for queued replots.
//
// The .cpp is split by area: cplot.cpp (drawing), cplot_alarm.cpp (alarm limits,
// bookmarks, automatic range), cplot_statistics.cpp (statistics box),
// cplot_cursor.cpp (cursor and coordinates), cplot_export.cpp (visible range,
// sort, JPEG, clipboard), cplot_annotation.cpp (annotations, zoom and keys).
// The rules that need no widget are in views/plotrules.h.
#pragma once

#include "loggers/loggerfamilies.h"
#include "shared/loggerstruct.h"
#include "shared/settingstruct.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <limits>

#include <qcustomplot.h>

class CLoggerDriver;
class QKeyEvent;
struct graphAnnotation;

// How the graph draws a family: its row of the family table (all off for an
// unknown code).
const loggerPlotTraits &PlotFamily(quint16 family);

class CPlot : public QObject
{
    Q_OBJECT

public:
    CPlot();

    // Draws the selected loggers in selection order. A null list only clears.
    void UpdatePlot(QList<loggerStruct> *loggers, QList<int> *selected, QCustomPlot *plot, settingStruct *settings,
                    bool resetRange, bool reassessmentShown);
    // Takes away everything the builder put into the widget.
    void RemoveAllGraphs(QCustomPlot *plot);

    // --- alarm limits, bookmarks, automatic range ---
    void DrawAlarm(loggerStruct *logger, QCustomPlot *plot, settingStruct *settings);
    void FillAlarm(loggerStruct *logger, QCustomPlot *plot, settingStruct *settings);
    void DrawMarkers(loggerStruct *logger, QCustomPlot *plot, settingStruct *settings);
    QPair<int, int> GetAutoRange(loggerStruct *logger, int step);

    // --- statistics box ---
    void ShowStatistics(loggerStruct *logger, QCustomPlot *plot, settingStruct *settings, int channel, bool replace);
    void RecalculateStatistics(loggerStruct *logger, QCustomPlot *plot, settingStruct *settings, int channel);

    // --- cursor and coordinates ---
    void UpdateCursor(QPoint position, QCustomPlot *plot, QList<loggerStruct> *loggers, QList<int> *selected,
                      settingStruct *settings);
    // Takes the tracer and the cursor text out of the widget.
    void RemoveCursor(QCustomPlot *plot);
    struct viewCoordinate {
        qint32 firstRecord;
        qint32 lowValue;
        qint32 lastRecord;
        qint32 highValue;
    };
    viewCoordinate GetCurrentViewCoordinate(const loggerStruct *logger) const;
    int GetMouseCoordinate(QPoint position, QCustomPlot *plot, loggerStruct *logger) const;
    int GetMouseCoordinateMultiLink(QPoint position, QCustomPlot *plot, loggerStruct *logger) const;

    // --- export and cursor-text sort ---
    // The graph as a 1024 x 768 JPEG, written atomically; false when it could
    // not be written (an old file stays as it was), with the system's reason
    // in *reason when the disk refused a step of the write.
    bool SaveJpg(QCustomPlot *plot, const QString &fileName, QString *reason = nullptr);
    static void SortByColumnDescending(QString *text, int column);
    // Puts the graph, on a white background, on the system clipboard.
    void Copy2Clipboard(QCustomPlot *plot);

    // --- annotations, zoom and keys ---
    // Places a new annotation, selected, at the clicked pixel.
    void AddAnnotation(QPoint position, QCustomPlot *plot, QList<loggerStruct> *loggers, QList<int> *selected,
                       settingStruct *settings);
    // Drags the annotation being edited to the mouse; false (and dragging and
    // zooming back on) when it is no longer selected.
    bool MoveAnnotation(QPoint position, QCustomPlot *plot);
    // True when an annotation is selected; m_annotationIndex then names the first.
    bool IsAnnotationEditable(QCustomPlot *plot);
    // Gives the annotation being typed into its text from before the typing.
    void RestoreAnnotationText(QCustomPlot *plot);
    // The annotations as a document keeps them: the one being typed into with
    // its text from before the typing, never a caret mark, and the keys in
    // the count of the zone the document's clock is set in.
    QList<graphAnnotation> ConfirmedAnnotations() const;
    // The document whose stored annotations this drawing placed, the one logger
    // it shows; null when it shows several or none.
    CLoggerDriver *AnnotationRecord() const;
    // One key of the in-place editor; true while the editing goes on.
    bool PlotKeyPressEvent(bool escapeCancels, QCustomPlot *plot, QKeyEvent *event);
    // Mouse dragging and wheel zooming, both on or both off.
    static void SetDragZoom(QCustomPlot *plot, bool on);
    // Before a wheel step: a selected axis zooms alone, else both.
    static void UpdateZoom(QCustomPlot *plot);

    // Channel (0 first, 1 second) that the statistics box shows.
    int StatisticsChannel() const { return m_statisticsChannel; }

    // Unit of humidity readings on the graph.
    static constexpr char HumidityUnit[] = "%R.H.";

    // Point size of the graph's title where the graph is wide enough for it.
    static constexpr int TitlePointSize = 24;
    // The most of a text from a file (a logger's note below the title, an
    // annotation) the graph shows.
    static constexpr int ShownTextLines = 4;
    static constexpr int ShownTextCharacters = 400;

    // Members, in the order of the builder's record.
    QCustomPlot *m_customPlot = nullptr;
    QCPItemTracer *m_tracer = nullptr;
    QCPTextElement *m_title = nullptr;
    QCPItemText *m_cursorText = nullptr;
    QCPAbstractItem *m_statisticsItems[7] = {};
    QCPItemRect *m_alarmBands[4] = {};
    QCPItemLine *m_alarmLines[4] = {};
    QCPItemLine *m_alarmLines2[4] = {};
    QCPItemRect *m_reassessmentStartRect = nullptr;
    QCPItemRect *m_reassessmentStopRect = nullptr;
    QCPGraph *m_graph1 = nullptr;
    QCPGraph *m_graph2 = nullptr;
    QColor m_palette[16];
    QCPItemLine *m_bookmarkLines[8] = {};
    QList<QCPItemRect *> m_tripRects;
    QList<QCPItemText *> m_annotations;
    // The whole text of each annotation of the document that shows only its
    // start: it is kept whole unless the user edits it.
    QHash<const QCPItemText *, QString> m_annotationWhole;
    qint32 m_annotationCursor = 0;
    qint32 m_annotationIndex = -1;
    QString m_annotationSavedText;
    // The annotation m_annotationSavedText belongs to, which a click on another
    // one may have deselected.
    QCPItemText *m_annotationSavedItem = nullptr;
    qint32 m_curveCount = 0;
    bool m_celsius = true;
    qint32 m_statisticsChannel = 0;
    // Visible area in plot coordinates, truncated: time at the left edge, value at
    // the top, time at the right edge, value at the bottom. Times are 64-bit.
    qint64 m_viewRect[4] = {0, 0, -1, -1};
    bool m_rangeChanged = false;
    bool m_statisticsDirty = false;
    qint32 m_selectedCount = 0;
    // An annotation change was confirmed (Return, Enter, Shift+Delete); the
    // window clears it when it asks for the copy into the document.
    bool m_annotationEdited = false;
    // The first logger's keys on the common time base; not empty while the
    // graph draws several loggers on it.
    QList<double> m_commonTimes;

    // The curves the cursor reads, in drawing order, with their logger's position
    // in the selection, their channel and what their readings are, taken from
    // the recording (never from the curve's translated name). Gap segments are
    // not among them.
    struct curveEntry {
        QCPGraph *graph;
        int position;
        int channel;
        bool humidity;
        bool temperature = true;
        QString unit;  // of the readings: °C or °F, %R.H., Lux
        // Readings at or below it mark a missing sample (display unit).
        double gapMark = -std::numeric_limits<double>::infinity();
    };
    QList<curveEntry> m_curves;
    // Index into m_curves of the curve nearest to the mouse at the last cursor update.
    int m_nearestCurve = 0;
    // The common time base was in use at the last drawing.
    bool m_commonTimeBase = false;
    // Set by the drawing that placed one logger's stored annotations.
    QPointer<CLoggerDriver> m_annotationRecord;
    // The first reading of the recording the document counts its keys from
    // (CLoggerDriver::AnnotationBase) and the zone they are
    // counted in (ConfiguredZone::KeyOnGraph): the annotations go back to the
    // document in the count they came in.
    QDateTime m_annotationAnchor;
    QString m_annotationZone;

protected slots:
    void PlotxAxisChanged(QCPRange range);
    void PlotyAxisChanged(QCPRange range);

private:
    // What is added to a logger's times to draw it on the common time base;
    // 0 without it.
    double CommonShift(const loggerStruct &logger) const;
    // Readings of this logger at or below it mark a sensor fault (display unit):
    // each logger by its own model, also beside others.
    double GapMarkOf(const loggerStruct &logger) const;
    // The record a curve's point under the cursor stands for; key and value
    // become that record's drawn time and reading.
    int ReadingAt(const loggerStruct &logger, const curveEntry &curve, double *key, double *value) const;
    // m_viewRect from an axis range.
    void TakeTimeView(const QCPRange &range);
    void TakeValueView(const QCPRange &range);
    void ReassessmentAreas(loggerStruct *logger, const QList<double> &keys, QCustomPlot *plot);
    // Statistics of the record with the unit and second-channel kind of the drawing.
    void RecalculateFor(loggerStruct *logger, const settingStruct &settings);
    QString StatisticsUnit(const loggerStruct &logger, int channel) const;
    // Sets the statistics labels side by side along the top of the plot, "Min:",
    // "Avg: ", "Max:", each after the one before it, clear of the legend and of
    // the plot's right edge: a label that does not fit goes to the next line.
    // Runs once the widget has laid out its axis rectangle and legend.
    void PlaceStatisticsLabels(QCustomPlot *plot);
    QMetaObject::Connection m_statisticsLayout;
};
