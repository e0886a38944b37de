// The graph builder's annotations, keys, zoom switches and clipboard picture on
// a real plotting widget.
#include "kit/testmain.h"
#include "plotfixture.h"

#include "views/cplot.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>

using namespace PlotFixture;

// Sends clicks, keys and switches to a CPlot working on a real QCustomPlot and checks the
// annotation items, the interaction flags and the clipboard. init() builds a fresh widget, record
// and plot for each test and data row, so no selection or text carries over. Most annotation tests
// place an annotation through PixelOf() and AddAnnotation(), feed it keys with Press(), then read
// the item's text, its selection and the plot's own fields. Throughout, the result of a key press
// is taken as "the edit goes on", and the item's text contains the caret as a bar while it does.
class TestPlotAnnotation : public QObject
{
    Q_OBJECT

private:
    // Declared before the plot, so that member destruction, which runs in reverse, would also take
    // the plot down first, as cleanup() does.
    std::unique_ptr<QCustomPlot> m_widget;
    QList<loggerStruct> m_loggers;
    QList<int> m_selected;
    settingStruct m_settings;
    std::unique_ptr<CPlot> m_plot;

    QCustomPlot *Widget() { return m_widget.get(); }
    // Works only once the widget has been laid out, because coordToPixel() uses the current axis
    // rect and range. Rounding to whole pixels moves the point by up to half a pixel, so tests
    // compare positions with a tolerance.
    QPoint PixelOf(double key, double value)
    {
        return QPoint(qRound(Widget()->xAxis->coordToPixel(key)), qRound(Widget()->yAxis->coordToPixel(value)));
    }
    // One token of a key script: a single character is typed; the names stand
    // for keys without text; "Sel" selects the first annotation again.
    bool Press(const QString &token)
    {
        static const QHash<QString, int> keys{{"Ret", Qt::Key_Return}, {"Ent", Qt::Key_Enter},
                                              {"Esc", Qt::Key_Escape}, {"Left", Qt::Key_Left},
                                              {"Right", Qt::Key_Right}, {"Bsp", Qt::Key_Backspace},
                                              {"Del", Qt::Key_Delete}, {"SDel", Qt::Key_Delete}};
        // Sets the selection directly in place of a mouse click. An annotation must exist, since
        // first() may not be called on an empty list; after "SDel" this token can't be used.
        if (token == QLatin1String("Sel")) {
            m_plot->m_annotations.first()->setSelected(true);
            return true;
        }
        const Qt::KeyboardModifiers mods = token == QLatin1String("SDel") ? Qt::ShiftModifier : Qt::NoModifier;
        // 0 means the token isn't a named key and is to be typed.
        const int key = keys.value(token, 0);
        // "a" becomes key code A with the text "a", while "Ret" becomes Key_Return with no text.
        // The token must not be empty because of at(0), so a script may not contain two spaces in
        // a row.
        QKeyEvent event(QEvent::KeyPress, key ? key : int(token.at(0).toUpper().unicode()), mods,
                        key ? QString() : token);
        return m_plot->PlotKeyPressEvent(true, Widget(), &event);
    }

private slots:
    void init()
    {
        m_widget = std::make_unique<QCustomPlot>();
        m_widget->resize(900, 600);
        m_settings = Settings();
        m_loggers = {Q4LcdRecord({20.0, 21.0, 22.5, 21.5})};
        m_selected = {0};
        m_plot = std::make_unique<CPlot>();
        m_plot->UpdatePlot(&m_loggers, &m_selected, Widget(), &m_settings, true, false);
        // The replot lays out the axis rect at the new widget size; the pixel positions the tests
        // calculate depend on it.
        Widget()->replot();
    }
    void cleanup()
    {
        // The plot goes before the widget: the items in its annotation list belong to the
        // QCustomPlot, which deletes them with itself.
        m_plot.reset();
        m_widget.reset();
    }

