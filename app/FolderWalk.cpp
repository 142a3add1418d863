#include "FolderWalk.h"

#include "FileNameMask.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

enum class Kind { File, Folder, Unknown };

struct Entry {
    QByteArray name;
    Kind kind;
};

using FolderId = std::pair<dev_t, ino_t>;

struct DirCloser {
    void operator()(DIR *dir) const { closedir(dir); }
};

// What the entry is once links are followed; Unknown for a broken link or an
// entry that cannot be examined.
Kind kindOf(const QByteArray &path, unsigned char type)
{
    if (type == DT_DIR)
        return Kind::Folder;
    if (type != DT_LNK && type != DT_UNKNOWN)
        return Kind::File;
    struct stat info {};
    if (stat(path.constData(), &info) != 0)
        return Kind::Unknown;
    return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::File;
}

class Walk {
public:
    Walk(const QString &mask, bool recurse, const std::function<void(const QString &)> &found)
        : mask(mask), recurse(recurse), found(found)
    {
    }

    void folder(QByteArray path)
    {
        if (!path.endsWith('/'))
            path += '/';
        std::vector<Entry> entries;
        if (!read(path, entries))
            return;
        for (const Entry &entry : entries)
            if (entry.kind == Kind::File) {
                const QString name = QFile::decodeName(entry.name);
                if (MatchesMask(name, mask))
                    found(QFile::decodeName(path) + name);
            }
        if (recurse)
            for (const Entry &entry : entries)
                if (entry.kind == Kind::Folder && !entry.name.startsWith('.'))
                    folder(path + entry.name);
        onPath.pop_back();
    }

private:
    // The entries of the folder at path, in the system's order; false when it
    // cannot be read or is already on the path being walked. On true the folder
    // stands on that path until folder() is done with it.
    bool read(const QByteArray &path, std::vector<Entry> &entries)
    {
        const std::unique_ptr<DIR, DirCloser> dir(opendir(path.constData()));
        if (!dir)
            return false;
        struct stat info {};
        if (fstat(dirfd(dir.get()), &info) != 0)
            return false;
        const FolderId id{info.st_dev, info.st_ino};
        for (const FolderId &above : onPath)
            if (above == id)
                return false;
        for (;;) {
            // Only readdir's own failure counts, not that of an entry's stat.
            errno = 0;
            const dirent *entry = readdir(dir.get());
            if (!entry) {
                if (errno != 0)
                    return false;
                break;
            }
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                entries.push_back({name, kindOf(path + name, entry->d_type)});
        }
        onPath.push_back(id);
        return true;
    }

    const QString mask;
    const bool recurse;
    const std::function<void(const QString &)> &found;
    std::vector<FolderId> onPath;
};

} // namespace

void WalkFolder(const QString &folder, const QString &mask, bool recurse,
                const std::function<void(const QString &path)> &found)
{
    Walk(mask, recurse, found).folder(QFile::encodeName(folder));
}
