#pragma once

#include <QString>

#include <functional>

// Finds the files below a folder whose names match a mask (see MatchesMask), in
// the order the system lists each folder: first a folder's own files, then each
// subfolder's whole tree in turn. Links count as what they point to; broken links
// are skipped; hidden files are found but hidden folders never entered; a folder
// that cannot be read contributes nothing. A folder already on the path being
// walked (a link to a folder above) is not entered again, so every walk ends.
//
// `found` gets the walked folder's path with its separator, then the file's name;
// an empty folder is the root of the file system. An exception from `found` ends
// the walk.
void WalkFolder(const QString &folder, const QString &mask, bool recurse,
                const std::function<void(const QString &path)> &found);