    void placedAtTheClickedPoint()
    {
        const QPoint click = PixelOf(kStart + 60, 21.0);
        m_plot->AddAnnotation(click, Widget(), &m_loggers, &m_selected, &m_settings);
        QCOMPARE(m_plot->m_annotations.size(), 1);
        QCPItemText *item = m_plot->m_annotations.first();
        QCOMPARE(item->text(), QStringLiteral(">--TEXT--<"));
        QVERIFY(item->selected());
        QCOMPARE(item->font().family(), QStringLiteral("Helvetica"));
        QCOMPARE(item->font().pointSize(), 16);
        QCOMPARE(item->brush().color(), m_settings.backgroundColor);
        // Plot coordinates tie the text to a time and a value, so it moves with the data when the
        // range changes.
        QCOMPARE(item->position->type(), QCPItemPosition::ptPlotCoords);
        QVERIFY(qAbs(item->position->key() - (kStart + 60)) < 2);
        QVERIFY(qAbs(item->position->value() - 21.0) < 0.5);
        // The placeholder has 10 characters, so the caret starts behind the last one.
        QCOMPARE(m_plot->m_annotationCursor, 10);
        QVERIFY(Widget()->interactions().testFlag(QCP::iSelectItems));
        QVERIFY(m_plot->IsAnnotationEditable(Widget()));
        QCOMPARE(m_plot->m_annotationIndex, 0);
    }

