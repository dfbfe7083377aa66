#pragma once

#include <QString>

// Maps the instrument's absolute paths. On the instrument the root is empty and every path
// stays as it is; on a desktop or in a test the environment variable VANTREL_SANDBOX_ROOT
// names a folder under which the whole instrument file system lives.
class PlatformRoot
{
public:
    static constexpr const char *EnvVariable = "VANTREL_SANDBOX_ROOT";

    // The sandbox root, read from the environment at first use; empty on the instrument.
    static QString root();
    static bool isSandboxed() { return !root().isEmpty(); }

    // The real location of an instrument path such as "/var/VantrelDB".
    static QString path(const QString &instrumentPath);

    // The instrument path of a real location (the inverse of path()); a location outside the
    // root is returned unchanged.
    static QString instrumentPath(const QString &realPath);

    // Well-known locations.
    static QString databaseFile() { return path(QStringLiteral("/var/VantrelDB")); }
    static QString workFolder() { return path(QStringLiteral("/var/Vantrel")); }
    static QString logFolder() { return path(QStringLiteral("/var/Vantrel/log")); }
    static QString homeFolder() { return path(QStringLiteral("/var/home/root")); }
    static QString usbMountPoint() { return path(QStringLiteral("/media/usb")); }
    static QString devFolder() { return path(QStringLiteral("/dev")); }
    // The folder of the CJK fallback faces (Noto Sans CJK). The fonts belong to the operating
    // system image like the Qt libraries, not to the instrument's data, so the path is the
    // system's own on the instrument and in a sandbox alike (set at build: VANTREL_CJK_FONT_DIR).
    static QString cjkFontFolder();

    // Tests only: re-read the root (after changing the environment variable).
    static void reload();

private:
    static QString &cached();
    static bool &loaded();
};
