// Test seam of the file dialog: answers classCommDlg from a queue (a path or
// a cancel) and records every request. A dialog with no answer queued fails
// the test and is taken as cancelled.
#pragma once

#include "core/forms/classCommDlg.h"

#include <deque>
#include <optional>
#include <vector>

namespace TestSupport {

class ScriptedFileDialog {
public:
    ScriptedFileDialog();
    ~ScriptedFileDialog();
    ScriptedFileDialog(const ScriptedFileDialog&) = delete;
    ScriptedFileDialog& operator=(const ScriptedFileDialog&) = delete;

    // The next dialog returns path (a name without folder is taken in the
    // folder the dialog opened in).
    ScriptedFileDialog& choose(const QString& path)
    {
        answers_.push_back(path);
        return *this;
    }
    // The next dialog is cancelled.
    ScriptedFileDialog& cancel()
    {
        answers_.push_back(std::nullopt);
        return *this;
    }
    const std::vector<FileDialogRequest>& requests() const { return requests_; }
    int count() const { return static_cast<int>(requests_.size()); }
    const FileDialogRequest& last() const { return requests_.back(); }
    void expectAllUsed() const;

private:
    std::deque<std::optional<QString>> answers_;
    std::vector<FileDialogRequest> requests_;
};

// The default of every test: any file dialog fails the test.
void InstallStrictFileDialog();

}  // namespace TestSupport