    // A script is a list of Press() tokens separated by single spaces. The bar in the expected
    // text marks the caret and is there only in the rows that are still editing.
    void keys_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("editing");
        QTest::newRow("placeholder goes at the first key") << "a b c" << "abc|" << true;
        QTest::newRow("Return keeps the text") << "a b c Ret" << "abc" << false;
        QTest::newRow("Enter keeps the text") << "a Ent" << "a" << false;
        QTest::newRow("Escape gives back the placeholder") << "a Esc" << ">--TEXT--<" << false;
        // Return confirms "abc", the second selection starts a new edit, and Escape drops only x
        // and y, not the text confirmed before.
        QTest::newRow("Escape gives back the confirmed text") << "a b c Ret Sel x y Esc" << "abc" << false;
        QTest::newRow("second edit appends at the end") << "a b Ret Sel c" << "abc|" << true;
        QTest::newRow("Right at the end appends directly") << "a b Right c" << "abc|" << true;
        // "ab|" becomes "a|b" with Left, and the c goes in at the caret: "ac|b".
        QTest::newRow("Left inserts before") << "a b Left c" << "ac|b" << true;
        // The bar is the caret's own sign inside the text, so a typed one would be mistaken for
        // it.
        QTest::newRow("caret mark typed is dropped") << "a | b" << "ab|" << true;
        QTest::newRow("Backspace at the start") << "a Left Bsp" << "|a" << true;
        QTest::newRow("Backspace at the end") << "a b Bsp" << "a|" << true;
        QTest::newRow("Delete at the end") << "a b Del" << "ab|" << true;
        // Two Lefts lead from "ab|" to "|ab"; Delete then takes the character behind the caret,
        // the a.
        QTest::newRow("Delete at the start") << "a b Left Left Del" << "|b" << true;
        // The second and third Left have no effect, so b lands before a and the caret stays
        // between them.
        QTest::newRow("Left stops at the start") << "a Left Left Left b" << "b|a" << true;
    }
    void keys()
    {
        QFETCH(QString, script);
        QFETCH(QString, shown);
        QFETCH(bool, editing);
        m_plot->AddAnnotation(PixelOf(kStart + 60, 21.0), Widget(), &m_loggers, &m_selected, &m_settings);
        bool result = true;
        for (const QString &token : script.split(QLatin1Char(' ')))
            result = Press(token);
        QCOMPARE(m_plot->m_annotations.first()->text(), shown);
        // Only the answer to the last key is left in result; those of earlier keys are
        // overwritten.
        QCOMPARE(result, editing);
        QCOMPARE(m_plot->m_annotations.first()->selected(), editing);
        // The flag outlasts the edit that set it: in the script with Ret, Sel and Esc it is still
        // expected to be true, although the last edit was given up.
        QCOMPARE(m_plot->m_annotationEdited, script.contains(QLatin1String("Ret")) || script.contains("Ent"));
        // Ending an edit by Return, Enter or Escape must hand the mouse back to dragging and
        // zooming the graph.
        if (!editing)
            QVERIFY(Widget()->interactions().testFlag(QCP::iRangeDrag) &&
                    Widget()->interactions().testFlag(QCP::iRangeZoom));
    }

    void shiftDeleteRemovesTheAnnotation()
    {
        m_plot->AddAnnotation(PixelOf(kStart + 60, 21.0), Widget(), &m_loggers, &m_selected, &m_settings);
        // Counted after the annotation was added, so the check for one item less holds however
        // many other items the graph has put on the widget. It proves that the item left the
        // widget and not just the plot's list.
        const int items = Widget()->itemCount();
        QVERIFY(Press("a"));
        QVERIFY(!Press("SDel"));
        QVERIFY(m_plot->m_annotations.isEmpty());
        QCOMPARE(Widget()->itemCount(), items - 1);
        QCOMPARE(m_plot->m_annotationIndex, -1);
        // Later keys do nothing.
        QVERIFY(!Press("b"));
        QVERIFY(!Press("Del"));
    }

    void clickElsewhereRestoresUnconfirmedText()
    {
        m_plot->AddAnnotation(PixelOf(kStart + 60, 21.0), Widget(), &m_loggers, &m_selected, &m_settings);
        Press("a");
        Press("Ret");
        Press("Sel");
        Press("z");
        // Deselecting stands for the click elsewhere. At this point "a" is confirmed and z has
        // been typed in a second edit, so the restore must bring back "a".
        m_plot->m_annotations.first()->setSelected(false);
        m_plot->RestoreAnnotationText(Widget());
        QCOMPARE(m_plot->m_annotations.first()->text(), QStringLiteral("a"));
        // With the saved text emptied, the second call below finds nothing to put back and must
        // leave "kept" alone.
        QVERIFY(m_plot->m_annotationSavedText.isEmpty());
        // Nothing to restore a second time.
        m_plot->m_annotations.first()->setText(QStringLiteral("kept"));
        m_plot->RestoreAnnotationText(Widget());
        QCOMPARE(m_plot->m_annotations.first()->text(), QStringLiteral("kept"));
    }

    void moveFollowsTheMouseWhileSelected()
    {
        m_plot->AddAnnotation(PixelOf(kStart + 60, 21.0), Widget(), &m_loggers, &m_selected, &m_settings);
        // Asked before the move, in the order a press on the annotation comes before the drag.
        QVERIFY(m_plot->IsAnnotationEditable(Widget()));
        QVERIFY(m_plot->MoveAnnotation(PixelOf(kStart + 120, 22.0), Widget()));
        QCPItemText *item = m_plot->m_annotations.first();
        QVERIFY(qAbs(item->position->key() - (kStart + 120)) < 2);
        QVERIFY(qAbs(item->position->value() - 22.0) < 0.5);
        // While the annotation is dragged the graph must not pan or zoom under it.
        QVERIFY(!Widget()->interactions().testFlag(QCP::iRangeDrag));
        QVERIFY(!Widget()->interactions().testFlag(QCP::iRangeZoom));
        item->setSelected(false);
        // Once deselected, a move is refused: the position stays at kStart + 120 and dragging and
        // zooming are switched on again.
        QVERIFY(!m_plot->MoveAnnotation(PixelOf(kStart, 20.0), Widget()));
        QVERIFY(qAbs(item->position->key() - (kStart + 120)) < 2);
        QVERIFY(Widget()->interactions().testFlag(QCP::iRangeDrag));
        QVERIFY(Widget()->interactions().testFlag(QCP::iRangeZoom));
    }

    // Annotations a document brings, one of them megabytes long: the graph
    // draws its start at once, and what the graph gives back to be stored is
    // the whole text, until the user edits the annotation.
    void aLongAnnotationIsDrawnByItsStart()
    {
        // Ten characters times 800000 makes eight million.
        const QString whole = QStringLiteral("note line\n").repeated(800000);
        m_loggers = {Record({20.0, 21.0, 22.5, 21.5}, LoggerType::q4LcdMu)};
        std::shared_ptr<DriverDouble> driver = Attach(&m_loggers[0]);
        // Given to the driver before the new plot is built and updated, because the plot takes its
        // annotations over from there.
        driver->m_annotations = {{whole, kStart + 60, 21.0}, {QStringLiteral("short"), kStart + 120, 22.0}};
        QElapsedTimer took;
        took.start();
        m_plot = std::make_unique<CPlot>();
        m_plot->UpdatePlot(&m_loggers, &m_selected, Widget(), &m_settings, true, false);
        Widget()->replot();
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(m_plot->m_annotations.size(), 2);
        const QString shown = m_plot->m_annotations.first()->text();
        // Four lines of nine characters and three line breaks make 39 characters; the ellipsis is
        // the fortieth.
        QCOMPARE(shown, QStringLiteral("note line\nnote line\nnote line\nnote line") + QChar(0x2026));
        QCOMPARE(m_plot->m_annotations.last()->text(), QStringLiteral("short"));
        QList<graphAnnotation> kept = m_plot->ConfirmedAnnotations();
        QCOMPARE(kept.size(), 2);
        QVERIFY(kept.first().text == whole);
        QCOMPARE(kept.last().text, QStringLiteral("short"));
        // Edited, it is the text the user made of what was shown.
        m_plot->m_annotations.first()->setSelected(true);
        QVERIFY(Press(QStringLiteral("X")));
        QVERIFY(!Press(QStringLiteral("Ret")));  // the edit ends
        kept = m_plot->ConfirmedAnnotations();
        // Once edited, the shortened text replaces the long one for good, with the ellipsis as an
        // ordinary character before the X.
        QCOMPARE(kept.first().text, shown + QStringLiteral("X"));
    }

    void wheelZoomsTheSelectedAxis_data()
    {
        QTest::addColumn<int>("selectedAxis");  // 0 none, 1 x, 2 y
        QTest::addColumn<int>("orientations");
        QTest::newRow("none: both") << 0 << int(Qt::Horizontal | Qt::Vertical);
        QTest::newRow("x axis: time only") << 1 << int(Qt::Horizontal);
        QTest::newRow("y axis: values only") << 2 << int(Qt::Vertical);
    }
    // With selectedAxis 0 neither axis is selected, and zooming must then work in both directions.
    void wheelZoomsTheSelectedAxis()
    {
        QFETCH(int, selectedAxis);
        QFETCH(int, orientations);
        if (selectedAxis == 1)
            Widget()->xAxis->setSelectedParts(QCPAxis::spAxis);
        if (selectedAxis == 2)
            Widget()->yAxis->setSelectedParts(QCPAxis::spAxis);
        CPlot::UpdateZoom(Widget());
        QCOMPARE(int(Widget()->axisRect()->rangeZoom()), orientations);
    }

    void dragAndZoomSwitchTogether()
    {
        CPlot::SetDragZoom(Widget(), false);
        QVERIFY(!Widget()->interactions().testFlag(QCP::iRangeDrag));
        QVERIFY(!Widget()->interactions().testFlag(QCP::iRangeZoom));
        // Switching off drag and zoom must clear just these two flags and leave the other
        // interactions as they were.
        QVERIFY(Widget()->interactions().testFlag(QCP::iSelectAxes));
        CPlot::SetDragZoom(Widget(), true);
        QVERIFY(Widget()->interactions().testFlag(QCP::iRangeDrag));
        QVERIFY(Widget()->interactions().testFlag(QCP::iRangeZoom));
    }

    void clipboardGetsTheGraphOnWhite()
    {
        // Emptied first, so that a picture left from earlier can't make the test pass.
        QGuiApplication::clipboard()->clear();
        m_plot->Copy2Clipboard(Widget());
        const QPixmap pixmap = QGuiApplication::clipboard()->pixmap();
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), Widget()->size());
        // Active and inactive windows take their colours from separate palette groups, so both
        // must be white for the background not to depend on the focus.
        QCOMPARE(Widget()->palette().brush(QPalette::Active, QPalette::Window).color(), QColor(Qt::white));
        QCOMPARE(Widget()->palette().brush(QPalette::Inactive, QPalette::Window).color(), QColor(Qt::white));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
VEXLO_TEST_MAIN(TestPlotAnnotation)
#include "tst_plotannotation.moc"
