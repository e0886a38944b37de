// A small uTote logger-side template with every field the logger fills in, in
// the forms the logger relies on, and the graph snippets that go with it.
#pragma once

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

inline const QString kCurve = QStringLiteral("150 400 m\n251 400 l\n");
inline const QString kBar = QStringLiteral("500 300 -60 10 re\n");
inline const QString kMark = QStringLiteral("200 300 10 10");

struct Template {
    bool accented = false;  // "Battery:" written as "Batteri\351:"
    bool image = false;     // an image object, with an escape in its data, before the graph marks
    int curves = 2;
    int padTo = 0;

    QByteArray Build() const
    {
        QByteArray t = "%PDF-1.4\n1 0 obj\n<< /Length 0 >>\nstream\n";
        for (int k = 1; k <= 6; ++k)
            t += "0.99 0.99 0.99" + QByteArray::number(k) + " rg\n";
        t += "BT\n";
        int i = 0;
        for (const LabelRow &row : kLabels) {
            QByteArray label = row.label;
            if (accented && label == "Battery:")
                label = "Batteri\\351:";
            const int width = 5 + i++;
            t += "(" + label + ") Tj (xx" + QByteArray(width - 5, ' ') + QByteArray::number(width).rightJustified(3, '0')
                + ") Tj\n";
        }
        if (image)
            t += "ET\n2 0 obj << /Type /XObject /Subtype /Image >> stream\n(\\351\xE9\\374)\nendstream\nBT\n";
        for (const char *axis : {"GD", "GT"})
            for (int k = 0; k <= 0xC; ++k)
                t += QByteArray("(") + axis + QByteArray::number(k, 16).toUpper() + "xx008) Tj\n";
        for (int k = 0; k <= 0xC; ++k)
            t += "(GY" + QByteArray::number(k, 16).toUpper() + ") Tj\n";
        t += "(HMax.000011) Tj\n(HRange......00017) Tj\n(ALR05) Tj\nET\n";
        for (int k = 1; k <= 4; ++k)
            t += "150 " + QByteArray::number(400 - k) + " m 300 " + QByteArray::number(400 - k) + " l S\n";
        // Internal sensor, then the external probe, both from the same first point.
        for (int c = 0; c < curves; ++c)
            t += kCurve.toLatin1() + "260 " + QByteArray::number(410 + c) + " l\nS\n";
        t += kBar.toLatin1() + kMark.toLatin1() + " re f\nendstream\nendobj\n%%EOF\n";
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
