// The drive list: "/" and the mounted volumes. Choosing a volume that cannot
// be read reports it and keeps the previous one.
#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);

    // Root folder of the chosen volume.
    QString drive() const;
    // Chooses the volume that holds path (added to the list when missing).
    // Emits nothing. False when path is empty.
    bool setDrive(const QString& path);

    // The volume roots listed, "/" first.
    QStringList drives() const;
    // Replaces the listed volumes (the list is rebuilt from the system by
    // default); "/" is always kept first.
    void setDrives(const QStringList& roots);
    // Reads the mounted volumes again.
    void refresh();

    // The volume of the list that holds path: the longest listed root that
    // is a prefix of it ("/" for anything else).
    QString volumeOf(const QString& path) const;
    // The folder to go to when a volume is chosen: the current folder when it
    // lies on that volume, else the volume's root.
    QString folderOf(const QString& root) const;

    // True when the volume's root can be read.
    static bool IsReadable(const QString& root);

    // What choosing row index in the list does: a readable volume becomes
    // the drive (changed is emitted), an unreadable one is reported and the
    // previous drive stays.
    void choose(int index);

Q_SIGNALS:
    // The user chose another readable volume.
    void changed(const QString& root);

private:
    int indexOf(const QString& root) const;
    void addRoot(const QString& root);

    int previous_ = -1;
    bool filling_ = false;
};
