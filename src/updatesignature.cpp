/*
 * Checks an update file against a detached Ed25519 signature with OpenSSL. verify() settles the
 * key's presence, the signature's length and access to the content in turn, and refuses at the
 * first that fails, before the cryptographic check.
 */
#include "updatesignature.h"

#include "updatekey.h"

#include <QDebug>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace UpdateSignature {

static QByteArray &testKey()
{
    static QByteArray pem;
    return pem;
}

static QByteArray keyPem()
{
    return testKey().isEmpty() ? QByteArray(kUpdatePublicKeyPem) : testKey();
}

void setPublicKeyPemForTests(const QByteArray &pem)
{
    testKey() = pem;
}

bool hasKey()
{
    return !keyPem().trimmed().isEmpty();
}

bool verify(const QString &file, const QString &signatureFile)
{
    const QByteArray pem = keyPem();
    if (pem.trimmed().isEmpty()) {
        qWarning() << "UpdateSignature: no update key is built in; refusing" << file;
        return false;
    }
    QFile sigFile(signatureFile);
    // The length must match exactly: a signature saved as 128 hex digits is refused here.
    if (!sigFile.open(QIODevice::ReadOnly) || sigFile.size() != SignatureBytes) {
        qWarning() << "UpdateSignature: no valid signature file" << signatureFile;
        return false;
    }
    const QByteArray signature = sigFile.readAll();
    // The file is mapped, not read: the check costs no memory of its own however large it is.
    QFile data(file);
    if (!data.open(QIODevice::ReadOnly)) {
        qWarning() << "UpdateSignature: cannot read" << file;
        return false;
    }
    const qint64 size = data.size();
    // Mapping zero bytes fails, so an empty file is passed on as size 0 at a valid address and
    // still needs a good signature.
    static const unsigned char nothing = 0;
    const unsigned char *content = size > 0 ? data.map(0, size) : &nothing;
    if (!content) {
        qWarning() << "UpdateSignature: cannot map" << file << data.errorString();
        return false;
    }

    // The BIO reads pem's own bytes without copying them, so pem has to outlive it.
    BIO *bio = BIO_new_mem_buf(pem.constData(), pem.size());
    EVP_PKEY *key = bio ? PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!key || EVP_PKEY_id(key) != EVP_PKEY_ED25519) {
        qWarning() << "UpdateSignature: the update key is not an Ed25519 public key";
        EVP_PKEY_free(key);
        return false;
    }
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    // Ed25519 does its own hashing, hence the null digest and the single call over the whole
    // content. The result is compared with 1 because OpenSSL errors can be negative, which a plain
    // truth test would take for success.
    bool ok = ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1
              && EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(signature.constData()),
                                  size_t(signature.size()),
                                  content, size_t(size)) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    if (!ok)
        qWarning() << "UpdateSignature: signature not valid for" << file;
    return ok;
}

} // namespace UpdateSignature
