// The file list: the files of one folder that match a pattern (letter case
// ignored, "*.*" every file, several patterns separated by ";"), sorted by
// name without regard to case. Hidden (dot) files are not listed.
#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Points the list at a folder and lists it again.
    void setPath(const QString& path);
    QString pattern() const { return pattern_; }
    // Sets the pattern and lists again.
    void setPattern(const QString& pattern);
    // Lists the folder again.
    void refresh();

    // The names listed, in their order.
    const QStringList& fileNames() const { return names_; }
    QString fileName(int row) const { return names_.value(row); }
    // Full path of row i ("" when there is no such row).
    QString filePath(int row) const;
    // The chosen row, -1 for none.
    int listIndex() const { return currentRow(); }
    void setListIndex(int row) { setCurrentRow(row); }

Q_SIGNALS:
    // The list was filled again (folder, pattern or refresh).
    void listed();
    // A row was clicked or chosen with the keyboard.
    void fileClicked(int row);
    // A row was double-clicked or Enter was pressed on it.
    void fileActivated(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    QStringList names_;
};
