// A small uTote logger-side template with every field the logger fills in, in
// the forms the logger relies on, and the graph snippets that go with it.
#pragma once

#include "pdffieldcheck.h"
#include "utoteimage.h"

#include <QByteArray>
#include <QString>

namespace UToteTemplate {

struct LabelRow {
    const char *label;
    int position;
    int length;
};
// In the order the template draws them, row by row.
inline const LabelRow kLabels[] = {
    {"Total Records:", 614, 762},       {"Battery:", 616, 763},          {"Started by:", 618, 764},
    {"Stopped by:", 620, 765},          {"EH:", 622, 766},               {"H:", 624, 767},
    {"L:", 626, 768},                   {"EL:", 628, 769},               {"Maximum Temperature:", 630, 770},
    {"Minimum Temperature:", 632, 771}, {"Average Temperature:", 634, 772}, {"Mean Kinetic Temp:", 636, 773},
    {"Active Bookmarks:", 638, 774},    {"Trip Duration:", 640, 775},    {"Time within Spec:", 642, 776},
    {"Started Time:", 644, 777},        {"Stopped Time:", 646, 778},     {"Memory Used:", 648, 779},
    {"Status:", 752, 791},              {"File Created at:", 754, 792},  {"Sensor Serial:", 756, 793},
};

using PdfFieldCheck::kBar;
using PdfFieldCheck::kCurve;
using PdfFieldCheck::kMark;

struct Template {
    bool accented = false;  // "Battery:" written as "Batteri\351:"
    bool image = false;     // an image object, with an escape in its data, before the graph marks
    int curves = 2;
    int padTo = 0;

    QByteArray Build() const
    {
        QByteArray t = PdfFieldCheck::TemplateStart();
        int i = 0;
        for (const LabelRow &row : kLabels)
            t += PdfFieldCheck::LabelText(PdfFieldCheck::DrawnLabel(row.label, accented), 5 + i++);
        if (image)
            t += "ET\n2 0 obj << /Type /XObject /Subtype /Image >> stream\n(\\351\xE9\\374)\nendstream\nBT\n";
        t += PdfFieldCheck::GraphMarks() + PdfFieldCheck::AlarmLines();
        // Internal sensor, then the external probe, both from the same first point.
        for (int c = 0; c < curves; ++c)
            t += kCurve.toLatin1() + "260 " + QByteArray::number(410 + c) + " l\nS\n";
        t += PdfFieldCheck::TemplateEnd();
        if (padTo > t.size())
            t += QByteArray(padTo - t.size(), '\n');
        return t;
    }
};

// Hands the snippets to the driver as the template's graph box does.
inline void SetSnippets(CuTote *driver)
{
    driver->m_curveSnippet = kCurve;
    driver->m_histBarSnippet = kBar;
    driver->m_bookmarkSnippet = kMark;
}

}  // namespace UToteTemplate
