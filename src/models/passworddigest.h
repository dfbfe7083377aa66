#pragma once

#include <QString>

// Method passwords are kept as a salted PBKDF2-SHA256 digest, never in clear text, written
// as one text "pbkdf2-sha256$ITERATIONS$SALT$HASH" (salt and hash in base64). An empty text
// means "no password".
namespace PasswordDigest {

// The digest of a password; the empty text for an empty password.
QString make(const QString &password);
// Whether the text is a digest in the form above.
bool isDigest(const QString &stored);
// Whether the text is a digest as this instrument writes it (its iteration count and salt
// size); a digest of other costs is not taken from a file.
bool isOwnDigest(const QString &stored);
// Whether the text claims to be a digest (begins with the scheme), sound or not.
bool looksLikeDigest(const QString &stored);
// Whether the typed password opens what is stored: true for an empty stored text;
// a stored text that is not a digest (written by an older release) is compared as it is.
bool check(const QString &stored, const QString &typed);
// A stored text made safe: a digest or empty stays, anything else is hashed.
QString normalised(const QString &stored);

} // namespace PasswordDigest
