// Layout in every interface language: the main window (each page, inner page
// and the dock) and each dialog, built with the language's translation, give
// every label, button, check box, radio button, group box title and tab at
// least the width of its text.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "app/startup.h"
#include "dialogscenes.h"
#include "kit/catalogue.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtMath>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>
#include <QVBoxLayout>
#include <algorithm>

using namespace WindowFixture;

namespace {

// Gives the text as drawn, without mnemonic marks. The first replacement drops each ampersand not
// followed by another, the second folds the pairs that remain: "&Sampling" becomes "Sampling", "A
// && B" keeps one ampersand, and "&&&" goes to "&&" and then "&".
QString Shown(const QString &text)
{
    QString shown = text;
    shown.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Widest line of a plain text.
int TextWidth(const QFontMetrics &metrics, const QString &text)
{
    // Starting at zero makes an empty text need no width, so an empty string never counts as too
    // wide.
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = qMax(width, metrics.horizontalAdvance(line));
    return width;
}

// Chooses the measure the way the label draws itself. An AutoText label counts as rich only if its
// text looks like markup. In a plain label an ampersand marks a mnemonic only when a buddy is set;
// without one it is drawn, so its width must count.
int LabelTextWidth(const QLabel *label)
{
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return TextWidth(label->fontMetrics(), label->buddy() ? Shown(label->text()) : label->text());
    // The label lays rich text out in a document without margin.
    QTextDocument document;
    // The document starts with the application's font and a margin of its own. Without the label's
    // font and a zero margin, the result would not be comparable with the label's contents width.
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    // The ideal width is fractional; rounding up keeps a label that is short by part of a pixel
    // from passing, so 100.2 needs 101.
    return qCeil(document.idealWidth());
}

// Falls back to the class name, so that a widget without an object name can still be told apart in
// a report.
QString Name(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// "name: width w, text needs n" for every shown widget of top narrower than its text.
QStringList NarrowWidgets(QWidget *top)
{
    QStringList narrow;
    // A width equal to the need passes; only a smaller one adds a line. The lambda holds narrow by
    // reference, so the branches below all append to the one list that is returned.
    auto check = [&narrow](const QWidget *widget, const QString &text, int width, int needed) {
        if (width < needed)
            narrow << QStringLiteral("%1 \"%2\": width %3, text needs %4").arg(Name(widget), text).arg(width).arg(needed);
    };
    const auto widgets = top->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Widgets on a tab page that is not in front fail this test, which is why
        // NarrowOnEveryPage brings each page forward and calls this function again.
        if (!widget->isVisibleTo(top))
            continue;
        QStyle *style = widget->style();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A wrapping label can break its text over several lines, so its one-line width says
            // nothing about whether the text fits.
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            // The contents rectangle already excludes the frame; the margin lies on both sides of
            // the text. A negative indent means "not set" and is taken as 0: contents 120, margin
            // 2 and indent -1 leave 116.
            const int width = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
            check(label, label->text(), width, LabelTextWidth(label));
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            // The frame counts on both sides, the style's button margin once. With text 80, a
            // 16-pixel icon (20 with its gap), margin 6 and frame 2 the button needs 80 + 20 + 6 +
            // 4 = 110; at 109 it is named.
            const int needed = TextWidth(button->fontMetrics(), Shown(button->text())) + icon
                               + style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
                               + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
            check(button, button->text(), button->width(), needed);
        } else if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            // The cast is sound because the condition has just established one of two classes that
            // both derive from QAbstractButton.
            auto *box = static_cast<QAbstractButton *>(widget);
            if (box->text().isEmpty())
                continue;
            // Radio buttons and check boxes have separate style metrics for the indicator and its
            // gap, so the kind must be known before the sum is made.
            const bool radio = qobject_cast<QRadioButton *>(widget);
            QStyleOptionButton option;
            option.initFrom(box);
            const int icon = box->icon().isNull() ? 0 : box->iconSize().width() + 4;
            const int needed =
                style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, box)
                + style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                     &option, box)
                + icon + TextWidth(box->fontMetrics(), Shown(box->text()));
            check(box, box->text(), box->width(), needed);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            if (group->title().isEmpty())
                continue;
            // The style computes the title's rectangle from this option alone, so whatever moves
            // the title (text, alignment, check box, flat frame) has to be filled in before
            // subControlRect is called.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.lineWidth = 1;
            option.midLineWidth = 0;
            option.textAlignment = group->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (group->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            option.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
            const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            // The room runs from the title's left edge to the right edge of the box: a box 200
            // wide with its title at x = 9 has 191 for the text.
            check(group, group->title(), group->width() - title.x(), title.width());
        } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            // A QTabWidget is not matched itself; its inner bar is found as a child and measured
            // here. Each tab is compared by its own rectangle, because one tab can be too narrow
            // while the bar as a whole has room.
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                QStyleOptionTab option;
                option.initFrom(bar);
                const int needed = TextWidth(bar->fontMetrics(), Shown(bar->tabText(i)))
                                   + style->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, bar)
                                   + (bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width() + 4);
                check(bar, bar->tabText(i), bar->tabRect(i).width(), needed);
            }
        }
    }
    return narrow;
}

