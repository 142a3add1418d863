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
    PermissionsEnforced();
    ~PermissionsEnforced();

private:
    bool dropped = false;
};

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
