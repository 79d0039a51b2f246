#pragma once
// Login passwords. The user table keeps a salted PBKDF2-HMAC-SHA256 hash of the case-folded
// password, so letter case is ignored at login as it always was. A row of an older database
// may still hold the password itself; such a row is compared as before and is given its hash
// at the login that succeeds with it.
#include <QString>

namespace tamra::passwords {

// "pbkdf2_sha256$<iterations>$<salt, base64>$<key, base64>"; about 90 characters.
QString hash(const QString& password);
// As hash, with a given salt and iteration count (tests, and checking a stored hash).
QString hashWith(const QString& password, const QByteArray& salt, int iterations);

// True when the stored value is a hash of ours (else it is a password kept in the clear).
bool isHash(const QString& stored);

struct Check {
    bool ok = false;           // the typed password matches
    bool needsUpgrade = false; // the stored value is a clear password: write hash(typed)
};
Check verify(const QString& stored, const QString& typed);
// As long as checking a typed password against a hash: a login that had no hash to check
// (an unknown name, a clear password) spends the same time, so timing does not tell names apart.
void spendCheckTime(const QString& typed);

} // namespace tamra::passwords