// Shows top and every page of its tab widgets, one after the other, and
// collects the narrow widgets of each view.
QStringList NarrowOnEveryPage(QWidget *top)
{
    QStringList narrow;
    top->show();
    // A window that never appears returns a line of its own, so the caller's check for an empty
    // list fails instead of passing with nothing measured.
    if (!QTest::qWaitForWindowExposed(top))
        return {QStringLiteral("%1 was not shown").arg(Name(top))};
    auto look = [&narrow, top](const QString &where) {
        // A page shown for the first time lays its widgets out in posted events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Runs after the layout requests, so that events raised by the new geometry are handled
        // too before widths are read.
        QCoreApplication::processEvents();
        for (const QString &line : NarrowWidgets(top)) {
            if (!narrow.contains(where + line))
                narrow << where + line;
        }
    };
    // The view as first shown is measured before any page is switched; for a window without tab
    // widgets it is the only one.
    look(QStringLiteral("%1: ").arg(Name(top)));
    const auto tabWidgets = top->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabWidgets) {
        for (int i = 0; i < tabs->count(); ++i) {
            DialogScenes::ShowTabPage(tabs, i);
            // Asked after the page switch: a tab widget still hidden by one of its parents has no
            // view to measure.
            if (tabs->isVisibleTo(top))
                look(QStringLiteral("%1/%2: ").arg(Name(top), Name(tabs->widget(i))));
        }
    }
    // The same line found on several pages is one fault.
    QStringList unique;
    for (const QString &line : narrow) {
        // Cuts the view's prefix at the first ": ", leaving name, text and both widths.
        // "Main/pageA: m_label..." and "Main/pageB: m_label..." thus match and the first is kept,
        // while the same widget with another width on another page stays as a separate line.
        const QString fault = line.section(QStringLiteral(": "), 1);
        if (!std::any_of(unique.cbegin(), unique.cend(),
                         [&fault](const QString &seen) { return seen.section(QStringLiteral(": "), 1) == fault; }))
            unique << line;
    }
    return unique;
}

}  // namespace

// The first test proves the measure on single probe widgets; the second applies it to the real
// windows. Both rely on NarrowWidgets, so a failure in the first makes the results of the second
// meaningless.
class TestLayoutLanguages : public QObject
{
    Q_OBJECT

private:
    // Held by the fixture rather than the test function, because a failed check returns early and
    // cleanup must still destroy the window.
    std::unique_ptr<MainWindow> m_window;
    QTranslator m_translator;
    // True only when the catalogue was both loaded and installed; cleanup uses it to decide on
    // removal, and layout to tell a failed load from a language that has no catalogue.
    bool m_installed = false;

    // Installs the translation of index; the reason to skip the row while its
    // catalogue is still being written, else an empty text.
    QString UseLanguage(int index)
    {
        // An index without a resource is the language of the source texts: nothing is installed
        // and nothing is skipped.
        if (LanguageResource(index).isEmpty())
            return QString();
        // A catalogue that cannot be read gives no reason to skip. It leaves m_installed false,
        // and the check in layout then fails the row.
        const TestKit::Catalogue catalogue = TestKit::ReadCatalogue(LanguageResource(index));
        if (!catalogue.error.isEmpty())
            return QString();  // the load below fails the row
        if (catalogue.Unfinished() > 0)
            return catalogue.UnfinishedNote();
        m_installed = LoadTranslation(&m_translator, index) && QCoreApplication::installTranslator(&m_translator);
        return QString();
    }

private slots:
    void cleanup()
    {
        // The window goes first, because removing a translator sends a language change to the
        // widgets that still exist. The translator must be out before the next row loads another
        // catalogue into the same object.
        m_window.reset();
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }

