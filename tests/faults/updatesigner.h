#pragma once
// Signed stand-in applications for the update tests: an application file of a version and
// size, whether a file is one whole, and a signer with a key made for the test process.
#include "updatesignature.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <openssl/evp.h>
#include <openssl/pem.h>

// A stand-in application of a version: a header with the version and the length, the body,
// a trailer. wholeApplication() tells the version of a whole one, or -1.
inline QByteArray fakeApplication(int version, int size = 2 << 20)
{
    const QByteArray body(size, char('a' + version % 26));
    return QByteArray("VANTREL-FAKE ") + QByteArray::number(version) + ' ' + QByteArray::number(body.size()) + '\n'
           + body + "END\n";
}

inline int wholeApplication(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray all = f.readAll();
    const int eol = all.indexOf('\n');
    const QList<QByteArray> head = all.left(eol).split(' ');
    if (eol < 0 || head.size() != 3 || head.at(0) != "VANTREL-FAKE")
        return -1;
    const int version = head.at(1).toInt();
    const int size = head.at(2).toInt();
    return size > 0 && all == fakeApplication(version, size) ? version : -1;
}

// Signs application files as the maker does, with a key made for this worker.
class Signer
{
public:
    Signer()
    {
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &m_key);
        EVP_PKEY_CTX_free(ctx);
        BIO *bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, m_key);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        UpdateSignature::setPublicKeyPemForTests(QByteArray(data, int(size)));
        BIO_free(bio);
    }
    ~Signer() { EVP_PKEY_free(m_key); }
    QByteArray sign(const QByteArray &content) const
    {
        unsigned char signature[64];
        size_t length = sizeof signature;
        EVP_MD_CTX *ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(ctx, signature, &length, reinterpret_cast<const unsigned char *>(content.constData()),
                       size_t(content.size()));
        EVP_MD_CTX_free(ctx);
        return QByteArray(reinterpret_cast<const char *>(signature), int(length));
    }

private:
    EVP_PKEY *m_key = nullptr;
};
