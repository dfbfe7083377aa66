#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// A folder held open by its descriptor. What is read, written or removed in it goes through the
// descriptor (openat, renameat, unlinkat) and is judged by what was opened (fstat), never looked
// up by name again: a file or folder swapped for a link after a look leads nowhere. Where the
// folder lies is read from the descriptor too, so a folder of the stick that, as opened, is off
// the stick (a link on it pointing elsewhere, followed or swapped in) is told as such.
class FolderHandle
{
public:
    // One entry of the folder, opened as it is (a link not followed) and not read yet.
    class Entry
    {
    public:
        enum Kind { Missing, Link, Regular, Other };

        Entry() = default;
        Entry(Entry &&other) noexcept;
        Entry &operator=(Entry &&other) noexcept;
        ~Entry();

        Kind kind() const { return m_kind; }
        qint64 size() const { return m_size; }
        // The opened file (-1 when none), for a copy of it; the entry keeps it.
        int descriptor() const { return m_fd; }
        // The whole file when it holds at most maxBytes (read from what was opened); false when it
        // could not be read or holds more.
        bool read(QByteArray *bytes, qint64 maxBytes) const;

    private:
        friend class FolderHandle;
        Entry(const Entry &) = delete;
        Entry &operator=(const Entry &) = delete;
        int m_fd = -1;
        Kind m_kind = Missing;
        qint64 m_size = 0;
    };

    FolderHandle() = default;
    // Opens the folder at `path`; links in the path are followed (where they lead is judged
    // after the open, from the descriptor).
    explicit FolderHandle(const QString &path);
    FolderHandle(FolderHandle &&other) noexcept;
    FolderHandle &operator=(FolderHandle &&other) noexcept;
    ~FolderHandle();

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    QString path() const { return m_path; }
    // Where the opened folder really is (empty when not open or not known).
    QString realPath() const;
    // True when the folder, as opened, lies on the stick (at or below the mount point, every
    // link followed).
    bool isOnStick() const;
    // True when the folder's path names a place on the stick but the folder, as opened, lies
    // off it: nothing is to be written or removed in it.
    bool leadsOffStick() const { return namesStickPath(m_path) && !isOnStick(); }
    // True when `path` as written names a place on the stick: below the mount point, or below
    // the folder the mount point leads to (in a sandbox the mount point is a link).
    static bool namesStickPath(const QString &path);

    // The entry names (raw, as the folder lists them; "." and ".." left out).
    QList<QByteArray> entryNames() const;
    // The names (valid UTF-8) that match one of the wildcard `patterns` and are, as opened,
    // regular files (no links, FIFOs, devices or folders), sorted without regard to case.
    QStringList regularFiles(const QStringList &patterns) const;
    // A plain name inside (no "/"), opened without following a link and judged as opened.
    Entry entry(const QString &name) const;
    // Removes a regular file of that name (a link or folder there is left alone).
    bool removeFile(const QString &name) const;
    // Syncs the folder's entries (after a file in it was created, renamed or removed); true also
    // on a file system without folder syncs. On failure errno tells why.
    bool sync() const;

    // Makes the folder `path` with its parents. On the stick every folder is made inside a
    // folder opened and judged to be on the stick, so nothing is made off it through a link;
    // false when a part of the path leads off the stick or cannot be made.
    static bool makePath(const QString &path);

    // Tests only: called with the full path of every folder and entry just before it is opened,
    // so that a test can swap it for a link at the moment between a look and the open.
    static void setBeforeOpenForTests(std::function<void(const QString &path)> hook);
    // Tests only: asked before every folder sync; false makes that sync fail with EIO, as a
    // device that could not write the folder would.
    static void setSyncForTests(std::function<bool(const QString &path)> sync);

private:
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;
    void close();
    static void beforeOpen(const QString &path);

    int m_fd = -1;
    QString m_path;
};
