// The files automatic saving could not write while no audit trail was kept,
// one line each with its time, its logger and the reason, in a list on this
// computer: what a full disk or a missing home folder cost stays known after
// the window's message has gone and after the program has ended.
#pragma once

#include <QStringList>

class NotSavedList
{
public:
    // Keeps lines for the list and writes every line kept; lines the list
    // does not take now (its disk full too) wait for the next Write().
    void Add(const QStringList &lines);
    // Appends the kept lines to the list, oldest first, in one write in turn
    // with other programs; false, the lines kept, when the append fails.
    bool Write();
    bool Owed() const { return !m_owed.isEmpty(); }

    // The list's lines as they stand on disk; none when there is no list.
    static QStringList Lines();
    // Where the list is kept: the program's data folder on this computer.
    static QString Path();
    // The lines added since the list was last shown (the whole list when it
    // was never shown, or is no longer the list then shown), and in *mark
    // what RememberShown() keeps of the list as it stands.
    static QStringList NotShown(QByteArray *mark);
    // Keeps mark, the list as it was shown, in a small file beside it.
    static bool RememberShown(const QByteArray &mark);

private:
    QStringList m_owed;
};
