/*
 * Answers file dialogs from a queue while a ScriptedFileDialog exists, and otherwise lets any
 * dialog fail the test. The handler points to the object, so the destructor swaps in the strict
 * one.
 */
#include "tests/support/ScriptedFileDialog.h"

#include <gtest/gtest.h>

namespace TestSupport {

ScriptedFileDialog::ScriptedFileDialog()
{
    classCommDlg::SetHandler([this](const FileDialogRequest& r) -> std::optional<QString> {
        requests_.push_back(r);
        // A queued cancel() also returns no path, but only an empty queue is a failure.
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected file dialog: " << r.title.toStdString();
            return std::nullopt;
        }
        std::optional<QString> a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

ScriptedFileDialog::~ScriptedFileDialog() { InstallStrictFileDialog(); }

void ScriptedFileDialog::expectAllUsed() const
{
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " file dialog answers unused";
}

void InstallStrictFileDialog()
{
    classCommDlg::SetHandler([](const FileDialogRequest& r) -> std::optional<QString> {
        ADD_FAILURE() << "unexpected file dialog: " << r.title.toStdString();
        return std::nullopt;
    });
}

}  // namespace TestSupport
