// Profile identifiers: the text of a configuration profile that a logger keeps
// in its header.
#pragma once

#include <QString>

// The longest name shown for a profile (in the preferences' list and the main
// window's combo) or under a template button: a longer one, from a file or a
// store edited by hand, is cut there; each of its fields takes no more.
constexpr int LongestShownName = 256;

// The bytes of UTF-8 text a logger's profile identifier field keeps (a zero
// byte follows them).
constexpr int ProfileIdBytes = 7;

// A profile identifier as a logger keeps it: whole characters up to
// ProfileIdBytes bytes of UTF-8, the first one that does not fit and all after
// it left off. The field ends at its first zero byte, so a zero character ends
// the identifier too.
inline QString FitProfileId(const QString &id)
{
    QString kept;
    int bytes = 0;
    for (const uint code : id.toUcs4()) {
        if (code == 0)
            break;
        const char32_t character = code;
        const QString letter = QString::fromUcs4(&character, 1);
        bytes += int(letter.toUtf8().size());
        if (bytes > ProfileIdBytes)
            break;
        kept += letter;
    }
    return kept;
}
