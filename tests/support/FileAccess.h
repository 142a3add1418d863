#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary system configuration folder: OMBRIX_SYSCONFDIR points at it for as
// long as the object lives, so the settings folder is Path() + "/Ombrix/".
class TemporaryConfigFolder {
public:
    TemporaryConfigFolder();
    ~TemporaryConfigFolder();
    QString Path() const { return dir.path(); }
    // The settings folder inside it, with its final separator.
    QString SettingsFolder() const { return dir.path() + QStringLiteral("/Ombrix/"); }

private:
    QTemporaryDir dir;
    QByteArray previous;
};

// CI runs the tests as root, for whom file permissions do not apply. Dropping the
// capabilities that override them lets a test meet a read-only folder or an
// unreadable file as a user does. It lasts until the object goes out of scope.
class PermissionsEnforced {
public:
    enum Extent {
        // Reading, writing and searching whatever the mode says.
        Permissions,
        // Also giving files away and keeping setuid and setgid bits on a write.
        PermissionsAndOwners,
    };
    explicit PermissionsEnforced(Extent extent = Permissions);
    ~PermissionsEnforced();

private:
    Extent extent;
    bool dropped = false;
};

// The user and group "nobody" owns nothing of the tests'.
constexpr unsigned NobodyId = 65534;

// Makes every write beyond `bytes` fail, as a full disk does, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();

private:
    long long previousSoft = 0;
    long long previousHard = 0;
};

// A file system of its own, `bytes` large (a tmpfs mounted on a temporary
// folder), for a test that must meet a full disk; only root can mount one.
class SmallFileSystem {
public:
    explicit SmallFileSystem(long long bytes);
    ~SmallFileSystem();
    bool Mounted() const { return mounted; }
    QString Path() const { return dir.path(); }

private:
    QTemporaryDir dir;
    bool mounted = false;
};

QByteArray ReadBytes(const QString &path);
void WriteBytes(const QString &path, const QByteArray &bytes);

// Makes something that is no file to read at path and gives its path: a "named
// pipe", a "socket" bound for the test's lifetime, a "folder", a "sparse 1 GiB +
// 1" file too large to read, or a "character device" (then /dev/zero itself).
QString MakeSpecialFile(const QString &kind, const QString &path);

// Test data: the columns "kind" and "reason", one row for each kind that
// MakeSpecialFile makes, with the reason every reader gives for refusing it.
void AddSpecialFileRows();
