// Stored form of user passwords: PBKDF2-SHA256 with a random salt per user,
// kept as one text so that it fits the users file's password field:
// "$pbkdf2-sha256$<iterations>$<salt, Base64>$<key, Base64>".
// Older users files hold the password itself; such a text is recognised by
// the missing marker and is replaced by a hash at the next login.
#pragma once

#include <QString>

namespace PasswordHash {

// The marker every stored hash begins with.
QString Marker();
// A new salted hash of the password; empty for an empty password (no password set).
QString Make(const QString &password);
// True when the stored text is a hash made by Make.
bool IsHash(const QString &stored);
// Does the password match the stored text (a hash, or a legacy clear text).
// An empty stored text matches only the empty password.
bool Matches(const QString &stored, const QString &password);

// Work factor of new hashes; tests lower it to keep runs short.
int Iterations();
void SetIterations(int iterations);

}  // namespace PasswordHash
