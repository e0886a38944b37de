// The form a text takes in an entry of the audit trail.
#pragma once

#include <QString>

// Texts from users and loggers go into the trail verbatim except for line
// breaks, other control characters and formatting characters: those are
// written as escapes, so that no text can start a line of its own that reads
// like an entry header, nor be shown reordered or with characters unseen (a
// bidirectional override, a zero-width space). A backslash stays as it is:
// file paths in the entries must read as typed.
QString EscapeAuditText(const QString &text);