    // The measure itself: a widget held narrower than its text is named, one
    // given its width is not.
    void narrowWidgetsAreNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // Seven kinds with two texts each give fourteen rows.
        for (const char *kind : {"label", "rich label", "button", "check box", "radio button", "group box", "tab"}) {
            QTest::addRow("%s", kind) << QString::fromLatin1(kind)
                                      << QStringLiteral("Start delay before the first reading (hh:mm):");
            QTest::addRow("%s with mnemonic", kind) << QString::fromLatin1(kind) << QStringLiteral("&Sampling interval:");
        }
    }

    void narrowWidgetsAreNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        // The roomy pass comes first, then the squeezed one. The top widget is local to the loop
        // body, so each pass starts with a new probe and deletes the old one with its parent.
        for (bool squeezed : {false, true}) {
            QWidget top;
            auto *layout = new QVBoxLayout(&top);
            QWidget *widget = nullptr;
            if (kind == QLatin1String("label") || kind == QLatin1String("rich label")) {
                // The bold tags make the automatic text format see markup, which sends this label
                // through the document measure instead of the font metrics.
                auto *label = new QLabel(kind == QLatin1String("label") ? text : QStringLiteral("<b>%1</b>").arg(text));
                widget = label;
            } else if (kind == QLatin1String("button")) {
                widget = new QPushButton(text);
            } else if (kind == QLatin1String("check box")) {
                widget = new QCheckBox(text);
            } else if (kind == QLatin1String("radio button")) {
                widget = new QRadioButton(text);
            } else if (kind == QLatin1String("group box")) {
                widget = new QGroupBox(text);
            } else {
                auto *tabs = new QTabWidget;
                // Tabs that shrink with their bar instead of scrolling.
                tabs->setElideMode(Qt::ElideRight);
                tabs->setUsesScrollButtons(false);
                tabs->addTab(new QWidget, text);
                tabs->addTab(new QWidget, QStringLiteral("Graph"));
                widget = tabs;
            }
            widget->setObjectName(QStringLiteral("m_probe"));
            layout->addWidget(widget);
            layout->addStretch();
            // Half the text's own width is too little for any kind, whatever its style adds: a
            // text of 260 is held at 130.
            if (squeezed)
                widget->setFixedWidth(widget->fontMetrics().horizontalAdvance(text) / 2);
            top.show();
            QVERIFY(QTest::qWaitForWindowExposed(&top));
            const QStringList narrow = NarrowWidgets(&top);
            // One comparison covers both passes: the list must be empty when not squeezed and
            // filled when squeezed.
            QVERIFY2(narrow.isEmpty() != squeezed, qPrintable(narrow.join(QLatin1Char('\n'))));
            if (squeezed)
                QVERIFY2(narrow.first().contains(text), qPrintable(narrow.first()));
        }
    }

    void layout_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("scene");
        const QStringList scenes = QStringList{QStringLiteral("main window")} + DialogScenes::Names();
        // Twelve indexes, 0 to 11, are crossed with the main window and every dialog scene.
        for (int index = 0; index <= 11; ++index) {
            const QString resource = LanguageResource(index);
            // Keeps all that follows the first underscore of the file name, so a base name ending
            // in "_pt_BR" gives "pt_BR" and not just "pt".
            const QString language = resource.isEmpty() ? QStringLiteral("English") : QFileInfo(resource).completeBaseName().section(QLatin1Char('_'), 1);
            for (const QString &scene : scenes)
                QTest::addRow("%s %s", qPrintable(language), qPrintable(scene)) << index << scene;
        }
    }

    void layout()
    {
        QFETCH(int, language);
        QFETCH(QString, scene);
        const QString unfinished = UseLanguage(language);
        if (!unfinished.isEmpty())
            QSKIP(qPrintable(unfinished));
        // Passes without an installed translator only for the index that has no catalogue, so a
        // failed load cannot be measured as if it were translated.
        QVERIFY(m_installed || LanguageResource(language).isEmpty());

        // Built only after UseLanguage, since texts are translated as the widgets are created.
        m_window = MakeWindow();
        MainWindow *window = m_window.get();
        CMainApp *app = window->m_mainApp;
        QStringList narrow;
        if (scene == QLatin1String("main window")) {
            // Every page the window can show, the ones these settings leave out
            // too, with the dock and its status panel.
            QTabWidget *tabs = window->ui->m_tabWidget;
            // A page absent from the tab widget has index -1 and is added back. Its tab then
            // carries the object name, which is the same in every language.
            for (QWidget *page : {window->ui->m_tabTemplate, window->ui->m_tabUserAdmin}) {
                if (tabs->indexOf(page) < 0)
                    tabs->addTab(page, page->objectName());
            }
            tabs->setTabVisible(tabs->indexOf(window->ui->m_tabInventory), true);
            app->m_settings.apparenceConfFrame = 1;
            window->UpdateDeviceList();
            window->resize(1000, 800);
            narrow = NarrowOnEveryPage(window);
        } else {
            // The scene is local and ends with this block, before cleanup destroys the window it
            // was made with. An unknown scene gives null and fails the row.
            const std::unique_ptr<DialogScenes::Scene> dialog = DialogScenes::Make(scene, window);
            QVERIFY(dialog);
            narrow = NarrowOnEveryPage(dialog->dialog.get());
        }
        QVERIFY2(narrow.isEmpty(), qPrintable(QStringLiteral("\n") + narrow.join(QLatin1Char('\n'))));
    }
};

VEXLO_TEST_MAIN(TestLayoutLanguages)
#include "tst_layoutlanguages.moc"
