#pragma once

#include <QListWidget>

// Lists every entry of one folder: files and sub-folders (the latter in square
// brackets), hidden ones included, sorted, several selectable at once. A folder
// that does not exist gives an empty list.
class TFileListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QString Directory READ Directory WRITE SetDirectory)

public:
    explicit TFileListBox(QWidget *parent = nullptr);

    QString Directory() const { return directory; }
    void SetDirectory(const QString &folder);

    // Reads the folder again.
    void UpdateFileList();

private:
    QString directory;
};
