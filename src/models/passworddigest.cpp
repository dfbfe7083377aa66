/*
 * Turns a password into a salted digest text and checks a typed password against a stored text.
 * make joins scheme, iteration count, salt and hash with '$', and parse takes them apart again, so
 * the two must keep to the same form. check repeats the derivation with the salt and count from
 * the stored text, so digests with another count can still be verified.
 */
#include "passworddigest.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/evp.h>

namespace PasswordDigest {

static const char Scheme[] = "pbkdf2-sha256";
// Kept moderate: the check runs on the instrument's processor while a page waits.
static const int Iterations = 10000;
static const int SaltBytes = 16;
// The output size of SHA-256; parse refuses another length, so a change here would turn away
// digests already stored.
static const int HashBytes = 32;

// PBKDF2 (RFC 8018) with HMAC-SHA256 from OpenSSL; the digest length equals the hash length.
static QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QByteArray out(HashBytes, '\0');
    // On failure the result is empty, which check cannot match with a 32-byte hash.
    if (PKCS5_PBKDF2_HMAC(password.constData(), password.size(),
                          reinterpret_cast<const unsigned char *>(salt.constData()), salt.size(), iterations,
                          EVP_sha256(), out.size(), reinterpret_cast<unsigned char *>(out.data())) != 1)
        return QByteArray();
    return out;
}

static bool equalTimeConstant(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // Gathers the differences over the full length, so the time taken does not tell where the
    // first mismatch lies.
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QString make(const QString &password)
{
    if (password.isEmpty())
        return QString();
    // A new salt for each call, so the same password gives different texts; use check, not a
    // comparison of two digests.
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    QRandomGenerator *rng = QRandomGenerator::system();
    for (int i = 0; i < SaltBytes; ++i)
        salt[i] = char(rng->bounded(256));
    const QByteArray hash = pbkdf2(password.toUtf8(), salt, Iterations);
    // Base64 contains no '$', so splitting gives exactly four parts.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(Scheme))
        .arg(Iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

struct Parts
{
    int iterations = 0;
    QByteArray salt, hash;
};

static bool parse(const QString &stored, Parts *parts)
{
    const QStringList p = stored.split(QLatin1Char('$'));
    if (p.size() != 4 || p[0] != QLatin1String(Scheme))
        return false;
    bool ok = false;
    parts->iterations = p[1].toInt(&ok);
    // The ceiling bounds the work a stored count can demand, at 1000 times the count used by make.
    if (!ok || parts->iterations < 1 || parts->iterations > 10000000)
        return false;
    parts->salt = QByteArray::fromBase64(p[2].toLatin1());
    parts->hash = QByteArray::fromBase64(p[3].toLatin1());
    return !parts->salt.isEmpty() && parts->hash.size() == HashBytes;
}

bool isDigest(const QString &stored)
{
    Parts parts;
    return parse(stored, &parts);
}

bool isOwnDigest(const QString &stored)
{
    Parts parts;
    return parse(stored, &parts) && parts.iterations == Iterations && parts.salt.size() == SaltBytes;
}

bool looksLikeDigest(const QString &stored)
{
    // Tests the prefix alone: "pbkdf2-sha256$x" passes here but not in isDigest.
    return stored.startsWith(QLatin1String(Scheme) + QLatin1Char('$'));
}

bool check(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return true;
    Parts parts;
    if (!parse(stored, &parts))
        return equalTimeConstant(stored.toUtf8(), typed.toUtf8());
    return equalTimeConstant(pbkdf2(typed.toUtf8(), parts.salt, parts.iterations), parts.hash);
}

QString normalised(const QString &stored)
{
    // A digest must not be hashed again, or the password would no longer match it.
    if (stored.isEmpty() || isDigest(stored))
        return stored;
    return make(stored);
}

} // namespace PasswordDigest
