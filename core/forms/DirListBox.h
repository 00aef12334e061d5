// The folder list: the chain of folders from the root down to the current
// folder, then its subfolders sorted by name without regard to case. Opening
// an entry (double click or Enter) makes it the current folder; every change
// of the folder emits changed.
#pragma once

#include <QListWidget>
#include <QString>

class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Makes path the current folder and lists it; emits changed when the
    // folder differs. False (nothing changes) when it is not a readable folder.
    bool setPath(const QString& path);
    // Lists the current folder again (emits nothing).
    void refresh();

    // Full path of row i.
    QString entryPath(int row) const;
    // Number of rows of the folder chain (the rows before the subfolders).
    int chainCount() const { return chainCount_; }
    // The subfolder names listed below the chain.
    QStringList subfolders() const;

    // What opening row i does.
    void open(int row);

Q_SIGNALS:
    void changed(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString path_;
    int chainCount_ = 0;
};
