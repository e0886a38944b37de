// Stored form of user passwords: PBKDF2-HMAC-SHA256 with a random salt per
// user, kept as one text so that it fits the users file's password field:
// "$pbkdf2-sha256$<iterations>$<salt, Base64>$<key, Base64>".
// Older users files hold the password itself; such a text is recognised by
// the missing marker and is replaced by a hash at the next login, as is a
// hash made with fewer iterations than new hashes get.
#pragma once

#include <QString>

#include <functional>

namespace PasswordHash {

// Work factor of new hashes in the program: 120000 rounds, one check about a
// fifth of a second; 600000 rounds took more than a second per login.
int DefaultIterations();
// Largest work factor a stored hash may name, ten times DefaultIterations():
// a text that asks for more is a damaged record and matches nothing, rather
// than stalling the login.
int MaxIterations();

// The marker every stored hash begins with.
QString Marker();
// A new salted hash of the password; empty for an empty password (no password set).
QString Make(const QString &password);
// True when the stored text is a hash made by Make.
bool IsHash(const QString &stored);
// False for a hash whose work factor is missing or lies outside 1 to
// MaxIterations(): a users file holding one is damaged. Empty texts and
// legacy clear texts are acceptable.
bool IsAcceptable(const QString &stored);
// Does the password match the stored text (a hash, or a legacy clear text).
// An empty stored text matches only the empty password; a hash whose work
// factor lies outside 1 to MaxIterations() matches nothing.
bool Matches(const QString &stored, const QString &password);
// True when a matching stored text should be made again at the current work
// factor: a legacy clear text, or a hash with fewer iterations. Never true
// for an empty text.
bool NeedsUpgrade(const QString &stored);

// How many keys the calling thread has derived so far (each one is a hash at
// its full work factor): what a login or a save costs the window's thread.
quint64 DerivationsOnThisThread();

// Runs work, which derives keys, on a thread of its own and returns once it has
// ended. Meanwhile the calling thread's event loop keeps its timers and
// repaints going but holds the user's input back until the work has ended:
// each key takes a fifth of a second on purpose, and a login or a password
// change derives several. work gets copies of what it reads and touches
// nothing the calling thread may change meanwhile.
void RunBeside(const std::function<void()> &work);
// True while the calling thread waits in RunBeside: what its timers run
// meanwhile must not end the session or the users' state the waiting action
// goes on from (a logout waits for it).
bool IsWaiting();

// Work factor of new hashes: DefaultIterations() unless tests lower it to
// keep runs short.
int Iterations();
void SetIterations(int iterations);

}  // namespace PasswordHash
