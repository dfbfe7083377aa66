#pragma once

#include <QByteArray>
#include <QString>

// Detached Ed25519 signatures of update files: "<file>.sig" holds the 64 raw signature bytes
// over the whole file, checked against the instrument's update key (a PEM public key built in;
// without one every file is refused).
namespace UpdateSignature {

constexpr int SignatureBytes = 64;

// Whether `file` is signed by the update key with the signature in `signatureFile`.
bool verify(const QString &file, const QString &signatureFile);
// Whether an update key is there at all.
bool hasKey();
// Tests only: the PEM text of the key to check against (empty: the built-in key again).
void setPublicKeyPemForTests(const QByteArray &pem);

} // namespace UpdateSignature
