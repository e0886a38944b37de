// A left click into one section of a shown date-time editor, where a user's
// mouse puts the cursor: inside the section's digits, nothing selected.
#pragma once

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>

namespace SectionClick {

inline void Into(QDateTimeEdit *editor, QDateTimeEdit::Section section)
{
    auto *field = editor->findChild<QLineEdit *>();
    QVERIFY(field);
    // The section's first character: where the editor puts the cursor for it.
    editor->setCurrentSection(section);
    const int first = field->cursorPosition();
    field->deselect();
    field->setCursorPosition(first == 0 ? int(field->text().size()) : 0);
    const int y = field->height() / 2;
    int x = 0;
    while (x < field->width() && field->cursorPositionAt(QPoint(x, y)) != first + 1)
        ++x;
    QVERIFY2(x < field->width(), qPrintable(editor->objectName()));
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QCOMPARE(field->selectedText(), QString());
    QCOMPARE(int(editor->currentSection()), int(section));
}

}  // namespace SectionClick
