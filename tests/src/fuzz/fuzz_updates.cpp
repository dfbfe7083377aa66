// Fuzz target of what an update stick names and signs: file names (application and slave
// firmware) and the version texts read from them, and signature files of any length and
// content over any file. Checks beyond "no crash": "newer" is a strict order (never both ways,
// never a version newer than itself), a name the version rules refuse gives no version, and no
// signature but the maker's is accepted (here: none, the key being one made for this run).
// Under clang with VANTREL_BUILD_FUZZERS it is a libFuzzer fuzzer; otherwise main() replays
// the seed corpus and a bounded, seeded series of generated inputs (run by CTest).
#include "fuzzcheck.h"
#include "sandboxfixture.h"
#include "softwareupdater.h"
#include "updatesignature.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using FuzzCheck::check;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

SandboxFixture &sandbox()
{
    static SandboxFixture *s = [] {
        static int argc = 1;
        static char name[] = "fuzz_updates";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        qInstallMessageHandler(quiet);
        auto *fixture = new SandboxFixture;
        check(fixture->isValid(), "sandbox root");
        // A key of this run: no input can carry a signature made with it.
        EVP_PKEY *key = nullptr;
        EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &key);
        EVP_PKEY_CTX_free(ctx);
        BIO *bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, key);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        UpdateSignature::setPublicKeyPemForTests(QByteArray(data, int(size)));
        BIO_free(bio);
        EVP_PKEY_free(key);
        return fixture;
    }();
    return *s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SandboxFixture &s = sandbox();
    if (size > 1 << 16)
        return 0;
    // First byte: where the name ends; the name, then the signature file's bytes.
    const size_t nameLength = size ? std::min<size_t>(data[0], size - 1) : 0;
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(nameLength));
    const QByteArray signature(reinterpret_cast<const char *>(data + 1 + nameLength), int(size ? size - 1 - nameLength : 0));

    const QString version = SoftwareUpdater::normalizeVersion(name);
    const QString firmware = SoftwareUpdater::firmwareFileVersion(name);
    for (const QString &v : {version, firmware}) {
        check(!SoftwareUpdater::isNewerVersion(v, v), "a version newer than itself");
        for (const QString &w : {version, firmware, QStringLiteral("3.4.0.0"), QStringLiteral("1.23")})
            check(!(SoftwareUpdater::isNewerVersion(v, w) && SoftwareUpdater::isNewerVersion(w, v)),
                  "two versions each newer than the other");
    }
    if (SoftwareUpdater::isApplicationFileNewer(name))
        check(!version.isEmpty(), "an application file offered without a version");

    // Any signature file over a file: refused (the key is this run's own).
    const QString file = s.path(QStringLiteral("/var/Vantrel/update.bin"));
    QFile f(file), sig(file + QStringLiteral(".sig"));
    check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(name.toUtf8()) >= 0, "write");
    f.close();
    check(sig.open(QIODevice::WriteOnly | QIODevice::Truncate) && sig.write(signature) == signature.size(), "write");
    sig.close();
    check(!UpdateSignature::verify(file, file + QStringLiteral(".sig")), "a signature not made with the key accepted");
    return 0;
}

#ifndef VANTREL_LIBFUZZER
#include "fuzzreplay.h"

int main(int argc, char **argv)
{
    return FuzzReplay::run(argc, argv, "fuzz_updates", "updates", {0x2545f491u, "Vantrel_VSlave_v0123456789.-hexswu/ \x01\xff", 6, 4, false});
}
#endif
