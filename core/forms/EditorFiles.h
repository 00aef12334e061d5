// What the two editors' file commands ask and check the same way: the
// questions before unsaved changes are dropped, and the files dropped on
// their lists.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QEvent;
class QMimeData;

namespace EditorFiles {

// "データが変更されています。…ファイルを読み込むと…": true when the user lets
// the changes go to open another file.
bool DiscardForOpen();
// "データが変更されています。…終了すると…": the same question before a
// dropped file replaces the data.
bool DiscardForDrop();

// A drop on the list: anything but one file is reported ("ドラック＆ドロップで
// 利用できるファイルは１つです。"). The file becomes General::CommandFile
// when accepts takes it; else CommandFile is emptied. True when the dropped
// file is to be opened.
bool TakeDroppedFile(const QStringList& paths, const std::function<bool(const QString&)>& accepts);

// Shift, Ctrl or Alt held while dropping: the file is added to the data.
bool AppendsDrop(Qt::KeyboardModifiers modifiers);

// The paths a drop carries, one per address: a local file's path, and an
// empty text for anything that is no local file (a web address is never
// taken for a file name).
QStringList DroppedPaths(const QMimeData* data);

// Drag events carrying files on a list's viewport: entering and moving are
// accepted, a drop hands the dropped paths (local files as paths) to drop.
// True when the event was taken.
bool FilterFileDrop(QEvent* event, const std::function<void(const QStringList&, Qt::KeyboardModifiers)>& drop);

}  // namespace EditorFiles
